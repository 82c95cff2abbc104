#pragma once

#include "core/languages/Langue.h"

#include <QString>
#include <QStringList>
#include <optional>

// The log in ADIF's tagged-text form: a header of free text closed by "<eoh>", then one record
// per QSO, each on its own line and closed by "<eor>".
class Journal;

namespace ExportAdif {

// The record of one log line, from "<CALL:" to "<eor>": twelve fields in a fixed order, each
// with its length. A blank line is no QSO and gives no record.
[[nodiscard]] std::optional<QString> ADIF_SP(QStringView ligneQso);

// dd/mm/yy as YYYYMMDD; two-digit years 50-99 are 19xx, 00-49 are 20xx. Empty when the text is
// no date.
[[nodiscard]] QString dateAdif(QStringView date);
// hh:mm as HHMM; empty when the text is no time of day.
[[nodiscard]] QString heureAdif(QStringView heure);

// The ADIF band of a band label of the log; empty for a label it does not know.
[[nodiscard]] QString bande(QStringView libelle);

// The six header lines; indicatif as the operator reads it.
[[nodiscard]] QStringList entete(Langues::Langue langue, const QString& indicatif,
                                 const QString& version);

// "<callsign>_TKVL.adi"
[[nodiscard]] QString nomFichier(const QString& indicatifStation);

struct Resultat
{
    bool ok = true;
    QString message; // what the operator is told, in the interface language
};

// Writes the ADIF file of the log the journal holds beside it, replacing an older one.
[[nodiscard]] Resultat exporte(const Journal& journal, const QString& repertoire,
                               const QString& indicatifStation, Langues::Langue langue,
                               const QString& version);

} // namespace ExportAdif
