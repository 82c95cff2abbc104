#pragma once

#include <QObject>
#include <QString>

class IndexEglises;
class Journal;

// What the award still needs of a spot's church on its band, as the log's table of churches
// answers it.
class StatutsSpots final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatutsSpots)

public:
    enum class Statut
    {
        Aucun,          // no church named, or a worked church on no band of the log
        NouvelleEglise, // never worked
        NouvelleBande,  // worked, not on this band
        Contactee,      // worked on this band
        Confirmee,      // worked on this band, a QSL received there
    };
    Q_ENUM(Statut)

    StatutsSpots(const Journal& journal, const IndexEglises& eglises, QObject* parent = nullptr);

    [[nodiscard]] Statut statut(const QString& reference, const QString& bande) const;

    // Opening another station's log tells no change: it is told here (emitting change) when
    // the journal holds another log than the one last seen. Cheap otherwise.
    void suitLeJournal();

    // Still needed for the award: a new church or a new band.
    [[nodiscard]] static bool manque(Statut statut)
    {
        return statut == Statut::NouvelleEglise || statut == Statut::NouvelleBande;
    }

signals:
    // The log changed: statuses may differ.
    void change();

private:
    const Journal& m_journal;
    const IndexEglises& m_eglises;
    QString m_chemin; // the log last seen
};
