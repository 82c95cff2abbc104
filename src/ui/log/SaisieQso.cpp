#include "ui/log/SaisieQso.h"

#include "core/languages/TextesFichiers.h"
#include "core/log/EcrituresLog.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Prenoms.h"
#include "core/log/TextesMain.h"
#include "core/log/TextesSaisie.h"
#include "core/log/Verifications.h"
#include "core/radio/LigneSpot.h"
#include "core/references/ListeReferences.h"
#include "core/station/Reglages.h"
#include "ui/log/ListeQso.h"
#include "ui/log/RechercheAnnuaire.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

namespace {

QString rogne(QStringView texte)
{
    return texte.trimmed().toString();
}

void couleur(QWidget* champ, const QColor& teinte)
{
    Plateforme::setCouleurFond(champ, teinte);
}

} // namespace

SaisieQso::SaisieQso(Controles controles, EtatProgramme& etat, Services& services, QWidget* fenetre)
    : QObject(fenetre), c(controles), m_etat(etat), m_services(services), m_fenetre(fenetre)
{
    installeRegles();
    connect(c.Valide_A, &QPushButton::clicked, this, &SaisieQso::Valide_A_Click);
    connect(c.Efface_A, &QPushButton::clicked, this, &SaisieQso::Reinitialise_Saisie);
    connect(c.Ajout_QSO, &QPushButton::clicked, this, &SaisieQso::Ajout_QSO_Click);
    connect(c.Annule_Saisie, &QPushButton::clicked, this, &SaisieQso::Annule_Saisie_Click);
    // A selection set by the program runs the click behaviour as a user's click does; a click
    // on the item already selected runs it again.
    connect(c.Liste_TKVL, &ListeQso::currentRowChanged, this, &SaisieQso::Liste_TKVL_Click);
    connect(c.Liste_TKVL, &ListeQso::itemClicked, this, &SaisieQso::Liste_TKVL_Click);
    connect(c.Liste_TKVL, &ListeQso::itemDoubleClicked, this, &SaisieQso::Liste_TKVL_DblClick);
    // Enter on the validation button validates, as the keyboard chain leads there.
    c.Valide_A->setAutoDefault(true);
    // A band or mode chosen by any means (Enter, arrows, mouse, typed text then Tab) is the one
    // used from then on, and the one the entry area comes back to.
    connect(c.Bande_A, &QComboBox::currentTextChanged, this,
            [this] { retiens(c.Bande_A, &Reglages::setBandeUtilisee); });
    connect(c.Mode_A, &QComboBox::currentTextChanged, this,
            [this] { retiens(c.Mode_A, &Reglages::setModeUtilise); });
    for (QComboBox* liste : {c.Bande_A, c.Mode_A})
        connect(liste->lineEdit(), &QLineEdit::editingFinished, this,
                [liste] { choisitParLeTexte(liste); });
    if (m_services.annuaire) {
        connect(m_services.annuaire, &RechercheAnnuaire::trouve, this, &SaisieQso::prendFiche);
        // A look-up is for the callsign typed: any change of it drops the one under way.
        connect(c.Ind_A, &QLineEdit::textChanged, m_services.annuaire,
                &RechercheAnnuaire::abandonne);
    }
    m_champCourant = c.Ind_A;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
        if (estDeLaSaisie(maintenant))
            m_champCourant = maintenant;
    });
}

bool SaisieQso::estDeLaSaisie(const QWidget* controle) const
{
    for (const QWidget* champ : std::initializer_list<const QWidget*>{
             c.Ind_A, c.Prenom_A, c.Ref_A, c.Dpt_A, c.Date_A, c.Heure_A, c.Mode_A, c.Bande_A,
             c.RST_A, c.RSTE_A, c.Rem_A, c.QSL_A, c.Valide_A, c.Liste_TKVL}) {
        if (controle && (controle == champ || champ->isAncestorOf(controle)))
            return true;
    }
    return false;
}

bool SaisieQso::saisieEnCours() const
{
    return m_etat.Mode_Edition || m_etat.Mode_Insertion ||
           (c.Ind_A->isEnabled() && !c.Ind_A->text().isEmpty());
}

void SaisieQso::rendLeClavier()
{
    const QWidget* actuel = m_fenetre->focusWidget();
    if (actuel && actuel->isEnabled() && actuel->isVisible() && estDeLaSaisie(actuel))
        return;
    QWidget* champ = m_champCourant && m_champCourant->isEnabled() ? m_champCourant : c.Ind_A;
    if (champ->isEnabled()) {
        champ->setFocus(Qt::OtherFocusReason);
        Plateforme::rendVisible(champ);
    }
}

void SaisieQso::retiens(QComboBox* liste, void (Reglages::*memorise)(const QString&, int))
{
    if (m_affichage || m_etat.Mode_Edition)
        return;
    // Only an item of the list is remembered: a refused text keeps the last good choice.
    const int index = liste->findText(liste->currentText());
    if (index >= 0)
        (m_services.reglages.*memorise)(m_etat.Indicatif_Station, index);
}

void SaisieQso::regleDepuisPoste(const QString& bande, const QString& mode)
{
    const QString& indicatif = m_etat.Indicatif_Station;
    const bool qsoDuLog = m_etat.Mode_Edition || !c.Ind_A->isEnabled();
    if (!bande.isEmpty()) {
        const int index = c.Bande_A->findText(bande);
        if (index >= 0 && qsoDuLog)
            m_services.reglages.setBandeUtilisee(indicatif, index);
        else if (index >= 0)
            c.Bande_A->setCurrentIndex(index); // remembered as a choice made in the list
    }
    if (!mode.isEmpty()) {
        const int index = c.Mode_A->findText(mode);
        if (index >= 0 && qsoDuLog) {
            m_services.reglages.setModeUtilise(indicatif, index);
        } else if (index >= 0) {
            // Reports still at the old mode's default follow the new mode; typed ones stay.
            const QString ancien = LigneQso::reportParDefaut(c.Mode_A->currentText());
            c.Mode_A->setCurrentIndex(index);
            const QString nouveau = LigneQso::reportParDefaut(c.Mode_A->currentText());
            for (QLineEdit* champ : {c.RST_A, c.RSTE_A}) {
                if (champ->text() == ancien)
                    champ->setText(nouveau);
            }
        }
    }
}

Journal& SaisieQso::journal()
{
    return journalDe(m_services, m_etat);
}

std::optional<EcrituresLog::Contact> SaisieQso::egliseContactee(const QString& reference,
                                                                const QString& bande)
{
    const TableEglises& eglises = eglisesDe(m_services, m_etat);
    const qsizetype premiere = eglises.premiereLigne(reference, bande);
    if (premiere < 0)
        return std::nullopt;
    return EcrituresLog::Contact{
        LigneQso::champ(eglises.lignes().at(premiere), LigneQso::Date).toString(), bande};
}

bool SaisieQso::montre(const QString& texte)
{
    if (texte.isNull())
        return false;
    m_services.dialogues.message(m_fenetre, texte);
    return true;
}

bool SaisieQso::signale(const QString& texte)
{
    if (texte.isNull())
        return false;
    m_services.dialogues.erreur(m_fenetre, texte);
    return true;
}

bool SaisieQso::refuse(Verifications::Message message)
{
    return montre(TextesSaisie::message(m_etat.Langue, message));
}

void SaisieQso::complete(QWidget* fait, QWidget* suivant)
{
    couleur(fait, Plateforme::Couleur_Repos);
    ouvre(suivant);
}

void SaisieQso::ouvre(QWidget* champ)
{
    champ->setEnabled(true);
    couleur(champ, Plateforme::Couleur_Saisie);
    champ->setFocus();
    Plateforme::rendVisible(champ);
    // A field that opens with a proposed value (a remembered first name and departement, the
    // mode, the reports) takes what is typed instead; Enter keeps the proposal.
    if (champ == c.Mode_A)
        c.Mode_A->lineEdit()->selectAll();
    else if (champ == c.Prenom_A || champ == c.Dpt_A || champ == c.RST_A || champ == c.RSTE_A)
        static_cast<QLineEdit*>(champ)->selectAll();
    // After the operator completed a field of a chosen spot, the rest goes on by itself, once
    // the key that got here is handled.
    if (m_suiteSpot && !m_avanceEnCours)
        QTimer::singleShot(0, this, &SaisieQso::avanceSpot);
}

bool SaisieQso::tempsReel() const
{
    return c.Mnu_Date_Auto->isChecked() && !m_etat.Mode_Insertion && !m_etat.Mode_Edition;
}

void SaisieQso::remplitHorloge()
{
    c.Date_A->setText(c.Label33->text());
    c.Heure_A->setText(c.Label37->text().left(5));
}

void SaisieQso::Reinitialise_Saisie()
{
    metAuRepos(false);
}

void SaisieQso::metAuRepos(bool apresValidation)
{
    // In typed-date mode the date of a validated QSO stays, ready for the next of that day.
    const bool gardeDate = apresValidation && !c.Mnu_Date_Auto->isChecked();
    m_suiteSpot = false;
    // The keyboard goes to the callsign before the other fields close: a field closed with the
    // keyboard in it would hand it to whatever comes next, and scroll a small window there.
    c.Ind_A->setEnabled(true);
    c.Ind_A->setFocus();
    using Plateforme::Couleur_Repos;
    const QString& indicatif = m_etat.Indicatif_Station;
    for (QLineEdit* champ : {c.Dpt_A, c.Prenom_A, c.Ref_A, c.Date_A, c.Heure_A, c.Rem_A}) {
        champ->clear();
        champ->setEnabled(false);
        couleur(champ, Couleur_Repos);
    }
    if (gardeDate)
        c.Date_A->setText(m_dateGardee);
    const QScopedValueRollback affichage(m_affichage, true);
    Plateforme::selectionneIndex(c.Bande_A, m_services.reglages.bandeUtilisee(indicatif));
    couleur(c.Bande_A, Couleur_Repos);
    Plateforme::selectionneIndex(c.Mode_A, m_services.reglages.modeUtilise(indicatif));
    c.Mode_A->setEnabled(false);
    couleur(c.Mode_A, Couleur_Repos);
    const QString rst = LigneQso::reportParDefaut(c.Mode_A->currentText());
    for (QLineEdit* champ : {c.RST_A, c.RSTE_A}) {
        champ->setEnabled(false);
        couleur(champ, Couleur_Repos);
        champ->setText(rst);
    }
    c.QSL_A->setChecked(false);
    c.QSL_A->setEnabled(false);
    couleur(c.QSL_A, Couleur_Repos);
    c.Ind_A->clear();
    ouvre(c.Ind_A);
    m_etat.Mode_Edition = false;
    m_etat.Liste_Verrouillee = false;
    m_etat.Mode_Insertion = false;
    if (!apresValidation) // after a validation the last QSO stays armed for deletion
        c.Annule_Saisie->setEnabled(false);
    c.Valide_A->setEnabled(false);
    c.Valide_A->setPalette(QPalette());
    const QString modeSaisie = TextesMain::modeSaisieNouveau(m_etat.Langue);
    if (!modeSaisie.isNull())
        c.Mode_Aff->setText(modeSaisie);
}

void SaisieQso::remplitDepuis(QStringView item)
{
    using namespace LigneQso;
    // The band and mode of a QSO shown are not the operator's choice for the next one.
    const QScopedValueRollback affichage(m_affichage, true);
    c.Ind_A->setText(rogne(champListe(item, Indicatif)));
    c.Dpt_A->setText(rogne(champListe(item, Departement)));
    c.Prenom_A->setText(rogne(champListe(item, Prenom)));
    c.Ref_A->setText(rogne(champListe(item, Reference)));
    c.Date_A->setText(champListe(item, Date).toString());
    c.Heure_A->setText(champListe(item, Heure).toString());
    c.Mode_A->setCurrentText(rogne(champListe(item, Mode)));
    c.Bande_A->setCurrentText(rogne(champListe(item, Bande)));
    c.RST_A->setText(rogne(champListe(item, RstRecu)));
    c.RSTE_A->setText(rogne(champListe(item, RstEnvoye)));
    c.Rem_A->setText(rogne(champListe(item, NomEglise)));
    c.QSL_A->setChecked(champListe(item, Qsl) == u"*");
}

void SaisieQso::Liste_TKVL_Click()
{
    const int ligne = c.Liste_TKVL->currentRow();
    if (m_etat.Liste_Verrouillee || ligne < 0)
        return;
    m_etat.Ligne_Selectionnee = c.Liste_TKVL->texte(ligne);
    c.Annule_Saisie->setEnabled(true);
    remplitDepuis(m_etat.Ligne_Selectionnee);
    c.Ind_A->setEnabled(false);
}

void SaisieQso::Liste_TKVL_DblClick()
{
    if (m_etat.Liste_Verrouillee)
        return;
    m_etat.Liste_Verrouillee = true;
    if (m_etat.Ligne_Selectionnee.isEmpty()) {
        montre(TextesSaisie::cliquezPourEditer(m_etat.Langue));
        return;
    }
    m_etat.Mode_Edition = true;
    for (QWidget* champ : std::initializer_list<QWidget*>{
             c.Ind_A, c.Dpt_A, c.Prenom_A, c.Ref_A, c.Date_A, c.Heure_A, c.Mode_A, c.Bande_A,
             c.RST_A, c.RSTE_A, c.Rem_A, c.QSL_A, c.Valide_A})
        champ->setEnabled(true);
    const QString caption = TextesSaisie::modeEdition(m_etat.Langue);
    if (!caption.isNull())
        c.Mode_Aff->setText(caption);
    remplitDepuis(m_etat.Ligne_Selectionnee);
    couleur(c.Ind_A, Plateforme::Couleur_Saisie);
    c.Ind_A->setFocus();
}

void SaisieQso::Ajout_QSO_Click()
{
    m_etat.Mode_Insertion = true;
    const QString caption = TextesSaisie::modeInsertion(m_etat.Langue);
    if (!caption.isNull())
        c.Mode_Aff->setText(caption);
    c.Ind_A->setEnabled(true);
    c.Ind_A->setFocus();
}

LigneQso::Qso SaisieQso::qsoDesChamps() const
{
    return {c.Ind_A->text(),  c.Dpt_A->text(),   c.Prenom_A->text(),      c.Ref_A->text(),
            c.Date_A->text(), c.Heure_A->text(), c.Mode_A->currentText(), c.Bande_A->currentText(),
            c.RST_A->text(),  c.RSTE_A->text(),  c.Rem_A->text(),         c.QSL_A->isChecked()};
}

QWidget* SaisieQso::champDe(int champ) const
{
    switch (champ) {
    case LigneQso::Indicatif:
        return c.Ind_A;
    case LigneQso::Departement:
        return c.Dpt_A;
    case LigneQso::Prenom:
        return c.Prenom_A;
    case LigneQso::Reference:
        return c.Ref_A;
    case LigneQso::Date:
        return c.Date_A;
    case LigneQso::Heure:
        return c.Heure_A;
    case LigneQso::Mode:
        return c.Mode_A;
    case LigneQso::Bande:
        return c.Bande_A;
    case LigneQso::RstRecu:
        return c.RST_A;
    case LigneQso::RstEnvoye:
        return c.RSTE_A;
    case LigneQso::NomEglise:
        return c.Rem_A;
    default:
        return c.QSL_A;
    }
}

void SaisieQso::Valide_A_Click()
{
    choisitParLeTexte(c.Bande_A);
    choisitParLeTexte(c.Mode_A);
    const LigneQso::Qso qso = qsoDesChamps();
    // A completed field stays editable: the whole QSO is checked again before anything is
    // written, and a refusal leaves every field as it is.
    if (const auto refus = Verifications::qso(qso)) {
        refuse(refus->message);
        ouvre(champDe(refus->champ));
        return;
    }
    if (!m_etat.Mode_Edition) {
        if (const auto contact = egliseContactee(qso.reference, qso.bande)) {
            montre(TextesSaisie::dejaContactee(m_etat.Langue, qso.reference, contact->date,
                                               contact->bande));
            ouvre(c.Ref_A);
            return;
        }
    }

    if (!m_services.dialogues.question(m_fenetre,
                                       TextesSaisie::confirmeEnregistrement(m_etat.Langue))) {
        termineValidation(qso.date);
        return;
    }
    // What is written is what the fields show when Yes is pressed: should anything have changed
    // them while the question was open (the band, say), the new QSO is checked again.
    if (LigneQso::construit(qsoDesChamps()) != LigneQso::construit(qso)) {
        Valide_A_Click();
        return;
    }

    const Langues::Langue langue = m_etat.Langue;
    // The log first: a first name is never remembered for a QSO that is not in it.
    const QString ligne = LigneQso::construit(qso);
    // The list follows the journal as it writes: it shows the new log, nothing selected.
    EcrituresLog::Resultat ecrit;
    if (m_etat.Mode_Edition) {
        const QString choisie = m_etat.Ligne_Selectionnee;
        ecrit = journal().remplace(LigneQso::numeroListe(choisie), choisie, ligne);
    } else if (!c.Mnu_Date_Auto->isChecked() || m_etat.Mode_Insertion) {
        ecrit = journal().insereChronologique(ligne);
    } else {
        ecrit = journal().ajoute(ligne);
    }
    if (!ecrit.ok()) {
        using Echec = EcrituresLog::Resultat::Echec;
        if (ecrit.echec == Echec::LigneChangee)
            montre(TextesSaisie::ligneChangee(langue));
        else if (ecrit.echec == Echec::Lecture)
            signale(TextesSaisie::lectureImpossible(langue, ecrit.fichier, ecrit.raison));
        else
            signale(TextesFichiers::ecritureImpossible(langue, TextesSaisie::EcritureImpossible,
                                                       ecrit.fichier, ecrit.raison));
        return;
    }

    // The QSO is in the log: a first name that cannot be remembered is told, and the QSO is not
    // left in the fields to be logged twice.
    const Prenoms::Memorisation memo = m_services.prenoms->Memorise_Prenom(Prenoms::Ligne_Prenom(
        LigneQso::commeEcrit(qso.indicatif), LigneQso::commeEcrit(qso.departement),
        LigneQso::prenomEcrit(qso.prenom)));
    if (!memo.resultat.ok())
        signale(TextesFichiers::ecritureImpossible(langue, TextesFichiers::QsoSansPrenom,
                                                   m_services.prenoms->chemin(), memo.resultat));
    termineValidation(qso.date);
}

void SaisieQso::termineValidation(const QString& date)
{
    // The date just typed stays for the next QSO, whatever line the list now selects.
    m_dateGardee = date;
    const int dernier = c.Liste_TKVL->count() - 1;
    if (dernier >= 0 && c.Liste_TKVL->currentRow() != dernier)
        c.Liste_TKVL->setCurrentRow(dernier);
    metAuRepos(true);
}

void SaisieQso::Annule_Saisie_Click()
{
    if (m_etat.Ligne_Selectionnee.isEmpty()) {
        montre(TextesSaisie::cliquezPourSupprimer(m_etat.Langue));
        return;
    }
    const QString& item = m_etat.Ligne_Selectionnee;
    const QString question = TextesSaisie::confirmeSuppression(
        m_etat.Langue, rogne(LigneQso::champListe(item, LigneQso::Indicatif)),
        LigneQso::champListe(item, LigneQso::Date).toString(),
        rogne(LigneQso::champListe(item, LigneQso::Reference)));
    if (!question.isNull() && m_services.dialogues.confirmeDestruction(m_fenetre, question)) {
        const QString choisie = m_etat.Ligne_Selectionnee;
        const EcrituresLog::Resultat efface =
            journal().supprime(LigneQso::numeroListe(choisie), choisie);
        using Echec = EcrituresLog::Resultat::Echec;
        if (efface.ok()) {
            // The list shows the log without the line; its last QSO is selected, as after
            // every rewrite.
            if (const int dernier = c.Liste_TKVL->count() - 1; dernier >= 0)
                c.Liste_TKVL->setCurrentRow(dernier);
        } else if (efface.echec == Echec::LigneChangee) {
            montre(TextesSaisie::ligneChangee(m_etat.Langue));
        } else if (efface.echec == Echec::Lecture) {
            signale(TextesSaisie::lectureImpossible(m_etat.Langue, efface.fichier, efface.raison));
        } else {
            signale(TextesFichiers::ecritureImpossible(
                m_etat.Langue, TextesSaisie::EcritureImpossible, efface.fichier, efface.raison));
        }
    }
    c.Annule_Saisie->setEnabled(false);
    Reinitialise_Saisie();
}

bool SaisieQso::prendSpot(const LigneSpot::Choix& choix)
{
    if (m_etat.Mode_Edition || choix.indicatif.isEmpty())
        return false;
    metAuRepos(false);
    // The spot's band and mode become the operator's choice, remembered as a chosen one is.
    const std::pair<QComboBox*, QString> choisis[] = {{c.Bande_A, choix.bande},
                                                      {c.Mode_A, choix.mode}};
    for (const auto& [liste, texte] : choisis) {
        if (const int index = liste->findText(texte); index >= 0)
            liste->setCurrentIndex(index);
    }
    c.Ind_A->setText(choix.indicatif);
    // Filled now, opened in its turn: a first name typed first leads to it.
    c.Ref_A->setText(choix.reference);
    m_suiteSpot = true;
    avanceSpot();
    // The spot was chosen in another window: the keys go back to the entry, where Enter logs.
    m_fenetre->window()->raise();
    m_fenetre->window()->activateWindow();
    return true;
}

void SaisieQso::prendReference(const QString& reference)
{
    if (reference.isEmpty())
        return;
    m_suiteSpot = false;
    // The keys go back to the entry, to the field the reference went into.
    m_fenetre->window()->raise();
    m_fenetre->window()->activateWindow();
    c.Ref_A->setText(reference.toUpper());
    ouvre(c.Ref_A);
    toucheReference(kEntree);
}

void SaisieQso::avanceSpot()
{
    if (!m_suiteSpot || m_avanceEnCours)
        return;
    const QScopedValueRollback enCours(m_avanceEnCours, true);
    const auto pret = [](QLineEdit* champ, Verifications::Resultat (*verifie)(QStringView)) {
        return champ->isEnabled() && !champ->text().isEmpty() && !verifie(champ->text());
    };
    // Each step is the Enter of a field, taken only when the field would accept it without a
    // word: a field that would refuse keeps the keyboard, for the operator to type in.
    for (int pas = 0; pas < 16 && m_suiteSpot; ++pas) {
        const QWidget* champ = m_fenetre->focusWidget();
        if (champ == c.Ind_A && pret(c.Ind_A, Verifications::indicatif)) {
            toucheIndicatif(kEntree);
        } else if (champ == c.Prenom_A && pret(c.Prenom_A, Verifications::prenom)) {
            toucheChamp(c.Prenom_A, c.Ref_A, Verifications::prenom, kEntree);
        } else if (champ == c.Ref_A && pret(c.Ref_A, Verifications::reference) &&
                   !egliseContactee(c.Ref_A->text(), c.Bande_A->currentText())) {
            toucheReference(kEntree);
        } else if (champ == c.Dpt_A && pret(c.Dpt_A, Verifications::departement)) {
            toucheDepartement(kEntree);
        } else if (champ == c.Date_A && pret(c.Date_A, Verifications::date)) {
            toucheDateHeure(c.Date_A, c.Heure_A, Verifications::date, u'/', {}, kEntree);
        } else if (champ == c.Heure_A && pret(c.Heure_A, Verifications::heure)) {
            toucheDateHeure(c.Heure_A, c.Mode_A, Verifications::heure, u':', {}, kEntree);
        } else if ((champ == c.Mode_A || c.Mode_A->isAncestorOf(champ)) &&
                   !Verifications::mode(c.Mode_A->currentText())) {
            toucheMode(kEntree);
        } else if (champ == c.RST_A && pret(c.RST_A, Verifications::report)) {
            toucheChamp(c.RST_A, c.RSTE_A, Verifications::report, kEntree);
        } else if (champ == c.RSTE_A && pret(c.RSTE_A, Verifications::report)) {
            toucheChamp(c.RSTE_A, c.Rem_A, Verifications::report, kEntree);
        } else if (champ == c.Rem_A && !Verifications::nomEglise(c.Rem_A->text())) {
            toucheChamp(c.Rem_A, c.QSL_A, Verifications::nomEglise, kEntree);
        } else if (champ == c.QSL_A) {
            toucheQsl(kEntree);
        } else {
            // The validation button, where Enter logs, or a field for the operator.
            if (champ == c.Valide_A)
                m_suiteSpot = false;
            return;
        }
    }
}
