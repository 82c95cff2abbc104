/*
 * Shows the churches on a web page and keeps that page in step with the filters and the log. The
 * constructor works out the churches, builds the controls and starts loading the page; the rest
 * waits for the end of loading, when chargement sends the churches, the tile address and the
 * states as scripts. From then on a filter change or a change of the log comes back to
 * montreEtats, and clicks in the page come back through appel. m_prete turns true only when the
 * last of the first scripts returns, and centreSur holds its request until then. Without the web
 * view the filters still update the count, and no script is sent.
 */
#include "ui/radio/FenetreCarteEglises.h"

#include "core/awards/TextesDiplomes.h"
#include "core/log/Bandes.h"
#include "core/log/IndexEglises.h"
#include "core/platform/Modules.h"
#include "core/platform/TextFile.h"
#include "core/preferences/AdresseServeur.h"
#include "core/references/ListeReferences.h"
#include "core/station/Version.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/references/Detail.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <map>

namespace {

// The web view's module, loaded the first time a map opens; once loaded it stays.
VueWeb::Creation moduleVue(QString* erreur)
{
    // A failed load leaves this null, so the next call tries again; only a success is kept.
    static VueWeb::Creation chargee = nullptr;
    if (!chargee)
        chargee = Modules::creation<VueWeb::Creation>(VueWeb::Module, erreur);
    return chargee;
}

// Writes a value as a JavaScript literal, ready to be pasted into a script's call. The JSON writer
// escapes quotes and backslashes, so a church's name that holds one cannot end the literal early.
QString json(const QJsonValue& valeur)
{
    if (valeur.isArray())
        return QString::fromUtf8(QJsonDocument(valeur.toArray()).toJson(QJsonDocument::Compact));
    if (valeur.isObject())
        return QString::fromUtf8(QJsonDocument(valeur.toObject()).toJson(QJsonDocument::Compact));
    // A lone string: as the only element of an array, without the brackets.
    const QString tableau =
        QString::fromUtf8(QJsonDocument(QJsonArray{valeur}).toJson(QJsonDocument::Compact));
    // For the text ab the array is ["ab"], six characters; the four from position 1 on are "ab"
    // with its quotes.
    return tableau.mid(1, tableau.size() - 2);
}

// The values are indexes of Etat_C, compared as such in montreEtats: their order must stay that of
// the texts appliqueTextes puts in that list.
enum FiltreEtat
{
    TousLesEtats,
    AContacter,
    Contactees,
    Confirmees,
};

// First letter of the data behind each entry of Zone_C. It keeps a region and a province of the
// same name apart: Abc gives rAbc for the one and pAbc for the other.
const QLatin1Char kRegion('r');
const QLatin1Char kProvince('p');

} // namespace

// The order matters: construit lists the churches without a usable locator, so m_carte comes
// first, and appliqueTextes tests m_modeleTuiles and fills controls that construit has made. The
// reference list is read here only, so an open window keeps the churches it started with.
FenetreCarteEglises::FenetreCarteEglises(EtatProgramme& etat, Services& services, Saisie saisie,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_etat(etat), m_services(services), m_saisie(std::move(saisie))
{
    const TextFile::ReadTextResult liste =
        TextFile::readText(ListeReferences::chemin(m_services.repertoire));
    m_carte = CarteEglises::calcule(liste.text);
    for (const CarteEglises::Eglise& e : m_carte.eglises)
        m_placees.insert(e.reference);
    m_modeleTuiles = AdresseServeur::modeleTuiles(m_services.reglages.serveurTuiles());
    construit();
    appliqueTextes();
    resize(1000, 720);
    Plateforme::centre(this);
}

FenetreCarteEglises::~FenetreCarteEglises()
{
    // The view outlives this body by a moment (it is deleted with the children): no call back.
    if (m_vue) {
        m_vue->surFinChargement({});
        m_vue->surAppel({});
    }
}

// Makes the controls, lays them out, then starts the page when there is a view. The labels of the
// filters are kept in no member: appliqueTextes finds them again by the names given here.
void FenetreCarteEglises::construit()
{
    setObjectName(QStringLiteral("Carte_Eglises"));

    auto* Label_Bande = Plateforme::controle<QLabel>("Label_Bande", this);
    Bande_C = Plateforme::controle<QComboBox>("Bande_C", this);
    Label_Bande->setBuddy(Bande_C);
    auto* Label_Etat = Plateforme::controle<QLabel>("Label_Etat", this);
    Etat_C = Plateforme::controle<QComboBox>("Etat_C", this);
    Label_Etat->setBuddy(Etat_C);
    auto* Label_Zone = Plateforme::controle<QLabel>("Label_Zone", this);
    Zone_C = Plateforme::controle<QComboBox>("Zone_C", this);
    Zone_C->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Label_Zone->setBuddy(Zone_C);
    Compte_C = Plateforme::controle<QLabel>("Compte_C", this);
    Legende_C = Plateforme::controle<QLabel>("Legende_C", this);

    Tuiles_C = Plateforme::controle<QLabel>("Tuiles_C", this);
    QPalette rouge = Tuiles_C->palette();
    rouge.setColor(QPalette::WindowText, Qt::darkRed);
    Tuiles_C->setPalette(rouge);
    Tuiles_C->setWordWrap(true);
    Tuiles_C->hide();

    Sans_Locator_C = Plateforme::controle<QLabel>("Sans_Locator_C", this);
    Liste_Sans_Locator = Plateforme::controle<QListWidget>("Liste_Sans_Locator", this);
    Sans_Locator_C->setBuddy(Liste_Sans_Locator);
    for (const CarteEglises::SansLocator& s : m_carte.sansLocator) {
        Liste_Sans_Locator->addItem(
            QStringLiteral("%1  %2  « %3 »").arg(s.reference, s.nom, s.locator));
    }
    Liste_Sans_Locator->setMaximumHeight(90);
    // With nothing to list, both the caption and the list give their room to the map.
    Sans_Locator_C->setVisible(!m_carte.sansLocator.isEmpty());
    Liste_Sans_Locator->setVisible(!m_carte.sansLocator.isEmpty());

    auto* filtres = new QHBoxLayout;
    filtres->addWidget(Label_Bande);
    filtres->addWidget(Bande_C);
    filtres->addSpacing(12);
    filtres->addWidget(Label_Etat);
    filtres->addWidget(Etat_C);
    filtres->addSpacing(12);
    filtres->addWidget(Label_Zone);
    filtres->addWidget(Zone_C);
    filtres->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(filtres);
    auto* bas = new QHBoxLayout;
    bas->addWidget(Compte_C);
    bas->addStretch(1);
    bas->addWidget(Legende_C);
    page->addLayout(bas);
    page->addWidget(Tuiles_C);

    QString erreur;
    // Either the view or a label with the reason takes the same stretched place in the layout, so
    // the rest of the window is the same in both cases.
    if (const VueWeb::Creation creation = moduleVue(&erreur))
        m_vue = creation(this);
    if (m_vue) {
        QWidget* Vue_Carte = m_vue->widget();
        Vue_Carte->setObjectName(QStringLiteral("Vue_Carte"));
        page->addWidget(Vue_Carte, 1);
    } else {
        auto* Erreur_Vue_Web =
            Plateforme::controle<QLabel>("Erreur_Vue_Web", this,
                                         TextesDiplomes::Carte::sansModule(
                                             m_etat.Langue, QLatin1String(VueWeb::Module), erreur));
        Erreur_Vue_Web->setWordWrap(true);
        Erreur_Vue_Web->setAlignment(Qt::AlignCenter);
        Erreur_Vue_Web->setTextInteractionFlags(Qt::TextSelectableByMouse);
        page->addWidget(Erreur_Vue_Web, 1);
    }
    page->addWidget(Sans_Locator_C);
    page->addWidget(Liste_Sans_Locator);

    // Several changes of the log in a row (an import) recolour the map once.
    Suivi_Log = Plateforme::controle<QTimer>("Suivi_Log", this);
    // With an interval of 0 the timer fires when control is back in the event loop, and starting
    // it while it waits only restarts it: fifty changes made in one go end in one montreEtats.
    Suivi_Log->setSingleShot(true);
    Suivi_Log->setInterval(0);
    connect(Suivi_Log, &QTimer::timeout, this, &FenetreCarteEglises::montreEtats);
    // Without an index of churches the map simply does not follow the log.
    if (m_services.eglises) {
        connect(m_services.eglises, &IndexEglises::change, Suivi_Log, qOverload<>(&QTimer::start));
    }

    if (!m_vue)
        return;
    const QString cache =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/carte");
    QDir().mkpath(cache);
    // The profile is set and both callbacks are registered before the page is given to the view,
    // so that neither the end of loading nor an early call from the page is missed.
    m_vue->regleProfil({QStringLiteral("carte"), agentHttp(), cache, TailleCacheTuiles});
    m_vue->surFinChargement([this](const VueWeb::FinChargement& fin) { chargement(fin); });
    m_vue->surAppel([this](const QString& nom, const QString& argument) { appel(nom, argument); });
    m_vue->afficheHtml(pageHtml());
}

// Meant to run once, after construit: it appends entries to the lists and connects them, so a
// second call would double both.
void FenetreCarteEglises::appliqueTextes()
{
    namespace Textes = TextesDiplomes::Carte;
    const Langues::Langue langue = m_etat.Langue;
    setWindowTitle(Textes::titre(langue));
    findChild<QLabel*>(QStringLiteral("Label_Bande"))->setText(Textes::bande(langue));
    findChild<QLabel*>(QStringLiteral("Label_Etat"))->setText(Textes::etat(langue));
    findChild<QLabel*>(QStringLiteral("Label_Zone"))->setText(Textes::zone(langue));
    Legende_C->setText(Textes::legende(langue));
    Sans_Locator_C->setText(Textes::sansLocator(langue, m_carte.sansLocator.size()));

    // The first entry added to an empty list moves its index from -1 to 0, which would be
    // signalled as a choice.
    const QSignalBlocker b(Bande_C);
    const QSignalBlocker e(Etat_C);
    // Must stay the first entry: montreEtats takes index 0 as every band and reads the text of the
    // others as the band's name.
    Bande_C->addItem(Textes::toutesBandes(langue));
    Bande_C->addItems(Bandes::offertes());
    Etat_C->addItems(Textes::etats(langue));
    remplitZones();
    // Connected once the lists are full, so filling them sends nothing to a page that is still
    // loading.
    for (QComboBox* filtre : {Bande_C, Etat_C, Zone_C})
        connect(filtre, &QComboBox::currentIndexChanged, this, &FenetreCarteEglises::montreEtats);
    if (m_modeleTuiles.isEmpty()) {
        Tuiles_C->setText(Textes::tuilesRefusees(langue, m_services.reglages.serveurTuiles()));
        Tuiles_C->show();
    }
}

// The maps bring each name down to one entry and sort the names; churches with no region or no
// province add none. The entry for all zones carries no data, which montreEtats reads as no
// filter.
void FenetreCarteEglises::remplitZones()
{
    namespace Textes = TextesDiplomes::Carte;
    const QSignalBlocker bloque(Zone_C);
    std::map<QString, int> regions;
    std::map<QString, int> provinces;
    for (const CarteEglises::Eglise& e : m_carte.eglises) {
        if (!e.region.isEmpty())
            ++regions[e.region];
        if (!e.province.isEmpty())
            ++provinces[e.province];
    }
    Zone_C->addItem(Textes::toutesZones(m_etat.Langue));
    for (const auto& [nom, nombre] : regions)
        Zone_C->addItem(Textes::region(m_etat.Langue, nom), QString(kRegion + nom));
    for (const auto& [nom, nombre] : provinces)
        Zone_C->addItem(Textes::province(m_etat.Langue, nom), QString(kProvince + nom));
}

// Puts Leaflet's style sheet and script inside the page itself, in place of two marker comments
// that the template must keep word for word. Needs m_vue, which construit checks before calling;
// gives an empty page when the template cannot be opened.
QString FenetreCarteEglises::pageHtml() const
{
    // Without this call the linker may leave out the resource's registration, and the open below
    // would fail.
    Q_INIT_RESOURCE(carte); // the page lives in a static library
    QFile modele(QStringLiteral(":/carte/carte.html"));
    if (!modele.open(QIODevice::ReadOnly))
        return {};
    QString html = QString::fromUtf8(modele.readAll());
    html.replace(QLatin1String("/*LEAFLET_CSS*/"), m_vue->ressource(QStringLiteral("leaflet.css")));
    html.replace(QLatin1String("/*LEAFLET_JS*/"), m_vue->ressource(QStringLiteral("leaflet.js")));
    return html;
}

// Hands the page its data in the order it needs: the churches first, then the tiles, then the
// states that colour them. A failed load is ignored, and so is a load that ends once the map is
// drawn.
void FenetreCarteEglises::chargement(const VueWeb::FinChargement& fin)
{
    if (!fin.reussi || m_prete)
        return;
    emit pageChargee();
    QJsonArray eglises;
    for (const CarteEglises::Eglise& e : m_carte.eglises) {
        // The page receives these four by position, so their order is part of the agreement with
        // tkvlCarte.place.
        eglises.append(QJsonArray{e.reference, e.nom, e.position.latitude, e.position.longitude});
    }
    m_vue->executeScript(QStringLiteral("tkvlCarte.place(%1)").arg(json(eglises)), {});
    if (!m_modeleTuiles.isEmpty()) {
        // OpenStreetMap asks for its credit on the map; another server is credited by its host
        // name, escaped because Leaflet shows the attribution as HTML.
        const QString hote = QUrl(m_modeleTuiles).host();
        const QString attribution = hote == u"tile.openstreetmap.org"
                                        ? QStringLiteral("© OpenStreetMap contributors")
                                        : hote.toHtmlEscaped();
        m_vue->executeScript(
            QStringLiteral("tkvlCarte.tuiles(%1, %2)").arg(json(m_modeleTuiles), json(attribution)),
            {});
    }
    montreEtats();
    // The scripts run in their order: once this one is back, the map is drawn.
    m_vue->executeScript(QStringLiteral("true"), [this](const QString&) {
        // Set before the call below, which would otherwise only store the reference again.
        m_prete = true;
        if (!m_centre.isEmpty())
            centreSur(QString(m_centre)); // a copy: the call clears it
        emit carteDessinee();
    });
}

// Sends the page only the churches that pass the filters, each reference with its state, so one
// left out of the object is one to hide. Every call sends the whole selection, not the differences
// from the last one.
void FenetreCarteEglises::montreEtats()
{
    const QString bande = Bande_C->currentIndex() > 0 ? Bande_C->currentText() : QString();
    const int filtreEtat = Etat_C->currentIndex();
    const QString zone = Zone_C->currentData().toString();
    const TableEglises& table = eglisesDe(m_services, m_etat);
    QJsonObject etats;
    for (const CarteEglises::Eglise& e : m_carte.eglises) {
        // The first letter tells which field to compare, the rest is the name: with rAbc a church
        // stays when its region is Abc, with pAbc when its province is.
        if (!zone.isEmpty() &&
            (zone.front() == kRegion ? e.region : e.province) != QStringView(zone).sliced(1))
            continue;
        const EtatEglise etat = CarteEglises::etat(table, e.reference, bande);
        // TousLesEtats meets none of these tests and lets every state through. With Contactees, a
        // confirmed church is left out too: the states exclude one another.
        if ((filtreEtat == AContacter && etat != EtatEglise::Aucun) ||
            (filtreEtat == Contactees && etat != EtatEglise::Contactee) ||
            (filtreEtat == Confirmees && etat != EtatEglise::Confirmee))
            continue;
        // The page sees the state as a number, so renumbering EtatEglise would change what it
        // draws.
        etats.insert(e.reference, int(etat));
    }
    Compte_C->setText(
        TextesDiplomes::Carte::montrees(m_etat.Langue, etats.size(), m_carte.eglises.size()));
    if (m_vue)
        m_vue->executeScript(QStringLiteral("tkvlCarte.montre(%1)").arg(json(etats)), {});
}

// Receives what the page asks for, as a name and one argument: a reference for detail and saisie,
// erreur or ok for tuiles. Any other name or tile argument does nothing.
void FenetreCarteEglises::appel(const QString& nom, const QString& argument)
{
    // The page names only the churches it was given: anything else is no call of its own.
    if ((nom == u"detail" || nom == u"saisie") && !m_placees.contains(argument))
        return;
    if (nom == u"detail") {
        ouvreDetail(argument);
    } else if (nom == u"saisie") {
        // The caller may have given no function, and calling an empty std::function throws.
        if (m_saisie)
            m_saisie(argument);
    } else if (nom == u"tuiles") {
        if (argument == u"erreur") {
            Tuiles_C->setText(TextesDiplomes::Carte::tuilesInjoignables(
                m_etat.Langue, QUrl(m_modeleTuiles).host()));
            Tuiles_C->show();
        } else if (argument == u"ok") {
            Tuiles_C->hide();
        }
    }
}

// The detail deletes itself when closed, and m_detail, a QPointer, then turns null: one the
// operator has already closed is not touched again.
void FenetreCarteEglises::ouvreDetail(const QString& reference)
{
    // One detail at a time: a click on another church shows that one.
    if (m_detail)
        m_detail->close();
    auto* detail = new Detail(m_etat, m_services, reference, this);
    detail->setAttribute(Qt::WA_DeleteOnClose);
    detail->Form_Load();
    m_detail = detail;
}

// Keeps the reference first, then uses it at once if the map is drawn; if not, the last script of
// chargement calls this again. An empty reference moves nothing and drops a request still waiting.
void FenetreCarteEglises::centreSur(const QString& reference)
{
    m_centre = reference;
    if (!m_prete || !m_vue || reference.isEmpty())
        return;
    m_centre.clear();
    m_vue->executeScript(QStringLiteral("tkvlCarte.centre(%1)").arg(json(reference)), {});
}

// The name given here is the one construit sets on the window, by which an open one can be
// recognised. The creation function, and with it saisie, serves only a new window; an open one
// keeps the function it has. Centring follows in both cases, at once or when the map is drawn.
FenetreCarteEglises* FenetreCarteEglises::montre(EtatProgramme& etat, Services& services,
                                                 Saisie saisie, const QString& reference,
                                                 QWidget* parent)
{
    FenetreCarteEglises* fenetre =
        Plateforme::montreUneFois<FenetreCarteEglises>(QStringLiteral("Carte_Eglises"), [&] {
            return new FenetreCarteEglises(etat, services, std::move(saisie), parent);
        });
    fenetre->centreSur(reference);
    return fenetre;
}
