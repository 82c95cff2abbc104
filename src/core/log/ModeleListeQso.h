#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <functional>

class Journal;

// The items of the numbered log list, built only when a view asks for a row: a list of tens of
// thousands of QSOs then costs no more than the journal's lines it reads them from. It follows
// each change the journal tells as rows removed and inserted, so that what the view shows stays
// where it was; the rows after them are told changed, their numbers having moved. Items given
// whole (another list of QSOs) are held as they are.
class ModeleListeQso final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeleListeQso)

public:
    explicit ModeleListeQso(QObject* parent = nullptr);

    // Lists the journal's lines from now on (none for nullptr), following its changes.
    void suit(const Journal* journal);
    // Lists the journal's lines again from the start: for a log read without telling its
    // changes (another station's).
    void relit();
    // Lists these items as they are, following no journal.
    void remplace(const QStringList& items);
    // Lists `nombre` items, following no journal, each made by `item` only when a row of it is
    // asked for.
    void remplace(int nombre, std::function<QString(int row)> item);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    // The view asks it for every row each time it lays the list out: answered without the two
    // virtual calls of the base class's range check.
    [[nodiscard]] QModelIndex index(int row, int column = 0,
                                    const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index,
                                int role = Qt::DisplayRole) const override;
    // The item of a row; empty out of range.
    [[nodiscard]] QString texte(int row) const;

signals:
    // Around every change of the rows, whatever its cause.
    void changementCommence();
    void changementTermine();

private:
    void journalModifie(int debut, int retirees, int ajoutees);
    void detache();

    const Journal* m_journal = nullptr;
    QMetaObject::Connection m_suivi;
    QMetaObject::Connection m_fin;
    QStringList m_items;
    std::function<QString(int row)> m_item; // when set, the items are made by it
    // The rows as the views know them, and the width of their numbers.
    int m_nombre = 0;
    int m_largeur = 0;
};
