#pragma once

#include "core/languages/Langue.h"
#include "core/log/CopieDuJour.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/Prenoms.h"
#include "core/references/ListeReferences.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class PanneauDejaContacte;
class RechercheAnnuaire;
class Detail;
class LiaisonPoste;
class Poste;
class QLabel;
class QLineEdit;
class ListeQso;
class QPushButton;
class QTimer;
class SaisieQso;
class Station;
class TraductionsQt;
namespace LigneSpot {
struct Choix;
}

// The main window: the station, the clock, the QSO entry area and the numbered log list, with
// the menu bar from which every other window opens.
class Main final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Main)

public:
    explicit Main(Services services, QWidget* parent = nullptr);
    ~Main() override;

    // Runs the start-up. Returns false when the program ended during it (missing or unreadable
    // log), in which case the caller must not enter the event loop.
    [[nodiscard]] bool demarre();
    [[nodiscard]] bool programmeTermine() const { return m_termine; }

    [[nodiscard]] EtatProgramme& etat() { return m_etat; }
    [[nodiscard]] Services& services() { return m_services; }
    [[nodiscard]] Journal& journal() { return m_journal; }
    // The rig of the run, connected or not.
    [[nodiscard]] Poste& poste() { return *m_poste; }

    // Opens the map of the churches (or brings it to the front), centred on that church when
    // one is given.
    void montreCarte(const QString& reference);

    // Lists the station's log afresh. Returns false when the program is ending (missing log and
    // the recovery window closed, or another read error).
    bool Charge_Log();
    // Lists the log afresh and selects its last QSO, as after every rewrite of the log.
    bool rechargeLog();
    // Lists the log after a change made from a menu (a refresh, an import, an undo): a QSO
    // being typed stays in its fields, else the entry area is made ready for the next one.
    bool relisteSansPerdreLaSaisie();

    void Reinitialise_Saisie();

    // The clock's tick: UTC time, local time, UTC date.
    void Timer1_Timer();

    // After the Station window stored a callsign: shows it, selects the station's band and mode
    // and lists its log.
    void stationChangee();

    // How "Importer un fichier ADIF..." picks its file: a file dialog, unless a test hands in
    // its own choice. An empty path chooses nothing.
    using ChoixFichier = std::function<QString(QWidget* parent)>;
    void setChoixFichierAdif(ChoixFichier choix) { m_choixFichierAdif = std::move(choix); }
    // The same for the file "Exporter pour un autre logiciel (ADIF)..." writes, offered the
    // proposed path.
    using ChoixFichierExport = std::function<QString(QWidget* parent, const QString& propose)>;
    void setChoixFichierExport(ChoixFichierExport choix)
    {
        m_choixFichierExport = std::move(choix);
    }

    // Ends the program at once, as "Quitter ZEP_TKVL" does.
    void termineProgramme(int code = 0);

    // Selects a QSO of the log list with the effects of a click on it.
    void selectionneQso(int index);

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void construitFenetre();
    void construitMenus();
    void connecteEvenements();
    // The panel's line of the callbook look-up, there while a callbook is chosen.
    void montreLigneAnnuaire();

    // The language routine: stores the language and sets every text of the window.
    void appliqueTextes(Langues::Langue langue);
    void choisitLangue(Langues::Langue langue);
    void cocheLangue(Langues::Langue langue);
    void appliqueModeDate(const QString& valeur);
    void Mnu_Date_Auto_Click();
    void Mnu_Date_Man_Click();
    // Brings back the log before its last change, or the change an undo took away.
    void Mnu_Annuler_Click(bool retablir);
    void Mnu_Apropos_Click();
    void Mnu_Historique_Click();
    void Mnu_Station_Click();
    void copieDuJour();
    void copieDuJourFinie(const TextFile::WriteResult& copie);
    void Mnu_Import_Adif_Click();
    void Mnu_Import_Confirmations_Click();
    void cocheSeparateur(bool automatique);
    void appliqueSeparateur(bool automatique);
    void Mnu_Adif_Click();
    void Mnu_Adif_Logiciels_Click();
    void Mnu_L_Contacte_Click();
    void Mnu_Cluster_Click();
    void prendSpot(const LigneSpot::Choix& choix);
    void Rechercher_Click();
    void selectionneDerniereLigne();
    void Mnu_Maj_TKVL_Click();
    void Mnu_Maj_Nom_TKVL_Click();
    void Detail_Ref_Click();
    // The log changed (a write, or a file changed behind the program): the list shows it.
    void journalModifie();

    Services m_services;
    Journal m_journal;                 // the station's log, for the whole run
    IndexEglises m_eglises{m_journal}; // its churches, band by band
    std::unique_ptr<Prenoms::Fichier> m_prenoms;
    std::unique_ptr<ListeReferences::Fichier> m_liste;
    QString m_logListe; // the log Liste_TKVL shows
    EtatProgramme m_etat;
    bool m_termine = false;
    bool m_reglagesNonEcrits = false;
    bool m_copieDuJourNonFaite = false;
    CopieDuJour m_copieDuJour; // under way off the interface thread
    std::unique_ptr<TraductionsQt> m_traductionsQt;
    QPointer<Station> m_station;
    QPointer<Detail> m_detail;
    SaisieQso* m_saisie = nullptr;
    Poste* m_poste = nullptr;
    LiaisonPoste* m_liaisonPoste = nullptr;
    QPointer<QWidget> m_fenetrePoste;
    PanneauDejaContacte* m_dejaContacte = nullptr; // beside the entry area
    RechercheAnnuaire* m_annuaire = nullptr;       // the entry area's callbook look-up
    QPointer<QWidget> m_affContacte;
    QPointer<QWidget> m_recherche;
    QPointer<QWidget> m_cluster;
    ChoixFichier m_choixFichierAdif;
    ChoixFichierExport m_choixFichierExport;

    // Controls the logic works with; every one carries its objectName.
    QLabel* I_Station = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label34 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Mode_Aff = nullptr;
    QLabel* Label_Liste_TKVL = nullptr;
    QLineEdit* Ind_A = nullptr;
    QLineEdit* Dpt_A = nullptr;
    QLineEdit* Prenom_A = nullptr;
    QLineEdit* Ref_A = nullptr;
    QLineEdit* Date_A = nullptr;
    QLineEdit* Heure_A = nullptr;
    QLineEdit* RST_A = nullptr;
    QLineEdit* RSTE_A = nullptr;
    QLineEdit* Rem_A = nullptr;
    QComboBox* Mode_A = nullptr;
    QComboBox* Bande_A = nullptr;
    QCheckBox* QSL_A = nullptr;
    QPushButton* Valide_A = nullptr;
    QPushButton* Efface_A = nullptr;
    QPushButton* Ajout_QSO = nullptr;
    QPushButton* Annule_Saisie = nullptr;
    QPushButton* Rechercher = nullptr;
    QPushButton* Detail_Ref = nullptr;
    ListeQso* Liste_TKVL = nullptr;
    QTimer* Timer1 = nullptr;

    QAction* Mnu_Quitter = nullptr;
    QAction* Mnu_Annuler = nullptr;
    QAction* Mnu_Retablir = nullptr;
    QAction* Mnu_Date_Auto = nullptr;
    QAction* Mnu_Date_Man = nullptr;
    QAction* Mnu_Sep_Oui = nullptr;
    QAction* Mnu_Sep_Non = nullptr;
    QAction* Mnu_Station = nullptr;
    QAction* Mnu_Francais = nullptr;
    QAction* Mnu_Italien = nullptr;
    QAction* Mnu_Espagnol = nullptr;
    QAction* Mnu_Apropos = nullptr;
    QAction* Mnu_Historique = nullptr;
};
