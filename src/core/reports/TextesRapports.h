#pragma once

#include "core/languages/Langue.h"
#include "core/languages/Legendes.h"
#include "core/platform/TextFile.h"

#include <QString>
#include <span>

// The texts of the lists, the search and the exports, in the interface language.
namespace TextesRapports {

// What the operator is told when a list or an export cannot read the log or write its file.

[[nodiscard]] QString logIllisible(const QString& langue, const QString& nomLog,
                                   TextFile::FileError erreur);
// The file (%1) could not be saved, for the system's reason (%2): see
// TextesFichiers::ecritureImpossible.
extern const Traduction EcritureImpossible;

// The captions of the window listing the contacted churches.
[[nodiscard]] std::span<const Legende> legendesContactes();
// The printing failed; the printer's reason follows.
extern const Traduction ImpressionImpossible;

// The title and captions of the search window.
extern const Traduction TitreRecherche;
[[nodiscard]] std::span<const Legende> legendesRecherche();

} // namespace TextesRapports
