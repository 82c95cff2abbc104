#pragma once

#include "core/languages/Langue.h"
#include "core/log/Sauvegardes.h"
#include "core/log/Verifications.h"

#include <QString>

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
