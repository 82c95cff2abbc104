#pragma once

#include "support/Modules.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <sys/socket.h>

// A stand-in DX-cluster node on 127.0.0.1, in the test's own process: it keeps each connection
// it accepts, what each sent, and greets every new one with `accueil`.
class NoeudFactice final : public QObject
{
public:
    QByteArray accueil;
    QList<QPointer<QTcpSocket>> connexions;
    QList<QByteArray> recu; // per connection, in order

    NoeudFactice()
    {
        connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_serveur.nextPendingConnection()) {
                const qsizetype n = connexions.size();
                connexions.append(s);
                recu.append(QByteArray());
                connect(s, &QTcpSocket::readyRead, this, [this, s, n] { recu[n] += s->readAll(); });
                if (!accueil.isEmpty())
                    s->write(accueil);
            }
        });
        if (!m_serveur.listen(QHostAddress::LocalHost))
            qFatal("the stand-in node cannot listen");
    }

    [[nodiscard]] quint16 port() const { return m_serveur.serverPort(); }
    [[nodiscard]] QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

    // To the last connection.
    void envoie(const QByteArray& octets)
    {
        if (!connexions.isEmpty() && connexions.last())
            connexions.last()->write(octets);
    }
    void coupe()
    {
        if (!connexions.isEmpty() && connexions.last())
            connexions.last()->disconnectFromHost();
    }
    void ferme() { m_serveur.close(); }
    // Ends the node's side of the last connection and keeps reading: the client, seeing the
    // end, closes its own side after all it wrote, so once that connection is unconnected here,
    // `recu` holds every byte the client ever sent on it.
    void finitEnvoi()
    {
        if (!connexions.isEmpty() && connexions.last())
            ::shutdown(int(connexions.last()->socketDescriptor()), SHUT_WR);
    }

private:
    QTcpServer m_serveur;
};
