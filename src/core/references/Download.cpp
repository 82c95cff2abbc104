#include "core/references/Download.h"

#include "core/station/Version.h"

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
    m_minuterie.setInterval(m_limites.silence);
    connect(&m_minuterie, &QTimer::timeout, this, [this] { arrete(Issue::DelaiDepasse); });
    // Each byte restarts the silence timer: a server that drips them meets this one.
    m_echeance.setSingleShot(true);
    m_echeance.setInterval(m_limites.duree);
    connect(&m_echeance, &QTimer::timeout, this, [this] { arrete(Issue::DureeDepassee); });
}

Download::~Download()
{
    if (m_reponse) {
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
    m_limites.silence = delai;
    m_minuterie.setInterval(delai);
}

void Download::setLimites(const Limites& limites)
{
    m_limites = limites;
    m_minuterie.setInterval(limites.silence);
    m_echeance.setInterval(limites.duree);
}

void Download::setReceveur(std::function<bool(QByteArrayView)> receveur)
{
    m_receveur = std::move(receveur);
}

void Download::arrete(Issue raison)
{
    if (fini() || !m_reponse || m_arret != Issue::EnCours)
        return;
    m_arret = raison;
    m_reponse->abort();
}

void Download::lance(const QUrl& url)
{
    m_resultat = {};
    m_arret = Issue::EnCours;
    m_recus = 0;
    m_hote = url.host();

    QNetworkRequest requete(url);
    requete.setHeader(QNetworkRequest::UserAgentHeader, agent());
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

    m_reponse = m_reseau.get(requete);
    connect(m_reponse, &QNetworkReply::readyRead, this, &Download::lit);
    connect(m_reponse, &QNetworkReply::downloadProgress, this, [this](qint64 recus, qint64 total) {
        m_minuterie.start();
        emit progression(recus, total);
    });
    connect(m_reponse, &QNetworkReply::metaDataChanged, this, [this] {
        m_minuterie.start();
        // A list announced too large is refused before it comes; an error page is only read
        // over, its status says what went wrong.
        const QVariant statut = m_reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QVariant longueur = m_reponse->header(QNetworkRequest::ContentLengthHeader);
        if (statut.toInt() == 200 && longueur.isValid() &&
            longueur.toLongLong() > m_limites.tailleMax)
            arrete(Issue::TropGros);
    });
    connect(m_reponse, &QNetworkReply::redirected, this, [this](const QUrl& vers) {
        const bool memeHote = vers.host().compare(m_hote, Qt::CaseInsensitive) == 0;
        const bool moinsSur = m_reponse->url().scheme() == u"https" && vers.scheme() != u"https";
        if (memeHote && !moinsSur)
            emit m_reponse->redirectAllowed();
        else
            arrete(Issue::Redirige);
    });
    connect(m_reponse, &QNetworkReply::finished, this, &Download::finit);
    m_minuterie.start();
    m_echeance.start();
}

void Download::annule()
{
    arrete(Issue::Annule);
}

void Download::lit()
{
    if (!m_reponse || !m_reponse->isOpen() || m_arret != Issue::EnCours)
        return;
    // The page of an error status is never kept: its bytes are read and dropped.
    const QVariant statut = m_reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (statut.isValid() && statut.toInt() != 200) {
        m_reponse->readAll();
        return;
    }
    const QByteArray octets = m_reponse->readAll();
    m_recus += octets.size();
    if (m_recus > m_limites.tailleMax) {
        arrete(Issue::TropGros);
        return;
    }
    if (!m_receveur)
        m_resultat.corps += octets;
    else if (!m_receveur(octets))
        arrete(Issue::Ecriture);
}

void Download::finit()
{
    m_minuterie.stop();
    m_echeance.stop();
    QNetworkReply* reponse = m_reponse;
    lit();
    const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_resultat.statutHttp = statut.isValid() ? statut.toInt() : 0;

    if (m_arret != Issue::EnCours)
        m_resultat.issue = m_arret;
    else if (m_resultat.statutHttp == 0)
        m_resultat.issue = Issue::PasDeConnexion;
    else if (m_resultat.statutHttp != 200)
        m_resultat.issue = Issue::StatutHttp;
    else if (reponse->error() != QNetworkReply::NoError)
        m_resultat.issue = Issue::Interrompu;
    else {
        // A body shorter than announced was cut, whatever the connection said.
        const QVariant longueur = reponse->header(QNetworkRequest::ContentLengthHeader);
        const bool complet = !longueur.isValid() || longueur.toLongLong() == m_recus;
        m_resultat.issue = complet ? Issue::Recu : Issue::Interrompu;
    }
    if (m_resultat.issue != Issue::Recu)
        m_resultat.corps.clear();

    m_reponse = nullptr;
    reponse->deleteLater();
    emit termine();
}

const Download::Resultat& Download::attends()
{
    if (!fini() && m_reponse) {
        QEventLoop boucle;
        connect(this, &Download::termine, &boucle, &QEventLoop::quit);
        boucle.exec();
    }
    return m_resultat;
}
