#pragma once

#include "core/languages/Langue.h"
#include "core/log/LignesLog.h"
#include "core/platform/TextFile.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The list behind an award level: every QSO of the log, one 77-column item each, in the order of
// their references. The level only names the list; it does not shorten it.
namespace ListeDiplome {

constexpr int LongueurItem = 77;

// The caption of the level's button in the language, which names the level ("25 Références"),
// or a null text for a language that is none of the three.
[[nodiscard]] QString niveau(Langues::Langue langue, int seuil);

// The item of one log line. The fields are taken as they are: a short line gives an item that
// ends early.
[[nodiscard]] QString item(QStringView ligneQso);

// Sorts items as the list shows them: by their whole text, letter case aside; items that only
// differ in case keep the order in which they came.
void trie(QStringList& items);

struct Lecture
{
    QStringList items; // sorted
    TextFile::FileError erreur = TextFile::FileError::None;
    [[nodiscard]] bool ok() const { return erreur == TextFile::FileError::None; }
};

// The order of the list of these lines: for each item in turn, the place of its line. A window
// makes the items of the rows it shows only, from the lines and this order.
[[nodiscard]] std::vector<qsizetype> ordre(const QStringList& lignes);
// The items of these lines, in that order.
[[nodiscard]] QStringList items(const QStringList& lignes, const std::vector<qsizetype>& ordre);
// The same over the journal's lines.
[[nodiscard]] std::vector<qsizetype> ordre(const LignesLog& lignes);
[[nodiscard]] QStringList items(const LignesLog& lignes, const std::vector<qsizetype>& ordre);

// The sorted items of every line of the log file.
[[nodiscard]] Lecture lis(const QString& cheminLog);
// The same from lines already read.
[[nodiscard]] Lecture lis(const QStringList& lignes);

// Item k of the list (from 1) as it is saved: k on five columns, a blank, the item.
[[nodiscard]] QString ligneNumerotee(qsizetype k, const QString& item);

// Texts of the window: its caption, the title above the list, the column heading and the count.
[[nodiscard]] QString legende(Langues::Langue langue);
[[nodiscard]] QString titre(Langues::Langue langue, const QString& niveau);
[[nodiscard]] QString entete(Langues::Langue langue);
// The heading as drawn above the list: each of its titles starts at the column of the field it
// names in an item.
[[nodiscard]] QString enteteAligne(const QString& entete);
[[nodiscard]] QString compte(Langues::Langue langue, qsizetype nombre);

// The saved file: its name in the data folder, and its lines (each to be ended by CR LF).
[[nodiscard]] QString nomFichier(Langues::Langue langue, const QString& indicatifStation,
                                 const QString& niveau, QDate jour);
[[nodiscard]] QStringList lignesFichier(Langues::Langue langue, const QString& indicatifStation,
                                        const QStringList& items, QDate jour);

// The printed lines of the list for the level.
[[nodiscard]] QStringList lignesImpression(Langues::Langue langue, const QString& indicatifStation,
                                           const QString& niveau, const QStringList& items,
                                           QDate jour);

// Messages of the window.
[[nodiscard]] QString messageEnregistre(Langues::Langue langue, const QString& nomFichier);
// The file (%1) could not be written, for the system's reason (%2): see
// TextesFichiers::ecritureImpossible.
extern const Traduction NonEnregistre;
[[nodiscard]] QString messageNonImprime(Langues::Langue langue);
[[nodiscard]] QString messageLogIllisible(Langues::Langue langue, int numeroErreur);

} // namespace ListeDiplome
