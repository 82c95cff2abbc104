#pragma once

#include "core/annuaire/Annuaire.h"

#include <QHash>
#include <QString>
#include <optional>

namespace Annuaire {

// The answers kept between runs, in one small JSON file: for each service and callsign, the
// card found or the fact that the callbook did not know it, and when it was asked. Only what
// the callbook said goes in it, never the account. The file is read at the first use and
// rewritten whole, through the atomic rewrite, at each answer kept; an unreadable or damaged
// file counts as empty, and a failed write only costs a look-up later.
class Cache
{
public:
    struct Entree
    {
        bool connu = false; // false: the callbook did not know the callsign
        Fiche fiche;
        qint64 moment = 0; // when it was asked, ms since the epoch (UTC)
    };

    explicit Cache(QString chemin);

    // The answer kept for the callsign, when asked less than `dureeMs` ago.
    [[nodiscard]] std::optional<Entree> cherche(Service service, const QString& indicatif,
                                                qint64 maintenant, qint64 dureeMs);
    // Keeps the answer, dropping those past their time, and writes the file.
    void garde(Service service, const Entree& entree, qint64 maintenant, qint64 dureeMs);

    // At most this many answers are kept, the oldest dropped first.
    static constexpr qsizetype EntreesMax = 5000;

private:
    void charge();

    QString m_chemin;
    bool m_charge = false;
    QHash<QString, Entree> m_entrees; // by service name and callsign
};

} // namespace Annuaire
