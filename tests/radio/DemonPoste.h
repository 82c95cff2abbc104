#pragma once

// hamlib's rig daemon with its dummy rig, started by a test on a free port of 127.0.0.1, and
// small stand-in servers that behave as no rig daemon does.

#include "support/Modules.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <memory>
#include <unistd.h>

// Whether the process holds the socket listening on that port of this machine, from Linux's
// /proc: an answer on the port may come from another test's daemon that took it first.
inline bool ecoutePar(qint64 pid, quint16 port)
{
    QSet<QByteArray> sockets;
    const QByteArray suffixe = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile fichier(QString::fromLatin1(table));
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        fichier.readLine(); // the titles
        while (!fichier.atEnd()) {
            const QList<QByteArray> champs = fichier.readLine().simplified().split(' ');
            // local address, remote address, state (0A: listening), ..., inode
            if (champs.size() > 9 && champs[1].endsWith(suffixe) && champs[3] == "0A")
                sockets.insert("socket:[" + champs[9] + ']');
        }
    }
    const QString dossier = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& nom : QDir(dossier).entryList(QDir::AllEntries | QDir::System)) {
        char cible[64] = {};
        const QByteArray chemin = (dossier + u'/' + nom).toLocal8Bit();
        if (::readlink(chemin.constData(), cible, sizeof cible - 1) > 0 && sockets.contains(cible))
            return true;
    }
    return false;
}

inline quint16 portLibre()
{
    QTcpServer serveur;
    if (!serveur.listen(QHostAddress::LocalHost, 0))
        return 0;
    return serveur.serverPort();
}

class DemonPoste
{
public:
    static QString programme() { return QStandardPaths::findExecutable(QStringLiteral("rigctld")); }

    explicit DemonPoste(quint16 port = portLibre()) : m_port(port) {}
    ~DemonPoste() { arrete(); }

    [[nodiscard]] quint16 port() const { return m_port; }

    // Starts the daemon and waits (ten seconds at most a try) until it answers on its port. The
    // port was free when chosen, but another test running beside this one may take it before
    // the daemon does: the daemon then ends, or what answers there is not it (the port's
    // listening socket is not the daemon's). Either way a new free port is tried, three times at
    // most.
    [[nodiscard]] bool demarre()
    {
        for (int essai = 0; essai < 3; ++essai) {
            if (essai > 0) {
                arrete();
                m_port = portLibre();
            }
            if (lance())
                return true;
        }
        return false;
    }

    void arrete()
    {
        m_commandes.reset();
        if (m_processus.state() == QProcess::NotRunning)
            return;
        m_processus.kill();
        m_processus.waitForFinished(5000);
    }

    // One command through the daemon's own protocol, as another program would send it; the
    // daemon's first answer line after it. rigctld now and then closes a connection it has just
    // accepted, on a busy machine, before reading a byte: the command (each of the tests' is
    // harmless to send twice) is then sent again on a new one, three times at most.
    QByteArray commande(const QByteArray& texte)
    {
        for (int essai = 0; essai < 3; ++essai) {
            if (!m_commandes) {
                m_commandes = std::make_unique<QTcpSocket>();
                m_commandes->connectToHost(QStringLiteral("127.0.0.1"), m_port);
                if (!m_commandes->waitForConnected(5000))
                    return "no connection";
            }
            // The answer is the first line after the command: whatever came before is left.
            while (m_commandes->waitForReadyRead(0)) {
            }
            (void)m_commandes->readAll();
            m_commandes->write(texte + '\n');
            const QDeadlineTimer limite(10000); // a loaded machine may keep the daemon waiting
            while (!m_commandes->canReadLine() && !limite.hasExpired() &&
                   m_commandes->state() == QAbstractSocket::ConnectedState)
                m_commandes->waitForReadyRead(100);
            if (m_commandes->canReadLine())
                return m_commandes->readLine().trimmed();
            if (m_commandes->state() == QAbstractSocket::ConnectedState)
                return {}; // connected, and no answer in ten seconds
            m_commandes.reset();
        }
        return {};
    }

private:
    // One start on m_port: true once the daemon itself answers a reading of the frequency.
    bool lance()
    {
        m_processus.setProgram(programme());
        m_processus.setArguments({QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"),
                                  QStringLiteral("127.0.0.1"), QStringLiteral("-t"),
                                  QString::number(m_port)});
        m_processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processus.start();
        if (!m_processus.waitForStarted(5000))
            return false;
        const QDeadlineTimer limite(10000);
        while (!limite.hasExpired() && m_processus.state() == QProcess::Running) {
            QTcpSocket essai;
            essai.connectToHost(QStringLiteral("127.0.0.1"), m_port);
            if (essai.waitForConnected(200)) {
                // The dummy rig answers "f" with its frequency, a number.
                essai.write("f\n");
                while (!essai.canReadLine() && !limite.hasExpired() &&
                       essai.state() == QAbstractSocket::ConnectedState)
                    essai.waitForReadyRead(100);
                bool nombre = false;
                essai.readLine().trimmed().toLongLong(&nombre);
                return nombre && m_processus.state() == QProcess::Running &&
                       ecoutePar(m_processus.processId(), m_port);
            }
            QTest::qWait(50);
        }
        return false;
    }

    quint16 m_port;
    QProcess m_processus;
    std::unique_ptr<QTcpSocket> m_commandes;
};

// A server on 127.0.0.1 that greets every client with its own behaviour: send garbage, say
// nothing, answer with an error...
class FauxPoste : public QObject
{
public:
    // Called with each line received; returns what to answer (nothing for silence).
    using Reponse = std::function<QByteArray(const QByteArray& ligne)>;

    explicit FauxPoste(Reponse reponse) : m_reponse(std::move(reponse))
    {
        m_serveur.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_serveur.nextPendingConnection()) {
                ++connexions;
                m_clients.append(client);
                QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
                    while (client->canReadLine()) {
                        const QByteArray ligne = client->readLine().trimmed();
                        lignes.append(ligne);
                        client->write(m_reponse(ligne));
                    }
                });
            }
        });
    }

    [[nodiscard]] quint16 port() const { return m_serveur.serverPort(); }

    int connexions = 0;
    QList<QByteArray> lignes;

private:
    QTcpServer m_serveur;
    QList<QPointer<QTcpSocket>> m_clients;
    Reponse m_reponse;
};
