#pragma once

#include "core/log/FicheImport.h"
#include "core/log/LectureAdif.h"
#include "core/log/LigneQso.h"
#include "core/references/ListeReferences.h"

#include <QString>
#include <QStringView>
#include <optional>

// One ADIF record read into the log line it makes, or into what could be read of it and why it
// makes none; and the values of a record as the log writes them.
namespace ImportAdif {

// An ADIF date (YYYYMMDD) as the log writes it, dd/mm/yy, the two-digit years standing for 1950
// to 2049; empty when it is no real date of those years.
[[nodiscard]] QString dateDuLog(QStringView adif);
// An ADIF time (HHMM or HHMMSS) as the log writes it, hh:mm; empty when it is no real time.
[[nodiscard]] QString heureDuLog(QStringView adif);
// A reference of the award: RZ and four digits.
[[nodiscard]] bool estReference(QStringView texte);
// The band label of the log for an ADIF band name ("20m"), in any case; empty when none.
[[nodiscard]] QString bandeDuLog(const QString& bandeAdif);
// The same for a frequency in MHz, for records that give FREQ without BAND.
[[nodiscard]] QString bandeDeFrequence(const QString& frequence);

// Without its outer blanks, as QStringView::trimmed gives it.
[[nodiscard]] QStringView sansBlancs(QStringView texte);

// The band label of the log at that place of Bandes::Toutes, made once: a QSO shares it.
[[nodiscard]] const QString& labelBande(int place);

// The record straight into its log line (the fiche's, new), when every value is plain (its case
// changed a character at a time, Windows-1252 holding the result as it is) and the record is one
// that `convertit` reads into a QSO to import: the line is then the one that QSO makes. Any other
// record gives none, and `convertit` reads it, or tells why it cannot be read. Nearly every
// record of a file takes this way, which makes no text but its line. Gives the band's place in
// Bandes::Toutes.
[[nodiscard]] std::optional<int> convertitDirectement(const LectureAdif::Enregistrement& e,
                                                      int numero,
                                                      const ListeReferences::Index& references,
                                                      Fiche& fiche);

// Reads one record into a QSO, or tells why it cannot be one, in the fiche (new); for a record
// to import, gives its band's place in Bandes::Toutes, else -1. The line is left to be built.
[[nodiscard]] int convertit(const LectureAdif::Enregistrement& e, int numero,
                            const ListeReferences::Index& references, Fiche& fiche);

// Writes a field into its blank columns of a line as LigneQso::construit does: what
// Windows-1252 cannot hold as "?", cut to the columns.
void ecrisChamp(QChar* ligne, LigneQso::Champ champ, QStringView texte);

// The QSO of a line written here, each field without its padding.
[[nodiscard]] LigneQso::Qso qsoDeLaLigne(QStringView ligne);

} // namespace ImportAdif
