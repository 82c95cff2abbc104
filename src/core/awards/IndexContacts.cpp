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
    const LignesLog& lignes = m_journal.lignes();
    // The change is that of the lines indexed: the journal took no other lines since, and the
    // counts agree.
    const bool suivie = m_aJour && m_version + 1 == m_journal.version() && debut >= 0 &&
                        debut + retirees <= m_indexees.size() &&
                        m_indexees.size() - retirees + ajoutees == lignes.size();
    if (!suivie) {
        m_aJour = false; // built at the next lookup
    } else if (qsizetype(retirees) + ajoutees > lignes.size() / 2) {
        construit(); // most of the log: building it again costs no more than following it
    } else {
        remplace(debut, retirees, ajoutees);
        m_version = m_journal.version();
    }
    emit change();
}

void IndexContacts::suisLeJournal() const
{
    if (!m_aJour || !m_journal.lignes().memesLignes(m_indexees))
        construit();
}

void IndexContacts::construit() const
{
    m_parIndicatif.clear();
    m_fiches.clear();
    m_indexees = m_journal.lignes();
    const qsizetype n = m_indexees.size();
    m_parIndicatif.reserve(n);
    ajoute(0, n);
    m_aJour = true;
    m_version = m_journal.version();
}

int IndexContacts::prends(const QString& ligne) const
{
    const QStringView appel = LigneQso::champ(ligne, LigneQso::Indicatif).trimmed();
    if (appel.isEmpty())
        return -1;
    auto trouve = m_parIndicatif.constFind(appel);
    if (trouve == m_parIndicatif.cend()) {
        m_fiches.push_back(Fiche{appel.toString(), 0, {}});
        trouve =
            m_parIndicatif.insert(QStringView(m_fiches.back().appel), int(m_fiches.size() - 1));
    }
    m_fiches[std::size_t(*trouve)].bandes |=
        bitDeBande(LigneQso::champ(ligne, LigneQso::Bande).trimmed());
    return *trouve;
}

void IndexContacts::ajoute(qsizetype debut, qsizetype fin) const
{
    m_indexees.pourChaque(debut, fin, [this](qsizetype i, const QString& ligne) {
        if (const int f = prends(ligne); f >= 0)
            m_fiches[std::size_t(f)].lignes.push_back(i);
    });
}

void IndexContacts::remplace(qsizetype debut, qsizetype retirees, qsizetype ajoutees) const
{
    // The callsigns of the lines that go lose them; their bands are read again below.
    std::vector<int> aRelire;
    m_indexees.pourChaque(debut, debut + retirees, [&](qsizetype, const QString& ligne) {
        const QStringView appel = LigneQso::champ(ligne, LigneQso::Indicatif).trimmed();
        const auto trouve = m_parIndicatif.constFind(appel);
        if (trouve != m_parIndicatif.cend())
            aRelire.push_back(*trouve);
    });
    if (debut + retirees < m_indexees.size() || retirees > 0) {
        for (Fiche& fiche : m_fiches) {
            if (!fiche.lignes.empty() && fiche.lignes.back() >= debut)
                decalePlaces(fiche.lignes, debut, retirees, ajoutees);
        }
    }
    m_indexees = m_journal.lignes();
    m_indexees.pourChaque(debut, debut + ajoutees, [this](qsizetype i, const QString& ligne) {
        if (const int f = prends(ligne); f >= 0) {
            std::vector<qsizetype>& lignes = m_fiches[std::size_t(f)].lignes;
            lignes.insert(std::upper_bound(lignes.begin(), lignes.end(), i), i);
        }
    });
    std::sort(aRelire.begin(), aRelire.end());
    aRelire.erase(std::unique(aRelire.begin(), aRelire.end()), aRelire.end());
    // From the last: a record that went takes the place of the last one, never of one to come.
    for (auto it = aRelire.rbegin(); it != aRelire.rend(); ++it) {
        const std::size_t n = std::size_t(*it);
        Fiche& fiche = m_fiches[n];
        if (!fiche.lignes.empty()) {
            fiche.bandes = 0;
            QString ligne;
            for (const qsizetype i : fiche.lignes) {
                m_indexees.lis(i, ligne);
                fiche.bandes |= bitDeBande(LigneQso::champ(ligne, LigneQso::Bande).trimmed());
            }
            continue;
        }
        m_parIndicatif.remove(QStringView(fiche.appel));
        if (n + 1 != m_fiches.size()) {
            m_fiches[n] = std::move(m_fiches.back());
            m_parIndicatif[QStringView(m_fiches[n].appel)] = int(n);
        }
        m_fiches.pop_back();
    }
}

std::optional<IndexContacts::Indicatif> IndexContacts::indicatif(const QString& indicatif) const
{
    suisLeJournal();
    const auto trouve = m_parIndicatif.constFind(QStringView(indicatif));
    if (trouve == m_parIndicatif.cend())
        return std::nullopt;
    const Fiche& fiche = m_fiches.at(std::size_t(*trouve));
    Indicatif vu{int(fiche.lignes.size()), {}, fiche.bandes, {}};
    // Its lines from the last back: the first name of the last that carries one; the latest
    // QSO by date and time, the later line winning a tie; a line whose date cannot be read
    // counts only when none can be.
    qsizetype datee = -1;
    qsizetype sansDate = -1;
    std::optional<qint64> plusTard;
    for (auto it = fiche.lignes.rbegin(); it != fiche.lignes.rend(); ++it) {
        const qsizetype i = *it;
        const QString ligne = m_indexees.at(i);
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
    for (const Fiche& fiche : m_fiches) {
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
