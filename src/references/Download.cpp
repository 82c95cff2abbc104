/*
 * Downloads one URL and sums up the outcome in m_resultat. lance() resets the state and sends the
 * request, lit() gathers the body as it arrives, and finit() sorts the ending into one Issue and
 * emits termine. Cancelling and the timeout each set a flag and abort the reply, so they end in
 * finit() as well. Callers follow the signals or wait in attends().
 */
#include "Download.h"

#include "shell/Version.h"

#include <QEventLoop>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// The proxy the system is set up with, for this program's requests only.
class ProxySysteme final : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& requete) override
    {
        return systemProxyForQuery(requete);
    }
};

} // namespace

Download::Download(QObject* parent) : QObject(parent)
{
    m_reseau.setProxyFactory(new ProxySysteme); // the manager owns it
    m_minuterie.setSingleShot(true);
    m_minuterie.setInterval(DelaiParDefaut);
    connect(&m_minuterie, &QTimer::timeout, this, [this] {
        // Set before abort(), which makes the reply finish: finit() needs the flag to tell a
        // timeout from a lost connection.
        m_delaiDepasse = true;
        if (m_reponse)
            m_reponse->abort();
    });
}

Download::~Download()
{
    if (m_reponse) {
        // Disconnected first, so that abort() cannot call finit() on an object being destroyed.
        m_reponse->disconnect(this);
        m_reponse->abort();
    }
}

QString Download::agent()
{
    return QStringLiteral("ZEP_TKVL/") + Version.trimmed();
}

void Download::setDelai(std::chrono::milliseconds delai)
{
    m_minuterie.setInterval(delai);
}

// m_reponse and m_resultat serve a single request, so the next one should start only after
// termine.
void Download::lance(const QUrl& url)
{
    m_resultat = {};
    m_annule = false;
    m_delaiDepasse = false;

    QNetworkRequest requete(url);
    requete.setHeader(QNetworkRequest::UserAgentHeader, agent());
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    requete.setRawHeader("Cache-Control", "no-cache");
    // The bytes as stored on the server, so their count can be checked against the length
    // the server announces.
    requete.setRawHeader("Accept-Encoding", "identity");

    m_reponse = m_reseau.get(requete);
    connect(m_reponse, &QNetworkReply::readyRead, this, &Download::lit);
    connect(m_reponse, &QNetworkReply::downloadProgress, this, [this](qint64 recus, qint64 total) {
        // Each sign of progress restarts the timer, so the delay limits the silence and not the
        // whole download, which may last far longer than the default 30 seconds.
        m_minuterie.start();
        emit progression(recus, total);
    });
    connect(m_reponse, &QNetworkReply::metaDataChanged, this, [this] { m_minuterie.start(); });
    connect(m_reponse, &QNetworkReply::finished, this, &Download::finit);
    // Counts from the request itself, so a server that never answers is given up too.
    m_minuterie.start();
}

void Download::annule()
{
    if (fini() || !m_reponse)
        return;
    m_annule = true;
    m_reponse->abort();
}

void Download::lit()
{
    // An aborted reply is already closed, and there is nothing to read from it.
    if (m_reponse && m_reponse->isOpen())
        m_resultat.corps += m_reponse->readAll();
}

void Download::finit()
{
    m_minuterie.stop();
    QNetworkReply* reponse = m_reponse;
    lit();
    const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_resultat.statutHttp = statut.isValid() ? statut.toInt() : 0;

    // The order decides. An aborted reply also carries an error, and perhaps a status 200, so the
    // flags come first. A 404 also sets a Qt error, so the status is tested before error().
    if (m_annule)
        m_resultat.issue = Issue::Annule;
    else if (m_delaiDepasse)
        m_resultat.issue = Issue::DelaiDepasse;
    else if (m_resultat.statutHttp == 0)
        m_resultat.issue = Issue::PasDeConnexion;
    else if (m_resultat.statutHttp != 200)
        m_resultat.issue = Issue::StatutHttp;
    else if (reponse->error() != QNetworkReply::NoError)
        m_resultat.issue = Issue::Interrompu;
    else {
        // A body shorter than announced was cut, whatever the connection said.
        const QVariant longueur = reponse->header(QNetworkRequest::ContentLengthHeader);
        // Without an announced length there is nothing to compare and the body is accepted. With
        // 1000 bytes announced and 990 received, the outcome is Interrompu.
        const bool complet =
            !longueur.isValid() || longueur.toLongLong() == m_resultat.corps.size();
        m_resultat.issue = complet ? Issue::Recu : Issue::Interrompu;
    }
    if (m_resultat.issue != Issue::Recu)
        m_resultat.corps.clear();

    // Cleared before termine, so that a slot may start another download. The reply is deleted
    // later because its own signal is still running.
    m_reponse = nullptr;
    reponse->deleteLater();
    emit termine();
}

const Download::Resultat& Download::attends()
{
    // Before any lance() there is no reply, and the loop would wait for a signal that never comes.
    if (!fini() && m_reponse) {
        QEventLoop boucle;
        connect(this, &Download::termine, &boucle, &QEventLoop::quit);
        boucle.exec();
    }
    return m_resultat;
}
