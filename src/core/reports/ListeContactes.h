#pragma once

#include "core/languages/Langue.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The list of contacted churches: one 66-column line per QSO of the log, in ascending order of
// the line text (so by reference, then church, date and callsign), with the number of QSOs and
// of confirmed QSOs; saved to a text file or printed.
class Journal;

namespace ListeContactes {

// The line of one log line: reference, church name, date, callsign and QSL mark, untrimmed.
[[nodiscard]] QString ligne(QStringView ligneQso);

struct Contenu
{
    bool ok = true;
    QString message; // why the log could not be read, in the interface language, when !ok
    QStringList lignes;
    int qsos = 0;
    int confirmes = 0;
};

// Reads the station's log and builds its sorted lines and counters.
[[nodiscard]] Contenu lis(const QString& repertoire, const QString& indicatifStation,
                          Langues::Langue langue);
// The same from the lines the journal holds.
[[nodiscard]] Contenu lis(const Journal& journal, Langues::Langue langue);

// Texts of the window for the interface language; null for a language the program does not
// speak.
[[nodiscard]] QString titreFenetre(Langues::Langue langue);
[[nodiscard]] QString enteteFenetre(Langues::Langue langue);

// The window's heading as drawn above the list: each of its titles starts at the column of the
// field it names in a line.
[[nodiscard]] QString enteteAligne(const QString& entete);

// "<callsign>_Liste_Eglises_dd_mm_yy.txt"
[[nodiscard]] QString nomFichier(const QString& indicatifStation, const QDate& jour);

// The saved file's lines and the printed page's lines. maintenant: the local time of the save.
[[nodiscard]] QStringList lignesFichier(const QString& indicatifStation, Langues::Langue langue,
                                        const QDateTime& maintenant, const QStringList& lignes);
[[nodiscard]] QStringList lignesImpression(const QString& indicatifStation, Langues::Langue langue,
                                           const QDateTime& maintenant, const QStringList& lignes);

struct Enregistrement
{
    bool ok = true;
    QString message; // what the operator is told, in the interface language
};

// Writes the list beside the log, replacing a file of the same name.
[[nodiscard]] Enregistrement enregistre(const QString& repertoire, const QString& indicatifStation,
                                        Langues::Langue langue, const QDateTime& maintenant,
                                        const QStringList& lignes);

} // namespace ListeContactes
