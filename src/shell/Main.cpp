/*
 * Runs the main window of the logbook: start-up, loading the log, the entry form, the menus and
 * the end of the program. The constructor only builds and connects; demarre then restores the
 * station's settings, asks for a callsign if needed and loads the log, and returns false when the
 * program must not go on. Selecting a row of the list copies that contact into the form, and
 * Reinitialise_Saisie empties it again. The callsign in m_etat is the key under which band, mode,
 * date and language settings are read and stored. Each way out passes through termineProgramme,
 * which acts once.
 */
#include "Main.h"

#include "Gestion_Erreur.h"
#include "Indicatif.h"
#include "Station.h"
#include "Version.h"
#include "languages/TextesMain.h"
#include "languages/TraductionsQt.h"
#include "log/FichierLog.h"
#include "log/LigneQso.h"
#include "log/ListeQso.h"
#include "platform/Plateforme.h"
#include "references/Detail.h"
#include "references/MajNomsEglises.h"
#include "references/MiseAJourListe.h"
#include "references/TextesReferences.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The settings hold a position in this list, not its text, so inserting or reordering items would
// change what a stored band means. The same goes for the modes below.
const QStringList kBandes{"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz", "18 Mhz",
                          "21 Mhz",  "24 Mhz",  "28 Mhz",  "50 Mhz", "144 Mhz"};
// Reinitialise_Saisie compares the selected text with "CW" to choose the default report, so that
// spelling must match there too.
const QStringList kModes{"SSB", "CW", "FM"};

const QString kMessagePremiereInstallation =
    QStringLiteral("Premiere installation, vous devez entrer votre Indicatif\r\n"
                   "Pour cela dans la barre des menus allez dans 'Station'.\r\n\r\n"
                   "Prima installazione devi immettere il tuo nominativo\r\n"
                   "Per farlo nella barra dei menu vai su 'Stazione'\r\n\r\n"
                   "Primera instalación, debe ingresar su indicativo\r\n"
                   "Para eso en la barra de menú vaya a 'Estación'.");

QString rogne(QStringView texte)
{
    return texte.trimmed().toString();
}

} // namespace

Main::Main(Services services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)),
      m_traductionsQt(std::make_unique<TraductionsQt>())
{
    // The widgets and actions must exist before they are connected, some of them being looked up
    // by object name.
    construitFenetre();
    connecteEvenements();
}

// Defined here, where TraductionsQt is a complete type, as the unique_ptr needs in order to delete
// it.
Main::~Main() = default;

void Main::connecteEvenements()
{
    connect(Timer1, &QTimer::timeout, this, &Main::Timer1_Timer);
    connect(Mnu_Quitter, &QAction::triggered, this, [this] { termineProgramme(0); });
    connect(Mnu_Date_Auto, &QAction::triggered, this, &Main::Mnu_Date_Auto_Click);
    connect(Mnu_Date_Man, &QAction::triggered, this, &Main::Mnu_Date_Man_Click);
    // The separator choice is fixed for now: its items keep "Oui" ticked whatever is clicked.
    for (QAction* item : {Mnu_Sep_Oui, Mnu_Sep_Non}) {
        connect(item, &QAction::triggered, this, [this] {
            Mnu_Sep_Oui->setChecked(true);
            Mnu_Sep_Non->setChecked(false);
        });
    }
    connect(Mnu_Francais, &QAction::triggered, this, [this] { choisitLangue(Langues::Francais); });
    connect(Mnu_Italien, &QAction::triggered, this, [this] { choisitLangue(Langues::Italien); });
    connect(Mnu_Espagnol, &QAction::triggered, this, [this] { choisitLangue(Langues::Espagnol); });
    connect(Mnu_Station, &QAction::triggered, this, &Main::Mnu_Station_Click);
    connect(Mnu_Apropos, &QAction::triggered, this, &Main::Mnu_Apropos_Click);
    connect(Mnu_Historique, &QAction::triggered, this, &Main::Mnu_Historique_Click);
    connect(Efface_A, &QPushButton::clicked, this, &Main::Reinitialise_Saisie);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Maj_TKVL")), &QAction::triggered, this,
            &Main::Mnu_Maj_TKVL_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Maj_Nom_TKVL")), &QAction::triggered, this,
            &Main::Mnu_Maj_Nom_TKVL_Click);
    connect(Detail_Ref, &QPushButton::clicked, this, &Main::Detail_Ref_Click);

    // A selection set by the program runs the click behaviour as a user's click does; a click
    // on the item already selected runs it again.
    connect(Liste_TKVL, &ListeQso::currentRowChanged, this, &Main::Liste_TKVL_Click);
    connect(Liste_TKVL, &ListeQso::itemClicked, this, &Main::Liste_TKVL_Click);

    // Windows and actions that arrive with their own features.
    const char* aVenir[] = {"Mnu_Adif", "Mnu_L_Contacte", "Mnu_Cluster", "Mnu_Diplome_TKVL",
                            "Mnu_Dip_Obtenu"};
    // Each name must be that of an existing action, since the pointer found is used directly.
    for (const char* nom : aVenir)
        findChild<QAction*>(QLatin1String(nom))->setEnabled(false);
    for (QPushButton* bouton : {Ajout_QSO, Annule_Saisie, Rechercher})
        bouton->setEnabled(false);
}

// Returns true once the window is ready for use, false when the program was ended on the way. The
// order matters: the callsign is read before the settings kept under it, and the combo boxes are
// filled before an index is selected in them.
bool Main::demarre()
{
    Reglages& reglages = m_services.reglages;
    Timer1->start();

    Plateforme::centre(this);

    Bande_A->addItems(kBandes);
    Mode_A->addItems(kModes);

    m_etat.Indicatif_Station = reglages.indicatifStation();
    I_Station->setText(m_etat.Indicatif_Station);

    selectionneIndex(Bande_A, reglages.bandeUtilisee(m_etat.Indicatif_Station));
    selectionneIndex(Mode_A, reglages.modeUtilise(m_etat.Indicatif_Station));

    appliqueModeDate(reglages.dateAuto(m_etat.Indicatif_Station));

    m_etat.Langue = reglages.langue(m_etat.Indicatif_Station);
    // An unknown language leaves the menu ticks and the texts as they were built.
    if (langueConnue(m_etat.Langue)) {
        cocheLangue(m_etat.Langue);
        appliqueTextes(m_etat.Langue);
    }

    reglages.setCheminRepertoire(m_services.repertoire);

    if (m_etat.Indicatif_Station == Reglages::IndicatifPremiereInstallation) {
        m_services.dialogues.message(this, kMessagePremiereInstallation);
        Station fenetre(
            m_etat, m_services, [this] { stationChangee(); }, this);
        fenetre.exec();
        // While exec() runs, stationChangee can call Charge_Log, which ends the program when the
        // log cannot be read. Start-up must then stop here, before show() brings the window back.
        if (m_termine)
            return false;
    }

    m_etat.Mode_Edition = false;
    show();

    Ind_A->setEnabled(true);
    Ind_A->setFocus();

    const QString modeSaisie = TextesMain::modeSaisieNouveau(m_etat.Langue);
    if (!modeSaisie.isNull())
        Mode_Aff->setText(modeSaisie);

    m_etat.Historique = historique(m_etat.Langue);
    m_etat.Version = Version;
    // The title includes m_etat.Version, set just above, so the texts are applied again. This also
    // stores the language under the callsign now in m_etat, which the Station window may have
    // changed.
    appliqueTextes(m_etat.Langue);

    // The callsign is still the first-installation one if the Station window was closed without
    // giving another; no log is looked for in that case.
    if (m_etat.Indicatif_Station != Reglages::IndicatifPremiereInstallation && !Charge_Log())
        return false;

    selectionneDerniereLigne();
    reglages.setRevision(m_etat.Indicatif_Station, m_etat.Version);
    // Must follow the selection above, which fills the form with the last contact and disables
    // Ind_A. This call leaves the form empty and ready for a new callsign.
    Reinitialise_Saisie();
    return true;
}

// Replaces the displayed list with the log of the current callsign. On false, termineProgramme has
// already been called, so callers only have to stop what they were doing.
bool Main::Charge_Log()
{
    // Emptied first, so that lines of a former station do not stay on show behind an error window.
    Liste_TKVL->remplace({});
    const FichierLog::Lecture lecture = FichierLog::lisPourListe(
        FichierLog::chemin(m_services.repertoire, m_etat.Indicatif_Station));

    switch (lecture.etat) {
    case FichierLog::Lecture::Etat::Absent: {
        // Whichever way the recovery window closes, the program ends.
        Gestion_Erreur fenetre(m_etat.Indicatif_Station, m_services.reglages, this);
        fenetre.exec();
        termineProgramme(0);
        return false;
    }
    case FichierLog::Lecture::Etat::Erreur:
        m_services.dialogues.message(this, QStringLiteral("Erreur N° ") +
                                               QString::number(lecture.numeroErreur));
        // A read error ends with exit code 1, whereas a missing log, which has its own recovery
        // window, ends with 0.
        termineProgramme(1);
        return false;
    case FichierLog::Lecture::Etat::Ok:
        break;
    }
    Liste_TKVL->remplace(lecture.lignesListe);
    Ind_A->setEnabled(true);
    return true;
}

// Setting the current row also runs Liste_TKVL_Click through the connected signal, so the form
// fills with that contact. With 12 lines, row 11 is selected; an empty list has no row to select.
void Main::selectionneDerniereLigne()
{
    if (Liste_TKVL->count() == 0)
        return;
    Liste_TKVL->setCurrentRow(Liste_TKVL->count() - 1);
}

void Main::Mnu_Maj_TKVL_Click()
{
    MiseAJourListe::execute(this, m_etat, m_services);
    // The log is read again whatever the outcome of the update, which is not examined here.
    if (Charge_Log())
        selectionneDerniereLigne();
}

void Main::Mnu_Maj_Nom_TKVL_Click()
{
    const MajNomsEglises::Resultat resultat =
        MajNomsEglises::metAJour(m_services.repertoire, m_etat.Indicatif_Station);
    if (resultat.issue == MajNomsEglises::Resultat::Issue::Fait) {
        // The list is reloaded before the message, so the operator reads the result over the new
        // names. If the reload ends the program, no message is shown.
        if (!Charge_Log())
            return;
        selectionneDerniereLigne();
    }
    const QString texte = MajNomsEglises::message(resultat, m_etat.Langue);
    if (!texte.isNull())
        m_services.dialogues.message(this, texte);
}

void Main::Detail_Ref_Click()
{
    // The form holds no reference until a contact is selected, so there is no church to look up.
    if (Ref_A->text().isEmpty()) {
        const QString texte = traduit(m_etat.Langue, TextesReferences::SelectionnezQso);
        if (!texte.isNull())
            m_services.dialogues.message(this, texte);
        return;
    }
    // An open window is only brought to the front: it keeps the church it shows.
    if (!m_detail) {
        m_detail = new Detail(m_etat, m_services, Ref_A->text(), this);
        // Closing destroys the window, so the test of m_detail above relies on the pointer
        // becoming null at that moment. The same holds for m_station in Mnu_Station_Click.
        m_detail->setAttribute(Qt::WA_DeleteOnClose);
        m_detail->Form_Load();
    }
    m_detail->show();
    m_detail->raise();
    m_detail->activateWindow();
}

// With the eleven bands, a stored 10 selects "144 Mhz", while 11 or -1 selects "1.8 Mhz".
void Main::selectionneIndex(QComboBox* liste, int index)
{
    // Only valid indexes are ever stored; a hand-edited one falls back to the first item.
    liste->setCurrentIndex(index >= 0 && index < liste->count() ? index : 0);
}

// Given to the Station window as its callback. Both the stored callsign and
// m_etat.Indicatif_Station must hold the new value before it runs, since the label reads the first
// and the band, mode and log depend on the second.
void Main::stationChangee()
{
    Reglages& reglages = m_services.reglages;
    I_Station->setText(Indicatif::pourAffichage(reglages.indicatifStation()));
    selectionneIndex(Bande_A, reglages.bandeUtilisee(m_etat.Indicatif_Station));
    selectionneIndex(Mode_A, reglages.modeUtilise(m_etat.Indicatif_Station));
    Charge_Log();
}

// Copies the selected contact into the form. Nothing happens while the list is locked, or when no
// row is current, as after the list is emptied.
void Main::Liste_TKVL_Click()
{
    const int ligneCourante = Liste_TKVL->currentRow();
    if (m_etat.Liste_Verrouillee || ligneCourante < 0)
        return;
    m_etat.Ligne_Selectionnee = Liste_TKVL->texte(ligneCourante);
    // This view points into m_etat.Ligne_Selectionnee, which must not change while the fields are
    // being cut from it.
    const QStringView ligne = m_etat.Ligne_Selectionnee;
    using namespace LigneQso;
    // Qualified, because Indicatif alone is also the name of the scope that holds pourAffichage.
    Ind_A->setText(rogne(champListe(ligne, LigneQso::Indicatif)));
    Dpt_A->setText(rogne(champListe(ligne, Departement)));
    Prenom_A->setText(rogne(champListe(ligne, Prenom)));
    Ref_A->setText(rogne(champListe(ligne, Reference)));
    Date_A->setText(champListe(ligne, Date).toString());
    Heure_A->setText(champListe(ligne, Heure).toString());
    // Trimmed because a fixed list is searched for an item equal to the text: "CW" with padding
    // would match none.
    Mode_A->setCurrentText(rogne(champListe(ligne, Mode)));
    Bande_A->setCurrentText(rogne(champListe(ligne, Bande)));
    RST_A->setText(rogne(champListe(ligne, RstRecu)));
    RSTE_A->setText(rogne(champListe(ligne, RstEnvoye)));
    Rem_A->setText(rogne(champListe(ligne, NomEglise)));
    // Only a field that is exactly "*" ticks the box.
    QSL_A->setChecked(champListe(ligne, Qsl) == u"*");
    // The callsign of a loaded contact cannot be typed over; Reinitialise_Saisie opens the field
    // again.
    Ind_A->setEnabled(false);
}

// Returns the form to the start of a new entry: the callsign field takes the input colour and the
// focus, while the other text fields are emptied or reset and disabled.
void Main::Reinitialise_Saisie()
{
    using Plateforme::Couleur_Repos;
    using Plateforme::Couleur_Saisie;
    const QString& indicatif = m_etat.Indicatif_Station;
    for (QLineEdit* champ : {Dpt_A, Prenom_A, Ref_A, Date_A, Heure_A}) {
        champ->clear();
        champ->setEnabled(false);
        Plateforme::setCouleurFond(champ, Couleur_Repos);
    }
    selectionneIndex(Mode_A, m_services.reglages.modeUtilise(indicatif));
    Mode_A->setEnabled(false);
    Plateforme::setCouleurFond(Mode_A, Couleur_Repos);
    selectionneIndex(Bande_A, m_services.reglages.bandeUtilisee(indicatif));
    // Derived from the mode just restored, so the mode must be selected first: "CW" gives 599,
    // "SSB" and "FM" give 59.
    const QString rst =
        Mode_A->currentText() == u"CW" ? QStringLiteral("599") : QStringLiteral("59");
    for (QLineEdit* champ : {RST_A, RSTE_A}) {
        champ->setEnabled(false);
        Plateforme::setCouleurFond(champ, Couleur_Repos);
        champ->setText(rst);
    }
    Rem_A->clear();
    Rem_A->setEnabled(false);
    Plateforme::setCouleurFond(Rem_A, Couleur_Repos);
    QSL_A->setChecked(false);
    Ind_A->clear();
    Plateforme::setCouleurFond(Ind_A, Couleur_Saisie);
    Ind_A->setEnabled(true);
    Ind_A->setFocus();
    m_etat.Mode_Edition = false;
    // Lets Liste_TKVL_Click respond to selections again.
    m_etat.Liste_Verrouillee = false;
    m_etat.Mode_Insertion = false;
    Annule_Saisie->setEnabled(false);
    Valide_A->setEnabled(false);
    const QString modeSaisie = TextesMain::modeSaisieNouveau(m_etat.Langue);
    if (!modeSaisie.isNull())
        Mode_Aff->setText(modeSaisie);
}

void Main::Timer1_Timer()
{
    const Clock& horloge = m_services.horloge;
    // Only the first five characters are kept: a time of 14:32:07 reads "14:32 Utc".
    Label37->setText(Heure_UTC(horloge).left(5) + QStringLiteral(" Utc"));
    Label34->setText(Heure_Locale(horloge).left(5) + QStringLiteral(" Loc"));
    Label33->setText(Date_UTC(horloge));
}

// Keeps the two menu ticks opposite and the label in step with them. A value other than "Oui" or
// "Non" changes nothing.
void Main::appliqueModeDate(const QString& valeur)
{
    if (valeur == u"Oui") {
        Mnu_Date_Auto->setChecked(true);
        Mnu_Date_Man->setChecked(false);
        Label5->setText(QStringLiteral("Date automatique"));
    } else if (valeur == u"Non") {
        Mnu_Date_Auto->setChecked(false);
        Mnu_Date_Man->setChecked(true);
        Label5->setText(QStringLiteral("Date manuelle"));
    }
}

void Main::Mnu_Date_Auto_Click()
{
    appliqueModeDate(QStringLiteral("Oui"));
    // A date left from manual entry is dropped; switching to manual keeps the field as it is.
    Date_A->clear();
    m_services.reglages.setDateAuto(m_etat.Indicatif_Station, true);
}

void Main::Mnu_Date_Man_Click()
{
    appliqueModeDate(QStringLiteral("Non"));
    m_services.reglages.setDateAuto(m_etat.Indicatif_Station, false);
}

void Main::Mnu_Apropos_Click()
{
    m_services.dialogues.message(
        this, QStringLiteral("ZEP_TKVL  Révision ") + m_etat.Version +
                  QStringLiteral("\r\n\r\nCarnet de trafic du diplôme des Eglises San Ortelio"));
}

void Main::Mnu_Historique_Click()
{
    m_services.dialogues.message(this, m_etat.Historique);
}

void Main::Mnu_Station_Click()
{
    if (!m_station) {
        m_station = new Station(
            m_etat, m_services, [this] { stationChangee(); }, this);
        m_station->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_station->show();
    m_station->raise();
    m_station->activateWindow();
}

// At most one item ends up ticked, and none when the language is not one of the three.
void Main::cocheLangue(const QString& langue)
{
    Mnu_Francais->setChecked(langue == Langues::Francais);
    Mnu_Italien->setChecked(langue == Langues::Italien);
    Mnu_Espagnol->setChecked(langue == Langues::Espagnol);
}

void Main::choisitLangue(const QString& langue)
{
    cocheLangue(langue);
    m_etat.Langue = langue;
    appliqueTextes(langue);
}

// A null title marks a language without texts: the method then leaves before storing or changing
// anything, so such a value never reaches the settings from here.
void Main::appliqueTextes(const QString& langue)
{
    const QString titre = TextesMain::titre(langue, m_etat.Version);
    if (titre.isNull())
        return;
    m_services.reglages.setLangue(m_etat.Indicatif_Station, langue);
    setWindowTitle(titre);
    Label_Liste_TKVL->setText(TextesMain::enteteListe(langue));
    for (const auto& texte : TextesMain::controles()) {
        const QString traduction = traduit(langue, texte.traduction);
        if (traduction.isNull())
            continue;
        // A control that is not found, like a missing translation, is skipped and the rest of the
        // table still applies.
        if (QObject* controle = findChild<QObject*>(QLatin1String(texte.objectName)))
            Plateforme::setTexte(controle, traduction);
    }
    m_traductionsQt->charge(langue);
}

// Can be reached from the menu, from closing the window or from a failed load. Windows close
// first, and finProgramme comes last with the exit code.
void Main::termineProgramme(int code)
{
    if (m_termine)
        return;
    // Set before anything is closed, so that a call made again during the shutdown returns at
    // once; demarre also reads it after the Station window.
    m_termine = true;
    Timer1->stop();
    if (m_station)
        m_station->close();
    if (m_detail)
        m_detail->close();
    hide();
    m_services.finProgramme(code);
}

void Main::closeEvent(QCloseEvent* evenement)
{
    // Closing the main window ends the program, its other windows with it.
    evenement->accept();
    termineProgramme(0);
}
