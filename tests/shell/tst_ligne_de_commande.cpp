// The program's command line, run as a user would run it.

#include <QProcess>
#include <QTest>

class TstLigneDeCommande : public QObject
{
    Q_OBJECT

private slots:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sortie");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "ZEP_TKVL 1.0.4\n";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--data-dir <folder>";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'";
        QTest::newRow("Qt's own options")
            << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "--version"}
            << 0 << "ZEP_TKVL 1.0.4\n";
        QTest::newRow("data folder without its value")
            << QStringList{"--data-dir"} << 2 << "Missing value after '--data-dir'";
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, sortie);
        QProcess programme;
        // No window system at all: these answers must not need one.
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.remove("QT_QPA_PLATFORM");
        environnement.remove("DISPLAY");
        environnement.remove("WAYLAND_DISPLAY");
        programme.setProcessEnvironment(environnement);
        programme.start(ZEP_TKVL, arguments);
        QVERIFY(programme.waitForFinished(20000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), code);
        const QString texte = QString::fromLocal8Bit(programme.readAllStandardOutput() +
                                                     programme.readAllStandardError());
        QVERIFY2(texte.contains(sortie), qPrintable(texte));
    }
};

QTEST_GUILESS_MAIN(TstLigneDeCommande)
#include "tst_ligne_de_commande.moc"
