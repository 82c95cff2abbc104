#include "core/awards/IndexContacts.h"

#include "core/log/Bandes.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"

#include <algorithm>
#include <vector>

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

IndexContacts::IndexContacts(const Journal& journal, const IndexEglises& eglises,
                             QStringList bandes, QObject* parent)
    : QObject(parent), m_journal(journal), m_eglisesDuLog(eglises), m_bandes(std::move(bandes))
{
    connect(&journal, &Journal::modifie, this, &IndexContacts::suit);
}

void IndexContacts::suit(int debut, int retirees, int ajoutees)
{
    const QStringList& lignes = m_journal.lignes();
    // Lines added after those indexed, to the same list: the line before them is the very one
    // indexed last (not merely equal to it), which another log read meanwhile could not give.
    const bool ajout =
        retirees == 0 && debut == m_indexees.size() && debut + ajoutees == lignes.size() &&
        (debut == 0 || lignes[debut - 1].constData() == m_indexees.at(debut - 1).constData());
    if (m_aJour && ajout)
        ajoute(debut, debut + ajoutees);
    else
        m_aJour = false; // a line changed or went: what it gave cannot be taken back line by line
    emit change();
}

void IndexContacts::suisLeJournal() const
{
    const QStringList& lignes = m_journal.lignes();
    if (!m_aJour || lignes.constData() != m_indexees.constData() ||
        lignes.size() != m_indexees.size())
        construit();
}

void IndexContacts::construit() const
{
    m_parIndicatif.clear();
    m_fiches.clear();
    m_precedente.clear();
    const qsizetype n = m_journal.lignes().size();
    m_parIndicatif.reserve(n);
    m_precedente.reserve(n);
    ajoute(0, n);
    m_aJour = true;
}

void IndexContacts::ajoute(qsizetype debut, qsizetype fin) const
{
    // The views taken below point into the list kept, never into one that may go.
    m_indexees = m_journal.lignes();
    for (qsizetype i = debut; i < fin; ++i) {
        const QString& ligne = m_indexees.at(i);
        const QStringView bande = LigneQso::champ(ligne, LigneQso::Bande).trimmed();

        qsizetype precedente = -1;
        const QStringView appel = LigneQso::champ(ligne, LigneQso::Indicatif).trimmed();
        if (!appel.isEmpty()) {
            auto trouve = m_parIndicatif.constFind(appel);
            if (trouve == m_parIndicatif.cend()) {
                trouve = m_parIndicatif.insert(appel, int(m_fiches.size()));
                m_fiches.append(Fiche{appel});
            }
            Fiche& fiche = m_fiches[*trouve];
            ++fiche.qso;
            fiche.bandes |= bitDeBande(bande);
            precedente = fiche.derniere;
            fiche.derniere = i;
        }
        m_precedente.append(precedente);
    }
}

std::optional<IndexContacts::Indicatif> IndexContacts::indicatif(const QString& indicatif) const
{
    suisLeJournal();
    const auto trouve = m_parIndicatif.constFind(QStringView(indicatif));
    if (trouve == m_parIndicatif.cend())
        return std::nullopt;
    const Fiche& fiche = m_fiches.at(*trouve);
    Indicatif vu{fiche.qso, {}, fiche.bandes, {}};
    // Its lines from the last back: the first name of the last that carries one; the latest
    // QSO by date and time, the later line winning a tie; a line whose date cannot be read
    // counts only when none can be.
    qsizetype datee = -1;
    qsizetype sansDate = -1;
    std::optional<qint64> plusTard;
    for (qsizetype i = fiche.derniere; i >= 0; i = m_precedente.at(i)) {
        const QString& ligne = m_indexees.at(i);
        if (vu.prenom.isEmpty())
            vu.prenom = LigneQso::champ(ligne, LigneQso::Prenom).trimmed().toString();
        if (const std::optional<qint64> m = LigneQso::moment(ligne)) {
            if (!plusTard || *m > *plusTard) {
                plusTard = m;
                datee = i;
            }
        } else if (sansDate < 0) {
            sansDate = i;
        }
    }
    const qsizetype choisie = plusTard ? datee : sansDate;
    if (choisie >= 0)
        vu.derniereDate = LigneQso::champ(m_indexees.at(choisie), LigneQso::Date).toString();
    return vu;
}

QStringList IndexContacts::commencantPar(const QString& prefixe, int maximum) const
{
    suisLeJournal();
    QStringList appels;
    if (prefixe.isEmpty() || maximum <= 0)
        return appels;
    // One pass over the callsigns, keeping the first `maximum` in order of those that begin
    // with the prefix: no sorted copy of them to build or keep current.
    std::vector<QStringView> premiers;
    premiers.reserve(std::size_t(maximum) + 1);
    const QStringView debut(prefixe);
    for (const Fiche& fiche : std::as_const(m_fiches)) {
        const QStringView appel = fiche.appel;
        if (appel.size() <= debut.size() || !appel.startsWith(debut))
            continue;
        if (premiers.size() == std::size_t(maximum) && !(appel < premiers.back()))
            continue;
        premiers.insert(std::upper_bound(premiers.begin(), premiers.end(), appel), appel);
        if (premiers.size() > std::size_t(maximum))
            premiers.pop_back();
    }
    for (const QStringView appel : premiers)
        appels.append(appel.toString());
    return appels;
}

std::optional<IndexContacts::Eglise> IndexContacts::eglise(const QString& reference) const
{
    const TableEglises& table = m_eglisesDuLog.table();
    if (table.etat(reference) == EglisesParBande::Etat::Aucun)
        return std::nullopt;
    Eglise eglise{{}, table.nomLog(reference).toString()};
    eglise.bandes.reserve(m_bandes.size());
    for (const QString& bande : m_bandes)
        eglise.bandes.append(table.etat(reference, bande));
    return eglise;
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
