#pragma once

#include "core/platform/Reseau.h"
#include "core/radio/LigneSpot.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

// The line connection to a DX-cluster node. It logs in with the station callsign when the node
// asks for it, hands over each spot line as a spot and every other line as a console line, and
// after a drop connects again, waiting longer each time (1, 2, 4... seconds, at most a minute).
// A node silent for longer than nodes keep is taken as dropped. Nothing here waits: every step
// runs from the socket's and the timers' signals, and each does a bounded amount of work, so a
// node that floods the connection slows its own spots, never the window.
class ClientCluster final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClientCluster)

public:
    enum class Etat
    {
        Deconnecte, // by the operator, or never connected
        Connexion,  // the node is being reached
        Connecte,
        Attente, // dropped: trying again after delaiAttente()
    };
    Q_ENUM(Etat)

    // A line longer than this is no line of a node: it is dropped, and memory never grows on it.
    static constexpr qsizetype LongueurMax = 1024;
    // The node's bytes read at most at each turn of the event loop, and kept waiting at most: a
    // node that sends faster waits for the client.
    static constexpr qint64 LectureMax = qint64(16) * 1024;
    static constexpr qint64 ReceptionMax = qint64(64) * 1024;
    // A telnet sub-negotiation carries a few bytes of an option: one longer than this was never
    // going to end, and what follows is read as the node's text again.
    static constexpr int SousNegociationMax = 512;
    // Nodes send spots, announcements or a keep-alive within a few minutes: a connection silent
    // for longer is dead somewhere on the way, and is made again.
    static constexpr int SilenceMaxParDefaut = 5 * 60 * 1000;

    struct Adresse
    {
        QString hote;
        quint16 port = 0;
    };
    // "host:port", blanks around allowed; no value for anything else (no port, port 0 or above
    // 65535, an empty host).
    [[nodiscard]] static std::optional<Adresse> lisAdresse(QStringView texte);

    explicit ClientCluster(QObject* parent = nullptr);
    ~ClientCluster() override;

    // Connects to the node, logging in as `indicatif` when asked. A connection already open is
    // closed first.
    void connecte(const Adresse& adresse, const QString& indicatif);
    // Closes the connection and stops trying again.
    void deconnecte();

    [[nodiscard]] Etat etat() const { return m_etat; }
    [[nodiscard]] const Adresse& adresse() const { return m_adresse; }
    // The wait before the next try, in milliseconds, while Attente.
    [[nodiscard]] int delaiAttente() const { return m_reprise.interval(); }
    // The connection was dropped because the node said nothing for too long; told while Attente.
    [[nodiscard]] bool muet() const { return m_muet; }

    // The waits (first one, and the longest) and how long a node may take to accept: the tests
    // shorten them.
    void setDelais(int premierMs, int maximumMs, int connexionMs);
    // The longest silence of a connected node (SilenceMaxParDefaut): the tests shorten it.
    void setSilenceMax(int ms);

signals:
    void spot(const LigneSpot::Spot& spot);
    void console(const QString& ligne);
    void etatChange(ClientCluster::Etat etat);

private:
    // The connection made and its events set; false when the network cannot be loaded.
    bool prepare();
    void ouvre();
    void recoit();
    void perdu();
    void changeEtat(Etat etat);
    // The bytes without the telnet commands, which may be split across two reads. Each byte is
    // looked at once, whatever the reads' sizes.
    void filtreTelnet(QByteArrayView octets);
    void finDeLigne();
    void ligneRecue(const QByteArray& octets);
    void repondSiDemande();

    // Made at the first connection: a cluster never connected loads no network.
    std::unique_ptr<Reseau::Prise> m_prise;
    QTimer m_reprise;
    QTimer m_delaiConnexion;
    QTimer m_silence;
    QTimer m_suite; // reads the rest of what waits, at the next turn of the event loop
    Adresse m_adresse;
    QString m_indicatif;
    Etat m_etat = Etat::Deconnecte;
    int m_premierDelai = 1000;
    int m_delaiMax = 60000;
    int m_delai = 1000;
    QByteArray m_ligne;        // the line being received
    bool m_tropLongue = false; // the line being received passed LongueurMax: dropped up to its end
    bool m_identifie = false;  // the callsign was sent on this connection
    int m_telnet = 0;          // where a telnet command stands between two reads
    int m_sousNegociation = 0; // the bytes of the sub-negotiation being received
    bool m_muet = false;       // the last connection ended on the node's silence
};
