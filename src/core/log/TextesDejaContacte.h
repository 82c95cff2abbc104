#pragma once

#include "core/languages/Langue.h"

#include <QString>

// The panel beside the entry area that tells what the log holds for the callsign and the church
// being typed. Null for a language that is none of the three.
namespace TextesDejaContacte {
[[nodiscard]] QString titre(const QString& langue);
[[nodiscard]] QString indicatif(const QString& langue, const QString& indicatif, int qso,
                                const QString& derniereDate);
[[nodiscard]] QString jamaisContacte(const QString& langue, const QString& indicatif);
[[nodiscard]] QString prenom(const QString& langue, const QString& prenom);
[[nodiscard]] QString bandes(const QString& langue, const QString& bandes);
// Other callsigns of the log that begin with what is typed.
[[nodiscard]] QString autres(const QString& langue, const QString& indicatifs);
[[nodiscard]] QString eglise(const QString& langue, const QString& reference, const QString& nom);
[[nodiscard]] QString egliseInconnue(const QString& langue, const QString& reference);
[[nodiscard]] QString jamaisContactee(const QString& langue);
} // namespace TextesDejaContacte
