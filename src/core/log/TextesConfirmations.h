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
[[nodiscard]] QString titre(const QString& langue);
[[nodiscard]] QString sort(const QString& langue, const Fiche& fiche);
[[nodiscard]] QString comptes(const QString& langue, const Apercu& apercu);
[[nodiscard]] QString entete(const QString& langue);
[[nodiscard]] QString ligne(const QString& langue, const Fiche& fiche);
[[nodiscard]] QString boutonConfirmer(const QString& langue, int nombre);
[[nodiscard]] QString confirmes(const QString& langue, int nombre);
[[nodiscard]] QString rienAConfirmer(const QString& langue);
} // namespace Confirmations::Textes
