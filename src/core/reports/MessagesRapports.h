#pragma once

#include "core/platform/TextFile.h"

#include <QString>

// What the operator is told when a list or an export cannot read the log or write its file, in
// the interface language.
namespace MessagesRapports {

[[nodiscard]] QString logIllisible(const QString& langue, const QString& nomLog,
                                   TextFile::FileError erreur);
[[nodiscard]] QString ecritureImpossible(const QString& langue, const QString& nomFichier,
                                         const QString& raison);

} // namespace MessagesRapports
