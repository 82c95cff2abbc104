// One copy of the program per data folder, held by a kernel lock that no file deletion releases
// and that goes with the process that held it.

#include "core/platform/InstanceUnique.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstInstanceUnique : public QObject
{
    Q_OBJECT

private slots:
    void theLockOfAnotherProcessHoldsUntilItEnds()
    {
        QTemporaryDir dossier;
        QVERIFY(QFile(dossier.filePath(".zep_tkvl.lock")).open(QIODevice::WriteOnly));
        QProcess premiere;
        premiere.start(REWRITE_CHILD, {"--lock", dossier.path()});
        QVERIFY(premiere.waitForReadyRead(10000));
        QCOMPARE(premiere.readAll(), QByteArray("locked\n"));

        // Every file of the folder deleted, a lock file of the old kind among them: the folder
        // is still taken.
        for (const QString& nom : QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(dossier.filePath(nom)));
        InstanceUnique seconde(dossier.path());
        QVERIFY(!seconde.acquiert());

        // A copy that crashes lets the next one in.
        premiere.kill();
        QVERIFY(premiere.waitForFinished(10000));
        QVERIFY(seconde.acquiert());
        // And then that one holds the folder against a third.
        QProcess troisieme;
        troisieme.start(REWRITE_CHILD, {"--lock", dossier.path()});
        QVERIFY(troisieme.waitForFinished(10000));
        QCOMPARE(troisieme.exitCode(), 1);
    }
};

QTEST_GUILESS_MAIN(TstInstanceUnique)
#include "tst_instanceunique.moc"
