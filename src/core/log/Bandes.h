#pragma once

#include <QLatin1StringView>
#include <QStringList>
#include <array>

// The bands of the log: how a line names each, its ADIF name and its edges (for a frequency),
// and whether the entry area offers it. 432 Mhz comes only from an import.
namespace Bandes {

struct Bande
{
    QLatin1StringView log; // as the log and the band list write it
    QLatin1StringView adif;
    double basse; // edges in MHz
    double haute;
    bool offerte; // in the band list of the entry area, the band table and the cluster
};

inline constexpr std::array<Bande, 12> Toutes{{
    {QLatin1StringView("1.8 Mhz"), QLatin1StringView("160m"), 1.8, 2.0, true},
    {QLatin1StringView("3.5 Mhz"), QLatin1StringView("80m"), 3.5, 4.0, true},
    {QLatin1StringView("7.0 Mhz"), QLatin1StringView("40m"), 7.0, 7.3, true},
    {QLatin1StringView("10 Mhz"), QLatin1StringView("30m"), 10.1, 10.15, true},
    {QLatin1StringView("14 Mhz"), QLatin1StringView("20m"), 14.0, 14.35, true},
    {QLatin1StringView("18 Mhz"), QLatin1StringView("17m"), 18.068, 18.168, true},
    {QLatin1StringView("21 Mhz"), QLatin1StringView("15m"), 21.0, 21.45, true},
    {QLatin1StringView("24 Mhz"), QLatin1StringView("12m"), 24.89, 24.99, true},
    {QLatin1StringView("28 Mhz"), QLatin1StringView("10m"), 28.0, 29.7, true},
    {QLatin1StringView("50 Mhz"), QLatin1StringView("6m"), 50.0, 54.0, true},
    {QLatin1StringView("144 Mhz"), QLatin1StringView("2m"), 144.0, 148.0, true},
    {QLatin1StringView("432 Mhz"), QLatin1StringView("70cm"), 420.0, 450.0, false},
}};

// The bands offered, in order, as the log writes them.
inline const QStringList& offertes()
{
    static const QStringList liste = [] {
        QStringList noms;
        for (const Bande& b : Toutes) {
            if (b.offerte)
                noms.append(QString(b.log));
        }
        return noms;
    }();
    return liste;
}

} // namespace Bandes
