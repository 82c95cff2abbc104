#pragma once

#include <QStringView>
#include <optional>

// The grid locator of a church: a field (two letters A to R), a square (two digits), and
// optionally a subsquare (two letters A to X) and an extended square (two digits), any case.
namespace Locator {

struct Position
{
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
};

// The centre of the smallest square the locator names: 4, 6 or 8 characters, nothing around
// them. No value for anything else.
[[nodiscard]] std::optional<Position> position(QStringView locator);

} // namespace Locator
