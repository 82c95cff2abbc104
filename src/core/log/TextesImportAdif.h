#pragma once

#include "core/languages/Langue.h"

#include <QString>

namespace ImportAdif {
struct Fiche;
struct Apercu;
} // namespace ImportAdif

// Texts of the preview and of the import, in the interface language; null for a language that
// is none of the three.
namespace ImportAdif::Textes {
[[nodiscard]] QString titre(const QString& langue);
[[nodiscard]] QString sort(const QString& langue, const Fiche& fiche);
[[nodiscard]] QString comptes(const QString& langue, const Apercu& apercu);
[[nodiscard]] QString entete(const QString& langue);
// One fixed-column line of the preview.
[[nodiscard]] QString ligne(const QString& langue, const Fiche& fiche);
[[nodiscard]] QString boutonImporter(const QString& langue, int nombre);
[[nodiscard]] QString fermer(const QString& langue);
// The progress window while the file is read, and its button.
[[nodiscard]] QString lecture(const QString& langue);
[[nodiscard]] QString annuler(const QString& langue);
[[nodiscard]] QString importes(const QString& langue, int nombre);
[[nodiscard]] QString aucunEnregistrement(const QString& langue, const QString& fichier);
[[nodiscard]] QString lectureImpossible(const QString& langue, const QString& fichier,
                                        const QString& raison);
[[nodiscard]] QString logTropLong(const QString& langue);
// The QSO are in the log, but the first names could not be written (%1 the file, %2 the reason).
extern const Traduction PrenomsNonEcrits;
} // namespace ImportAdif::Textes
