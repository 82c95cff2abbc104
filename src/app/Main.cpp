#include "app/Main.h"

#include "core/annuaire/Annuaire.h"
#include "core/languages/TextesFichiers.h"
#include "core/languages/TraductionsQt.h"
#include "core/log/Bandes.h"
#include "core/log/FichierLog.h"
#include "core/log/Sauvegardes.h"
#include "core/log/TextesMain.h"
#include "core/log/TextesSaisie.h"
#include "core/platform/TextFile.h"
#include "core/radio/Poste.h"
#include "core/station/Indicatif.h"
#include "core/station/TextesStation.h"
#include "core/station/Version.h"
#include "ui/awards/Diplome.h"
#include "ui/awards/Diplome_TKVL.h"
#include "ui/awards/FenetreEglisesBande.h"
#include "ui/awards/FenetreProgression.h"
#include "ui/log/ListeQso.h"
#include "ui/log/PanneauDejaContacte.h"
#include "ui/log/RechercheAnnuaire.h"
#include "ui/log/SaisieQso.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/platform/Touches.h"
#include "ui/radio/FenetreCarteEglises.h"
#include "ui/radio/FenetrePoste.h"
#include "ui/radio/LiaisonPoste.h"
#include "ui/references/Detail.h"
#include "ui/station/Gestion_Erreur.h"
#include "ui/station/Preferences.h"
#include "ui/station/Station.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>

namespace {

// Fills Mode_A in this order, and the saved mode is then selected by index: reordering the list or
// inserting before its end would make stored settings point at another mode.
const QStringList kModes{"SSB", "CW", "FM"};

// Holds French, Italian and Spanish in one text, so it can be shown on a first start without
// depending on m_etat.Langue, which may not be a known language yet.
const QString kMessagePremiereInstallation =
    QStringLiteral("Premiere installation, vous devez entrer votre Indicatif\r\n"
                   "Pour cela dans la barre des menus allez dans 'Station'.\r\n\r\n"
                   "Prima installazione devi immettere il tuo nominativo\r\n"
                   "Per farlo nella barra dei menu vai su 'Stazione'\r\n\r\n"
                   "Primera instalación, debe ingresar su indicativo\r\n"
                   "Para eso en la barra de menú vaya a 'Estación'.");

} // namespace

Main::Main(Services services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)),
      m_traductionsQt(std::make_unique<TraductionsQt>())
{
    m_services.journal = &m_journal;
    m_services.eglises = &m_eglises;
    m_prenoms = std::make_unique<Prenoms::Fichier>(m_services.repertoire);
    m_services.prenoms = m_prenoms.get();
    m_liste = std::make_unique<ListeReferences::Fichier>(m_services.repertoire);
    m_services.liste = m_liste.get();
    construitFenetre();
    m_annuaire = new RechercheAnnuaire(m_services.reglages, m_services.dialogues, m_etat,
                                       m_services.repertoire, this);
    m_services.annuaire = m_annuaire;
    connect(m_annuaire, &RechercheAnnuaire::ligne, m_dejaContacte, &PanneauDejaContacte::annuaire);
    montreLigneAnnuaire();
    m_saisie = new SaisieQso({Ind_A,    Prenom_A,   Ref_A,         Dpt_A,         Date_A,   Heure_A,
                              Mode_A,   Bande_A,    RST_A,         RSTE_A,        Rem_A,    QSL_A,
                              Valide_A, Efface_A,   Ajout_QSO,     Annule_Saisie, Mode_Aff, Label33,
                              Label37,  Liste_TKVL, Mnu_Date_Auto, Mnu_Sep_Oui},
                             m_etat, m_services, this);
    m_poste = new Poste(this);
    m_liaisonPoste = new LiaisonPoste(*m_poste, *m_saisie, m_etat, m_services, this);
    connecteEvenements();
    Plateforme::regleLesFenetres(this, [this] {
        if (m_saisie)
            m_saisie->rendLeClavier();
    });
    m_services.reglages.setSurEchecEcriture([this](const QString& fichier, const QString& raison) {
        // Said once: the settings are written at every change, a key press in some fields.
        if (m_reglagesNonEcrits)
            return;
        m_reglagesNonEcrits = true;
        // Shown whatever the language: in French when it is none of the three.
        m_services.dialogues.erreur(this, traduitOuFrancais(m_etat.Langue,
                                                            TextesStation::ReglagesNonEnregistres,
                                                            fichier, raison));
    });
}

// Left to parent-child ownership, these two would go only in the base class destructor, after
// members they were built with, such as m_etat and m_services. Deleting them here also takes them
// off their parent's list, so Qt does not delete them again.
Main::~Main()
{
    // The rig stops setting the entry area before the entry area goes, and the entry area goes
    // before the controls it follows.
    delete m_liaisonPoste;
    m_liaisonPoste = nullptr;
    delete m_saisie;
    m_saisie = nullptr;
}

void Main::connecteEvenements()
{
    connect(Timer1, &QTimer::timeout, this, &Main::Timer1_Timer);
    // The list follows the journal first: whoever else hears of a change finds it listed.
    Liste_TKVL->suit(&m_journal);
    connect(&m_journal, &Journal::modifie, this, &Main::journalModifie);
    connect(&m_copieDuJour, &CopieDuJour::finie, this, &Main::copieDuJourFinie);
    connect(Mnu_Quitter, &QAction::triggered, this, [this] { termineProgramme(0); });
    for (QLineEdit* champ : {Ind_A, Prenom_A, Ref_A, Dpt_A, Date_A, Heure_A, RST_A, RSTE_A, Rem_A})
        Plateforme::undoDeLaFenetreSiVide(champ);
    connect(Mnu_Annuler, &QAction::triggered, this, [this] { Mnu_Annuler_Click(false); });
    connect(Mnu_Retablir, &QAction::triggered, this, [this] { Mnu_Annuler_Click(true); });
    connect(Mnu_Date_Auto, &QAction::triggered, this, &Main::Mnu_Date_Auto_Click);
    connect(Mnu_Date_Man, &QAction::triggered, this, &Main::Mnu_Date_Man_Click);
    connect(Mnu_Sep_Oui, &QAction::triggered, this, [this] { appliqueSeparateur(true); });
    connect(Mnu_Sep_Non, &QAction::triggered, this, [this] { appliqueSeparateur(false); });
    connect(Mnu_Francais, &QAction::triggered, this, [this] { choisitLangue(Langues::Francais); });
    connect(Mnu_Italien, &QAction::triggered, this, [this] { choisitLangue(Langues::Italien); });
    connect(Mnu_Espagnol, &QAction::triggered, this, [this] { choisitLangue(Langues::Espagnol); });
    connect(Mnu_Station, &QAction::triggered, this, &Main::Mnu_Station_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Preferences")), &QAction::triggered, this,
            [this] {
                Preferences fenetre(m_etat, m_services, this);
                fenetre.exec();
                montreLigneAnnuaire();
                m_annuaire->prepare();
            });
    connect(findChild<QAction*>(QStringLiteral("Mnu_Poste")), &QAction::triggered, this, [this] {
        Plateforme::montreUneFois(m_fenetrePoste, [this]() -> QWidget* {
            return new FenetrePoste(m_etat, m_services, *m_liaisonPoste, this);
        });
    });
    connect(Mnu_Apropos, &QAction::triggered, this, &Main::Mnu_Apropos_Click);
    connect(Mnu_Historique, &QAction::triggered, this, &Main::Mnu_Historique_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Maj_TKVL")), &QAction::triggered, this,
            &Main::Mnu_Maj_TKVL_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Maj_Nom_TKVL")), &QAction::triggered, this,
            &Main::Mnu_Maj_Nom_TKVL_Click);
    connect(Detail_Ref, &QPushButton::clicked, this, &Main::Detail_Ref_Click);
    // Escape in the entry area does what "Effacer saisie en cours" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &Main::Reinitialise_Saisie);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Dip_Obtenu")), &QAction::triggered, this,
            [this] {
                QStringList items;
                for (int i = 0; i < Liste_TKVL->count(); ++i)
                    items.append(Liste_TKVL->texte(i));
                Diplome_TKVL::montre(m_etat, m_services, items, this);
            });
    connect(findChild<QAction*>(QStringLiteral("Mnu_Diplome_TKVL")), &QAction::triggered, this,
            [this] { Diplome::montre(m_etat.Langue, this); });

    connect(findChild<QAction*>(QStringLiteral("Mnu_Adif")), &QAction::triggered, this,
            &Main::Mnu_Adif_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Adif_Logiciels")), &QAction::triggered, this,
            &Main::Mnu_Adif_Logiciels_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_L_Contacte")), &QAction::triggered, this,
            &Main::Mnu_L_Contacte_Click);
    auto* Mnu_Cluster = findChild<QAction*>(QStringLiteral("Mnu_Cluster"));
    connect(Mnu_Cluster, &QAction::triggered, this, &Main::Mnu_Cluster_Click);
    Mnu_Cluster->setEnabled(bool(m_services.fenetreCluster));
    connect(Rechercher, &QPushButton::clicked, this, &Main::Rechercher_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Import_Adif")), &QAction::triggered, this,
            &Main::Mnu_Import_Adif_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Import_Confirmations")), &QAction::triggered,
            this, &Main::Mnu_Import_Confirmations_Click);
    connect(findChild<QAction*>(QStringLiteral("Mnu_Progression")), &QAction::triggered, this,
            [this] { FenetreProgression::montre(m_etat, m_services, this); });
    connect(findChild<QAction*>(QStringLiteral("Mnu_Eglises_Bande")), &QAction::triggered, this,
            [this] {
                FenetreEglisesBande::montre(
                    m_etat, m_services.repertoire, eglisesDe(m_services, m_etat),
                    Bandes::offertes(),
                    [this](const QString& reference) {
                        // The list and the log agree line for line.
                        selectionneQso(EglisesParBande::derniereLigne(
                            journalDe(m_services, m_etat).lignes(), reference));
                    },
                    this, [this](const QString& reference) { montreCarte(reference); });
            });
    connect(findChild<QAction*>(QStringLiteral("Mnu_Carte")), &QAction::triggered, this,
            [this] { montreCarte({}); });
}

bool Main::demarre()
{
    Reglages& reglages = m_services.reglages;
    Timer1->start();
    Timer1_Timer(); // a QSO typed in the first second takes the clock's date and time too

    Plateforme::centre(this);

    Bande_A->addItems(Bandes::offertes());
    Mode_A->addItems(kModes);

    m_etat.Indicatif_Station = reglages.indicatifStation();
    I_Station->setText(m_etat.Indicatif_Station);

    Plateforme::selectionneIndex(Bande_A, reglages.bandeUtilisee(m_etat.Indicatif_Station));
    Plateforme::selectionneIndex(Mode_A, reglages.modeUtilise(m_etat.Indicatif_Station));

    appliqueModeDate(reglages.dateAuto(m_etat.Indicatif_Station));
    cocheSeparateur(reglages.separateurAuto(m_etat.Indicatif_Station));

    m_etat.Langue = reglages.langue(m_etat.Indicatif_Station);
    const bool premiereInstallation =
        m_etat.Indicatif_Station == Reglages::IndicatifPremiereInstallation;
    if (langueConnue(m_etat.Langue)) {
        cocheLangue(m_etat.Langue);
        // The texts are applied just before the window is shown; here only for the station's
        // window of a first start.
        if (premiereInstallation)
            appliqueTextes(m_etat.Langue);
    }

    reglages.setCheminRepertoire(m_services.repertoire);

    if (premiereInstallation) {
        m_services.dialogues.message(this, kMessagePremiereInstallation);
        Station fenetre(
            m_etat, m_services, [this] { stationChangee(); }, this);
        fenetre.exec();
        if (m_termine)
            return false;
    }

    m_etat.Mode_Edition = false;
    const QString modeSaisie = TextesMain::modeSaisieNouveau(m_etat.Langue);
    if (!modeSaisie.isNull())
        Mode_Aff->setText(modeSaisie);

    m_etat.Historique = historique(m_etat.Langue);
    m_etat.Version = Version;
    // The texts go in before the window is shown: once the menu bar is on screen, each caption
    // changed lays it out again.
    appliqueTextes(m_etat.Langue);
    show();

    Ind_A->setEnabled(true);
    Ind_A->setFocus();

    // The bytes read are the day's copy, if it is still to make.
    m_journal.gardeLaProchaineLecture();
    if (m_etat.Indicatif_Station != Reglages::IndicatifPremiereInstallation && !Charge_Log())
        return false;
    copieDuJour();

    // The last QSO is selected, which shows it in the fields, and the fields are made ready for
    // a new one: the panel shows only the outcome.
    m_dejaContacte->retiens();
    selectionneDerniereLigne();
    reglages.setRevision(m_etat.Indicatif_Station, m_etat.Version);
    Reinitialise_Saisie();
    m_dejaContacte->relache();
    // The callbook's password, from the keyring or asked, before the first callsign is typed.
    QTimer::singleShot(0, m_annuaire, &RechercheAnnuaire::prepare);
    m_liaisonPoste->appliqueReglages();
    return true;
}

// Opens the log of the current station in the journal and brings the list in line with it. It
// returns false only after termineProgramme has run, so a caller that gets false should leave the
// window alone. A true result can still follow an error message about the last line.
bool Main::Charge_Log()
{
    // The list follows the journal: a change of the file of the log it shows reaches it when
    // the journal reads it again. It starts over only for another log (at start-up, for a new
    // station), or one that cannot be listed (the journal then holds no line).
    const QString chemin = FichierLog::chemin(m_services.repertoire, m_etat.Indicatif_Station);
    const FichierLog::Lecture::Etat etat = m_journal.ouvre(chemin);
    // Loading the same path again with success skips relit, and the list keeps its rows and takes
    // the journal's changes. Going from the log of F6ABC to that of F6ABD gives two different
    // paths, so the list starts over.
    if (etat != FichierLog::Lecture::Etat::Ok || m_logListe != chemin)
        Liste_TKVL->relit();
    // Recorded after the test above, which needs the path listed before.
    m_logListe = chemin;

    switch (etat) {
    case FichierLog::Lecture::Etat::Absent: {
        // The program ends after the recovery window, unless it put a copy of the log back.
        Gestion_Erreur fenetre(m_etat.Indicatif_Station, m_services.reglages,
                               FichierLog::chemin(m_services.repertoire, m_etat.Indicatif_Station),
                               this);
        fenetre.exec();
        // Starts again from the top with the restored file. This cannot loop by itself: each
        // further round needs the operator to put a copy back once more.
        if (fenetre.restauree()) // a copy of the log was put back: the work goes on with it
            return Charge_Log();
        termineProgramme(0);
        return false;
    }
    case FichierLog::Lecture::Etat::Erreur:
        // Told before termineProgramme, which hides the window this message belongs to.
        m_services.dialogues.message(this,
                                     QStringLiteral("Erreur N° ") +
                                         QString::number(m_journal.lisPourListe().numeroErreur));
        // A log that cannot be read ends the program with code 1, while a missing one that was not
        // restored ends it with 0.
        termineProgramme(1);
        return false;
    case FichierLog::Lecture::Etat::Ok:
        break;
    }
    Ind_A->setEnabled(true);
    // A last line left without its line end (a stop during an append) is told once and offered
    // to be ended; it is never dropped.
    if (const auto fin = m_journal.derniereLigneASignaler()) {
        const QString question = TextesSaisie::derniereLigneOuverte(
            m_etat.Langue, QFileInfo(chemin).fileName(), fin->complete);
        // Without a question in the operator's language the repair is skipped as well: the file is
        // not touched unless the operator agreed.
        if (!question.isNull() && m_services.dialogues.question(this, question)) {
            // A failure here is reported and no more: the log is already open, so the function
            // still returns true and the session goes on.
            const EcrituresLog::Resultat fait = m_journal.termineDerniereLigne();
            const QString echec = fait.ok() ? QString()
                                            : TextesFichiers::ecritureImpossible(
                                                  m_etat.Langue, TextesSaisie::EcritureImpossible,
                                                  fait.fichier, fait.raison);
            if (!echec.isNull())
                m_services.dialogues.erreur(this, echec);
        }
    }
    return true;
}

// Keeps m_logListe in step with the journal, so that the next Charge_Log on the same file does not
// rebuild a list that is already up to date.
void Main::journalModifie()
{
    // The list has taken the change already (it follows the journal): nothing is selected in
    // it, and no selection event was raised, so that whoever changed the log chooses.
    m_logListe = m_journal.chemin();
}

void Main::selectionneDerniereLigne()
{
    // An empty log has no last row: the count of 0 would give row -1 below, which clears the
    // selection instead of choosing a QSO.
    if (Liste_TKVL->count() == 0)
        return;
    // Rows count from zero, so with 250 QSOs this selects row 249. The change of row also fills
    // the entry fields, unless m_etat.Liste_Verrouillee is set; callers that want empty fields
    // reset them afterwards.
    Liste_TKVL->setCurrentRow(Liste_TKVL->count() - 1);
}

void Main::stationChangee()
{
    Reglages& reglages = m_services.reglages;
    I_Station->setText(Indicatif::pourAffichage(reglages.indicatifStation()));
    Plateforme::selectionneIndex(Bande_A, reglages.bandeUtilisee(m_etat.Indicatif_Station));
    Plateforme::selectionneIndex(Mode_A, reglages.modeUtilise(m_etat.Indicatif_Station));
    cocheSeparateur(reglages.separateurAuto(m_etat.Indicatif_Station));
    m_liaisonPoste->appliqueReglages();
    m_journal.gardeLaProchaineLecture();
    if (Charge_Log())
        copieDuJour();
    else
        static_cast<void>(m_journal.prendsOctetsLus());
}

void Main::copieDuJour()
{
    // Once a day a whole copy of the log goes aside, on a thread of its own: the list is filled
    // and the entry ready meanwhile.
    m_copieDuJour.lance(FichierLog::chemin(m_services.repertoire, m_etat.Indicatif_Station),
                        m_services.horloge.nowLocal().date(), m_journal.prendsOctetsLus());
}

void Main::copieDuJourFinie(const TextFile::WriteResult& copie)
{
    // A copy that fails must not stop the work, but the operator hears of it, once in a run.
    if (copie.ok() || m_copieDuJourNonFaite)
        return;
    m_copieDuJourNonFaite = true;
    const QString texte = TextesFichiers::ecritureImpossible(
        m_etat.Langue, TextesFichiers::CopieDuJourImpossible, copie.file, copie);
    if (!texte.isNull())
        m_services.dialogues.erreur(this, texte);
}

void Main::Reinitialise_Saisie()
{
    m_saisie->Reinitialise_Saisie();
}

// Selecting the last line fills the fields with that QSO, so a caller either resets them
// afterwards or locks the list beforehand, as relisteSansPerdreLaSaisie does in its two branches.
bool Main::rechargeLog()
{
    if (!Charge_Log())
        return false;
    selectionneDerniereLigne();
    return true;
}

// Reloads the log in one of two ways. With nothing being typed, the last line is selected and the
// fields are then cleared for a new QSO. With an entry under way, the list is locked during the
// reload so that the fields keep what was typed. As with Charge_Log, false means the program is
// ending.
bool Main::relisteSansPerdreLaSaisie()
{
    if (!m_saisie->saisieEnCours()) {
        if (!rechargeLog())
            return false;
        Reinitialise_Saisie();
        return true;
    }
    // The QSO being typed stays in its fields: the list shows the new log without the
    // selection filling them.
    {
        // Puts back the value found on entry rather than plain false, and does so on the early
        // return too. The inner braces end the lock before the state below is adjusted.
        const QScopedValueRollback verrou(m_etat.Liste_Verrouillee, true);
        if (!rechargeLog())
            return false;
    }
    // For a new QSO, the line selected by the reload has nothing to do with what is being typed,
    // so it is forgotten and Annule_Saisie is disabled. While a logged QSO is edited, both are
    // kept.
    if (!m_etat.Mode_Edition) {
        m_etat.Ligne_Selectionnee.clear();
        Annule_Saisie->setEnabled(false);
    }
    m_saisie->rendLeClavier();
    return true;
}

void Main::Timer1_Timer()
{
    // The first five characters drop the seconds: 14:05:37 shows as 14:05 Utc. Label33 and Label37
    // are more than a display, as SaisieQso receives them too, so a change to their text also
    // reaches the entry area.
    const Clock& horloge = m_services.horloge;
    Label37->setText(Heure_UTC(horloge).left(5) + QStringLiteral(" Utc"));
    Label34->setText(Heure_Locale(horloge).left(5) + QStringLiteral(" Loc"));
    Label33->setText(Date_UTC(horloge));
}

void Main::selectionneQso(int index)
{
    // The indexes come from other windows and from log searches, so one outside 0 to count - 1 is
    // ignored: with 10 rows, 9 is accepted and 10 is not.
    if (index < 0 || index >= Liste_TKVL->count())
        return;
    // Selecting the row already current raises no change: run the click all the same.
    if (Liste_TKVL->currentRow() == index)
        m_saisie->Liste_TKVL_Click();
    else
        Liste_TKVL->setCurrentRow(index);
}

// The common way out, reached from the menu, from closeEvent and from Charge_Log. It can be called
// again without effect, and finProgramme comes last, once the rig is disconnected and the windows
// are put away.
void Main::termineProgramme(int code)
{
    if (m_termine)
        return;
    // Raised before anything is closed, so that a call made in the course of the closing stops at
    // the test above. demarre reads it too, to give up the start.
    m_termine = true;
    Timer1->stop();
    m_poste->deconnecte();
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

void Main::montreLigneAnnuaire()
{
    m_dejaContacte->montreLigneAnnuaire(
        Annuaire::depuisNom(m_services.reglages.serviceAnnuaire()) != Annuaire::Service::Aucun);
}
