#include "core/log/PlaceChronologique.h"

#include "core/log/LigneQso.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace PlaceChronologique {

void insere(QStringList& lignes, QStringList nouvelles)
{
    if (nouvelles.isEmpty())
        return;
    // The new lines that have a moment, in order of moment; of the same moment the later
    // insertion comes first, as it would stand had each been inserted in turn. Those without one
    // keep their order at the very end.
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
    QStringList resultat;
    resultat.reserve(lignes.size() + nouvelles.size());
    qsizetype i = 0;
    qsizetype lue = -1; // the old line whose moment is in `momentLu`
    qint64 momentLu = kIllisible;
    for (const Datee& n : datees) {
        for (; i < lignes.size(); ++i) {
            if (lue != i) {
                momentLu = LigneQso::moment(lignes[i]).value_or(kIllisible);
                lue = i;
            }
            if (momentLu >= n.moment)
                break;
            resultat.append(lignes[i]);
        }
        resultat.append(std::move(nouvelles[n.rang]));
    }
    for (; i < lignes.size(); ++i)
        resultat.append(lignes[i]);
    for (const qsizetype k : sansMoment)
        resultat.append(std::move(nouvelles[k]));
    lignes = std::move(resultat);
}

} // namespace PlaceChronologique
