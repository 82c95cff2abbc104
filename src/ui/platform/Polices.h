#pragma once

#include <QFont>
#include <QStringList>

// The fixed-pitch faces the lists and the entry are drawn in.
namespace Plateforme {

// Whether every character of the font takes the same width.
[[nodiscard]] bool chasseFixe(const QFont& police);

// The installed fixed-pitch face standing for the first family of the list that has one, else
// the system's fixed font.
[[nodiscard]] QFont policeFixe(const QStringList& familles, qreal points, bool gras = false);

} // namespace Plateforme
