#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class Journal;

// What the award still needs, per church and band, from the log held by the journal: an index
// built once from its lines and kept current from its changes, so a spot's status costs two
// lookups, not a pass over the log.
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

    explicit StatutsSpots(const Journal& journal, QObject* parent = nullptr);

    // Matched as the award tables match: the reference and the band of a line without their
    // blanks, exactly; a "*" in the QSL column confirms.
    [[nodiscard]] Statut statut(const QString& reference, const QString& bande) const;

    // Opening another station's log tells no change: the index is built again when the journal
    // holds another log than the one it was built from (emitting change). Cheap otherwise.
    void suitLeJournal();

    // Still needed for the award: a new church or a new band.
    [[nodiscard]] static bool manque(Statut statut)
    {
        return statut == Statut::NouvelleEglise || statut == Statut::NouvelleBande;
    }

signals:
    // The index follows a change of the log: statuses may differ.
    void change();

private:
    struct Cle
    {
        QString reference; // empty for a line naming none
        QString bande;
        bool confirme = false;
    };
    struct Compte
    {
        int qsos = 0;
        int confirmes = 0;
    };
    [[nodiscard]] static Cle cle(const QString& ligne);
    void compte(const Cle& cle, int sens);
    void reconstruit();
    void suit(int debut, int retirees, int ajoutees);

    const Journal& m_journal;
    QString m_chemin;  // the log the index was built from
    QList<Cle> m_cles; // one per line of the log, in its order
    QHash<QString, QHash<QString, Compte>> m_eglises;
};
