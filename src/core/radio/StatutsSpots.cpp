#include "core/radio/StatutsSpots.h"

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"

StatutsSpots::StatutsSpots(const Journal& journal, QObject* parent)
    : QObject(parent), m_journal(journal)
{
    reconstruit();
    connect(&journal, &Journal::modifie, this, &StatutsSpots::suit);
}

StatutsSpots::Cle StatutsSpots::cle(const QString& ligne)
{
    using namespace LigneQso;
    return {champ(ligne, Reference).trimmed().toString(), champ(ligne, Bande).trimmed().toString(),
            champ(ligne, Qsl) == u"*"};
}

void StatutsSpots::compte(const Cle& cle, int sens)
{
    if (cle.reference.isEmpty())
        return;
    auto eglise = m_eglises.find(cle.reference);
    if (eglise == m_eglises.end())
        eglise = m_eglises.insert(cle.reference, {});
    Compte& c = (*eglise)[cle.bande];
    c.qsos += sens;
    if (cle.confirme)
        c.confirmes += sens;
    if (c.qsos == 0) {
        eglise->remove(cle.bande);
        if (eglise->isEmpty())
            m_eglises.erase(eglise);
    }
}

void StatutsSpots::reconstruit()
{
    m_chemin = m_journal.chemin();
    m_cles.clear();
    m_eglises.clear();
    const QStringList& lignes = m_journal.lignes();
    m_cles.reserve(lignes.size());
    for (const QString& ligne : lignes) {
        m_cles.append(cle(ligne));
        compte(m_cles.last(), +1);
    }
}

void StatutsSpots::suit(int debut, int retirees, int ajoutees)
{
    const QStringList& lignes = m_journal.lignes();
    // A range that does not fit the lines held (a change missed) is healed by a full rebuild.
    if (m_chemin != m_journal.chemin() || debut < 0 || retirees < 0 || ajoutees < 0 ||
        debut + retirees > m_cles.size() || m_cles.size() - retirees + ajoutees != lignes.size()) {
        reconstruit();
        emit change();
        return;
    }
    for (int i = debut; i < debut + retirees; ++i)
        compte(m_cles[i], -1);
    QList<Cle> nouvelles;
    nouvelles.reserve(ajoutees);
    for (int i = debut; i < debut + ajoutees; ++i) {
        nouvelles.append(cle(lignes[i]));
        compte(nouvelles.last(), +1);
    }
    m_cles.remove(debut, retirees);
    m_cles.insert(debut, nouvelles.size(), Cle{});
    std::move(nouvelles.begin(), nouvelles.end(), m_cles.begin() + debut);
    emit change();
}

void StatutsSpots::suitLeJournal()
{
    if (m_chemin == m_journal.chemin())
        return;
    reconstruit();
    emit change();
}

StatutsSpots::Statut StatutsSpots::statut(const QString& reference, const QString& bande) const
{
    if (reference.isEmpty())
        return Statut::Aucun;
    const auto eglise = m_eglises.constFind(reference);
    if (eglise == m_eglises.cend())
        return Statut::NouvelleEglise;
    if (bande.isEmpty())
        return Statut::Aucun;
    const auto surBande = eglise->constFind(bande);
    if (surBande == eglise->cend())
        return Statut::NouvelleBande;
    return surBande->confirmes > 0 ? Statut::Confirmee : Statut::Contactee;
}
