/*
 * Judges what a spot still brings to the award by asking the table of churches at each call,
 * keeping no status of its own, and passes on the index's change signal as its own so that
 * listeners ask again.
 */
#include "core/radio/StatutsSpots.h"

#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"

StatutsSpots::StatutsSpots(const Journal& journal, const IndexEglises& eglises, QObject* parent)
    : QObject(parent), m_journal(journal), m_eglises(eglises), m_chemin(journal.chemin())
{
    connect(&eglises, &IndexEglises::change, this, &StatutsSpots::change);
}

void StatutsSpots::suitLeJournal()
{
    if (m_chemin == m_journal.chemin())
        return;
    m_chemin = m_journal.chemin();
    emit change();
}

StatutsSpots::Statut StatutsSpots::statut(const QString& reference, const QString& bande) const
{
    using Etat = EtatEglise;
    if (reference.isEmpty())
        return Statut::Aucun;
    const TableEglises& table = m_eglises.table();
    if (table.etat(reference) == Etat::Aucun)
        return Statut::NouvelleEglise;
    // Asked after the church itself: one never worked counts as new even when the spot names no
    // band.
    if (bande.isEmpty())
        return Statut::Aucun;
    switch (table.etat(reference, bande)) {
    case Etat::Aucun:
        return Statut::NouvelleBande;
    case Etat::Contactee:
        return Statut::Contactee;
    case Etat::Confirmee:
        break;
    }
    return Statut::Confirmee;
}
