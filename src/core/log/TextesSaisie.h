#pragma once

#include "core/languages/Langue.h"
#include "core/log/Sauvegardes.h"
#include "core/log/Verifications.h"

#include <QString>

// The messages and captions of the QSO entry area, in the interface language. Each returns a
// null text for a language that is none of the three: the message is then not shown.
namespace TextesSaisie {

[[nodiscard]] QString message(Langues::Langue langue, Verifications::Message message);

// Any key in the callsign field before a station callsign exists.
[[nodiscard]] QString premiereInstallation(Langues::Langue langue);
[[nodiscard]] QString dejaContactee(Langues::Langue langue, const QString& reference,
                                    const QString& date, const QString& bande);

[[nodiscard]] QString confirmeEnregistrement(Langues::Langue langue);
// The deletion question names the QSO it deletes.
[[nodiscard]] QString confirmeSuppression(Langues::Langue langue, const QString& indicatif,
                                          const QString& date, const QString& reference);
[[nodiscard]] QString cliquezPourEditer(Langues::Langue langue);
[[nodiscard]] QString cliquezPourSupprimer(Langues::Langue langue);

[[nodiscard]] QString modeInsertion(Langues::Langue langue);
[[nodiscard]] QString modeEdition(Langues::Langue langue);

// A file that could not be read, and the system's reason.
[[nodiscard]] QString lectureImpossible(Langues::Langue langue, const QString& fichier,
                                        const QString& raison);
// A file that could not be written (%1), and the system's reason (%2): see
// TextesFichiers::ecritureImpossible.
extern const Traduction EcritureImpossible;
// The QSO chosen for an edit or a deletion is no longer in the log as it was listed.
[[nodiscard]] QString ligneChangee(Langues::Langue langue);

// Undo and redo of the last changes of the log; the question names the change when it is known.
[[nodiscard]] QString changement(Langues::Langue langue, const Sauvegardes::Changement& changement);
[[nodiscard]] QString confirmeAnnulation(Langues::Langue langue,
                                         const Sauvegardes::Changement& changement = {});
[[nodiscard]] QString confirmeRetablissement(Langues::Langue langue,
                                             const Sauvegardes::Changement& changement = {});
// An append whose undo (or redo) the log no longer allows, changed since by someone else: it is
// dropped, the levels beyond stay.
[[nodiscard]] QString plusApplicable(Langues::Langue langue, bool retablir,
                                     const Sauvegardes::Changement& changement = {});
[[nodiscard]] QString rienAAnnuler(Langues::Langue langue);
[[nodiscard]] QString rienARetablir(Langues::Langue langue);
// The log's last line has no line end (the program stopped while writing it): the question that
// offers to end it. `complete`: the line holds a whole QSO; otherwise the operator is told it is
// kept as it is, to be corrected or deleted in the list.
[[nodiscard]] QString derniereLigneOuverte(Langues::Langue langue, const QString& fichier,
                                           bool complete);

} // namespace TextesSaisie
