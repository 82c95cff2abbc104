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

TableEglises::TableEglises(LignesLog lignes) : m_lignes(std::move(lignes))
{
    m_eglises.reserve(std::size_t(std::min<qsizetype>(m_lignes.size(), 16384)));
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

int TableEglises::bandeGardee(QStringView bande)
{
    // A dozen short labels, most of the same length: compared here character by character,
    // the first that differs ends it, with no call made for each.
    const auto memes = [](QStringView a, QStringView b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    };
    for (qsizetype b = 0; b < m_bandes.size(); ++b) {
        if (memes(m_bandes.at(b), bande))
            return int(b);
    }
    m_bandes.append(bande.toString());
    return int(m_bandes.size() - 1);
}

int TableEglises::place(QStringView reference, int numero) const
{
    if (numero >= 0)
        return m_parNumero.empty() ? -1 : m_parNumero[std::size_t(numero)];
    const auto trouvee = m_autres.constFind(reference);
    return trouvee == m_autres.cend() ? -1 : *trouvee;
}

void TableEglises::placeCle(const Eglise& eglise, int place)
{
    if (eglise.numero >= 0) {
        if (m_parNumero.empty())
            m_parNumero.assign(NombreNumerosReference, -1);
        m_parNumero[std::size_t(eglise.numero)] = place;
    } else if (place < 0) {
        m_autres.remove(QStringView(eglise.reference));
    } else {
        m_autres.insert(QStringView(eglise.reference), place);
    }
}

int TableEglises::prends(qsizetype i, const QsoEglise& qso)
{
    const int numero = numeroReference(qso.reference);
    int ici = place(qso.reference, numero);
    if (ici < 0) {
        ici = int(m_eglises.size());
        m_eglises.push_back(Eglise{numero, qso.reference.toString(), -1, {}, {}, {}});
        placeCle(m_eglises.back(), ici);
    }
    Eglise& eglise = m_eglises[std::size_t(ici)];
    if (!qso.nom.isEmpty() && (eglise.ligneNom < 0 || i < eglise.ligneNom)) {
        eglise.ligneNom = i;
        eglise.nom = qso.nom.toString();
    }
    // A handful of bands a church: looking along them beats hashing the label.
    const int bande = bandeGardee(qso.bande);
    Cellule* cellule = nullptr;
    for (Cellule& c : eglise.bandes) {
        if (c.bande == bande) {
            cellule = &c;
            break;
        }
    }
    if (!cellule) {
        eglise.bandes.append(Cellule{bande, Etat::Aucun, i});
        cellule = &eglise.bandes.last();
    }
    cellule->premiere = std::min(cellule->premiere, i);
    marque(cellule->etat, qso.etat);
    return ici;
}

void TableEglises::relis(Eglise& eglise)
{
    eglise.ligneNom = -1;
    eglise.nom.clear();
    eglise.bandes.clear();
    QString ligne;
    for (const qsizetype i : eglise.lignes) {
        m_lignes.lis(i, ligne);
        prends(i, lisQsoEglise(ligne));
    }
}

void TableEglises::remplace(LignesLog lignes, qsizetype debut, qsizetype retirees,
                            qsizetype ajoutees)
{
    // The churches the lines that go held lose them, and are read again below.
    std::vector<int> aRelire;
    m_lignes.pourChaque(debut, debut + retirees, [&](qsizetype, const QString& ligne) {
        const QStringView reference = lisQsoEglise(ligne).reference;
        const int ici = place(reference, numeroReference(reference));
        if (ici >= 0)
            aRelire.push_back(ici);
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
        auto& places = m_eglises[std::size_t(prends(i, qso))].lignes;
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
        placeCle(m_eglises[n], -1);
        if (n + 1 != m_eglises.size()) {
            m_eglises[n] = std::move(m_eglises.back());
            placeCle(m_eglises[n], int(n));
        }
        m_eglises.pop_back();
    }
}

const TableEglises::Eglise* TableEglises::trouve(QStringView reference) const
{
    const int ici = place(reference, numeroReference(reference));
    return ici < 0 ? nullptr : &m_eglises[std::size_t(ici)];
}

const TableEglises::Cellule* TableEglises::cellule(QStringView reference, QStringView bande) const
{
    if (const Eglise* e = trouve(reference)) {
        for (const Cellule& c : e->bandes) {
            if (m_bandes.at(c.bande) == bande)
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

QStringView TableEglises::Vue::reference() const
{
    return m_eglise.reference;
}

QStringView TableEglises::Vue::nomLog() const
{
    return m_eglise.ligneNom < 0 ? QStringView() : QStringView(m_eglise.nom);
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
