#include "ui/log/ListeQso.h"

#include "ui/log/DessinLigne.h"

#include <QScrollBar>

ListeQso::ListeQso(QWidget* parent) : QListView(parent)
{
    setModel(&m_modele);
    setItemDelegate(new DessinLigne(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actuel) {
                if (!m_changement)
                    emit currentRowChanged(actuel.row());
            });
    // Nothing stays selected through a change of the rows: a current row removed would move to
    // its neighbour and scroll to it, and the entry area would take that for a click.
    connect(&m_modele, &ModeleListeQso::changementCommence, this, [this] {
        m_changement = true;
        selectionModel()->clear();
    });
    connect(&m_modele, &ModeleListeQso::changementTermine, this, [this] {
        selectionModel()->clear();
        m_changement = false;
    });
    // A click that changes the row already told so through currentRowChanged; only a click on
    // the row that was current is a click of its own.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == m_ligneAvantClic)
            emit itemClicked(index.row());
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit itemDoubleClicked(index.row()); });
}

void ListeQso::suit(const Journal* journal)
{
    m_modele.suit(journal);
}

void ListeQso::relit()
{
    m_modele.relit();
}

void ListeQso::remplace(const QStringList& items)
{
    m_modele.remplace(items);
}

void ListeQso::remplace(int nombre, std::function<QString(int row)> item)
{
    m_modele.remplace(nombre, std::move(item));
}

void ListeQso::mousePressEvent(QMouseEvent* evenement)
{
    m_ligneAvantClic = currentRow();
    QListView::mousePressEvent(evenement);
}

QString ListeQso::texte(int index) const
{
    return m_modele.texte(index);
}

int ListeQso::currentRow() const
{
    return currentIndex().row();
}

void ListeQso::setCurrentRow(int row)
{
    // Laying the list out looks every row up among the model's persistent indexes, a hash
    // lookup per row once one exists: a layout still owed (after a change of the rows, which
    // left nothing current) is done before the new current row becomes one.
    executeDelayedItemsLayout();
    const QModelIndex index = m_modele.index(row);
    setCurrentIndex(index);
    if (index.isValid())
        scrollTo(index);
}

void ListeQso::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Bringing a row into view moves the list up or down only: a row wider than the list would
    // otherwise scroll it sideways to its end, hiding the callsigns.
    const int colonne = horizontalScrollBar()->value();
    QListView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(colonne);
}
