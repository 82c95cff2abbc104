// A QSO is two writes, its line in the log and its first name: killed at any moment, the
// program never leaves a first name remembered for a QSO that is not in the log.

#include "core/platform/SettingsStore.h"
#include "core/platform/TextFile.h"
#include "core/station/Reglages.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Runs a child process that validates QSOs, kills it at a varying moment, and compares the two
// files it leaves. The same folders serve all 30 trials, so the log grows from one to the next and
// each child starts from what the previous kill left.
class TstOrdreQso : public QObject
{
    Q_OBJECT

private slots:
    void aKilledValidationNeverLeavesAFirstNameWithoutItsQso()
    {
        QTemporaryDir donnees;
        QTemporaryDir config;
        {
            // The block ends the life of the store and the settings before a child process opens
            // the same folder.
            SettingsStore store(config.path());
            Reglages reglages(store);
            reglages.setIndicatifStation("F6ABC");
            reglages.setDateAuto("F6ABC", false);
            reglages.setBandeUtilisee("F6ABC", 4);
        }
        const QString log = donnees.filePath("F6ABC_TKVL.log");
        const QString prenoms = donnees.filePath("Liste_Prenom.txt");
        // The seed QSO is in both files, so they agree before the first kill.
        QVERIFY(TextFile::rewrite(log, donnees.filePath("t"),
                                  {"F5AAA        75 JEAN            RZ9999 31/12/98 23:59 CW  "
                                   "14 Mhz  599 599 EGLISE UNE                      "})
                    .ok());
        QVERIFY(TextFile::rewrite(prenoms, donnees.filePath("t"), {"F5AAA        75 JEAN"}).ok());

        // A fixed seed gives the same series of delays on each run.
        QRandomGenerator aleas(20261215);
        QSet<QString> auLog;
        QSet<QString> nommes;
        for (int essai = 0; essai < 30; ++essai) {
            QProcess enfant;
            enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            enfant.start(SAISIE_CHILD,
                         {donnees.path(), config.path(), QString::number(essai * 100 + 1)});
            // The kill waits for output from the child, so that each trial has a QSO behind it; 20
            // seconds without any fails the test.
            while (enfant.bytesAvailable() < 5)
                QVERIFY2(enfant.waitForReadyRead(20000), "no QSO validated");
            QThread::usleep(aleas.bounded(0, 150000));
            enfant.kill();
            // The files are read only once the process has ended and can no longer write.
            QVERIFY(enfant.waitForFinished(10000));

            const QStringList lignes = TextFile::readLines(log).lines;
            auLog.clear();
            nommes.clear();
            for (const QString& ligne : lignes) {
                QCOMPARE(ligne.size(), 106);
                auLog.insert(ligne.left(12).trimmed());
            }
            const QStringList noms = TextFile::readLines(prenoms).lines;
            for (const QString& nom : noms) {
                const QString indicatif = nom.left(12).trimmed();
                // The check goes one way: a callsign logged without a first name is accepted, the
                // reverse is not.
                QVERIFY2(auLog.contains(indicatif),
                         qPrintable(indicatif + " remembered but not logged, try " +
                                    QString::number(essai)));
                nommes.insert(indicatif);
            }
        }
        // Each kill that fell between the two writes left one QSO without its first name.
        qInfo("%d QSOs logged; %d kills fell between a QSO's two writes", int(auLog.size()),
              int((auLog - nommes).size()));
        // F5AAA and one new callsign from each of the 30 trials make 31, the smallest count that
        // passes.
        QVERIFY(auLog.size() > 30);
    }
};

QTEST_GUILESS_MAIN(TstOrdreQso)
#include "tst_ordreqso.moc"
