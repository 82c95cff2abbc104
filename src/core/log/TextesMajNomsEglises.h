#pragma once

#include "core/languages/Langue.h"

#include <QString>

namespace MajNomsEglises {
struct Resultat;
} // namespace MajNomsEglises

// The outcome of the church-name refresh.
namespace MajNomsEglises {
extern const Traduction NomsMisAJour;
extern const Traduction LignesModifiees; // %1: how many
extern const Traduction ListeIllisible;
extern const Traduction LogIllisible; // %1: the system's reason
extern const Traduction EcritureLog;  // %1: the system's reason

// The message that tells the operator the outcome; null for a language that shows nothing.
[[nodiscard]] QString message(const Resultat& resultat, Langues::Langue langue);
} // namespace MajNomsEglises
