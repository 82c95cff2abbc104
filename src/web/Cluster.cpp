/*
 * Loads the web page for a chosen band into a web view and repeats the load on a timer.
 * Affiche_Cluster stores the band, works out m_adresse and calls charge, which starts both the
 * load and the single-shot Delai_Reponse. The load then ends in chargement, or in sansReponse if
 * the delay runs out first, and a failure in either leads to affichePageErreur. m_adresse ties
 * them together: the refresh timer reloads it while it is valid, and chargement compares each load
 * event with it. preparePlateforme has to run before the application object is made.
 */
#include "web/Cluster.h"

#include "core/reports/PagesCluster.h"
#include "core/platform/Conversions.h"
#include "ui/platform/Plateforme.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <unistd.h>

namespace {
// Chromium's code for a load cut short by the next one.
constexpr int kChargementInterrompu = -3;
} // namespace

void Cluster::preparePlateforme()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Flags already set by the user are kept, and the options below are added after them.
    QByteArray options = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The view talks to the cluster's host only: no traffic of the engine's own.
    QList<QByteArray> ajouts{"--disable-background-networking", "--disable-component-update"};
    if (::geteuid() == 0)
        ajouts.append("--no-sandbox");
    // An option found in the text is not added twice. With the variable unset, the loop gives "
    // --disable-background-networking --disable-component-update", and the trim below takes off
    // the leading space.
    for (const QByteArray& option : ajouts) {
        if (!options.contains(option))
            options += ' ' + option;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", options.trimmed());
}

// The server address is read once, here, so a change of the setting shows in the next window made.
Cluster::Cluster(EtatProgramme& etat, Services& services, QWidget* parent)
    : QDialog(parent), m_etat(etat), m_services(services),
      m_serveur(services.reglages.serveurCluster())
{
    // Has to come first: Bande_CL and the timers used below are created in it.
    construit();
    resize(900, 700);
    Plateforme::centre(this);

    // Filled before the stored index is checked, because count() is its upper bound.
    Bande_CL->addItems(PagesCluster::bandes());
    // -1 is a choice stored when none was made; anything else outside the list falls back to
    // the first band.
    const int index =
        Conversions::valEntier(m_services.reglages.bandeCluster(m_etat.Indicatif_Station));
    Bande_CL->setCurrentIndex(index >= -1 && index < Bande_CL->count() ? index : 0);
    // Also writes the index back to the settings, so a stored value outside the list is replaced
    // there by 0.
    Affiche_Cluster();
}

void Cluster::construit()
{
    setObjectName(QStringLiteral("Cluster"));
    setWindowTitle(QStringLiteral("Cluster"));
    setModal(false);

    auto* Frame1 = Plateforme::controle<QGroupBox>("Frame1", this);
    // A setting without a scheme, such as "example.org/dx", parses as a bare path with no host;
    // the label then shows the text itself.
    const QString hote = QUrl(m_serveur).host();
    auto* Label2 = Plateforme::controle<QLabel>(
        "Label2", Frame1,
        QStringLiteral("Cluster (%1)").arg(hote.isEmpty() ? m_serveur.trimmed() : hote));
    QFont gras = Label2->font();
    gras.setBold(true);
    Label2->setFont(gras);
    auto* Label3 = Plateforme::controle<QLabel>("Label3", Frame1, QStringLiteral("Bande"));
    Bande_CL = Plateforme::controle<QComboBox>("Bande_CL", Frame1);
    auto* Afficher =
        Plateforme::controle<QPushButton>("Afficher", Frame1, QStringLiteral("Afficher"));
    auto* Label1 = Plateforme::controle<QLabel>(
        "Label1", Frame1, QStringLiteral("Cluster remis a jour toutes les minutes"));
    auto* bandeau = new QGridLayout(Frame1);
    bandeau->addWidget(Label2, 0, 0);
    bandeau->addWidget(Label3, 0, 1);
    bandeau->addWidget(Bande_CL, 0, 2);
    bandeau->addWidget(Afficher, 0, 3);
    bandeau->addWidget(Label1, 0, 4);
    bandeau->setColumnStretch(4, 1);

    WebBrowser1 = Plateforme::controle<QWebEngineView>("WebBrowser1", this);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Frame1);
    page->addWidget(WebBrowser1, 1);

    // The window promises a page refreshed every minute: it reloads the page itself.
    Rafraichissement = Plateforme::controle<QTimer>("Rafraichissement", this);
    Rafraichissement->setInterval(IntervalleRafraichissement);
    // An invalid address has its error page on view, and the tick leaves it there.
    connect(Rafraichissement, &QTimer::timeout, this, [this] {
        if (m_adresse.isValid())
            charge();
    });
    Rafraichissement->start();

    // A host that takes the connection and never answers would leave the page blank for ever.
    Delai_Reponse = Plateforme::controle<QTimer>("Delai_Reponse", this);
    Delai_Reponse->setSingleShot(true);
    Delai_Reponse->setInterval(DelaiReponse);
    connect(Delai_Reponse, &QTimer::timeout, this, &Cluster::sansReponse);

    connect(Afficher, &QPushButton::clicked, this, &Cluster::Affiche_Cluster);
    connect(WebBrowser1->page(), &QWebEnginePage::loadingChanged, this, &Cluster::chargement);
}

void Cluster::Affiche_Cluster()
{
    const int index = Bande_CL->currentIndex();
    // Stored before the address is checked, so the choice is kept even when no page can be loaded.
    m_services.reglages.setBandeCluster(m_etat.Indicatif_Station, QString::number(index));
    m_adresse = PagesCluster::adresse(m_serveur, index);
    // No load begins, so Delai_Reponse is not started. The false leaves out the promise of a new
    // try, since the refresh timer skips an invalid address.
    if (!m_adresse.isValid()) {
        affichePageErreur(m_serveur,
                          QStringLiteral("adresse invalide (réglage « Serveur Cluster »)"), false);
        return;
    }
    charge();
    Rafraichissement->start(); // a full minute from now
}

void Cluster::charge()
{
    WebBrowser1->load(m_adresse);
    // Starting a running timer restarts it, so each load has its full 30 s, which ends before the
    // next refresh at 60 s.
    Delai_Reponse->start();
}

void Cluster::sansReponse()
{
    WebBrowser1->stop();
    // Rounds milliseconds up to whole seconds, with 1 as the least: 30000 gives 30, 1500 gives 2,
    // 0 gives 1.
    const int secondes = std::max(1, (Delai_Reponse->interval() + 999) / 1000);
    affichePageErreur(
        m_adresse.toString(),
        QStringLiteral("le serveur %1 ne répond pas (%2 s)").arg(m_adresse.host()).arg(secondes),
        true);
}

void Cluster::chargement(const QWebEngineLoadingInfo& info)
{
    // Start events, and events for another address such as the error page, leave the delay
    // running.
    if (info.url() == m_adresse && (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
                                    info.status() == QWebEngineLoadingInfo::LoadFailedStatus))
        Delai_Reponse->stop();
    // With an HTTP status error the host did answer, so whatever page it sent stays on view.
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || info.url() != m_adresse ||
        info.errorCode() == kChargementInterrompu ||
        info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
        return;
    affichePageErreur(m_adresse.toString(), info.errorString(), true);
}

// m_adresse is left as it is, so the next refresh can try it again. The three texts go through a
// single arg() call, so a "%1" inside an address or an error is not replaced in turn.
void Cluster::affichePageErreur(const QString& adresse, const QString& erreur, bool nouvelEssai)
{
    const QString suite =
        nouvelEssai ? QStringLiteral("<p>Nouvel essai dans une minute, ou avec « Afficher ».</p>")
                    : QString();
    // The address comes from a setting and the error from the network: both are escaped.
    WebBrowser1->setHtml(
        QStringLiteral("<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\">"
                       "<title>Cluster injoignable</title></head><body>"
                       "<h3>Le cluster ne peut pas être affiché</h3>"
                       "<p>Adresse : %1</p><p>Erreur : %2</p>"
                       "%3</body></html>")
            .arg(adresse.toHtmlEscaped(), erreur.toHtmlEscaped(), suite));
}
