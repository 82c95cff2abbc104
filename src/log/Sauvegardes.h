#pragma once

#include "platform/TextFile.h"

#include <QDate>
#include <QString>

// The earlier versions of a log, in the folder "Sauvegardes" of the data folder: the version
// each rewrite replaced (twenty kept, for "undo"), the versions an undo replaced (for "redo"),
// and one copy a day.
namespace Sauvegardes {

inline const QString Dossier = QStringLiteral("Sauvegardes");
constexpr int NiveauxAnnulation = 20;
constexpr int JoursConserves = 60;

[[nodiscard]] QString dossier(const QString& cheminLog);

// Keeps the log as it is now, before a rewrite replaces it; a new change forgets what could be
// redone. When the copy cannot be made the result names the version's file and the cause, and
// the rewrite must not go on: no change goes through without its way back.
[[nodiscard]] TextFile::WriteResult conserve(const QString& cheminLog);

// Drops the version conserve() kept last, when the rewrite it was kept for failed.
void oublieDerniere(const QString& cheminLog);

[[nodiscard]] bool peutAnnuler(const QString& cheminLog);
[[nodiscard]] bool peutRetablir(const QString& cheminLog);

// Brings back the log as it was before the last rewrite, through the atomic rewrite; the
// version it replaces is kept so that the undo itself can be undone (retablit).
[[nodiscard]] TextFile::WriteResult annule(const QString& cheminLog);
[[nodiscard]] TextFile::WriteResult retablit(const QString& cheminLog);

// The copy of the day, made at the first start of that day: <log>_<yyyy-mm-dd>.log. Copies
// older than sixty days are removed. A failure names the copy's file and the cause.
TextFile::WriteResult copieDuJour(const QString& cheminLog, const QDate& aujourdhui);

} // namespace Sauvegardes
