#pragma once

#include <QListView>
#include <QStringListModel>

// The numbered log list. Its items are the fixed-column texts built from the log; they are
// replaced all at once, and a view over a string model lists tens of thousands of them without
// building a widget item for each.
class ListeQso final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListeQso)

public:
    explicit ListeQso(QWidget* parent = nullptr);

    // Replaces every item; leaves no item selected and raises no selection event.
    void remplace(const QStringList& items);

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
    QStringListModel m_modele;
    int m_ligneAvantClic = -1;
};
