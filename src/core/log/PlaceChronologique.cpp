#include "core/log/PlaceChronologique.h"

#include "core/log/LigneQso.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace PlaceChronologique {

void insere(QStringList& lignes, const QStringList& nouvelles)
{
    if (nouvelles.isEmpty())
        return;
    // The first line of moment m or later is the first whose running maximum reaches m; the
    // running maximum never decreases, so it is found by bisection even in an unordered log.
    constexpr qint64 kIllisible = std::numeric_limits<qint64>::min();
    std::vector<qint64> maximum(lignes.size());
    qint64 courant = kIllisible;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        courant = std::max(courant, LigneQso::moment(lignes[i]).value_or(kIllisible));
        maximum[i] = courant;
    }

    struct Nouvelle
    {
        qsizetype place; // the old line it goes before; lignes.size() for the end
        qint64 moment;
        qsizetype rang; // its order among the new lines
    };
    std::vector<Nouvelle> placees;
    placees.reserve(nouvelles.size());
    for (qsizetype k = 0; k < nouvelles.size(); ++k) {
        const std::optional<qint64> m = LigneQso::moment(nouvelles[k]);
        if (!m) {
            // No moment to compare: at the end, after all the others.
            placees.push_back({lignes.size(), std::numeric_limits<qint64>::max(), -k});
            continue;
        }
        const auto premiere = std::lower_bound(maximum.begin(), maximum.end(), *m);
        placees.push_back({premiere - maximum.begin(), *m, k});
    }
    // New lines before the same old line stand in order of moment; of the same moment, the
    // later insertion comes first. Those without a moment keep their order at the very end.
    std::sort(placees.begin(), placees.end(), [](const Nouvelle& a, const Nouvelle& b) {
        if (a.place != b.place)
            return a.place < b.place;
        if (a.moment != b.moment)
            return a.moment < b.moment;
        return a.rang > b.rang;
    });

    QStringList resultat;
    resultat.reserve(lignes.size() + nouvelles.size());
    auto suivante = placees.begin();
    for (qsizetype i = 0; i <= lignes.size(); ++i) {
        for (; suivante != placees.end() && suivante->place == i; ++suivante)
            resultat.append(nouvelles[suivante->rang < 0 ? -suivante->rang : suivante->rang]);
        if (i < lignes.size())
            resultat.append(lignes[i]);
    }
    lignes = std::move(resultat);
}

} // namespace PlaceChronologique
