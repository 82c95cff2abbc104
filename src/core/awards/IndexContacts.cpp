#include "core/awards/IndexContacts.h"

#include "core/log/Bandes.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"

namespace {

// The bit of a band in Bandes::Toutes; 0 for a band the table lacks.
quint32 bitDeBande(QStringView bande)
{
    for (std::size_t i = 0; i < Bandes::Toutes.size(); ++i) {
        if (bande == Bandes::Toutes[i].log)
            return quint32(1) << i;
    }
    return 0;
}

} // namespace

IndexContacts::IndexContacts(const Journal& journal, QStringList bandes, QObject* parent)
    : QObject(parent), m_journal(journal), m_bandes(std::move(bandes))
{
    for (int b = 0; b < m_bandes.size(); ++b)
        m_colonnes.insert(m_bandes[b], b);
    construit();
    connect(&journal, &Journal::modifie, this, &IndexContacts::suit);
}

void IndexContacts::suit(int debut, int retirees, int ajoutees)
{
    const QStringList& lignes = m_journal.lignes();
    // Lines added after those indexed, to the same list: the line before them is the very one
    // indexed last (not merely equal to it), which another log read meanwhile could not give.
    const bool ajout = retirees == 0 && debut == m_indexees.size() &&
                       debut + ajoutees == lignes.size() &&
                       (debut == 0 || lignes[debut - 1].constData() ==
                                          m_indexees[debut - 1].constData());
    if (ajout)
        ajoute(debut, debut + ajoutees);
    else
        construit(); // a line changed or went: what it gave cannot be taken back line by line
    emit change();
}

void IndexContacts::suisLeJournal() const
{
    const QStringList& lignes = m_journal.lignes();
    if (lignes.constData() != m_indexees.constData() || lignes.size() != m_indexees.size())
        construit();
}

void IndexContacts::construit() const
{
    m_indicatifs.clear();
    m_eglises.clear();
    ajoute(0, m_journal.lignes().size());
}

void IndexContacts::ajoute(qsizetype debut, qsizetype fin) const
{
    const QStringList& lignes = m_journal.lignes();
    const QList<EglisesParBande::Etat> vide(m_bandes.size(), EglisesParBande::Etat::Aucun);
    for (qsizetype i = debut; i < fin; ++i) {
        const QString& ligne = lignes[i];
        const QStringView bande = LigneQso::champ(ligne, LigneQso::Bande).trimmed();

        const QStringView appel = LigneQso::champ(ligne, LigneQso::Indicatif).trimmed();
        if (!appel.isEmpty()) {
            Fiche& fiche = m_indicatifs[appel.toString()];
            ++fiche.vu.qso;
            fiche.vu.bandes |= bitDeBande(bande);
            const QStringView prenom = LigneQso::champ(ligne, LigneQso::Prenom).trimmed();
            if (!prenom.isEmpty())
                fiche.vu.prenom = prenom.toString();
            // The latest QSO by date and time, the later line winning a tie; a line whose date
            // cannot be read counts only while no dated one is found.
            const std::optional<qint64> m = LigneQso::moment(ligne);
            if (m ? (!fiche.plusTard || *m >= *fiche.plusTard) : !fiche.plusTard) {
                fiche.vu.derniereDate = LigneQso::champ(ligne, LigneQso::Date).toString();
                if (m)
                    fiche.plusTard = m;
            }
        }

        const EglisesParBande::QsoLu qso = EglisesParBande::lis(ligne);
        if (qso.reference.isEmpty())
            continue;
        auto eglise = m_eglises.find(qso.reference.toString());
        if (eglise == m_eglises.end())
            eglise = m_eglises.insert(qso.reference.toString(), {vide, qso.nom.toString()});
        else if (eglise->nomLog.isEmpty())
            eglise->nomLog = qso.nom.toString();
        const auto colonne = m_colonnes.constFind(qso.bande);
        if (colonne != m_colonnes.cend())
            EglisesParBande::marque(eglise->bandes[*colonne], qso.etat);
    }
    m_indexees = lignes;
}

std::optional<IndexContacts::Indicatif> IndexContacts::indicatif(const QString& indicatif) const
{
    suisLeJournal();
    const auto fiche = m_indicatifs.constFind(indicatif);
    if (fiche == m_indicatifs.cend())
        return std::nullopt;
    return fiche->vu;
}

QStringList IndexContacts::commencantPar(const QString& prefixe, int maximum) const
{
    suisLeJournal();
    QStringList appels;
    if (prefixe.isEmpty())
        return appels;
    for (auto it = m_indicatifs.lowerBound(prefixe);
         it != m_indicatifs.cend() && appels.size() < maximum && it.key().startsWith(prefixe);
         ++it) {
        if (it.key() != prefixe)
            appels.append(it.key());
    }
    return appels;
}

std::optional<IndexContacts::Eglise> IndexContacts::eglise(const QString& reference) const
{
    suisLeJournal();
    const auto eglise = m_eglises.constFind(reference);
    if (eglise == m_eglises.cend())
        return std::nullopt;
    return *eglise;
}

QStringList IndexContacts::nomsBandes(quint32 bandes)
{
    QStringList noms;
    for (std::size_t i = 0; i < Bandes::Toutes.size(); ++i) {
        if (bandes & (quint32(1) << i))
            noms.append(QString(Bandes::Toutes[i].log));
    }
    return noms;
}
