// Undo, redo and the copy of the day: the log comes back byte for byte, and no version of it is
// ever lost on the way.

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Sauvegardes.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The two records differ on purpose: the first ends in CRLF, the second in a bare LF with
// mixed-case text. A restore that normalised line ends or capitals would therefore fail the byte
// comparisons. Each record is 106 characters before its line end, the length the tests cut with
// left(106).
const QByteArray kLog =
    "F5AAA        75 JEAN            RZ0001 31/12/98 23:59 CW  14 Mhz  599 599 EGLISE UNE       "
    "               \r\n"
    "F5BBB        13 MARIE           RZ0003 01/01/21 12:00 SSB 14 Mhz  59  57  Eglise Trois     "
    "               \n"; // as another program may leave it: LF, mixed case

// Builds a record whose call sign alone depends on i, so ligne(9) is F6X9 and a test can tell
// which change it is looking at. The shared date, 01/02/21, falls after both records of kLog.
QString ligne(int i)
{
    return LigneQso::construit({"F6X" + QString::number(i), "", "", "RZ0009", "01/02/21", "10:00",
                                "SSB", "7.0 Mhz", "59", "59", "", false});
}

} // namespace

// Drives real changes through Journal, then checks what Sauvegardes can bring back by comparing
// the log's raw bytes. Each slot writes kLog into its own Environnement, so no undo history passes
// from one test to another. Journal makes the changes, while undo and redo are asked of
// Sauvegardes by the log's path alone. The last slot needs no Journal, as the copy of the day
// works on the file itself.
class TstSauvegardes : public QObject
{
    Q_OBJECT

private slots:
    void undoBringsBackEachRewriteByteForByte()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", kLog);
        const QString log = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        QVERIFY(!Sauvegardes::peutAnnuler(log));

        // Holds the content before each of the four changes: versions[0] is kLog and versions[3]
        // is the log just before the delete. The state after the delete is not stored, since no
        // undo leads to it.
        QList<QByteArray> versions{kLog};
        QVERIFY(journal.ajoute(ligne(1)).ok());
        versions.append(env.lis("F6ABC_TKVL.log"));
        QVERIFY(journal.insereChronologique(ligne(2)).ok());
        versions.append(env.lis("F6ABC_TKVL.log"));
        // Journal numbers records from 1 and the split list from 0, hence 2 beside [1]. The item
        // is rebuilt from the bytes just read because the insert may have moved the records.
        const QString item =
            *LigneQso::ligneListe(2, TextFile::splitLines(TextFile::decode(versions.last()))[1]);
        QVERIFY(journal.remplace(2, item, ligne(3)).ok());
        versions.append(env.lis("F6ABC_TKVL.log"));
        const QString item1 =
            *LigneQso::ligneListe(1, TextFile::splitLines(TextFile::decode(versions.last()))[0]);
        QVERIFY(journal.supprime(1, item1).ok());

        // Back through delete, edit, insert and append, to the bytes first written by hand.
        for (qsizetype i = versions.size() - 1; i >= 0; --i) {
            // Four undos for four changes: i runs from 3 to 0, and each undo must land on the
            // content its change started from.
            QVERIFY(Sauvegardes::annule(log).ok());
            QCOMPARE(env.lis("F6ABC_TKVL.log"), versions[i]);
        }
        QVERIFY(!Sauvegardes::peutAnnuler(log));
        // With nothing left to undo, the call must report failure and leave the log untouched.
        QVERIFY(!Sauvegardes::annule(log).ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), kLog);

        // Every undo can itself be undone.
        QVERIFY(Sauvegardes::retablit(log).ok());
        // One redo from kLog replays only the first append, which gives versions[1].
        QCOMPARE(env.lis("F6ABC_TKVL.log"), versions[1]);
        QVERIFY(Sauvegardes::annule(log).ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), kLog);

        // A new change forgets what could be redone, not what can be undone.
        QVERIFY(journal.ajoute(ligne(9)).ok());
        QVERIFY(!Sauvegardes::peutRetablir(log));
        QVERIFY(Sauvegardes::annule(log).ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), kLog);
    }

    // Makes 25 appends against a limit of 20, so the five oldest ways back are dropped and the
    // newest ones must remain usable.
    void twentyLevelsAreKept()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", kLog);
        const QString log = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        QList<QByteArray> versions;
        for (int i = 0; i < 25; ++i) {
            // Read before the append, so versions[i] is what undoing F6Xi must give back.
            versions.append(env.lis("F6ABC_TKVL.log"));
            QVERIFY(journal.ajoute(ligne(i)).ok());
        }
        QCOMPARE(QDir(Sauvegardes::dossier(log)).entryList({"*.annuler.*.txt"}).size(), 20);
        // Undoes 24 down to 5, twenty steps. The log then still holds F6X0 to F6X4, whose undo
        // steps were dropped.
        for (int i = 24; i >= 5; --i) {
            // Each undo names the QSO whose validation it takes back.
            QCOMPARE(Sauvegardes::aAnnuler(log)->indicatif, "F6X" + QString::number(i));
            QVERIFY(Sauvegardes::annule(log).ok());
            QCOMPARE(env.lis("F6ABC_TKVL.log"), versions[i]);
            QCOMPARE(Sauvegardes::aRetablir(log)->indicatif, "F6X" + QString::number(i));
        }
        QVERIFY(!Sauvegardes::peutAnnuler(log));
        QVERIFY(!Sauvegardes::aAnnuler(log));
        // Each append's way back is a record of what it added, not a copy of the log.
        QCOMPARE(QDir(Sauvegardes::dossier(log)).entryList({"*.retablir.*.ajout"}).size(), 20);
        QCOMPARE(QDir(Sauvegardes::dossier(log)).entryList({"*.retablir.*.txt"}).size(), 20);
        // Undoing moves each step to the redo side, so no undo file of either kind may stay
        // behind.
        QVERIFY(QDir(Sauvegardes::dossier(log)).entryList({"*.annuler.*"}).isEmpty());
    }

    // What each change was is kept beside its version, whatever kind of change.
    void eachChangeIsDescribed()
    {
        using Genre = Sauvegardes::Changement::Genre;
        Environnement env;
        env.ecris("F6ABC_TKVL.log", kLog);
        const QString log = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        // The first 106 characters are the first record without its CRLF.
        const QString premier = *LigneQso::ligneListe(1, QString::fromLatin1(kLog.left(106)));
        QVERIFY(journal.remplace(1, premier, ligne(1)).ok());
        // An edit is named after the new record, F6X1, not after the F5AAA it replaced.
        QCOMPARE(*Sauvegardes::aAnnuler(log), (Sauvegardes::Changement{Genre::Edition, "F6X1", 0}));
        QVERIFY(journal.supprime(1, *LigneQso::ligneListe(1, ligne(1))).ok());
        QCOMPARE(*Sauvegardes::aAnnuler(log),
                 (Sauvegardes::Changement{Genre::Suppression, "F6X1", 0}));
        // The rewrite below changes no line, yet the count of 12 must come back: the description
        // is kept as the caller gave it, not worked out from the log.
        const Sauvegardes::Changement import{Genre::Import, {}, 12};
        QVERIFY(journal
                    .reecrit(
                        "Temporaire.txt", [](LignesLog&) { return true; }, import)
                    .ok());
        QCOMPARE(*Sauvegardes::aAnnuler(log), import);
        // A version kept before changes were described is still undone, unnamed.
        QFile::remove(Sauvegardes::dossier(log) + "/F6ABC_TKVL.annuler.3.txt");
        QCOMPARE(*Sauvegardes::aAnnuler(log), Sauvegardes::Changement{});
        QVERIFY(Sauvegardes::annule(log).ok());
    }

    void aFailedRewriteLeavesNothingToUndo()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", kLog);
        const QString log = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        // A folder bearing the temporary file's name prevents that file from being opened for
        // writing, which makes the rewrite fail.
        QVERIFY(QDir(env.repertoire()).mkdir("Temporaire.txt"));
        const QString premier = *LigneQso::ligneListe(1, QString::fromLatin1(kLog.left(106)));
        QVERIFY(!journal.remplace(1, premier, ligne(1)).ok());
        QVERIFY(!Sauvegardes::peutAnnuler(log));
        QCOMPARE(env.lis("F6ABC_TKVL.log"), kLog);
    }

    // Undo rewrites the log through the same temporary name, so the same folder blocks it. The
    // failure must use up no undo step and create no redo step.
    void aFailedUndoKeepsTheLogAndItsVersions()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", kLog);
        const QString log = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        const QString premier = *LigneQso::ligneListe(1, QString::fromLatin1(kLog.left(106)));
        QVERIFY(journal.remplace(1, premier, ligne(1)).ok());
        const QByteArray apres = env.lis("F6ABC_TKVL.log");
        QVERIFY(QDir(env.repertoire()).mkdir("Temporaire.txt"));
        QVERIFY(!Sauvegardes::annule(log).ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), apres);
        QVERIFY(Sauvegardes::peutAnnuler(log));
        QVERIFY(!Sauvegardes::peutRetablir(log));
        // Once the obstacle is gone, the very same undo must succeed, which proves that its
        // version survived the failed try.
        QVERIFY(QDir(env.repertoire()).rmdir("Temporaire.txt"));
        QVERIFY(Sauvegardes::annule(log).ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), kLog);
    }

    // Passes the dates in explicitly, so the sixty-day limit is tested without depending on the
    // clock.
    void oneCopyADaySixtyDaysKept()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", kLog);
        const QString log = env.cheminLog("F6ABC");
        const QDir dossier(Sauvegardes::dossier(log));
        QVERIFY(Sauvegardes::copieDuJour(log, QDate(2024, 1, 1)));
        QCOMPARE(env.lis("Sauvegardes/F6ABC_TKVL_2024-01-01.log"), kLog);

        // Later the same day the copy of the morning stays as it was.
        env.ecris("F6ABC_TKVL.log", kLog + kLog);
        // The log has doubled in size by now, so a second copy would show. The call still returns
        // true, as a copy for that day exists.
        QVERIFY(Sauvegardes::copieDuJour(log, QDate(2024, 1, 1)));
        QCOMPARE(env.lis("Sauvegardes/F6ABC_TKVL_2024-01-01.log"), kLog);

        // January's 31 days and February's 29 in 2024 make exactly 60, and a copy of that age is
        // still kept.
        QVERIFY(Sauvegardes::copieDuJour(log, QDate(2024, 3, 1))); // 60 days later
        QVERIFY(dossier.exists("F6ABC_TKVL_2024-01-01.log"));
        // Two files the clean-up must spare: one is older than the limit but belongs to another
        // call sign, the other has this log's prefix but no date.
        env.ecris("Sauvegardes/F5XYZ_TKVL_2023-01-01.log", "another station's");
        env.ecris("Sauvegardes/F6ABC_TKVL_notes.log", "not a copy of the day");
        QVERIFY(Sauvegardes::copieDuJour(log, QDate(2024, 3, 2))); // 61 days later
        // Only the copy of 2024-01-01 is gone. Sorting by name fixes the order that the comparison
        // relies on.
        QCOMPARE(dossier.entryList({"*.log"}, QDir::Files, QDir::Name),
                 QStringList({"F5XYZ_TKVL_2023-01-01.log", "F6ABC_TKVL_2024-03-01.log",
                              "F6ABC_TKVL_2024-03-02.log", "F6ABC_TKVL_notes.log"}));
        QCOMPARE(env.lis("Sauvegardes/F6ABC_TKVL_2024-03-02.log"), kLog + kLog);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include must follow
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TstSauvegardes)
#include "tst_sauvegardes.moc"
