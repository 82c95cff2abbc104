#pragma once

#include "core/platform/Reseau.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringView>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>

class QTimer;

// The rig, reached through hamlib's rig daemon (rigctld) over TCP: one command a line, its
// answer on the lines that follow. While connected the frequency and the mode are read at every
// tick; nothing here ever waits on the network. A connection that drops, an answer that never
// comes or one that no rig daemon would give ends the connection, which is tried again after a
// growing delay.
class Poste final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Poste)

public:
    enum class Etat
    {
        Deconnecte,
        Connexion,
        Connecte,
        Attente
    };
    // Why the last connection ended (or why the rig's last answer was refused).
    enum class Panne
    {
        Aucune,
        Reseau,
        Coupure,
        Silence,
        Incomprehensible,
        Refus
    };

    struct Cadence
    {
        int lectureMs = 1000; // between two readings
        int reponseMs = 3000; // the longest wait for a connection or an answer
        int repriseMs = 1000; // the first delay before connecting again, doubled at each failure
        int repriseMaxMs = 30000;
    };

    explicit Poste(QObject* parent = nullptr);
    ~Poste() override;

    void setCadence(const Cadence& cadence);

    // Connects (again) to the daemon; the readings start as soon as it accepts.
    void connecte(const QString& hote, quint16 port);
    // Ends the connection and the retries.
    void deconnecte();
    // Tunes the rig, and sets its mode for `modeLog`, a mode of the log ("SSB", "CW", "FM"; any
    // other leaves the rig's mode as it is); false when no connection is up to carry the
    // commands.
    bool accorde(qint64 hertz, QStringView modeLog = {});

    [[nodiscard]] Etat etat() const { return m_etat; }
    [[nodiscard]] Panne panne() const { return m_panne; }
    // The system's words for a network failure, or the daemon's error code ("RPRT -5").
    [[nodiscard]] QString raison() const { return m_raison; }
    [[nodiscard]] QString hote() const { return m_hote; }
    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] std::optional<qint64> frequence() const { return m_frequence; }
    [[nodiscard]] QString mode() const { return m_mode; }
    // The delay before the next attempt, while waiting to connect again.
    [[nodiscard]] int repriseMs() const;

    // The parsing of one answer line, for each kind of command.
    [[nodiscard]] static std::optional<qint64> lisFrequence(QByteArrayView ligne);
    [[nodiscard]] static std::optional<QString> lisMode(QByteArrayView ligne);
    // The code of a "RPRT n" line; none when the line is not one.
    [[nodiscard]] static std::optional<int> lisCompteRendu(QByteArrayView ligne);

signals:
    void etatChange();
    // Sent at every reading, changed or not.
    void frequenceLue(qint64 hertz);
    void modeLu(const QString& mode);
    void accordFait(bool reussi);

private:
    enum class Commande
    {
        Frequence,
        Mode,
        Passe,
        Accord,
        AccordMode, // after Accord: the tune is done once both are
    };

    // The connection made and its events set; false (the failure told) when the network cannot
    // be loaded.
    bool prepare();
    void ouvre();
    void lit();
    void interroge();
    void envoie(const QByteArray& texte, std::initializer_list<Commande> attendues);
    // One line of answer for the oldest command waiting; false when it makes no sense.
    bool traite(QByteArrayView ligne);
    // Drops the connection and whatever was waiting on it.
    void ferme();
    void echoue(Panne panne, const QString& raison = {});
    void change(Etat etat, Panne panne = Panne::Aucune, const QString& raison = {});

    // Made at the first connection: a rig never connected loads no network.
    std::unique_ptr<Reseau::Prise> m_prise;
    QTimer* m_lecture;
    QTimer* m_delai;   // the wait for an answer (or for the connection)
    QTimer* m_reprise; // the next attempt after a failure
    Cadence m_cadence;
    QString m_hote;
    quint16 m_port = 0;
    Etat m_etat = Etat::Deconnecte;
    Panne m_panne = Panne::Aucune;
    QString m_raison;
    QByteArray m_recu;
    std::deque<Commande> m_attendues;
    std::optional<qint64> m_frequence;
    QString m_mode;
    int m_prochaineReprise = 0;
    bool m_repondu = false;      // the daemon answered on this connection
    bool m_accordRefuse = false; // the frequency of the tune under way was refused
};
