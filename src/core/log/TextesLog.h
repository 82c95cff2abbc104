#pragma once

#include "core/languages/Langue.h"
#include "core/log/Sauvegardes.h"
#include "core/log/Verifications.h"

#include <QString>
#include <span>

// Every translated text of the log: the main window, the QSO entry area, the ADIF import, the
// confirmations import and the church-name refresh. Each section keeps the namespace its callers
// know it by.

namespace ImportAdif {
struct Fiche;
struct Apercu;
} // namespace ImportAdif

namespace Confirmations {
struct Fiche;
struct Apercu;
} // namespace Confirmations

namespace MajNomsEglises {
struct Resultat;
} // namespace MajNomsEglises

// Every language-dependent text of the main window.
namespace TextesMain {

struct TexteControle
{
    const char* objectName; // the control, menu or menu item that carries the text
    const char* initial;    // its text when the window is created
    Traduction traduction;  // a null cell leaves the text as it is
};

// In the order the language routines apply them.
[[nodiscard]] std::span<const TexteControle> controles();

// The window title before any language is applied.
[[nodiscard]] QString titreInitial();
// The title of a language, version included; null for an unknown language.
[[nodiscard]] QString titre(const QString& langue, const QString& version);

// The heading of the log list, with its runs of blanks; null for an unknown language.
[[nodiscard]] QString enteteListe(const QString& langue);

// The same titles moved onto the character grid of the list items, each above its column, so
// that they line up whatever their language.
[[nodiscard]] QString enteteAligne(const QString& entete);

// The entry-mode caption of a new QSO ("Saisie QSO").
[[nodiscard]] QString modeSaisieNouveau(const QString& langue);

} // namespace TextesMain

// The messages and captions of the QSO entry area, in the interface language. Each returns a
// null text for a language that is none of the three: the message is then not shown.
namespace TextesSaisie {

[[nodiscard]] QString message(const QString& langue, Verifications::Message message);

// Any key in the callsign field before a station callsign exists.
[[nodiscard]] QString premiereInstallation(const QString& langue);
[[nodiscard]] QString dejaContactee(const QString& langue, const QString& reference,
                                    const QString& date, const QString& bande);

[[nodiscard]] QString confirmeEnregistrement(const QString& langue);
// The deletion question names the QSO it deletes.
[[nodiscard]] QString confirmeSuppression(const QString& langue, const QString& indicatif,
                                          const QString& date, const QString& reference);
[[nodiscard]] QString cliquezPourEditer(const QString& langue);
[[nodiscard]] QString cliquezPourSupprimer(const QString& langue);

[[nodiscard]] QString modeInsertion(const QString& langue);
[[nodiscard]] QString modeEdition(const QString& langue);

// A file that could not be read, and the system's reason.
[[nodiscard]] QString lectureImpossible(const QString& langue, const QString& fichier,
                                        const QString& raison);
// A file that could not be written (%1), and the system's reason (%2): see
// TextesFichiers::ecritureImpossible.
extern const Traduction EcritureImpossible;
// The QSO chosen for an edit or a deletion is no longer in the log as it was listed.
[[nodiscard]] QString ligneChangee(const QString& langue);

// Undo and redo of the last changes of the log; the question names the change when it is known.
[[nodiscard]] QString changement(const QString& langue, const Sauvegardes::Changement& changement);
[[nodiscard]] QString confirmeAnnulation(const QString& langue,
                                         const Sauvegardes::Changement& changement = {});
[[nodiscard]] QString confirmeRetablissement(const QString& langue,
                                             const Sauvegardes::Changement& changement = {});
// An append whose undo (or redo) the log no longer allows, changed since by someone else: it is
// dropped, the levels beyond stay.
[[nodiscard]] QString plusApplicable(const QString& langue, bool retablir,
                                     const Sauvegardes::Changement& changement = {});
[[nodiscard]] QString rienAAnnuler(const QString& langue);
[[nodiscard]] QString rienARetablir(const QString& langue);
// The log's last line has no line end (the program stopped while writing it): the question that
// offers to end it. `complete`: the line holds a whole QSO; otherwise the operator is told it is
// kept as it is, to be corrected or deleted in the list.
[[nodiscard]] QString derniereLigneOuverte(const QString& langue, const QString& fichier,
                                           bool complete);

} // namespace TextesSaisie

// Texts of the preview and of the import, in the interface language; null for a language that
// is none of the three.
namespace ImportAdif::Textes {
[[nodiscard]] QString titre(const QString& langue);
[[nodiscard]] QString sort(const QString& langue, const Fiche& fiche);
[[nodiscard]] QString comptes(const QString& langue, const Apercu& apercu);
[[nodiscard]] QString entete(const QString& langue);
// One fixed-column line of the preview.
[[nodiscard]] QString ligne(const QString& langue, const Fiche& fiche);
[[nodiscard]] QString boutonImporter(const QString& langue, int nombre);
[[nodiscard]] QString fermer(const QString& langue);
// The progress window while the file is read, and its button.
[[nodiscard]] QString lecture(const QString& langue);
[[nodiscard]] QString annuler(const QString& langue);
[[nodiscard]] QString importes(const QString& langue, int nombre);
[[nodiscard]] QString aucunEnregistrement(const QString& langue, const QString& fichier);
[[nodiscard]] QString lectureImpossible(const QString& langue, const QString& fichier,
                                        const QString& raison);
[[nodiscard]] QString logTropLong(const QString& langue);
// The QSO are in the log, but the first names could not be written (%1 the file, %2 the reason).
extern const Traduction PrenomsNonEcrits;
} // namespace ImportAdif::Textes

// Texts of the preview and of the outcome, in the interface language; null for a language that
// is none of the three.
namespace Confirmations::Textes {
[[nodiscard]] QString titre(const QString& langue);
[[nodiscard]] QString sort(const QString& langue, const Fiche& fiche);
[[nodiscard]] QString comptes(const QString& langue, const Apercu& apercu);
[[nodiscard]] QString entete(const QString& langue);
[[nodiscard]] QString ligne(const QString& langue, const Fiche& fiche);
[[nodiscard]] QString boutonConfirmer(const QString& langue, int nombre);
[[nodiscard]] QString confirmes(const QString& langue, int nombre);
[[nodiscard]] QString rienAConfirmer(const QString& langue);
} // namespace Confirmations::Textes

// The outcome of the church-name refresh.
namespace MajNomsEglises {
extern const Traduction NomsMisAJour;
extern const Traduction LignesModifiees; // %1: how many
extern const Traduction ListeIllisible;
extern const Traduction LogIllisible; // %1: the system's reason
extern const Traduction EcritureLog;  // %1: the system's reason

// The message that tells the operator the outcome; null for a language that shows nothing.
[[nodiscard]] QString message(const Resultat& resultat, const QString& langue);
} // namespace MajNomsEglises

// The panel beside the entry area that tells what the log holds for the callsign and the church
// being typed. Null for a language that is none of the three.
namespace TextesDejaContacte {
[[nodiscard]] QString titre(const QString& langue);
[[nodiscard]] QString indicatif(const QString& langue, const QString& indicatif, int qso,
                                const QString& derniereDate);
[[nodiscard]] QString jamaisContacte(const QString& langue, const QString& indicatif);
[[nodiscard]] QString prenom(const QString& langue, const QString& prenom);
[[nodiscard]] QString bandes(const QString& langue, const QString& bandes);
// Other callsigns of the log that begin with what is typed.
[[nodiscard]] QString autres(const QString& langue, const QString& indicatifs);
[[nodiscard]] QString eglise(const QString& langue, const QString& reference, const QString& nom);
[[nodiscard]] QString egliseInconnue(const QString& langue, const QString& reference);
[[nodiscard]] QString jamaisContactee(const QString& langue);
} // namespace TextesDejaContacte
