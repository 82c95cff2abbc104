#include "core/references/Locator.h"

namespace {

// The place of c among `nombre` symbols from `premier`, either case for letters; -1 outside.
int rang(QChar c, char16_t premier, int nombre)
{
    char16_t u = c.unicode();
    if (premier >= u'A' && u >= u'a' && u <= u'z')
        u = char16_t(u - u'a' + u'A');
    const int r = int(u) - int(premier);
    return r >= 0 && r < nombre ? r : -1;
}

} // namespace

std::optional<Locator::Position> Locator::position(QStringView locator)
{
    const qsizetype n = locator.size();
    if (n != 4 && n != 6 && n != 8)
        return std::nullopt;
    // Each pair: its symbols, and the size of one step in longitude (latitude is half of it).
    struct Paire
    {
        char16_t premier;
        int nombre;
        double pas;
    };
    static constexpr Paire kPaires[] = {
        {u'A', 18, 20.0}, {u'0', 10, 2.0}, {u'A', 24, 2.0 / 24}, {u'0', 10, 2.0 / 240}};
    double longitude = -180;
    double latitude = -90;
    double pas = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        const Paire& p = kPaires[i / 2];
        const int x = rang(locator[i], p.premier, p.nombre);
        const int y = rang(locator[i + 1], p.premier, p.nombre);
        if (x < 0 || y < 0)
            return std::nullopt;
        longitude += x * p.pas;
        latitude += y * p.pas / 2;
        pas = p.pas;
    }
    return Position{latitude + pas / 4, longitude + pas / 2};
}
