#pragma once

#include "support/Modules.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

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

    // To the last connection, from a thread of its own, as fast as the client takes them:
    // `debut`, then `motif` over and over until `total` bytes of it are sent, then `fin`. The
    // thread ends alone once all is sent or the connection is gone; `inondationFinie` then says
    // so.
    void inonde(const QByteArray& debut, const QByteArray& motif, qint64 total,
                const QByteArray& fin)
    {
        arreteInondation();
        if (connexions.isEmpty() || !connexions.last() || motif.isEmpty())
            return;
        const int prise = ::dup(int(connexions.last()->socketDescriptor()));
        if (prise < 0)
            return;
        m_finie = false;
        m_arret = false;
        m_inondation = std::thread([this, prise, debut, motif, total, fin] {
            QByteArray bloc;
            while (bloc.size() < 64 * 1024)
                bloc += motif;
            bool ok = envoieTout(prise, debut);
            for (qint64 reste = total; ok && reste > 0;) {
                const qint64 n = std::min<qint64>(reste, bloc.size());
                ok = envoieTout(prise, QByteArrayView(bloc.constData(), n));
                reste -= n;
            }
            if (ok)
                envoieTout(prise, fin);
            ::close(prise);
            m_finie = true;
        });
    }
    [[nodiscard]] bool inondationFinie() const { return m_finie; }

    ~NoeudFactice() override { arreteInondation(); }
    // Ends the node's side of the last connection and keeps reading: the client, seeing the
    // end, closes its own side after all it wrote, so once that connection is unconnected here,
    // `recu` holds every byte the client ever sent on it.
    void finitEnvoi()
    {
        if (!connexions.isEmpty() && connexions.last())
            ::shutdown(int(connexions.last()->socketDescriptor()), SHUT_WR);
    }

private:
    // Every byte, waiting for room as long as the connection stands and no stop is asked.
    bool envoieTout(int prise, QByteArrayView octets)
    {
        while (!octets.isEmpty() && !m_arret) {
            pollfd attente{prise, POLLOUT, 0};
            if (::poll(&attente, 1, 100) < 0)
                return false;
            if ((attente.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
                return false;
            if ((attente.revents & POLLOUT) == 0)
                continue;
            const ssize_t n = ::send(prise, octets.data(), size_t(octets.size()), MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (n > 0)
                octets = octets.sliced(n);
        }
        return octets.isEmpty();
    }

    void arreteInondation()
    {
        m_arret = true;
        if (m_inondation.joinable())
            m_inondation.join();
    }

    std::thread m_inondation;
    std::atomic_bool m_finie = false;
    std::atomic_bool m_arret = false;
    QTcpServer m_serveur;
};
