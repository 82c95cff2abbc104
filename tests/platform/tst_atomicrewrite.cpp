// A writer killed at any moment never leaves a half-written log or settings file behind.

#include "core/platform/SettingsStore.h"
#include "core/platform/TextFile.h"
#include "core/station/Reglages.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TstAtomicRewrite : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesOldOrNewContent()
    {
        constexpr int kLignes = 2000;
        QByteArray contenus[2];
        for (int i = 0; i < kLignes; ++i) {
            contenus[0] +=
                QStringLiteral("A%1").arg(i, 105, 10, QLatin1Char('a')).toLatin1() + "\r\n";
            contenus[1] +=
                QStringLiteral("B%1").arg(i, 105, 10, QLatin1Char('b')).toLatin1() + "\r\n";
        }

        QTemporaryDir dossier;
        const QString cible = dossier.filePath("F6ABC_TKVL.log");
        QVERIFY(TextFile::rewrite(cible, dossier.filePath("x"),
                                  TextFile::splitLines(QString::fromLatin1(contenus[0])))
                    .ok());

        QRandomGenerator aleas(20261213);
        int vus[2] = {0, 0};
        int enCours = 0; // kills that left a half-written temporary file behind
        for (int essai = 0; essai < 40; ++essai) {
            QProcess enfant;
            enfant.start(REWRITE_CHILD,
                         {cible, dossier.filePath("Temporaire.txt"), QString::number(kLignes)});
            // Lets one or two rewrites complete, so that either content may be the current one,
            // then kills the writer at a random moment of the next ones.
            const int completes = aleas.bounded(1, 3);
            while (enfant.bytesAvailable() < 5 * completes)
                QVERIFY(enfant.waitForReadyRead(10000));
            QThread::usleep(aleas.bounded(0, 8000));
            enfant.kill();
            QVERIFY(enfant.waitForFinished(10000));
            QCOMPARE(enfant.exitStatus(), QProcess::CrashExit); // killed while still writing

            if (QFile::exists(dossier.filePath("Temporaire.txt")))
                ++enCours;
            QFile fichier(cible);
            QVERIFY(fichier.open(QIODevice::ReadOnly));
            const QByteArray contenu = fichier.readAll();
            const int lequel = contenu == contenus[0] ? 0 : contenu == contenus[1] ? 1 : -1;
            QVERIFY2(lequel >= 0, qPrintable(QStringLiteral("torn file of %1 bytes after try %2")
                                                 .arg(contenu.size())
                                                 .arg(essai)));
            ++vus[lequel];
        }
        // Both contents were caught: the kills fell across the rewrites, not always before one.
        QVERIFY(vus[0] > 0 && vus[1] > 0);
        qInfo("%d of 40 kills fell in the middle of a rewrite", enCours);
        QVERIFY(enCours > 0);
    }

    // The settings are rewritten whole at each change: a kill at any moment leaves every
    // station's settings, with the language either as it was or as it was being set.
    void killedSettingsWriteLeavesEveryKey()
    {
        QTemporaryDir racine;
        {
            SettingsStore store(racine.path());
            Reglages reglages(store);
            reglages.setIndicatifStation("F6ABC");
            for (int i = 0; i < 60; ++i)
                reglages.setBandeUtilisee(QStringLiteral("F%1XYZ").arg(i), i % 11);
        }
        QRandomGenerator aleas(20261214);
        QSet<QString> langues;
        for (int essai = 0; essai < 40; ++essai) {
            QProcess enfant;
            enfant.start(REWRITE_CHILD, {"--settings", racine.path()});
            // One or two changes complete, so that either language may be the current one.
            const int completes = aleas.bounded(1, 3);
            while (enfant.bytesAvailable() < 5 * completes)
                QVERIFY(enfant.waitForReadyRead(10000));
            QThread::usleep(aleas.bounded(0, 20000));
            enfant.kill();
            QVERIFY(enfant.waitForFinished(10000));
            QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);

            SettingsStore store(racine.path());
            Reglages reglages(store);
            QCOMPARE(reglages.indicatifStation(), "F6ABC");
            for (int i = 0; i < 60; ++i)
                QCOMPARE(reglages.bandeUtilisee(QStringLiteral("F%1XYZ").arg(i)), i % 11);
            // The name as the file holds it.
            const QString langue = store.value("TKVL", "Setup F6ABC", "Language", {});
            QVERIFY2(langue == "Italien" || langue == "Espagnol", qPrintable(langue));
            langues.insert(langue);
        }
        // The kills fell on both sides of the changes.
        QCOMPARE(langues.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TstAtomicRewrite)
#include "tst_atomicrewrite.moc"
