#pragma once

#include "support/Modules.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

// A small HTTP server on 127.0.0.1 for the tests. Each connection gets one scripted answer to
// its first request; then the server closes it (or, for a server that hangs, keeps it silent
// until the test ends).
class ServeurHttp final : public QObject
{
public:
    enum class Comportement
    {
        Repond,        // the whole answer
        CoupeAuMilieu, // the head announces the whole body, half of it comes, then the end
        Muet,          // reads the request and never answers
        FermeSansRien, // closes as soon as the request is read
        Goutte,        // the head announces the whole body, which then comes one byte at a time
        SansLongueur,  // the whole body with no length announced, ended by the close
    };

    struct Reponse
    {
        Reponse() = default;
        Reponse(QByteArray s, QByteArray type, QByteArray c, Comportement k = Comportement::Repond)
            : statut(std::move(s)), typeContenu(std::move(type)), corps(std::move(c)),
              comportement(k)
        {
        }

        QByteArray statut = "200 OK";
        QByteArray typeContenu = "text/csv";
        QByteArray corps;
        Comportement comportement = Comportement::Repond;
        QByteArray location; // sent as the Location header when not empty
    };

    ServeurHttp()
    {
        connect(&m_serveur, &QTcpServer::newConnection, this, &ServeurHttp::accepte);
        if (!m_serveur.listen(QHostAddress::LocalHost))
            qFatal("test server cannot listen");
    }

    [[nodiscard]] QString adresse() const
    {
        return QStringLiteral("http://127.0.0.1:") + QString::number(m_serveur.serverPort());
    }

    // An address on 127.0.0.1 where nothing listens.
    [[nodiscard]] static QString adresseSansServeur()
    {
        QTcpServer libre;
        if (!libre.listen(QHostAddress::LocalHost))
            qFatal("no free port");
        const quint16 port = libre.serverPort();
        libre.close();
        return QStringLiteral("http://127.0.0.1:") + QString::number(port);
    }

    Reponse reponse;
    QHash<QByteArray, Reponse> parChemin; // answers for given paths, in place of `reponse`
    // The answer to a request's target (its path and query), in place of both when set.
    std::function<Reponse(const QByteArray& cible)> parRequete;
    int intervalleGoutteMs = 100; // between two bytes of a dripping answer
    QList<QByteArray> requetes;   // the head of every request received

private:
    void accepte()
    {
        while (QTcpSocket* client = m_serveur.nextPendingConnection()) {
            client->setParent(this);
            auto recu = std::make_shared<QByteArray>();
            connect(client, &QTcpSocket::readyRead, this, [this, client, recu] {
                *recu += client->readAll();
                const qsizetype fin = recu->indexOf("\r\n\r\n");
                if (fin < 0)
                    return;
                requetes.append(recu->left(fin));
                // One answer per connection: later bytes are ignored.
                disconnect(client, &QTcpSocket::readyRead, this, nullptr);
                const QList<QByteArray> mots = requetes.last().split(' ');
                const QByteArray cible = mots.value(1);
                repond(client, parRequete ? parRequete(cible) : parChemin.value(cible, reponse));
            });
        }
    }

    void repond(QTcpSocket* client, const Reponse& reponse)
    {
        switch (reponse.comportement) {
        case Comportement::Muet:
            return;
        case Comportement::FermeSansRien:
            client->disconnectFromHost();
            return;
        case Comportement::Repond:
        case Comportement::CoupeAuMilieu:
        case Comportement::Goutte:
        case Comportement::SansLongueur:
            break;
        }
        QByteArray tete = "HTTP/1.1 " + reponse.statut + "\r\nContent-Type: " + reponse.typeContenu;
        if (reponse.comportement != Comportement::SansLongueur)
            tete += "\r\nContent-Length: " + QByteArray::number(reponse.corps.size());
        if (!reponse.location.isEmpty())
            tete += "\r\nLocation: " + reponse.location;
        tete += "\r\nConnection: close\r\n\r\n";
        client->write(tete);
        if (reponse.comportement == Comportement::Goutte) {
            // One byte per tick until the body is sent or the client goes: the loop ends alone.
            auto* goutte = new QTimer(client);
            auto envoyes = std::make_shared<qsizetype>(0);
            connect(goutte, &QTimer::timeout, client, [client, goutte, envoyes, reponse] {
                if (client->state() != QAbstractSocket::ConnectedState ||
                    *envoyes >= reponse.corps.size()) {
                    goutte->stop();
                    client->disconnectFromHost();
                    return;
                }
                client->write(reponse.corps.mid((*envoyes)++, 1));
            });
            goutte->start(intervalleGoutteMs);
            return;
        }
        const QByteArray corps = reponse.comportement == Comportement::CoupeAuMilieu
                                     ? reponse.corps.left(reponse.corps.size() / 2)
                                     : reponse.corps;
        // In pieces, so that a long body reaches the client in several reads.
        for (qsizetype debut = 0; debut < corps.size(); debut += 1000)
            client->write(corps.mid(debut, 1000));
        client->disconnectFromHost();
    }

    QTcpServer m_serveur;
};
