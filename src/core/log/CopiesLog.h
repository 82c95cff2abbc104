#pragma once

#include "core/platform/TextFile.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The copies of a log kept in the folder "Sauvegardes" (the copies of the day and the versions
// kept for undo), as the recovery window offers them when the log itself is missing.
namespace CopiesLog {

struct Copie
{
    QString chemin;
    QDateTime date; // the day of a daily copy; when it was written for the others
    qsizetype nombreQso = 0;
};

// Every copy of that log, the newest first.
[[nodiscard]] QList<Copie> liste(const QString& cheminLog);

// The line shown for a copy: its date and its number of QSOs.
[[nodiscard]] QString description(const Copie& copie);

// Puts the copy back as the log, through the atomic rewrite; the copy stays where it is.
[[nodiscard]] TextFile::WriteResult restaure(const Copie& copie, const QString& cheminLog);

} // namespace CopiesLog
