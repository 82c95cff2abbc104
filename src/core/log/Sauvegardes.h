#pragma once

#include "core/platform/TextFile.h"

#include <QDate>
#include <QString>
#include <optional>

// The earlier versions of a log, in the folder "Sauvegardes" of the data folder: the version
// each rewrite replaced (twenty kept, for "undo"), the versions an undo replaced (for "redo"),
// and one copy a day.
namespace Sauvegardes {

inline const QString Dossier = QStringLiteral("Sauvegardes");
constexpr int NiveauxAnnulation = 20;
constexpr int JoursConserves = 60;

[[nodiscard]] QString dossier(const QString& cheminLog);

// What a change of the log was. It is kept beside the version the change replaced, so that
// undo and redo can name it, after a restart too.
struct Changement
{
    enum class Genre
    {
        Inconnu, // a version kept before changes were described
        Validation,
        Edition,
        Suppression,
        Import,
        NomsEglises,
        Confirmations,
    };
    Genre genre = Genre::Inconnu;
    QString indicatif; // the QSO's callsign (validation, edit, deletion)
    int nombre = 0;    // the QSOs imported, or confirmed

    [[nodiscard]] QString enTexte() const;
    [[nodiscard]] static Changement depuisTexte(const QString& texte);
    bool operator==(const Changement&) const = default;
};

// Keeping the log as it is now before a rewrite replaces it, in two steps so that the copy can
// be made while the change is worked out: `copieAvant` copies the log on top of the undo stack
// (it reads the log and touches only the folder of versions); `garde` then records what the
// rewrite changes and forgets what could be redone, or `oublie` drops the copy when nothing is
// rewritten after all. When the copy cannot be made its result names the version's file and the
// cause, and the rewrite must not go on: no change goes through without its way back.
struct Copie
{
    int numero = 0;
    TextFile::WriteResult resultat;
};
[[nodiscard]] Copie copieAvant(const QString& cheminLog);
void garde(const QString& cheminLog, const Copie& copie, const Changement& changement = {});
void oublie(const QString& cheminLog, const Copie& copie);

// The same for a change that only adds `octets` at the end of a log `longueur` bytes long: what
// is kept is that length and those bytes, not a copy of the whole log. Undo cuts the log back
// to that length, redo adds the bytes again, each only while the log is as the change left it
// (else nothing is done and the result says so).
[[nodiscard]] TextFile::WriteResult conserveAjout(const QString& cheminLog, qint64 longueur,
                                                  const QByteArray& octets,
                                                  const Changement& changement = {});

// Drops the version kept last, when the rewrite it was kept for failed.
void oublieDerniere(const QString& cheminLog);

// Puts the versions of a log in order after a stop in the middle of a change (a crash, a kill, a
// power cut): the copies left under their temporary name go, and an append's record the log
// already shows done (the append never reached it, or its undo or redo did) is dropped, so that
// undo and redo go on from the change the log really holds. The questions below and undo and
// redo do the latter themselves; this is for the opening of a log.
void remetEnOrdre(const QString& cheminLog);

// Whether there is a change to undo (or redo), and which: the stack is put in order first.
[[nodiscard]] bool peutAnnuler(const QString& cheminLog);
[[nodiscard]] bool peutRetablir(const QString& cheminLog);

// The change an undo (or a redo) would take back; none when there is nothing to take back.
[[nodiscard]] std::optional<Changement> aAnnuler(const QString& cheminLog);
[[nodiscard]] std::optional<Changement> aRetablir(const QString& cheminLog);

// Brings back the log as it was before the last rewrite, through the atomic rewrite; the
// version it replaces is kept so that the undo itself can be undone (retablit). `ecrit`, when
// given, receives the bytes the log now holds. An append's undo (or redo) on a log changed
// since by someone else is refused with ESTALE and dropped: the next one reaches the level
// beyond.
[[nodiscard]] TextFile::WriteResult annule(const QString& cheminLog, QByteArray* ecrit = nullptr);
[[nodiscard]] TextFile::WriteResult retablit(const QString& cheminLog, QByteArray* ecrit = nullptr);

// The copy of the day, made at the first start of that day: <log>_<yyyy-mm-dd>.log. Copies
// older than sixty days are removed. A failure names the copy's file and the cause. It may run
// on a thread of its own while the program changes the log: the copy is of the bytes of one
// version of the log (without `octetsLus`, the file read again when it changed during the
// read), and written under its name only once whole.
// `octetsLus`, when given, are the bytes the program read the log from: the copy is made of
// them, whatever happens to the file meanwhile.
TextFile::WriteResult copieDuJour(const QString& cheminLog, const QDate& aujourdhui,
                                  const QByteArray& octetsLus = {});

} // namespace Sauvegardes
