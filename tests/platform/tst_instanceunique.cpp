// One copy of the program per data folder, held by a kernel lock that no file deletion releases
// and that goes with the process that held it.

#include "core/platform/InstanceUnique.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TstInstanceUnique : public QObject
{
    Q_OBJECT

private slots:
    // Within one process too: a second lock on a taken folder is refused, another folder is
    // free, and the folder is free again once its holder is gone.
    void secondCopyOnTheSameFolderIsRefused()
    {
        QTemporaryDir dossier;
        QTemporaryDir autre;
        auto premiere = std::make_unique<InstanceUnique>(dossier.path());
        QVERIFY(premiere->acquiert());
        InstanceUnique seconde(dossier.path());
        QVERIFY(!seconde.acquiert());
        InstanceUnique ailleurs(autre.path());
        QVERIFY(ailleurs.acquiert());
        premiere.reset();
        QVERIFY(seconde.acquiert());
    }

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
