#include "core/log/PlaceChronologique.h"

#include "core/log/LigneQso.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace PlaceChronologique {

namespace {

// Where each new line goes: `placer(avant, rang)` is told, in the order of the result, that the
// new line of that rank goes before old line `avant` (the old count for the end). The new lines
// that have a moment go in order of moment, of the same moment the later insertion first, as
// each inserted in turn would stand; those without one keep their order at the very end.
// `moment(i)` reads old line i's moment.
template <typename Moment, typename Placer>
void places(qsizetype anciennes, const QStringList& nouvelles, Moment&& moment, Placer&& placer)
{
    struct Datee
    {
        qint64 moment;
        qsizetype rang; // its place among the new lines
    };
    std::vector<Datee> datees;
    datees.reserve(std::size_t(nouvelles.size()));
    std::vector<qsizetype> sansMoment;
    for (qsizetype k = 0; k < nouvelles.size(); ++k) {
        if (const std::optional<qint64> m = LigneQso::moment(nouvelles[k]))
            datees.push_back({*m, k});
        else
            sansMoment.push_back(k);
    }
    std::sort(datees.begin(), datees.end(), [](const Datee& a, const Datee& b) {
        return a.moment != b.moment ? a.moment < b.moment : a.rang > b.rang;
    });

    // A new line goes before the first old line of its moment or later, unreadable lines passed
    // over. The new lines come by moment, so one pass over the old lines places them all: a line
    // passed over for one is earlier than every one after it too, even in an unordered log.
    constexpr qint64 kIllisible = std::numeric_limits<qint64>::min();
    qsizetype i = 0;
    qsizetype lue = -1; // the old line whose moment is in `momentLu`
    qint64 momentLu = kIllisible;
    for (const Datee& n : datees) {
        for (; i < anciennes; ++i) {
            if (lue != i) {
                momentLu = moment(i).value_or(kIllisible);
                lue = i;
            }
            if (momentLu >= n.moment)
                break;
        }
        placer(i, n.rang);
    }
    for (const qsizetype k : sansMoment)
        placer(anciennes, k);
}

} // namespace

void insere(QStringList& lignes, QStringList nouvelles)
{
    if (nouvelles.isEmpty())
        return;
    QStringList resultat;
    resultat.reserve(lignes.size() + nouvelles.size());
    qsizetype prises = 0; // old lines already in the result
    places(
        lignes.size(), nouvelles, [&](qsizetype i) { return LigneQso::moment(lignes[i]); },
        [&](qsizetype avant, qsizetype rang) {
            for (; prises < avant; ++prises)
                resultat.append(lignes[prises]);
            resultat.append(std::move(nouvelles[rang]));
        });
    for (; prises < lignes.size(); ++prises)
        resultat.append(lignes[prises]);
    lignes = std::move(resultat);
}

void insere(LignesLog& lignes, const QStringList& nouvelles)
{
    if (nouvelles.isEmpty())
        return;
    // The old lines are taken as they are held, their bytes shared; only the new ones are made.
    LignesLog resultat = lignes.sansLignes();
    resultat.reserve(lignes.size() + nouvelles.size());
    qsizetype prises = 0;
    QString lue;
    places(
        lignes.size(), nouvelles,
        [&](qsizetype i) {
            lignes.lis(i, lue);
            return LigneQso::moment(lue);
        },
        [&](qsizetype avant, qsizetype rang) {
            resultat.ajoute(lignes, prises, avant - prises);
            prises = avant;
            resultat.ajoute(nouvelles[rang]);
        });
    resultat.ajoute(lignes, prises, lignes.size() - prises);
    lignes = std::move(resultat);
}

} // namespace PlaceChronologique
