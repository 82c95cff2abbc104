/*
 * Edits the server addresses, the alert choices and the callbook account, and writes back the
 * values that differ from the settings. The constructor gives each address its checking function
 * and starting text, builds the controls, then fills them. From then on a change in an address
 * runs verifie(), which refreshes the error lines and the OK button. accept() takes the state of
 * that button as proof of validity, stores the changes, and hands the password to the callbook
 * look-up instead of the settings.
 */
#include "ui/station/Preferences.h"

#include "core/annuaire/Annuaire.h"
#include "core/languages/Langue.h"
#include "core/log/TextesAnnuaire.h"
#include "core/preferences/TextesPreferences.h"
#include "ui/log/RechercheAnnuaire.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

Preferences::Preferences(EtatProgramme& etat, Services& services, QWidget* parent)
    : QDialog(parent), m_etat(etat), m_services(services)
{
    // The checking functions must be set before any text is: a setText() that changes a field runs
    // verifie(), which calls all three of them and also needs the error labels and Boutons made by
    // construit().
    m_liste.verifie = &AdresseServeur::verifieListe;
    m_liste.initial = m_services.reglages.serveurListe();
    m_cluster.verifie = &AdresseServeur::verifieCluster;
    m_cluster.initial = m_services.reglages.serveurCluster();
    m_tuiles.verifie = &AdresseServeur::verifieTuiles;
    m_tuiles.initial = m_services.reglages.serveurTuiles();
    construit();
    appliqueTextes(m_etat.Langue);
    m_liste.saisie->setText(m_liste.initial);
    m_cluster.saisie->setText(m_cluster.initial);
    m_tuiles.saisie->setText(m_tuiles.initial);
    Alerte_Eglises->setChecked(m_services.reglages.alerteNouvellesEglises());
    Alerte_Bandes->setChecked(m_services.reglages.alerteNouvellesBandes());
    Alerte_Son->setChecked(m_services.reglages.alerteSon());
    // The toggled handlers do not cover this case: when both alerts are off, neither box changes
    // state, so no handler has run to disable the sound.
    Alerte_Son->setEnabled(Alerte_Eglises->isChecked() || Alerte_Bandes->isChecked());
    // The stored name passes through depuisNom() and nom() to get the spelling used as item data.
    // findData() gives -1 when nothing matches, and qMax turns that into row 0, no callbook.
    Service_Annuaire->setCurrentIndex(
        qMax(0, Service_Annuaire->findData(
                    Annuaire::nom(Annuaire::depuisNom(m_services.reglages.serviceAnnuaire())))));
    Utilisateur_Annuaire->setText(m_services.reglages.utilisateurAnnuaire());
    // A field whose stored address is empty emits no textChanged, so this call makes sure that the
    // error lines and the OK button have a starting state.
    verifie();

    // At least 560 pixels wide: a hint of 400 opens at 560, one of 700 at 700.
    resize(qMax(sizeHint().width(), 560), sizeHint().height());
    Plateforme::centre(this);
}

void Preferences::construit()
{
    setObjectName(QStringLiteral("Preferences"));
    setModal(true);

    auto* page = new QVBoxLayout(this);
    // Makes one address entry, with its label above and its error line below, and stores the two
    // controls in the Champ passed by reference, where verifie() and accept() find them.
    auto champ = [this, page](Champ& c, const char* nomLabel, const char* nomSaisie,
                              const char* nomErreur) {
        auto* label = Plateforme::controle<QLabel>(nomLabel, this);
        c.saisie = Plateforme::controle<QLineEdit>(nomSaisie, this);
        c.saisie->setPlaceholderText(QStringLiteral("http://"));
        // The label names the field for the keyboard and for a screen reader.
        label->setBuddy(c.saisie);
        c.erreur = Plateforme::controle<QLabel>(nomErreur, this);
        QPalette rouge = c.erreur->palette();
        rouge.setColor(QPalette::WindowText, Qt::red);
        c.erreur->setPalette(rouge);
        c.erreur->setWordWrap(true);
        page->addWidget(label);
        page->addWidget(c.saisie);
        page->addWidget(c.erreur);
        // An edit in one field checks all three again, as the OK button depends on them together.
        connect(c.saisie, &QLineEdit::textChanged, this, &Preferences::verifie);
    };
    champ(m_liste, "Label_Liste", "Serveur_Liste", "Erreur_Liste");
    page->addSpacing(8);
    champ(m_cluster, "Label_Cluster", "Serveur_Cluster", "Erreur_Cluster");
    page->addSpacing(8);
    champ(m_tuiles, "Label_Tuiles", "Serveur_Tuiles", "Erreur_Tuiles");
    // Replaces the hint set by champ(), because a tile address is a pattern: {z}, {x} and {y}
    // stand for the zoom level, column and row.
    m_tuiles.saisie->setPlaceholderText(QStringLiteral("https://.../{z}/{x}/{y}.png"));

    auto* alertes = Plateforme::controle<QGroupBox>("Cadre_Alertes", this);
    auto* cases = new QVBoxLayout(alertes);
    // The pairs hold the addresses of the member pointers, so the loop can fill the members while
    // it adds the boxes in this order.
    for (auto [caseACocher, nom] :
         {std::pair{&Alerte_Eglises, "Alerte_Eglises"}, std::pair{&Alerte_Bandes, "Alerte_Bandes"},
          std::pair{&Alerte_Son, "Alerte_Son"}}) {
        *caseACocher = Plateforme::controle<QCheckBox>(nom, alertes);
        cases->addWidget(*caseACocher);
    }
    // A sound goes with an alert: with none asked for, there is none to play.
    auto sonPossible = [this] {
        // The box is only disabled, not unticked: accept() still stores its tick, so the choice is
        // found again when an alert is turned back on.
        Alerte_Son->setEnabled(Alerte_Eglises->isChecked() || Alerte_Bandes->isChecked());
    };
    connect(Alerte_Eglises, &QCheckBox::toggled, this, sonPossible);
    connect(Alerte_Bandes, &QCheckBox::toggled, this, sonPossible);
    page->addWidget(alertes);
    construitAnnuaire(page);
    page->addStretch();

    Boutons = Plateforme::controle<QDialogButtonBox>(
        "Boutons", this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    page->addWidget(Boutons);
    connect(Boutons, &QDialogButtonBox::accepted, this, &Preferences::accept);
    connect(Boutons, &QDialogButtonBox::rejected, this, &Preferences::reject);
}

void Preferences::construitAnnuaire(QLayout* page)
{
    auto* cadre = Plateforme::controle<QGroupBox>("Cadre_Annuaire", this);
    auto* grille = new QFormLayout(cadre);
    Service_Annuaire = Plateforme::controle<QComboBox>("Service_Annuaire", cadre);
    // Row 0 means no callbook. Its item data is empty and its caption is filled in later by
    // appliqueTextes(); it must stay first, because compte tests for an index above 0.
    Service_Annuaire->addItem(QString(), QString());
    // The visible name and the item data are kept apart: the data is what the constructor searches
    // for and what accept() stores.
    for (auto service : {Annuaire::Service::HamQth, Annuaire::Service::Qrz})
        Service_Annuaire->addItem(TextesAnnuaire::nomService(service), Annuaire::nom(service));
    Utilisateur_Annuaire = Plateforme::controle<QLineEdit>("Utilisateur_Annuaire", cadre);
    MotDePasse_Annuaire = Plateforme::controle<QLineEdit>("MotDePasse_Annuaire", cadre);
    MotDePasse_Annuaire->setEchoMode(QLineEdit::Password);
    // Neither kept by the input methods nor offered to another program through the clipboard.
    MotDePasse_Annuaire->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                             Qt::ImhNoPredictiveText);
    for (auto [nom, champ] :
         {std::pair<const char*, QWidget*>{"Label_Service_Annuaire", Service_Annuaire},
          {"Label_Utilisateur_Annuaire", Utilisateur_Annuaire},
          {"Label_MotDePasse_Annuaire", MotDePasse_Annuaire}}) {
        auto* label = Plateforme::controle<QLabel>(nom, cadre);
        label->setBuddy(champ);
        grille->addRow(label, champ);
    }
    // A user name and a password mean something only with a callbook chosen.
    auto compte = [this] {
        const bool actif = Service_Annuaire->currentIndex() > 0;
        Utilisateur_Annuaire->setEnabled(actif);
        MotDePasse_Annuaire->setEnabled(actif);
    };
    connect(Service_Annuaire, &QComboBox::currentIndexChanged, this, compte);
    // Row 0 became current when it was added, before the signal was connected, so the account
    // fields need this first call to start disabled.
    compte();
    page->addWidget(cadre);
}

void Preferences::appliqueTextes(Langues::Langue langue)
{
    setWindowTitle(traduitOuFrancais(langue, TextesPreferences::Titre));
    for (const auto& [nom, traduction] : TextesPreferences::legendes())
        Plateforme::setTexte(findChild<QWidget*>(QLatin1String(nom)),
                             traduitOuFrancais(langue, traduction));
    // The caption list reaches widgets by name, which a combo box row is not, so row 0 is set
    // separately. Its item data stays empty.
    Service_Annuaire->setItemText(0, traduitOuFrancais(langue, TextesPreferences::SansAnnuaire));
    MotDePasse_Annuaire->setPlaceholderText(
        traduitOuFrancais(langue, TextesPreferences::MotDePasseGarde));
}

void Preferences::verifie()
{
    bool valide = true;
    for (Champ* c : {&m_liste, &m_cluster, &m_tuiles}) {
        // A reason whose French text is null means a valid value. The loop does not stop at the
        // first error, so that each field shows its own.
        const Traduction raison = TextesPreferences::erreur(c->verifie(c->saisie->text()));
        QString texte;
        if (raison.francais) {
            valide = false;
            texte = traduitOuFrancais(m_etat.Langue, raison);
        }
        c->erreur->setText(texte);
        // A hidden label takes no room, so valid fields leave no gap below them.
        c->erreur->setVisible(!texte.isEmpty());
        // Lets a screen reader give the reason along with the field; an empty text clears it once
        // the value is right.
        c->saisie->setAccessibleDescription(texte);
    }
    Boutons->button(QDialogButtonBox::Ok)->setEnabled(valide);
}

void Preferences::accept()
{
    // Stores nothing while a value is wrong, whoever asks.
    if (!Boutons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    const QString liste = m_liste.saisie->text().trimmed();
    if (liste != m_liste.initial.trimmed())
        m_services.reglages.setServeurListe(liste);
    const QString cluster = m_cluster.saisie->text().trimmed();
    if (cluster != m_cluster.initial.trimmed())
        m_services.reglages.setServeurCluster(cluster);
    const QString tuiles = m_tuiles.saisie->text().trimmed();
    if (tuiles != m_tuiles.initial.trimmed())
        m_services.reglages.setServeurTuiles(tuiles);
    Reglages& reglages = m_services.reglages;
    if (Alerte_Eglises->isChecked() != reglages.alerteNouvellesEglises())
        reglages.setAlerteNouvellesEglises(Alerte_Eglises->isChecked());
    if (Alerte_Bandes->isChecked() != reglages.alerteNouvellesBandes())
        reglages.setAlerteNouvellesBandes(Alerte_Bandes->isChecked());
    if (Alerte_Son->isChecked() != reglages.alerteSon())
        reglages.setAlerteSon(Alerte_Son->isChecked());
    // Gathers a change of service or of user name, so that the look-up is told once, after both
    // are stored.
    bool compteChange = false;
    const QString service = Service_Annuaire->currentData().toString();
    // The stored name is normalised as in the constructor, so a spelling that depuisNom() reads as
    // the same service does not count as a change.
    if (service != Annuaire::nom(Annuaire::depuisNom(reglages.serviceAnnuaire()))) {
        reglages.setServiceAnnuaire(service);
        compteChange = true;
    }
    const QString utilisateur = Utilisateur_Annuaire->text().trimmed();
    if (utilisateur != reglages.utilisateurAnnuaire()) {
        reglages.setUtilisateurAnnuaire(utilisateur);
        compteChange = true;
    }
    // The password goes to the look-up, which keeps it in the keyring; none typed leaves the
    // one kept as it is.
    const QString motDePasse = MotDePasse_Annuaire->text();
    // Emptied as soon as it is read, so the password does not linger in the field after the window
    // closes.
    MotDePasse_Annuaire->clear();
    // An empty motDePasse passed here means that the service or user name changed without a new
    // password.
    if ((compteChange || !motDePasse.isEmpty()) && m_services.annuaire)
        m_services.annuaire->compteChange(motDePasse);
    // The base class is named because a plain accept() would call this override again without end.
    QDialog::accept();
}
