#pragma once

#include "core/languages/Langue.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The log as an ADIF file for other logging programs, in a file the operator chooses: each QSO
// carries the church reference as a special activity ("TKVL"), the church name as a comment and
// the station callsign. Bands, dates and times are those of the award's export; the file is
// Windows-1252 text and every length counts its bytes.
class Journal;

namespace ExportLogiciels {

// "<callsign>_TKVL_<yyyy-mm-dd>.adi", the callsign as stored ("_" for "/").
[[nodiscard]] QString nomFichier(const QString& indicatifStation, const QDate& jour);

// The record of one log line, from "<CALL:" to "<eor>", in the bytes written; a field with no
// value is left out. indicatif is the station callsign as the operator reads it. A blank line
// is no QSO and gives no record.
[[nodiscard]] std::optional<QByteArray> record(QStringView ligneQso, const QString& indicatif);

// The header, its lines ended by CR LF, up to and with "<eoh>"; creation is taken in UTC.
[[nodiscard]] QByteArray entete(Langues::Langue langue, const QString& indicatif,
                                const QString& version, const QDateTime& creation);

struct Resultat
{
    bool ok = true;
    int nombre = 0;  // QSOs written
    QString message; // what the operator is told, in the interface language
};

// Reads the station's log from the data folder and writes its ADIF file at `fichier`,
// replacing an older file in one step. The log itself is never written over.
[[nodiscard]] Resultat exporte(const QString& repertoire, const QString& indicatifStation,
                               const QString& fichier, Langues::Langue langue,
                               const QString& version, const QDateTime& creation);
// The same from the lines the journal holds.
[[nodiscard]] Resultat exporte(const Journal& journal, const QString& indicatifStation,
                               const QString& fichier, Langues::Langue langue,
                               const QString& version, const QDateTime& creation);

} // namespace ExportLogiciels
