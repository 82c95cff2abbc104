// The entry area's key rules: what each key does in each field (capitals, the references' and
// departements' forms, Enter moving on, the date and time, the band and mode lists), and the
// first-name lookup the callsign's Enter makes. The actions (validation, edit, cancel, a spot
// taken) are in SaisieQso.cpp.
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
#include "ui/log/SaisieQso.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Touches.h"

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

// The key code of Backspace, which toucheDateHeure handles apart from the other keys.
constexpr int kEffacement = 8;

// Only a to z change, by subtracting 32: 'e' (101) becomes 'E' (69). Digits, accented letters and
// control codes such as Enter (13) pass through, so the rules can end with this call whatever the
// key was.
int majuscule(int code)
{
    return code >= 'a' && code <= 'z' ? code - 32 : code;
}

void caretALaFin(QLineEdit* champ)
{
    champ->setCursorPosition(int(champ->text().size()));
}

} // namespace

// Ties each control to its rule and, through the "suivant" arguments, sets part of the Enter
// chain; the other links are in the touche methods. Changing the order of the fields means
// changing both places.
void SaisieQso::installeRegles()
{
    using Plateforme::regleTouches;
    regleTouches(c.Ind_A, [this](int code) { return toucheIndicatif(code); });
    regleTouches(c.Prenom_A, [this](int code) {
        return toucheChamp(c.Prenom_A, c.Ref_A, Verifications::prenom, code);
    });
    regleTouches(c.Ref_A, [this](int code) { return toucheReference(code); });
    regleTouches(c.Dpt_A, [this](int code) { return toucheDepartement(code); });
    // The places are text lengths, separators included: "12" becomes "12/" and "12/03" becomes
    // "12/03/", hence 2 and 5 and not 2 and 4.
    regleTouches(c.Date_A, [this](int code) {
        return toucheDateHeure(c.Date_A, c.Heure_A, Verifications::date, u'/', {2, 5}, code);
    });
    regleTouches(c.Heure_A, [this](int code) {
        return toucheDateHeure(c.Heure_A, c.Mode_A, Verifications::heure, u':', {2}, code);
    });
    regleTouches(c.Mode_A, [this](int code) { return toucheMode(code); });
    regleTouches(c.Bande_A, [this](int code) { return toucheBande(code); });
    regleTouches(c.RST_A, [this](int code) {
        return toucheChamp(c.RST_A, c.RSTE_A, Verifications::report, code);
    });
    regleTouches(c.RSTE_A, [this](int code) {
        return toucheChamp(c.RSTE_A, c.Rem_A, Verifications::report, code);
    });
    // Rem_A is checked as a church name because toucheReference fills it with the name found for
    // the reference.
    regleTouches(c.Rem_A, [this](int code) {
        return toucheChamp(c.Rem_A, c.QSL_A, Verifications::nomEglise, code);
    });
    regleTouches(c.QSL_A, [this](int code) { return toucheQsl(code); });
}

// While the station callsign is still the first-installation one, each key only brings up the
// message and Enter never moves on. Otherwise Enter checks the callsign, looks up the first name,
// then advances, so a remembered name is already in place when Prenom_A gets its turn.
int SaisieQso::toucheIndicatif(int code)
{
    if (m_etat.Indicatif_Station == Reglages::IndicatifPremiereInstallation) {
        montre(TextesSaisie::premiereInstallation(m_etat.Langue));
        return code;
    }
    if (code == kEntree) {
        const QString indicatif = c.Ind_A->text();
        if (const auto refus = Verifications::indicatif(indicatif)) {
            refuse(*refus);
            return code;
        }
        Cherche_Prenom(indicatif);
        complete(c.Ind_A, c.Prenom_A);
    }
    return majuscule(code);
}

void SaisieQso::Cherche_Prenom(const QString& indicatif)
{
    // In edit mode the fields hold a logged QSO, whose first name and departement must not be
    // replaced by remembered ones.
    if (m_etat.Mode_Edition)
        return;
    const auto souvenir = m_services.prenoms->Cherche_Prenom(indicatif);
    if (!souvenir) {
        // The callbook is optional, so the pointer is tested. It is asked only when nothing is
        // remembered, and the fields are left as they are meanwhile.
        if (m_services.annuaire)
            m_services.annuaire->cherche(indicatif);
        return;
    }
    c.Dpt_A->setEnabled(true);
    c.Prenom_A->setEnabled(true);
    c.Prenom_A->setText(souvenir->prenom);
    // The departement comes back with the first name; a blank one empties the field.
    c.Dpt_A->setText(souvenir->departement.trimmed());
}

void SaisieQso::prendFiche(const QString& indicatif, const Annuaire::Fiche& fiche)
{
    // The operator may have changed the callsign or begun an edit since the search was started;
    // such a late answer is dropped whole.
    if (m_etat.Mode_Edition || c.Ind_A->text() != indicatif)
        return;
    // The Verifications functions return a refusal, so "!" here means the text is accepted. A name
    // that Enter would refuse is never filled in.
    if (c.Prenom_A->isEnabled() && c.Prenom_A->text().isEmpty() && !fiche.prenom.isEmpty() &&
        !Verifications::prenom(fiche.prenom)) {
        c.Prenom_A->setText(fiche.prenom);
        // As a remembered first name: what the operator types takes its place, Enter keeps it.
        if (c.Prenom_A->hasFocus())
            c.Prenom_A->selectAll();
    }
    const QString departement = fiche.departement.toLower();
    if (c.Dpt_A->text().isEmpty() && !departement.isEmpty() &&
        !Verifications::departement(departement)) {
        c.Dpt_A->setEnabled(true);
        c.Dpt_A->setText(departement);
    }
}

// Enter checks the form of the reference, then looks for an earlier contact, then fills in the
// church name, and only then picks the next field. Both early exits leave Rem_A without the new
// name.
int SaisieQso::toucheReference(int code)
{
    if (code != kEntree)
        return majuscule(code);
    const QString reference = c.Ref_A->text();
    if (const auto refus = Verifications::reference(reference)) {
        refuse(*refus);
        return code;
    }
    // Skipped in edit mode, where the QSO being edited is itself in the log and could be found as
    // its own duplicate.
    if (!m_etat.Mode_Edition) {
        const auto contact = egliseContactee(reference, c.Bande_A->currentText());
        if (contact) {
            if (!montre(TextesSaisie::dejaContactee(m_etat.Langue, reference, contact->date,
                                                    contact->bande)))
                return code;
            c.Ref_A->clear();
            Reinitialise_Saisie();
            return code;
        }
    }
    // The name is cut to the width of its column in the log file, and replaces whatever Rem_A
    // held.
    c.Rem_A->setText(m_services.liste->Cherche_Nom_Eglise(reference).left(
        LigneQso::colonnesFichier(LigneQso::NomEglise).largeur));

    // Only callsigns beginning with F or TM pass through Dpt_A: "F4..." goes there, "ON4..." skips
    // it. The test is case-sensitive and relies on the capitals made by majuscule.
    const QString indicatif = c.Ind_A->text();
    if (indicatif.startsWith(u'F') || indicatif.startsWith(u"TM")) {
        complete(c.Ref_A, c.Dpt_A);
    } else if (tempsReel()) {
        // In real time Date_A and Heure_A are skipped: the clock supplies them and the chain goes
        // straight to Mode_A.
        Plateforme::setCouleurFond(c.Ref_A, Plateforme::Couleur_Repos);
        remplitHorloge();
        ouvre(c.Mode_A);
        caretALaFin(c.Rem_A);
    } else {
        complete(c.Ref_A, c.Date_A);
    }
    return majuscule(code);
}

int SaisieQso::toucheDepartement(int code)
{
    if (code != kEntree)
        return code;
    // Letters are lowered only on Enter, before the check, so "2A" is checked and kept as "2a".
    c.Dpt_A->setText(c.Dpt_A->text().toLower());
    if (const auto refus = Verifications::departement(c.Dpt_A->text())) {
        refuse(*refus);
        return code;
    }
    if (tempsReel()) {
        Plateforme::setCouleurFond(c.Dpt_A, Plateforme::Couleur_Repos);
        remplitHorloge();
        ouvre(c.Mode_A);
    } else {
        complete(c.Dpt_A, c.Date_A);
    }
    caretALaFin(c.Rem_A);
    return code;
}

// Each test looks at the text as it was before the key goes in. With the automatic separator,
// typing 1, 2, 3 in Heure_A gives "12" and then, at the 3, "12:" followed by the returned key.
int SaisieQso::toucheDateHeure(QLineEdit* champ, QWidget* suivant,
                               Verifications::Resultat (*verifie)(QStringView), QChar separateur,
                               std::initializer_list<qsizetype> places, int code)
{
    const bool automatique = c.Mnu_Sep_Oui->isChecked();
    // Must come before the separator step: on "12", Backspace would otherwise add ":" and then
    // delete just that, and the operator could never get back past it.
    if (code == kEffacement && automatique && !champ->text().isEmpty()) {
        caretALaFin(champ); // the Backspace takes the last character, wherever the caret was
        return code;
    }
    if (code == kEntree) {
        if (const auto refus = verifie(champ->text())) {
            refuse(*refus);
            return code;
        }
        complete(champ, suivant);
        return code;
    }
    if (automatique &&
        std::find(places.begin(), places.end(), champ->text().size()) != places.end()) {
        champ->setText(champ->text() + separateur);
        caretALaFin(champ);
    }
    return majuscule(code);
}

int SaisieQso::toucheMode(int code)
{
    if (code == kEntree) {
        choisitParLeTexte(c.Mode_A);
        const QString mode = c.Mode_A->currentText();
        if (const auto refus = Verifications::mode(mode)) {
            refuse(*refus);
            return code;
        }
        // Both reports are reset to the default of the mode at each accepted Enter, replacing any
        // typed before, so this precedes the move to RST_A.
        const QString rst = LigneQso::reportParDefaut(mode);
        c.RST_A->setText(rst);
        c.RSTE_A->setText(rst);
        complete(c.Mode_A, c.RST_A);
    }
    return majuscule(code);
}

void SaisieQso::choisitParLeTexte(QComboBox* liste)
{
    // A typed "7.0 MHZ" (the key rule types capitals) is the item "7.0 Mhz".
    const int index = liste->findText(liste->currentText(), Qt::MatchFixedString);
    // A text that matches no item gives -1 and is left as typed, for the caller's check to judge.
    if (index >= 0 && liste->itemText(index) != liste->currentText())
        liste->setCurrentIndex(index);
}

// Bande_A is outside the forward chain: an accepted Enter returns the keyboard to Ind_A, with
// RST_A enabled on the way.
int SaisieQso::toucheBande(int code)
{
    if (code == kEntree) {
        choisitParLeTexte(c.Bande_A);
        if (const auto refus = Verifications::bande(c.Bande_A->currentText())) {
            refuse(*refus);
            return code;
        }
        c.RST_A->setEnabled(true);
        Plateforme::setCouleurFond(c.Bande_A, Plateforme::Couleur_Repos);
        Plateforme::setCouleurFond(c.Ind_A, Plateforme::Couleur_Saisie);
        c.Ind_A->setFocus();
    }
    return majuscule(code);
}

// On a refusal the chain does not move, so the next Enter checks the corrected text again. The key
// is returned in either case; the result does not tell whether the field was accepted.
int SaisieQso::toucheChamp(QLineEdit* champ, QWidget* suivant,
                           Verifications::Resultat (*verifie)(QStringView), int code)
{
    if (code == kEntree) {
        if (const auto refus = verifie(champ->text())) {
            refuse(*refus);
            return code;
        }
        complete(champ, suivant);
    }
    return majuscule(code);
}

// A check box has nothing to verify, so Enter simply hands over to Valide_A. Other keys are
// returned untouched.
int SaisieQso::toucheQsl(int code)
{
    if (code == kEntree) {
        Plateforme::setCouleurFond(c.QSL_A, Plateforme::Couleur_Repos);
        ouvre(c.Valide_A);
    }
    return code;
}
