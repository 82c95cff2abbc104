// What the main window's menus and buttons do: the windows they open, the imports and exports,
// undo and redo, the date mode, the separators and the language.

#include "app/Main.h"
#include "core/languages/TextesFichiers.h"
#include "core/languages/TraductionsQt.h"
#include "core/log/FichierLog.h"
#include "core/log/MajNomsEglises.h"
#include "core/log/Sauvegardes.h"
#include "core/log/TextesMain.h"
#include "core/log/TextesSaisie.h"
#include "core/platform/TextFile.h"
#include "core/radio/LigneSpot.h"
#include "core/radio/Poste.h"
#include "core/references/TextesReferences.h"
#include "core/reports/ExportAdif.h"
#include "core/reports/ExportLogiciels.h"
#include "core/reports/TextesRapports.h"
#include "core/station/Version.h"
#include "ui/log/FenetreImportAdif.h"
#include "ui/log/FenetreImportConfirmations.h"
#include "ui/log/ListeQso.h"
#include "ui/log/PanneauDejaContacte.h"
#include "ui/log/SaisieQso.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/radio/Cluster.h"
#include "ui/radio/FenetreCarteEglises.h"
#include "ui/radio/PageSpots.h"
#include "ui/references/Detail.h"
#include "ui/references/MiseAJourListe.h"
#include "ui/reports/Aff_Contacte.h"
#include "ui/reports/Recherche_Indicatif.h"
#include "ui/station/Station.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

// Whatever the update window did, the log is listed again afterwards; the outcome of execute() is
// not consulted. The result of the relisting can be ignored because nothing follows that would
// need a living window.
void Main::Mnu_Maj_TKVL_Click()
{
    MiseAJourListe::execute(this, m_etat, m_services);
    relisteSansPerdreLaSaisie();
}

void Main::Mnu_Maj_Nom_TKVL_Click()
{
    // The names are rewritten in the log of the current station, the one journalDe() finds from
    // the services and the state.
    const MajNomsEglises::Resultat resultat =
        MajNomsEglises::metAJour(m_services.repertoire, journalDe(m_services, m_etat));
    // The list is refreshed before the report, so the message appears over the updated names. The
    // relisting runs only for Fait, thanks to the short-circuit; when it returns false the program
    // is ending and no dialogue may open. Any other issue skips the relisting and goes straight to
    // the report, flagged as not successful.
    if (resultat.issue == MajNomsEglises::Resultat::Issue::Fait && !relisteSansPerdreLaSaisie())
        return;
    m_services.dialogues.rapporte(this, MajNomsEglises::message(resultat, m_etat.Langue),
                                  resultat.issue == MajNomsEglises::Resultat::Issue::Fait);
}

void Main::Detail_Ref_Click()
{
    if (Ref_A->text().isEmpty()) {
        // A null string means there is no text in this language, and then the click does nothing
        // at all.
        const QString texte = traduit(m_etat.Langue, TextesReferences::SelectionnezQso);
        if (!texte.isNull())
            m_services.dialogues.message(this, texte);
        return;
    }
    // An open window is only brought to the front: it keeps the church it shows.
    Plateforme::montreUneFois(m_detail, [this] {
        // The church is read from the field when the window is created, so later typing in Ref_A
        // does not reach it.
        auto* detail = new Detail(m_etat, m_services, Ref_A->text(), this);
        detail->Form_Load();
        return detail;
    });
}

namespace {

// The ADIF file to read, chosen in the folder given: by the choice a test sets, else in Qt's
// file window.
QString choisitFichierAdif(const Main::ChoixFichier& choix, QWidget* parent, const QString& titre,
                           const QString& dossier)
{
    // A choice set by a test receives only the parent; the title and the folder serve the file
    // window alone.
    if (choix)
        return choix(parent);
    // Cancelling gives an empty string, which both callers take as "do nothing". The patterns are
    // listed in both letter cases because matching can be case-sensitive on some platforms.
    return QFileDialog::getOpenFileName(parent, titre, dossier,
                                        QStringLiteral("ADIF (*.adi *.adif *.ADI *.ADIF);;* (*)"));
}

} // namespace

void Main::Mnu_Import_Adif_Click()
{
    const QString fichier = choisitFichierAdif(
        m_choixFichierAdif, this, ImportAdif::Textes::titre(m_etat.Langue), m_services.repertoire);
    if (fichier.isEmpty())
        return;
    // The list is read again only when the import returns true; otherwise it stays as it is.
    if (FenetreImportAdif::importe(m_etat, m_services, fichier, this))
        relisteSansPerdreLaSaisie();
}

void Main::Mnu_Import_Confirmations_Click()
{
    // The same test hook as for the QSO import is used here, only the title differs.
    const QString fichier =
        choisitFichierAdif(m_choixFichierAdif, this, Confirmations::Textes::titre(m_etat.Langue),
                           m_services.repertoire);
    if (fichier.isEmpty())
        return;
    if (FenetreImportConfirmations::confirme(m_etat, m_services, fichier, this))
        relisteSansPerdreLaSaisie();
}

// Moves the two marks together, since they are kept opposite by hand, and stores nothing. Use
// appliqueSeparateur() when the choice must also be remembered.
void Main::cocheSeparateur(bool automatique)
{
    Mnu_Sep_Oui->setChecked(automatique);
    Mnu_Sep_Non->setChecked(!automatique);
}

// The setting is kept under the station's callsign, so each station has its own.
void Main::appliqueSeparateur(bool automatique)
{
    cocheSeparateur(automatique);
    m_services.reglages.setSeparateurAuto(m_etat.Indicatif_Station, automatique);
}

// Sets the marks and the caption above Date_A from a setting's value, without storing it. A value
// other than "Oui" or "Non" leaves everything as it was.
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
    // A date typed by hand must not stay in the field once the date is automatic. Going to manual
    // mode leaves the field alone.
    Date_A->clear();
    m_services.reglages.setDateAuto(m_etat.Indicatif_Station, true);
}

void Main::Mnu_Date_Man_Click()
{
    appliqueModeDate(QStringLiteral("Non"));
    m_services.reglages.setDateAuto(m_etat.Indicatif_Station, false);
}

// Serves both undo and redo: look up the change, have it confirmed, apply it, then list the log
// again. The two directions differ only in the calls and texts chosen by retablir.
void Main::Mnu_Annuler_Click(bool retablir)
{
    const QString log = FichierLog::chemin(m_services.repertoire, m_etat.Indicatif_Station);
    const Langues::Langue langue = m_etat.Langue;
    auto montre = [this](const QString& texte) {
        if (!texte.isNull())
            m_services.dialogues.message(this, texte);
    };
    // This only looks up the change so that the question can describe it; the log is altered
    // further down, through the journal.
    const std::optional<Sauvegardes::Changement> quoi =
        retablir ? Sauvegardes::aRetablir(log) : Sauvegardes::aAnnuler(log);
    if (!quoi) {
        montre(retablir ? TextesSaisie::rienARetablir(langue) : TextesSaisie::rienAAnnuler(langue));
        return;
    }
    const QString question = retablir ? TextesSaisie::confirmeRetablissement(langue, *quoi)
                                      : TextesSaisie::confirmeAnnulation(langue, *quoi);
    // Without a question to show, nothing is done: the log is never rewritten unconfirmed.
    if (question.isNull() || !m_services.dialogues.confirmeDestruction(this, question))
        return;
    Journal& journal = journalDe(m_services, m_etat);
    const TextFile::WriteResult resultat = retablir ? journal.retablit() : journal.annule();
    // ESTALE means that the change described in the question no longer applies. It has to be
    // tested before the general failure, which would otherwise report it as a write error.
    if (!resultat.ok() && resultat.error == ESTALE) {
        const QString texte = TextesSaisie::plusApplicable(langue, retablir, *quoi);
        if (!texte.isNull())
            m_services.dialogues.erreur(this, texte);
    } else if (!resultat.ok()) {
        const QString texte = TextesFichiers::ecritureImpossible(
            langue, TextesSaisie::EcritureImpossible, log, resultat);
        if (!texte.isNull())
            m_services.dialogues.erreur(this, texte);
    }
    // Reached after a failure too, so that the list shows what the log really holds.
    relisteSansPerdreLaSaisie();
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
    Plateforme::montreUneFois(m_station, [this] {
        // The window reports back through the callback, which brings the new station into the main
        // window.
        return new Station(
            m_etat, m_services, [this] { stationChangee(); }, this);
    });
}

void Main::Mnu_Adif_Click()
{
    const ExportAdif::Resultat resultat =
        ExportAdif::exporte(journalDe(m_services, m_etat), m_services.repertoire,
                            m_etat.Indicatif_Station, m_etat.Langue, m_etat.Version);
    m_services.dialogues.rapporte(this, resultat.message, resultat.ok);
}

void Main::Mnu_Adif_Logiciels_Click()
{
    // The time is read once, before the file window opens. If it opens at 23:59 UTC and is
    // accepted at 00:01, the proposed name and the export still use the same day.
    const QDateTime maintenant = m_services.horloge.nowUtc();
    const QString propose =
        m_services.repertoire + u'/' +
        ExportLogiciels::nomFichier(m_etat.Indicatif_Station, maintenant.date());
    const QString fichier =
        m_choixFichierExport
            ? m_choixFichierExport(this, propose)
            : QFileDialog::getSaveFileName(
                  this, traduit(m_etat.Langue, TextesRapports::TitreExportLogiciels), propose,
                  QStringLiteral("ADIF (*.adi);;* (*)"));
    if (fichier.isEmpty())
        return;
    const ExportLogiciels::Resultat resultat =
        ExportLogiciels::exporte(journalDe(m_services, m_etat), m_etat.Indicatif_Station, fichier,
                                 m_etat.Langue, m_etat.Version, maintenant);
    m_services.dialogues.rapporte(this, resultat.message, resultat.ok);
}

void Main::Mnu_L_Contacte_Click()
{
    Plateforme::montreUneFois(m_affContacte,
                              [this] { return new Aff_Contacte(m_etat, m_services, this); });
}

void Main::Rechercher_Click()
{
    Plateforme::montreUneFois(m_recherche, [this] {
        return new Recherche_Indicatif(
            m_etat, m_services, *Liste_TKVL, [this](int index) { selectionneQso(index); }, this);
    });
    // Done at each call, so a window already open also gets the keyboard back in its callsign
    // field. The field is found by its objectName: renaming it would make findChild() return null
    // here.
    m_recherche->findChild<QLineEdit*>(QStringLiteral("Indica"))->setFocus();
}

void Main::Mnu_Cluster_Click()
{
    // The function that creates the window is optional; without it the menu does nothing.
    if (!m_services.fenetreCluster)
        return;
    Plateforme::montreUneFois(m_cluster, [this] {
        // The function may return another kind of widget, which is then shown without the spots
        // page.
        QWidget* fenetre = m_services.fenetreCluster(m_etat, m_services, this);
        // Beside the web page, the node's live spots, each one a QSO away from the entry area.
        if (auto* cluster = qobject_cast<Cluster*>(fenetre)) {
            auto* spots = new PageSpots(m_etat, m_services, cluster);
            cluster->ajoutePage(spots, QStringLiteral("Spots"));
            // Connected while the window is being created, so bringing it back to the front does
            // not connect the signals twice.
            connect(spots, &PageSpots::spotChoisi, this, &Main::prendSpot);
            connect(spots, &PageSpots::carteDemandee, this, &Main::montreCarte);
        }
        return fenetre;
    });
}

void Main::montreCarte(const QString& reference)
{
    // A church picked on the map goes to the entry area through this callback.
    FenetreCarteEglises::montre(
        m_etat, m_services, [this](const QString& ref) { m_saisie->prendReference(ref); },
        reference, this);
}

// The spot's frequency is in kHz and is passed to the rig multiplied by 1000: 14074.5 becomes
// 14074500. Rounding to the nearest integer keeps a product just below a whole number from losing
// one unit.
void Main::prendSpot(const LigneSpot::Choix& choix)
{
    // The rig follows only a spot the entry area took: never while a logged QSO is edited.
    if (m_saisie->prendSpot(choix))
        m_poste->accorde(qRound64(choix.kHz * 1000.0), choix.mode);
}

// The three marks are exclusive only because all are set here; a language matching none of them
// would clear them all.
void Main::cocheLangue(Langues::Langue langue)
{
    Mnu_Francais->setChecked(langue == Langues::Francais);
    Mnu_Italien->setChecked(langue == Langues::Italien);
    Mnu_Espagnol->setChecked(langue == Langues::Espagnol);
}

void Main::choisitLangue(Langues::Langue langue)
{
    cocheLangue(langue);
    // Set before the texts are applied: the worked-before panel holds this state, and its
    // retraduit() is given no language.
    m_etat.Langue = langue;
    appliqueTextes(langue);
}

void Main::appliqueTextes(Langues::Langue langue)
{
    // The title serves as the test that the language has texts. If it is null, the routine stops
    // before storing the language or changing any control.
    const QString titre = TextesMain::titre(langue, m_etat.Version);
    if (titre.isNull())
        return;
    m_services.reglages.setLangue(m_etat.Indicatif_Station, langue);
    setWindowTitle(titre);
    Label_Liste_TKVL->setText(TextesMain::enteteListe(langue));
    for (const auto& texte : TextesMain::controles()) {
        const QString traduction = traduit(langue, texte.traduction);
        // A control without a translation keeps its current text rather than becoming blank.
        if (traduction.isNull())
            continue;
        // Controls are matched by objectName, and an entry that finds no control is passed over.
        if (QObject* controle = findChild<QObject*>(QLatin1String(texte.objectName)))
            Plateforme::setTexte(controle, traduction);
    }
    // Must follow the loop, which has just replaced the menu captions that carry the mnemonics.
    Plateforme::ajouteMnemoniques(menuBar()->actions());
    m_dejaContacte->retraduit();
    m_traductionsQt->charge(langue);
}
