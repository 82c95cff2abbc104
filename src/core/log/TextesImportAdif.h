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
[[nodiscard]] QString titre(Langues::Langue langue);
[[nodiscard]] QString sort(Langues::Langue langue, const Fiche& fiche);
[[nodiscard]] QString comptes(Langues::Langue langue, const Apercu& apercu);
[[nodiscard]] QString entete(Langues::Langue langue);
// One fixed-column line of the preview.
[[nodiscard]] QString ligne(Langues::Langue langue, const Fiche& fiche);
[[nodiscard]] QString boutonImporter(Langues::Langue langue, int nombre);
[[nodiscard]] QString fermer(Langues::Langue langue);
// The progress window while the file is read, and its button.
[[nodiscard]] QString lecture(Langues::Langue langue);
[[nodiscard]] QString annuler(Langues::Langue langue);
[[nodiscard]] QString importes(Langues::Langue langue, int nombre);
[[nodiscard]] QString aucunEnregistrement(Langues::Langue langue, const QString& fichier);
[[nodiscard]] QString lectureImpossible(Langues::Langue langue, const QString& fichier,
                                        const QString& raison);
[[nodiscard]] QString logTropLong(Langues::Langue langue);
// The QSO are in the log, but the first names could not be written (%1 the file, %2 the reason).
extern const Traduction PrenomsNonEcrits;
} // namespace ImportAdif::Textes
