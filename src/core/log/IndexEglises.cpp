#include "core/log/IndexEglises.h"

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"

#include <array>
#include <utility>

namespace {

// The columns of the fields a row needs, read once: the line's own table is out of line.
LigneQso::Colonnes colonnes(LigneQso::Champ c)
{
    static const std::array<LigneQso::Colonnes, LigneQso::NombreChamps> kColonnes = [] {
        std::array<LigneQso::Colonnes, LigneQso::NombreChamps> t{};
        for (int i = 0; i < LigneQso::NombreChamps; ++i)
            t[std::size_t(i)] = LigneQso::colonnesFichier(LigneQso::Champ(i));
        return t;
    }();
    return kColonnes[std::size_t(c)];
}

// The field as LigneQso::champ gives it.
QStringView champLog(QStringView ligne, LigneQso::Champ c)
{
    const LigneQso::Colonnes col = colonnes(c);
    if (col.debut >= ligne.size())
        return {};
    return ligne.sliced(col.debut, std::min<qsizetype>(col.largeur, ligne.size() - col.debut));
}

// The same, trimmed as QStringView::trimmed trims.
QStringView champRogne(QStringView ligne, LigneQso::Champ c)
{
    const QStringView texte = champLog(ligne, c);
    const QChar* debut = texte.data();
    const QChar* fin = debut + texte.size();
    while (debut < fin && debut->isSpace())
        ++debut;
    while (fin > debut && fin[-1].isSpace())
        --fin;
    return {debut, fin};
}

} // namespace

QsoEglise lisQsoEglise(QStringView ligneLog)
{
    return {champRogne(ligneLog, LigneQso::Reference), champRogne(ligneLog, LigneQso::Bande),
            champRogne(ligneLog, LigneQso::NomEglise),
            champLog(ligneLog, LigneQso::Qsl) == u"*" ? EtatEglise::Confirmee
                                                      : EtatEglise::Contactee};
}

bool decalePlaces(std::vector<qsizetype>& places, qsizetype debut, qsizetype retirees,
                  qsizetype ajoutees)
{
    const auto premiere = std::lower_bound(places.begin(), places.end(), debut);
    const auto apres = std::lower_bound(premiere, places.end(), debut + retirees);
    const bool parties = premiere != apres;
    const qsizetype ecart = ajoutees - retirees;
    if (ecart != 0) {
        for (auto it = apres; it != places.end(); ++it)
            *it += ecart;
    }
    places.erase(premiere, apres);
    return parties;
}

TableEglises::TableEglises(LignesLog lignes) : m_lignes(std::move(lignes))
{
    m_parReference.reserve(std::min<qsizetype>(m_lignes.size(), 16384));
    indexe(0);
}

void TableEglises::ajoute(LignesLog lignes)
{
    const qsizetype debut = m_lignes.size();
    m_lignes = std::move(lignes);
    indexe(debut);
}

void TableEglises::indexe(qsizetype debut)
{
    m_lignes.pourChaque(debut, m_lignes.size(), [this](qsizetype i, const QString& ligne) {
        const QsoEglise qso = lisQsoEglise(ligne);
        if (!qso.reference.isEmpty())
            m_eglises[std::size_t(prends(i, qso))].lignes.push_back(i);
    });
}

QStringView TableEglises::bandeGardee(QStringView bande)
{
    for (const QString& b : std::as_const(m_bandes)) {
        if (b == bande)
            return b;
    }
    m_bandes.append(bande.toString());
    return m_bandes.constLast();
}

int TableEglises::prends(qsizetype i, const QsoEglise& qso)
{
    auto place = m_parReference.constFind(qso.reference);
    if (place == m_parReference.cend()) {
        m_eglises.push_back(Eglise{qso.reference.toString(), -1, {}, {}, {}});
        // The key is a view into the church's own text, whose characters stay where they are
        // when the church moves.
        place = m_parReference.insert(QStringView(m_eglises.back().reference),
                                      int(m_eglises.size() - 1));
    }
    Eglise& eglise = m_eglises[std::size_t(*place)];
    if (!qso.nom.isEmpty() && (eglise.ligneNom < 0 || i < eglise.ligneNom)) {
        eglise.ligneNom = i;
        eglise.nom = qso.nom.toString();
    }
    // A handful of bands a church: looking along them beats hashing the label.
    Cellule* cellule = nullptr;
    for (Cellule& c : eglise.bandes) {
        if (c.bande == qso.bande) {
            cellule = &c;
            break;
        }
    }
    if (!cellule) {
        eglise.bandes.append(Cellule{bandeGardee(qso.bande), Etat::Aucun, i});
        cellule = &eglise.bandes.last();
    }
    cellule->premiere = std::min(cellule->premiere, i);
    marque(cellule->etat, qso.etat);
    return *place;
}

void TableEglises::relis(Eglise& eglise)
{
    eglise.ligneNom = -1;
    eglise.nom.clear();
    eglise.bandes.clear();
    const std::vector<qsizetype> lignes = std::move(eglise.lignes);
    QString ligne;
    for (const qsizetype i : lignes) {
        m_lignes.lis(i, ligne);
        prends(i, lisQsoEglise(ligne));
    }
    eglise.lignes = lignes;
}

void TableEglises::remplace(LignesLog lignes, qsizetype debut, qsizetype retirees,
                            qsizetype ajoutees)
{
    // The churches the lines that go held lose them, and are read again below.
    std::vector<int> aRelire;
    m_lignes.pourChaque(debut, debut + retirees, [&](qsizetype, const QString& ligne) {
        const auto place = m_parReference.constFind(lisQsoEglise(ligne).reference);
        if (place != m_parReference.cend())
            aRelire.push_back(*place);
    });
    // Every other place after them moves.
    const qsizetype ecart = ajoutees - retirees;
    const qsizetype suite = debut + retirees;
    const auto decale = [&](qsizetype& i) {
        if (i >= suite)
            i += ecart;
    };
    if (suite < m_lignes.size() || retirees > 0) {
        for (Eglise& e : m_eglises) {
            if (e.lignes.empty() || e.lignes.back() < debut)
                continue;
            decalePlaces(e.lignes, debut, retirees, ajoutees);
            decale(e.ligneNom);
            for (Cellule& c : e.bandes)
                decale(c.premiere);
        }
    }
    m_lignes = std::move(lignes);
    // The new lines: a line added to a church only adds to what it had.
    m_lignes.pourChaque(debut, debut + ajoutees, [this](qsizetype i, const QString& ligne) {
        const QsoEglise qso = lisQsoEglise(ligne);
        if (qso.reference.isEmpty())
            return;
        std::vector<qsizetype>& places = m_eglises[std::size_t(prends(i, qso))].lignes;
        places.insert(std::upper_bound(places.begin(), places.end(), i), i);
    });
    std::sort(aRelire.begin(), aRelire.end());
    aRelire.erase(std::unique(aRelire.begin(), aRelire.end()), aRelire.end());
    // From the last: a church that went takes the place of the last one, never of one to come.
    for (auto it = aRelire.rbegin(); it != aRelire.rend(); ++it) {
        const std::size_t n = std::size_t(*it);
        if (!m_eglises[n].lignes.empty()) {
            relis(m_eglises[n]);
            continue;
        }
        m_parReference.remove(QStringView(m_eglises[n].reference));
        if (n + 1 != m_eglises.size()) {
            m_eglises[n] = std::move(m_eglises.back());
            m_parReference[QStringView(m_eglises[n].reference)] = int(n);
        }
        m_eglises.pop_back();
    }
}

const TableEglises::Eglise* TableEglises::trouve(QStringView reference) const
{
    const auto place = m_parReference.constFind(reference);
    return place == m_parReference.cend() ? nullptr : &m_eglises[std::size_t(*place)];
}

const TableEglises::Cellule* TableEglises::cellule(QStringView reference, QStringView bande) const
{
    if (const Eglise* e = trouve(reference)) {
        for (const Cellule& c : e->bandes) {
            if (c.bande == bande)
                return &c;
        }
    }
    return nullptr;
}

TableEglises::Etat TableEglises::etat(QStringView reference, QStringView bande) const
{
    const Cellule* c = cellule(reference, bande);
    return c ? c->etat : Etat::Aucun;
}

TableEglises::Etat TableEglises::etat(QStringView reference) const
{
    Etat meilleur = Etat::Aucun;
    if (const Eglise* e = trouve(reference)) {
        for (const Cellule& c : e->bandes)
            marque(meilleur, c.etat);
    }
    return meilleur;
}

qsizetype TableEglises::premiereLigne(QStringView reference, QStringView bande) const
{
    const Cellule* c = cellule(reference, bande);
    return c ? c->premiere : -1;
}

QStringView TableEglises::nomLog(QStringView reference) const
{
    const Eglise* e = trouve(reference);
    return e && e->ligneNom >= 0 ? QStringView(e->nom) : QStringView();
}

TableEglises::Compte TableEglises::compte() const
{
    Compte compte;
    compte.contactees = qsizetype(m_eglises.size());
    for (const Eglise& e : m_eglises) {
        for (const Cellule& c : e.bandes) {
            if (c.etat == Etat::Confirmee) {
                ++compte.confirmees;
                break;
            }
        }
    }
    return compte;
}

IndexEglises::IndexEglises(const Journal& journal, QObject* parent)
    : QObject(parent), m_journal(journal)
{
    connect(&journal, &Journal::modifie, this, &IndexEglises::suit);
}

const TableEglises& IndexEglises::table() const
{
    const LignesLog& lignes = m_journal.lignes();
    // The very lines indexed (not merely equal ones): a list shared with the journal is
    // unchanged, since a change of a shared list copies it first.
    if (!m_table || !m_table->lignes().memesLignes(lignes)) {
        m_table = std::make_shared<TableEglises>(lignes);
        m_version = m_journal.version();
    }
    return *m_table;
}

std::shared_ptr<const TableEglises> IndexEglises::instantane() const
{
    static_cast<void>(table()); // brought up to date
    return m_table;
}

void IndexEglises::suit(int debut, int retirees, int ajoutees)
{
    const LignesLog& lignes = m_journal.lignes();
    // The change is that of the lines held: the journal took no other lines since, and the
    // counts agree.
    const bool suivie = m_table && m_version + 1 == m_journal.version() && debut >= 0 &&
                        debut + retirees <= m_table->lignes().size() &&
                        m_table->lignes().size() - retirees + ajoutees == lignes.size();
    if (!suivie) {
        m_table.reset(); // built at the next question
    } else {
        if (m_table.use_count() > 1) // read elsewhere: that reader keeps the table it has
            m_table = std::make_shared<TableEglises>(*m_table);
        // Most of the log: building it again costs no more than following it.
        if (qsizetype(retirees) + ajoutees > lignes.size() / 2)
            *m_table = TableEglises(lignes);
        else if (retirees == 0 && debut == m_table->lignes().size())
            m_table->ajoute(lignes);
        else
            m_table->remplace(lignes, debut, retirees, ajoutees);
        m_version = m_journal.version();
    }
    emit change();
}
