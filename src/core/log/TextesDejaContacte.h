#pragma once

#include "core/languages/Langue.h"

#include <QString>

// The panel beside the entry area that tells what the log holds for the callsign and the church
// being typed. Null for a language that is none of the three.
namespace TextesDejaContacte {
[[nodiscard]] QString titre(Langues::Langue langue);
[[nodiscard]] QString indicatif(Langues::Langue langue, const QString& indicatif, int qso,
                                const QString& derniereDate);
[[nodiscard]] QString jamaisContacte(Langues::Langue langue, const QString& indicatif);
[[nodiscard]] QString prenom(Langues::Langue langue, const QString& prenom);
[[nodiscard]] QString bandes(Langues::Langue langue, const QString& bandes);
// Other callsigns of the log that begin with what is typed.
[[nodiscard]] QString autres(Langues::Langue langue, const QString& indicatifs);
[[nodiscard]] QString eglise(Langues::Langue langue, const QString& reference, const QString& nom);
[[nodiscard]] QString egliseInconnue(Langues::Langue langue, const QString& reference);
[[nodiscard]] QString jamaisContactee(Langues::Langue langue);
} // namespace TextesDejaContacte
