/*
 * Provides TCP connections and HTTP requests over Qt Network, behind the abstract types of Reseau.
 * The exported factory makes sockets and HTTP accesses; an access starts a request and returns the
 * object that follows its reply. Callers pass their callbacks at creation, and each wrapper links
 * them to Qt's signals before handing itself back, skipping those left empty. Destroying a wrapper
 * cuts these links first, so that closing the connection calls nobody back.
 */
#include "core/platform/Reseau.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <type_traits>

namespace {

class PriseTcp final : public Reseau::Prise
{
public:
    explicit PriseTcp(Evenements evenements) : m_evenements(std::move(evenements))
    {
        QObject::connect(&m_socket, &QTcpSocket::connected, &m_socket, [this] {
            if (m_evenements.connectee)
                m_evenements.connectee();
        });
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] {
            if (m_evenements.lisible)
                m_evenements.lisible();
        });
        QObject::connect(&m_socket, &QTcpSocket::disconnected, &m_socket, [this] {
            if (m_evenements.perdue)
                m_evenements.perdue();
        });
        // The flag passed to echec is true when the far end closed the connection, which lets the
        // caller tell an ordinary close from a real failure.
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &m_socket,
                         [this](QAbstractSocket::SocketError erreur) {
                             if (m_evenements.echec)
                                 m_evenements.echec(erreur ==
                                                        QAbstractSocket::RemoteHostClosedError,
                                                    m_socket.errorString());
                         });
    }

    ~PriseTcp() override
    {
        // This is QObject's disconnect: it cuts the signals, not the connection. It must precede
        // abort, which emits disconnected, and also the members' destruction: m_evenements goes
        // before m_socket, so a late signal would call a destroyed callback.
        m_socket.disconnect();
        m_socket.abort();
    }

    // Returns at once; the outcome comes through connectee or echec.
    void connecte(const QString& hote, quint16 port) override
    {
        m_socket.connectToHost(hote, port);
    }

    void abandonne(bool silence) override
    {
        // A blocker on a null pointer does nothing. So with silence the abort raises no event, and
        // without it an open connection calls perdue before this method returns.
        const QSignalBlocker bloque(silence ? &m_socket : nullptr);
        m_socket.abort();
    }

    void ecrit(const QByteArray& octets) override { m_socket.write(octets); }
    QByteArray litTout() override { return m_socket.readAll(); }
    // Takes at most maximum bytes; the rest stays in the buffer for the next read.
    QByteArray lit(qint64 maximum) override { return m_socket.read(maximum); }
    qint64 enAttente() const override { return m_socket.bytesAvailable(); }
    // Once the buffer holds this many bytes Qt stops reading from the network, and TCP slows the
    // sender until the caller reads. 0 means no limit.
    void limiteReception(qint64 octets) override { m_socket.setReadBufferSize(octets); }
    // True before connecte as well as after a close; false while a connection is still being made
    // or shut down.
    bool fermee() const override { return m_socket.state() == QAbstractSocket::UnconnectedState; }

private:
    QTcpSocket m_socket;
    Evenements m_evenements;
};

class ReponseHttp final : public Reseau::Reponse
{
public:
    ReponseHttp(QNetworkReply* reponse, Evenements evenements)
        : m_reponse(reponse), m_evenements(std::move(evenements))
    {
        QObject::connect(reponse, &QNetworkReply::readyRead, &m_contexte, [this] {
            if (m_evenements.lisible)
                m_evenements.lisible();
        });
        // Qt gives a total of -1 when the length is not known.
        QObject::connect(reponse, &QNetworkReply::downloadProgress, &m_contexte,
                         [this](qint64 recus, qint64 total) {
                             if (m_evenements.progression)
                                 m_evenements.progression(recus, total);
                         });
        QObject::connect(reponse, &QNetworkReply::metaDataChanged, &m_contexte, [this] {
            if (m_evenements.entetes)
                m_evenements.entetes();
        });
        QObject::connect(reponse, &QNetworkReply::redirected, &m_contexte,
                         [this](const QUrl& vers) {
                             if (m_evenements.redirection)
                                 m_evenements.redirection(vers);
                         });
        // Comes for success, failure and abort alike; enErreur and statut tell them apart.
        QObject::connect(reponse, &QNetworkReply::finished, &m_contexte, [this] {
            // The last event: what the reply still has queued (a redirect the network's thread
            // posted before an abort, say) is told to nobody, the caller having let the answer
            // go once it is finished.
            QObject::disconnect(m_reponse, nullptr, &m_contexte, nullptr);
            if (m_evenements.finie)
                m_evenements.finie();
        });
    }

    ~ReponseHttp() override
    {
        // The reply is already gone when the access that made it was destroyed first.
        if (!m_reponse)
            return;
        // Cut before abort, which emits finished and would otherwise call finie from inside the
        // destructor.
        QObject::disconnect(m_reponse, nullptr, &m_contexte, nullptr);
        m_reponse->abort();
        // Deferred because the answer may be dropped from within one of the reply's own signals,
        // where deleting it directly would crash.
        m_reponse->deleteLater();
    }

    void abandonne() override
    {
        // Unlike destruction, this leaves the events linked: a request still running ends with
        // finie.
        if (m_reponse)
            m_reponse->abort();
    }
    void suitRedirection() override
    {
        // Under the policy set in demande, Qt waits for this signal before following a redirect,
        // so the redirection callback must lead here or to an abort.
        if (m_reponse)
            emit m_reponse->redirectAllowed();
    }
    QByteArray litTout() override { return m_reponse ? m_reponse->readAll() : QByteArray(); }
    bool ouverte() const override { return m_reponse && m_reponse->isOpen(); }

    // Empty until a status has been received, as when the host could not be reached; no invented 0
    // stands for it.
    std::optional<int> statut() const override
    {
        const QVariant v =
            m_reponse ? m_reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
        return v.isValid() ? std::optional<int>(v.toInt()) : std::nullopt;
    }
    // Empty when the server announced no length, which differs from an announced 0.
    std::optional<qint64> longueur() const override
    {
        const QVariant v =
            m_reponse ? m_reponse->header(QNetworkRequest::ContentLengthHeader) : QVariant();
        return v.isValid() ? std::optional<qint64>(v.toLongLong()) : std::nullopt;
    }
    QUrl url() const override { return m_reponse ? m_reponse->url() : QUrl(); }
    bool enErreur() const override
    {
        // A vanished reply counts as an error, and so does an HTTP status such as 404, which Qt
        // reports as one.
        return !m_reponse || m_reponse->error() != QNetworkReply::NoError;
    }

private:
    // The manager deletes its replies when it goes: the pointer then reads null.
    QPointer<QNetworkReply> m_reponse;
    Evenements m_evenements;
    // Declared last, so destroyed first: no event can reach m_evenements once that is gone.
    QObject m_contexte; // the events' receiver: they stop when this object goes
};

// The proxy the system is set up with, for this program's requests only.
class ProxySysteme final : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& requete) override
    {
        return systemProxyForQuery(requete);
    }
};

class AccesHttp final : public Reseau::Acces
{
public:
    AccesHttp() { m_reseau.setProxyFactory(new ProxySysteme); } // the manager owns it

    std::unique_ptr<Reseau::Reponse> demande(const QUrl& url, const QString& agent,
                                             Reseau::Reponse::Evenements evenements) override
    {
        QNetworkRequest requete(url);
        requete.setHeader(QNetworkRequest::UserAgentHeader, agent);
        // The two cache attributes keep Qt from reading or storing a local copy; the header below
        // asks the same freshness of caches along the way.
        requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        requete.setRawHeader("Cache-Control", "no-cache");
        // The bytes as stored on the server, so their count can be checked against the length
        // the server announces.
        requete.setRawHeader("Accept-Encoding", "identity");
        // Each redirect is looked at before it is followed.
        requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        // The reply's signals come from the event loop, after this returns, so linking the
        // callbacks once the request has started loses none.
        return std::make_unique<ReponseHttp>(m_reseau.get(requete), std::move(evenements));
    }

private:
    // Owns the replies it creates: destroying the access ends its requests, and their answers then
    // read as empty and in error.
    QNetworkAccessManager m_reseau;
};

class FabriqueQt final : public Reseau::Fabrique
{
public:
    std::unique_ptr<Reseau::Prise> prise(Reseau::Prise::Evenements evenements) override
    {
        return std::make_unique<PriseTcp>(std::move(evenements));
    }
    std::unique_ptr<Reseau::Acces> acces() override { return std::make_unique<AccesHttp>(); }
};

} // namespace

extern "C" Q_DECL_EXPORT Reseau::Fabrique* tkvl_reseau()
{
    // One factory for the whole program, built on the first call; callers must not delete it.
    static FabriqueQt fabrique;
    return &fabrique;
}
static_assert(std::is_same_v<decltype(&tkvl_reseau), Reseau::Creation>,
              "the module exports the function its interface declares");
