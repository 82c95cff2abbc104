// The layout of an install, read from the folder of the executable: where the modules are
// loaded from and where the data is kept, flat (make install, the build tree) or as the Debian
// package lays it out.

#include "core/platform/Installation.h"
#include "core/platform/Modules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TstInstallation : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        // The files of the tree under its root; "@" stands for the file of a real module, "P" for
        // the private folder of a system install (lib/<multiarch>/zep_tkvl). The executable is in
        // bin.
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QString>("modules"); // the folder expected, under the root
        QTest::addColumn<bool>("systeme");
        QTest::newRow("flat") << QStringList{"bin/zep_tkvl", "bin/@"} << "bin" << false;
        QTest::newRow("system") << QStringList{"bin/zep_tkvl", "P/@"} << "P" << true;
        // A flat install or a build tree that happens to have the private folder beside it.
        QTest::newRow("modules in both") << QStringList{"bin/@", "P/@"} << "bin" << false;
        QTest::newRow("private folder without a module")
            << QStringList{"bin/zep_tkvl", "P/notes.txt"} << "bin" << false;
        // Only a module's file name counts: another program's files in /usr/bin do not.
        QTest::newRow("a file of the shared folder that is no module")
            << QStringList{"bin/zep_tkvl", "bin/tkvl_notes.txt", "P/@"} << "P" << true;
        QTest::newRow("no module anywhere") << QStringList{"bin/zep_tkvl"} << "bin" << false;
    }

    void layout()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QString, modules);
        QFETCH(bool, systeme);
        QTemporaryDir racine;
        const QString prive = QStringLiteral(LIB_SYSTEME);
        const QString module = QFileInfo(QStringLiteral(MODULE_RESEAU)).fileName();
        for (QString fichier : fichiers) {
            fichier.replace("@", module).replace(QRegularExpression("^P/"), prive + "/");
            const QString chemin = racine.filePath(fichier);
            QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
            if (fichier.endsWith(module))
                QVERIFY(QFile::copy(QStringLiteral(MODULE_RESEAU), chemin));
            else
                QVERIFY(QFile(chemin).open(QIODevice::WriteOnly));
        }
        const QString programme = racine.filePath("bin");
        const QString maison = racine.filePath("home");

        const Installation::Disposition lue = Installation::disposition(programme);
        QCOMPARE(lue.modules, racine.filePath(modules == "P" ? prive : modules));
        QCOMPARE(lue.systeme, systeme);
        QCOMPARE(Installation::dossierDonnees(programme, maison),
                 systeme ? racine.filePath("home/ZEP_TKVL") : programme);
        // The folder found is one the module really loads from.
        if (fichiers.contains("P/@")) {
            QString erreur;
            QVERIFY2(Modules::fonctionDans(lue.modules, "tkvl_reseau", &erreur),
                     qPrintable(erreur));
        }
    }
};

QTEST_GUILESS_MAIN(TstInstallation)
#include "tst_installation.moc"
