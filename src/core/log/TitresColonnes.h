#pragma once

#include <QString>
#include <QStringList>
#include <span>

// Headings drawn above lists of fixed-column lines, each title over its field.
namespace TitresColonnes {

// The titles of a heading text: they are separated by runs of two blanks or more, a single
// blank belonging to a title.
[[nodiscard]] QStringList titres(const QString& entete);

// A line holding each title from its column (counted from 0). A title that would run into the
// one before it, or one with no column, follows it after a blank.
[[nodiscard]] QString place(const QStringList& titres, std::span<const int> colonnes);

} // namespace TitresColonnes
