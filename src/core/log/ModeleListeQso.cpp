#include "core/log/ModeleListeQso.h"

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"

#include <algorithm>
#include <limits>

namespace {

// A log too long for the list to number is listed as far as it can be.
int nombreListable(qsizetype lignes)
{
    return int(std::min<qsizetype>(lignes, std::numeric_limits<int>::max()));
}

} // namespace

ModeleListeQso::ModeleListeQso(QObject* parent) : QAbstractListModel(parent) {}

void ModeleListeQso::detache()
{
    disconnect(m_suivi);
    disconnect(m_fin);
    m_journal = nullptr;
}

void ModeleListeQso::suit(const Journal* journal)
{
    emit changementCommence();
    beginResetModel();
    detache();
    m_items.clear();
    m_item = nullptr;
    m_journal = journal;
    if (m_journal) {
        m_suivi = connect(m_journal, &Journal::modifie, this, &ModeleListeQso::journalModifie);
        m_fin = connect(m_journal, &QObject::destroyed, this, [this] { suit(nullptr); });
    }
    m_nombre = m_journal ? nombreListable(m_journal->lignes().size()) : 0;
    m_largeur = LigneQso::largeurNumeros(m_nombre);
    endResetModel();
    emit changementTermine();
}

void ModeleListeQso::relit()
{
    suit(m_journal);
}

void ModeleListeQso::remplace(const QStringList& items)
{
    emit changementCommence();
    beginResetModel();
    detache();
    m_items = items;
    m_item = nullptr;
    m_nombre = nombreListable(m_items.size());
    endResetModel();
    emit changementTermine();
}

void ModeleListeQso::remplace(int nombre, std::function<QString(int row)> item)
{
    emit changementCommence();
    beginResetModel();
    detache();
    m_items.clear();
    m_item = std::move(item);
    m_nombre = std::max(nombre, 0);
    endResetModel();
    emit changementTermine();
}

void ModeleListeQso::journalModifie(int debut, int retirees, int ajoutees)
{
    const int nombre = nombreListable(m_journal->lignes().size());
    emit changementCommence();
    if (LigneQso::largeurNumeros(nombre) != m_largeur || debut < 0 || retirees < 0 ||
        ajoutees < 0 || debut + retirees > m_nombre || m_nombre - retirees + ajoutees != nombre) {
        // Every number takes another width (or the change does not fit the rows known): every
        // row changes.
        beginResetModel();
        m_nombre = nombre;
        m_largeur = LigneQso::largeurNumeros(m_nombre);
        endResetModel();
        emit changementTermine();
        return;
    }
    // The rows both before and after the change are the same rows with other content; the
    // rest is removed or inserted after them.
    const int remplacees = std::min(retirees, ajoutees);
    if (retirees > remplacees) {
        beginRemoveRows({}, debut + remplacees, debut + retirees - 1);
        m_nombre -= retirees - remplacees;
        endRemoveRows();
    } else if (ajoutees > remplacees) {
        beginInsertRows({}, debut + remplacees, debut + ajoutees - 1);
        m_nombre += ajoutees - remplacees;
        endInsertRows();
    }
    // The rows replaced show other lines; the rows after an insert or a removal keep their
    // lines under other numbers.
    const int premiere = remplacees > 0 ? debut : debut + ajoutees;
    const int derniere = retirees == ajoutees ? debut + remplacees - 1 : m_nombre - 1;
    if (premiere <= derniere)
        emit dataChanged(index(premiere), index(derniere), {Qt::DisplayRole});
    emit changementTermine();
}

int ModeleListeQso::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nombre;
}

QModelIndex ModeleListeQso::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= m_nombre || column != 0 || parent.isValid())
        return {};
    return createIndex(row, 0);
}

QVariant ModeleListeQso::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (!index.isValid() || index.parent().isValid())
        return {};
    return texte(index.row());
}

QString ModeleListeQso::texte(int row) const
{
    if (row < 0 || row >= m_nombre)
        return {};
    if (m_item)
        return m_item(row);
    if (!m_journal)
        return m_items[row];
    const LignesLog& lignes = m_journal->lignes();
    if (row >= lignes.size())
        return {};
    return *LigneQso::ligneListe(row + 1, lignes[row], m_largeur);
}
