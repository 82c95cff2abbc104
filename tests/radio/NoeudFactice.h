#pragma once

#include "support/Modules.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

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

private:
    QTcpServer m_serveur;
};
