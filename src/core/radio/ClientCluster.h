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
// Nothing here waits: every step runs from the socket's and the timers' signals.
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

    // The waits (first one, and the longest) and how long a node may take to accept: the tests
    // shorten them.
    void setDelais(int premierMs, int maximumMs, int connexionMs);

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
    // The bytes without the telnet commands, which may be split across two reads.
    void filtreTelnet(const QByteArray& octets);
    void ligneRecue(const QByteArray& octets);
    void repondSiDemande();

    // Made at the first connection: a cluster never connected loads no network.
    std::unique_ptr<Reseau::Prise> m_prise;
    QTimer m_reprise;
    QTimer m_delaiConnexion;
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
};
