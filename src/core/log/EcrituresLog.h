#pragma once

#include "core/log/Sauvegardes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The writers of the log. Each builds the new content in its temporary file of the data folder
// and puts it in the log's place in one step: at every moment the log holds either its old
// lines or all the new ones. The program writes through its Journal, which holds the lines; the
// functions taking a path read the whole log first, for callers that hold none.
namespace EcrituresLog {

inline const QString Temporaire = QStringLiteral("Temporaire.txt");
inline const QString TemporaireChronologique = QStringLiteral("Temporaire6.txt");

struct Resultat
{
    enum class Echec
    {
        Aucun,
        Lecture,      // the log could not be read
        Ecriture,     // the new log could not be written; the old one is whole
        LigneChangee, // the chosen line is no longer where it was, as it was
    };
    Echec echec = Echec::Aucun;
    QString fichier;    // the file that failed
    QString raison;     // the system's words
    QStringList lignes; // the log as written, when it was
    [[nodiscard]] bool ok() const { return echec == Echec::Aucun; }
};

// The one way the log is rewritten: reads every line, lets `transforme` change them (false:
// the log is left as it is, reported as LigneChangee), writes them through the temporary file
// of that name in the log's folder. The version it replaces is kept for undo, described as
// `changement`, which is read after `transforme` ran (so that it may count what it did).
[[nodiscard]] Resultat reecrit(const QString& cheminLog, const QString& nomTemporaire,
                               const std::function<bool(QStringList&)>& transforme,
                               const Sauvegardes::Changement& changement = {});

// Adds a QSO after the last line.
[[nodiscard]] Resultat Ajoute_Ligne_Log(const QString& cheminLog, const QString& ligne);

// Inserts a QSO before the first line of the same moment or later, so that a log kept through
// the program stays in date order. Lines whose date or time cannot be read are passed over.
[[nodiscard]] Resultat Insere_Ligne_Chronologique(const QString& cheminLog, const QString& ligne);

// Replaces line number `numero` (from 1) by a new line, provided its list item is still
// `itemAttendu`: an edit changes the one line the operator chose, and nothing when the log
// changed meanwhile.
[[nodiscard]] Resultat Remplace_Ligne_Log(const QString& cheminLog, int numero,
                                          const QString& itemAttendu, const QString& nouvelle);

// Removes line number `numero`, on the same condition.
[[nodiscard]] Resultat Supprime_Ligne_Log(const QString& cheminLog, int numero,
                                          const QString& itemAttendu);

struct Contact
{
    QString date;
    QString bande; // without its blanks
};

} // namespace EcrituresLog
