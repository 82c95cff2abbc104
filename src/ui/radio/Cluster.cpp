#include "ui/radio/Cluster.h"

#include "core/platform/Conversions.h"
#include "core/platform/Modules.h"
#include "core/reports/PagesCluster.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <unistd.h>

namespace {

struct ModuleVue
{
    VueWeb::Creation creation = nullptr;
    QString erreur;
};

// The web view's module, loaded from that folder the first time a view is asked for. Once
// loaded it stays for the whole run (the engine cannot be unloaded); a failed load is tried
// again by the next window.
ModuleVue moduleVue(const QString& dossier)
{
    static VueWeb::Creation chargee = nullptr;
    if (chargee)
        return {chargee, {}};
    QString erreur;
    chargee = Modules::creationDans<VueWeb::Creation>(dossier, VueWeb::Module, &erreur);
    return {chargee, erreur};
}

} // namespace

void Cluster::preparePlateforme()
{
    // The GL context the engine shares is made by the web module when it first shows a page.
    QByteArray options = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The view talks to the cluster's host only: no traffic of the engine's own.
    QList<QByteArray> ajouts{"--disable-background-networking", "--disable-component-update"};
    if (::geteuid() == 0)
        ajouts.append("--no-sandbox");
    for (const QByteArray& option : ajouts) {
        if (!options.contains(option))
            options += ' ' + option;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", options.trimmed());
}

Cluster::Cluster(EtatProgramme& etat, Services& services, QWidget* parent,
                 const QString& dossierModules)
    : QDialog(parent), m_etat(etat), m_services(services),
      m_serveur(services.reglages.serveurCluster())
{
    construit(dossierModules.isEmpty() ? Modules::dossier() : dossierModules);
    resize(900, 700);
    Plateforme::centre(this);

    Bande_CL->addItems(PagesCluster::bandes());
    // -1 is a choice stored when none was made; anything else outside the list falls back to
    // the first band.
    const int index =
        Conversions::valEntier(m_services.reglages.bandeCluster(m_etat.Indicatif_Station));
    Bande_CL->setCurrentIndex(index >= -1 && index < Bande_CL->count() ? index : 0);
    Affiche_Cluster();
}

Cluster::~Cluster()
{
    // The view outlives this body by a moment (it is deleted with the children): no call back.
    if (m_vue)
        m_vue->surFinChargement({});
}

void Cluster::construit(const QString& dossierModules)
{
    setObjectName(QStringLiteral("Cluster"));
    setWindowTitle(QStringLiteral("Cluster"));
    setModal(false);

    Pages_CL = Plateforme::controle<QTabWidget>("Pages_CL", this);
    auto* Page_Web = Plateforme::controle<QWidget>("Page_Web", Pages_CL);

    auto* Frame1 = Plateforme::controle<QGroupBox>("Frame1", Page_Web);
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

    auto* page = new QVBoxLayout(Page_Web);
    page->addWidget(Frame1);
    const ModuleVue module = moduleVue(dossierModules);
    if (module.creation)
        m_vue = module.creation(Page_Web);
    if (m_vue) {
        QWidget* WebBrowser1 = m_vue->widget();
        WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
        page->addWidget(WebBrowser1, 1);
        m_vue->surFinChargement([this](const VueWeb::FinChargement& fin) { chargement(fin); });
    } else {
        auto* Erreur_Vue_Web = Plateforme::controle<QLabel>(
            "Erreur_Vue_Web", Page_Web,
            QStringLiteral("La page web ne peut pas être affichée : le module %1 n'a pas pu être "
                           "chargé.\n%2")
                .arg(QLatin1String(VueWeb::Module), module.erreur));
        Erreur_Vue_Web->setWordWrap(true);
        Erreur_Vue_Web->setAlignment(Qt::AlignCenter);
        Erreur_Vue_Web->setTextInteractionFlags(Qt::TextSelectableByMouse);
        page->addWidget(Erreur_Vue_Web, 1);
    }
    Pages_CL->addTab(Page_Web, QStringLiteral("Page web"));

    auto* fenetre = new QVBoxLayout(this);
    fenetre->addWidget(Pages_CL);

    // The window promises a page refreshed every minute: it reloads the page itself.
    Rafraichissement = Plateforme::controle<QTimer>("Rafraichissement", this);
    Rafraichissement->setInterval(IntervalleRafraichissement);
    connect(Rafraichissement, &QTimer::timeout, this, [this] {
        if (m_adresse.isValid())
            charge();
    });
    if (m_vue)
        Rafraichissement->start();

    // A host that takes the connection and never answers would leave the page blank for ever.
    Delai_Reponse = Plateforme::controle<QTimer>("Delai_Reponse", this);
    Delai_Reponse->setSingleShot(true);
    Delai_Reponse->setInterval(DelaiReponse);
    connect(Delai_Reponse, &QTimer::timeout, this, &Cluster::sansReponse);

    connect(Afficher, &QPushButton::clicked, this, &Cluster::Affiche_Cluster);
}

void Cluster::ajoutePage(QWidget* page, const QString& titre)
{
    Pages_CL->addTab(page, titre);
}

void Cluster::Affiche_Cluster()
{
    const int index = Bande_CL->currentIndex();
    m_services.reglages.setBandeCluster(m_etat.Indicatif_Station, QString::number(index));
    m_adresse = PagesCluster::adresse(m_serveur, index);
    if (!m_vue)
        return; // the page already says why nothing can be shown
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
    m_vue->charge(m_adresse);
    Delai_Reponse->start();
}

void Cluster::sansReponse()
{
    m_vue->arrete();
    const int secondes = std::max(1, (Delai_Reponse->interval() + 999) / 1000);
    affichePageErreur(
        m_adresse.toString(),
        QStringLiteral("le serveur %1 ne répond pas (%2 s)").arg(m_adresse.host()).arg(secondes),
        true);
}

void Cluster::chargement(const VueWeb::FinChargement& fin)
{
    // A load cut short is followed by the one that replaced it, whose delay still runs.
    if (fin.url != m_adresse || fin.interrompu)
        return;
    Delai_Reponse->stop();
    if (fin.reussi || fin.erreurHttp)
        return; // an HTTP error status comes with the host's own page
    affichePageErreur(m_adresse.toString(), fin.texteErreur, true);
}

void Cluster::affichePageErreur(const QString& adresse, const QString& erreur, bool nouvelEssai)
{
    const QString suite =
        nouvelEssai ? QStringLiteral("<p>Nouvel essai dans une minute, ou avec « Afficher ».</p>")
                    : QString();
    // The address comes from a setting and the error from the network: both are escaped.
    m_vue->afficheHtml(
        QStringLiteral("<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\">"
                       "<title>Cluster injoignable</title></head><body>"
                       "<h3>Le cluster ne peut pas être affiché</h3>"
                       "<p>Adresse : %1</p><p>Erreur : %2</p>"
                       "%3</body></html>")
            .arg(adresse.toHtmlEscaped(), erreur.toHtmlEscaped(), suite));
}
