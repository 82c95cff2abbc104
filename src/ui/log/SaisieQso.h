#pragma once

#include "core/log/EcrituresLog.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QObject>
#include <functional>
#include <initializer_list>
#include <optional>

class Journal;
class ListeQso;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Reglages;
namespace LigneQso {
struct Qso;
}
namespace Verifications {
enum class Message;
}
namespace LigneSpot {
struct Choix;
}
namespace Annuaire {
struct Fiche;
}

// The QSO entry area of the main window: the key rules of each field, the chain from field to
// field, validation and the writers, and the selection, edit and deletion of a logged QSO.
class SaisieQso final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaisieQso)

public:
    struct Controles
    {
        QLineEdit* Ind_A;
        QLineEdit* Prenom_A;
        QLineEdit* Ref_A;
        QLineEdit* Dpt_A;
        QLineEdit* Date_A;
        QLineEdit* Heure_A;
        QComboBox* Mode_A;
        QComboBox* Bande_A;
        QLineEdit* RST_A;
        QLineEdit* RSTE_A;
        QLineEdit* Rem_A;
        QCheckBox* QSL_A;
        QPushButton* Valide_A;
        QPushButton* Efface_A;
        QPushButton* Ajout_QSO;
        QPushButton* Annule_Saisie;
        QLabel* Mode_Aff;
        QLabel* Label33; // UTC date of the clock
        QLabel* Label37; // UTC time of the clock
        ListeQso* Liste_TKVL;
        QAction* Mnu_Date_Auto;
        QAction* Mnu_Sep_Oui;
    };

    // The log is read and written through the journal of the services, whose changes the list
    // follows.
    SaisieQso(Controles controles, EtatProgramme& etat, Services& services, QWidget* fenetre);

    void Reinitialise_Saisie();
    // A QSO is being typed, inserted or edited: the fields hold work of the operator's.
    [[nodiscard]] bool saisieEnCours() const;
    // Puts the keyboard back in the field the operator was typing in, when it went elsewhere.
    void rendLeClavier();
    // The rig moved to this band or mode (an empty text leaves that list alone): chosen as the
    // operator's own choice, for the QSO being typed and the next ones; the keyboard and the
    // other fields stay as they are. A logged QSO on show or in edit keeps its own values: the
    // choice is only remembered for when the entry area is idle again.
    void regleDepuisPoste(const QString& bande, const QString& mode);
    void Liste_TKVL_Click();
    void Liste_TKVL_DblClick();
    void Valide_A_Click();
    void Ajout_QSO_Click();
    void Annule_Saisie_Click();

    // A spot chosen on the cluster page: a new QSO with its callsign, its church, and its band
    // and mode as the operator's choice. Enter is pressed for the operator on every field that
    // holds what it needs; the keyboard waits in the first that needs typing (an unknown first
    // name, a typed date), and the chain goes on by itself after it, up to the validation
    // button. False, changing nothing, while a logged QSO is being edited.
    bool prendSpot(const LigneSpot::Choix& choix);
    // A church chosen in another window (the map): its reference goes into Ref_A and Enter is
    // pressed there, as for a reference typed, with the same checks and the same refusals.
    void prendReference(const QString& reference);

private:
    static constexpr int kEntree = 13; // the key code of Enter
    // The chain of a chosen spot, from the field that has the keyboard.
    void avanceSpot();

    void installeRegles();
    int toucheIndicatif(int code);
    int toucheReference(int code);
    int toucheDepartement(int code);
    // Date and time: the separator typed for the operator after the given lengths.
    int toucheDateHeure(QLineEdit* champ, QWidget* suivant,
                        std::optional<Verifications::Message> (*verifie)(QStringView),
                        QChar separateur, std::initializer_list<qsizetype> places, int code);
    int toucheMode(int code);
    int toucheBande(int code);
    // A text field checked on Enter, which then hands over to the next one.
    int toucheChamp(QLineEdit* champ, QWidget* suivant,
                    std::optional<Verifications::Message> (*verifie)(QStringView), int code);
    int toucheQsl(int code);

    void Cherche_Prenom(const QString& indicatif);
    // What the callbook found for a callsign with no remembered first name: the first name
    // and the departement, each only into its field still empty, for the callsign still typed.
    void prendFiche(const QString& indicatif, const Annuaire::Fiche& fiche);
    [[nodiscard]] bool tempsReel() const;
    void remplitHorloge();
    void complete(QWidget* fait, QWidget* suivant);
    void ouvre(QWidget* champ);
    // Shows a refusal; false when the language has no text for it.
    bool refuse(Verifications::Message message);
    bool montre(const QString& texte);
    // Shows a failure (a file that could not be read or written) with the warning icon.
    bool signale(const QString& texte);
    // Remembers the band or mode now chosen in the list, unless the program is showing a QSO.
    void retiens(QComboBox* liste, void (Reglages::*memorise)(const QString&, int));
    [[nodiscard]] bool estDeLaSaisie(const QWidget* controle) const;
    // Selects the item a typed text names, whatever its case.
    static void choisitParLeTexte(QComboBox* liste);
    void remplitDepuis(QStringView item);
    [[nodiscard]] LigneQso::Qso qsoDesChamps() const;
    [[nodiscard]] QWidget* champDe(int champ) const;
    [[nodiscard]] Journal& journal();
    // The first QSO of the log with this church on this band.
    [[nodiscard]] std::optional<EcrituresLog::Contact> egliseContactee(const QString& reference,
                                                                       const QString& bande);
    // The end of every validation: the last QSO selected, the area idle.
    void termineValidation(const QString& date);
    // The entry area idle, ready for a new QSO. After a validation the last QSO stays armed
    // for deletion and, in typed-date mode, the date stays.
    void metAuRepos(bool apresValidation);

    Controles c;
    EtatProgramme& m_etat;
    Services& m_services;
    QWidget* m_fenetre;
    QWidget* m_champCourant = nullptr; // the entry control the keyboard was in last
    bool m_affichage = false; // the fields show a QSO of the log, or the remembered choices
    QString m_dateGardee;     // in typed-date mode, the date of the last QSO validated
    bool m_suiteSpot = false; // the fields of a chosen spot are being completed
    bool m_avanceEnCours = false;
};
