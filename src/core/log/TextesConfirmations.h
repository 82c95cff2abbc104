#pragma once

#include "core/languages/Langue.h"

#include <QString>

namespace Confirmations {
struct Fiche;
struct Apercu;
} // namespace Confirmations

// Texts of the preview and of the outcome, in the interface language; null for a language that
// is none of the three.
namespace Confirmations::Textes {
[[nodiscard]] QString titre(Langues::Langue langue);
[[nodiscard]] QString sort(Langues::Langue langue, const Fiche& fiche);
[[nodiscard]] QString comptes(Langues::Langue langue, const Apercu& apercu);
[[nodiscard]] QString entete(Langues::Langue langue);
[[nodiscard]] QString ligne(Langues::Langue langue, const Fiche& fiche);
[[nodiscard]] QString boutonConfirmer(Langues::Langue langue, int nombre);
[[nodiscard]] QString confirmes(Langues::Langue langue, int nombre);
[[nodiscard]] QString rienAConfirmer(Langues::Langue langue);
} // namespace Confirmations::Textes
