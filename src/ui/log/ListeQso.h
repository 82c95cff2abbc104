#pragma once

#include "core/log/ModeleListeQso.h"

#include <QListView>

class Journal;

// The numbered log list. Its items are the fixed-column texts of the log's lines, built only for
// the rows drawn or asked for; it follows the journal it lists change by change, or shows a list
// of items given whole. After any change of its rows nothing is selected and no selection event
// was raised: whoever changed the log chooses what the list shows selected.
class ListeQso final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListeQso)

public:
    explicit ListeQso(QWidget* parent = nullptr);

    // Lists the journal's lines (none for nullptr), following its changes.
    void suit(const Journal* journal);
    // Lists the followed journal's lines from the start (another log was read into it).
    void relit();
    // Replaces every item, following no journal.
    void remplace(const QStringList& items);
    // `nombre` items, each made by `item` only when the list needs its row.
    void remplace(int nombre, std::function<QString(int row)> item);

    [[nodiscard]] int count() const { return m_modele.rowCount(); }
    [[nodiscard]] QString texte(int index) const;

    [[nodiscard]] int currentRow() const;
    // Selects the item and brings it into view; raises currentRowChanged when the row changes,
    // exactly as a click does.
    void setCurrentRow(int row);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;

signals:
    void currentRowChanged(int row);
    void itemClicked(int row);
    void itemDoubleClicked(int row);

private:
    ModeleListeQso m_modele;
    int m_ligneAvantClic = -1;
    // The rows are changing: the current row moving with them is no choice of the operator.
    bool m_changement = false;
};
