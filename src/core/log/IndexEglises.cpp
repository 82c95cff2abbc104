#include "core/log/IndexEglises.h"

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"

#include <array>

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

TableEglises::TableEglises(QStringList lignes) : m_lignes(std::move(lignes))
{
    m_parReference.reserve(std::min<qsizetype>(m_lignes.size(), 16384));
    indexe(0);
}

void TableEglises::ajoute(QStringList lignes)
{
    const qsizetype debut = m_lignes.size();
    m_lignes = std::move(lignes);
    indexe(debut);
}

void TableEglises::indexe(qsizetype debut)
{
    for (qsizetype i = debut; i < m_lignes.size(); ++i) {
        const QsoEglise qso = lisQsoEglise(m_lignes.at(i));
        if (qso.reference.isEmpty())
            continue;
        auto place = m_parReference.constFind(qso.reference);
        if (place == m_parReference.cend()) {
            place = m_parReference.insert(qso.reference, int(m_eglises.size()));
            m_eglises.push_back(Eglise{qso.reference, -1, {}});
        }
        Eglise& eglise = m_eglises[std::size_t(*place)];
        if (eglise.ligneNom < 0 && !qso.nom.isEmpty())
            eglise.ligneNom = i;
        // A handful of bands a church: looking along them beats hashing the label.
        Cellule* cellule = nullptr;
        for (Cellule& c : eglise.bandes) {
            if (c.bande == qso.bande) {
                cellule = &c;
                break;
            }
        }
        if (!cellule) {
            eglise.bandes.append(Cellule{qso.bande, Etat::Aucun, i});
            cellule = &eglise.bandes.last();
        }
        marque(cellule->etat, qso.etat);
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

QStringView TableEglises::nomDeLigne(qsizetype ligne) const
{
    return lisQsoEglise(m_lignes.at(ligne)).nom;
}

QStringView TableEglises::nomLog(QStringView reference) const
{
    const Eglise* e = trouve(reference);
    return e && e->ligneNom >= 0 ? nomDeLigne(e->ligneNom) : QStringView();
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
    const QStringList& lignes = m_journal.lignes();
    // The very lines indexed (not merely equal ones): a list shared with the journal is
    // unchanged, since a change of a shared list copies it first.
    if (!m_table || m_table->lignes().constData() != lignes.constData() ||
        m_table->lignes().size() != lignes.size())
        m_table = std::make_shared<TableEglises>(lignes);
    return *m_table;
}

std::shared_ptr<const TableEglises> IndexEglises::instantane() const
{
    static_cast<void>(table()); // brought up to date
    return m_table;
}

void IndexEglises::suit(int debut, int retirees, int ajoutees)
{
    const QStringList& lignes = m_journal.lignes();
    // Lines added after those indexed, to the same list: the line before them is the very one
    // indexed last, which another log read meanwhile could not give.
    const bool ajout = m_table && retirees == 0 && debut == m_table->lignes().size() &&
                       debut + ajoutees == lignes.size() &&
                       (debut == 0 || lignes[debut - 1].constData() ==
                                          m_table->lignes().at(debut - 1).constData());
    if (ajout) {
        if (m_table.use_count() > 1) // read elsewhere: that reader keeps the table it has
            m_table = std::make_shared<TableEglises>(*m_table);
        m_table->ajoute(lignes);
    } else {
        m_table.reset(); // a line changed or went: what it gave cannot be taken back line by line
    }
    emit change();
}
