#include "core/platform/Conversions.h"

#include <QString>
#include <limits>

namespace Conversions {

double val(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
        return i - from;
    };
    qsizetype count = digits();
    if (i < n && text[i] == u'.') {
        ++i;
        count += digits();
    }
    // A lone sign or point, such as "-." , holds no digit and gives 0.
    if (count == 0)
        return 0.0;
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        // The exponent counts only with a digit after it: "3e+" keeps the end before the e and
        // gives 3.
        if (digits() > 0)
            end = i;
    }
    return text.mid(start, end - start).toString().toDouble();
}

int valEntier(QStringView text)
{
    const double valeur = val(text);
    // Casting a double outside int's range is undefined; 2147483647.9 passes and truncates to
    // 2147483647, while an infinity from "1e999" gives 0.
    if (!(valeur > std::numeric_limits<int>::min() - 1.0 &&
          valeur < std::numeric_limits<int>::max() + 1.0))
        return 0;
    return static_cast<int>(valeur);
}

} // namespace Conversions
