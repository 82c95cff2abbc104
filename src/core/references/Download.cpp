#include "core/references/Download.h"

#include "core/station/Version.h"

#include <QEventLoop>

Download::Download(QObject* parent) : QObject(parent)
{
    m_minuterie.setSingleShot(true);
    m_minuterie.setInterval(m_limites.silence);
    connect(&m_minuterie, &QTimer::timeout, this, [this] { arrete(Issue::DelaiDepasse); });
    // Each byte restarts the silence timer: a server that drips them meets this one.
    m_echeance.setSingleShot(true);
    m_echeance.setInterval(m_limites.duree);
    connect(&m_echeance, &QTimer::timeout, this, [this] { arrete(Issue::DureeDepassee); });
}

// The answer goes first, telling nothing: no event reaches a half-destroyed download.
Download::~Download() = default;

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
    m_reponse->abandonne();
}

void Download::lance(const QUrl& url)
{
    m_resultat = {};
    m_arret = Issue::EnCours;
    m_recus = 0;
    m_redirections = 0;
    m_hote = url.host();
    m_reponse.reset();

    QString erreur;
    if (!m_reseau)
        m_reseau = Reseau::acces(&erreur);
    if (!m_reseau) {
        qWarning("%s", qPrintable(erreur));
        // Ended as a download that reached nothing, from the event loop as any end comes.
        m_resultat.issue = Issue::PasDeConnexion;
        QTimer::singleShot(0, this, &Download::termine);
        return;
    }

    Reseau::Reponse::Evenements evenements;
    evenements.lisible = [this] { lit(); };
    evenements.progression = [this](qint64 recus, qint64 total) {
        m_minuterie.start();
        emit progression(recus, total);
    };
    evenements.entetes = [this] {
        m_minuterie.start();
        // A list announced too large is refused before it comes; an error page is only read
        // over, its status says what went wrong.
        const std::optional<qint64> longueur = m_reponse->longueur();
        if (m_reponse->statut() == 200 && longueur && *longueur > m_limites.tailleMax)
            arrete(Issue::TropGros);
    };
    evenements.redirection = [this](const QUrl& vers) {
        const bool memeHote = vers.host().compare(m_hote, Qt::CaseInsensitive) == 0;
        const bool moinsSur = m_reponse->url().scheme() == u"https" && vers.scheme() != u"https";
        if (!memeHote || moinsSur)
            arrete(Issue::Redirige);
        else if (++m_redirections > RedirectionsMax)
            arrete(Issue::TropDeRedirections);
        else
            m_reponse->suitRedirection();
    };
    evenements.finie = [this] { finit(); };
    m_reponse = m_reseau->demande(url, agentHttp(), std::move(evenements));
    m_minuterie.start();
    m_echeance.start();
}

void Download::annule()
{
    arrete(Issue::Annule);
}

void Download::lit()
{
    if (!m_reponse || !m_reponse->ouverte() || m_arret != Issue::EnCours)
        return;
    // The page of an error status is never kept: its bytes are read and dropped.
    const std::optional<int> statut = m_reponse->statut();
    if (statut && *statut != 200) {
        (void)m_reponse->litTout();
        return;
    }
    const QByteArray octets = m_reponse->litTout();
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
    lit();
    const Reseau::Reponse& reponse = *m_reponse;
    m_resultat.statutHttp = reponse.statut().value_or(0);

    if (m_arret != Issue::EnCours)
        m_resultat.issue = m_arret;
    else if (m_resultat.statutHttp == 0)
        m_resultat.issue = Issue::PasDeConnexion;
    else if (m_redirections > 0 && m_resultat.statutHttp < 200)
        // Sent round in circles, Qt may end the reply before the count above is reached, with
        // no final answer: only the informational status it starts from.
        m_resultat.issue = Issue::TropDeRedirections;
    else if (m_resultat.statutHttp != 200)
        m_resultat.issue = Issue::StatutHttp;
    else if (reponse.enErreur())
        m_resultat.issue = Issue::Interrompu;
    else {
        // A body shorter than announced was cut, whatever the connection said.
        const std::optional<qint64> longueur = reponse.longueur();
        m_resultat.issue = !longueur || *longueur == m_recus ? Issue::Recu : Issue::Interrompu;
    }
    if (m_resultat.issue != Issue::Recu)
        m_resultat.corps.clear();

    m_finie = std::move(m_reponse);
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
