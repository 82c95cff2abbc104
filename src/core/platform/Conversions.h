#pragma once

#include <QStringView>

namespace Conversions {

// The number at the start of a text: digits with an optional sign, decimal point and exponent,
// after any leading blanks; 0 when the text does not begin with a number ("12ab" gives 12).
[[nodiscard]] double val(QStringView text);

// The same number as a whole number (its fraction dropped); 0 when it does not fit an int.
[[nodiscard]] int valEntier(QStringView text);

} // namespace Conversions
