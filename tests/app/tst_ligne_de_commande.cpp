// The program's command line, run as a user would run it, and the starts it refuses.

#include "core/platform/SettingsStore.h"
#include "core/station/Reglages.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <linux/capability.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The program's environment on a desktop: its settings in a folder of the test's own and, when
// asked, its message boxes closed by the fermeboites plugin once it has written what they said.
QProcessEnvironment environnement(const QString& config, bool fermeBoites)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("XDG_CONFIG_HOME", config);
    if (fermeBoites) {
        e.insert("QT_PLUGIN_PATH", PLUGINS_TEST);
        e.insert("QT_QPA_GENERIC_PLUGINS", "fermeboites");
    }
    return e;
}

// Every file and folder under a folder: a file with its bytes and the time it was last written.
QMap<QString, QByteArray> instantane(const QString& dossier)
{
    QMap<QString, QByteArray> entrees;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QByteArray contenu = "<folder>";
        if (!it.fileInfo().isDir()) {
            QFile fichier(chemin);
            contenu = fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : "<unreadable>";
            contenu += " @" + QByteArray::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
        entrees.insert(chemin.mid(dossier.size()), contenu);
    }
    return entrees;
}

// The program's standard output and error, with the message boxes it showed.
QString sorties(QProcess& programme)
{
    return QString::fromUtf8(programme.readAllStandardOutput() + programme.readAllStandardError());
}

} // namespace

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

    // A data folder the program cannot write: it says so, on its error output and in a box in
    // its three languages, ends with code 2, and writes nothing, neither there nor in its
    // settings.
    void aDataFolderThatCannotBeWrittenEndsTheStart_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("a file") << "file";
        QTest::newRow("no such folder") << "missing";
    }
    void aDataFolderThatCannotBeWrittenEndsTheStart()
    {
        QFETCH(QString, cas);
        QTemporaryDir racine;
        QTemporaryDir config;
        const QString donnees = racine.filePath("donnees");
        if (cas == "read-only") {
            QVERIFY(QDir().mkpath(donnees));
            QFile log(donnees + "/F6ABC_TKVL.log");
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.write("F5AAA        75 JEAN            RZ0001 31/12/98 23:59 CW  14 Mhz  599 599 "
                      "EGLISE UNE                     \r\n");
            log.close();
            QVERIFY(QFile::setPermissions(donnees, QFile::ReadOwner | QFile::ExeOwner));
        } else if (cas == "file") {
            QFile fichier(donnees);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write("not a folder");
        }
        const QMap<QString, QByteArray> avant = instantane(racine.path());

        QProcess programme;
        programme.setProcessEnvironment(environnement(config.path(), true));
        // Root passes over file modes: the program is started without the capabilities that
        // let it, so that a read-only folder is one to it too. They are dropped from what the
        // program may hold, or, where that is not allowed, left behind in a user namespace of
        // its own, where they no longer reach the files of the machine. Where neither can be
        // done the case cannot be made, and the test fails rather than pass unproven.
        if (cas == "read-only") {
            programme.setChildProcessModifier([] {
                if (::geteuid() != 0)
                    return;
                bool lachees = true;
                for (int capacite : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                    lachees = lachees && ::prctl(PR_CAPBSET_DROP, capacite, 0, 0, 0) == 0;
                if (!lachees && ::unshare(CLONE_NEWUSER) != 0)
                    ::_exit(77);
            });
        }
        programme.start(ZEP_TKVL, {"--data-dir", donnees});
        const bool fini = programme.waitForFinished(30000);
        if (cas == "read-only")
            QVERIFY(QFile::setPermissions(donnees,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(fini);
        const QString texte = sorties(programme);
        QVERIFY2(programme.exitCode() != 77,
                 "root's right to write anywhere cannot be set aside here (no CAP_SETPCAP, no "
                 "user namespace): run the test as an ordinary user");
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 2);
        QVERIFY2(texte.contains("zep_tkvl: " + donnees + " is not a writable folder\n"),
                 qPrintable(texte));
        QVERIFY2(texte.contains("[boite erreur] ZEP_TKVL ne peut pas écrire dans le dossier " +
                                donnees + ".\nZEP_TKVL non può scrivere nella cartella " + donnees +
                                ".\nZEP_TKVL no puede escribir en la carpeta " + donnees + ".\n"),
                 qPrintable(texte));
        QCOMPARE(texte.count(QStringLiteral("[boite ")), 1);
        QCOMPARE(instantane(racine.path()), avant);
        QCOMPARE(instantane(config.path()), (QMap<QString, QByteArray>{}));
    }

    // A second copy on the data folder of a copy at work says so and ends with code 1, before
    // it reads or writes anything; the first copy works on.
    void aSecondCopyOnTheSameFolderEndsTheStart()
    {
        QTemporaryDir donnees;
        QTemporaryDir config;
        {
            SettingsStore store(config.path());
            Reglages reglages(store);
            reglages.setIndicatifStation("F6ABC");
        }
        QFile log(donnees.filePath("F6ABC_TKVL.log"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("F5AAA        75 JEAN            RZ0001 31/12/98 23:59 CW  14 Mhz  599 599 "
                  "EGLISE UNE                     \r\n");
        log.close();

        QProcess premiere;
        premiere.setProcessEnvironment(environnement(config.path(), false));
        premiere.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        premiere.start(ZEP_TKVL, {"--data-dir", donnees.path()});
        QVERIFY(premiere.waitForStarted(10000));
        // The first copy is at work once it has stored its version, the last step of its start,
        // and the place of its window, which it keeps half a second after the window settles.
        const auto auTravail = [&config] {
            const SettingsStore store(config.path());
            return store.value("TKVL", "Setup F6ABC", "Revision", {}) == u" 1.0.4" &&
                   !store.value("TKVL", "Setup ", "Geometrie Main", {}).isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(auTravail(), 30000);
        QCOMPARE(premiere.state(), QProcess::Running);
        const QMap<QString, QByteArray> avant = instantane(donnees.path());
        const QMap<QString, QByteArray> reglagesAvant = instantane(config.path());
        QVERIFY(avant.contains("/Sauvegardes")); // the first copy's copy of the day

        QProcess seconde;
        seconde.setProcessEnvironment(environnement(config.path(), true));
        seconde.start(ZEP_TKVL, {"--data-dir", donnees.path()});
        QVERIFY(seconde.waitForFinished(30000));
        const QString texte = sorties(seconde);
        QCOMPARE(seconde.exitStatus(), QProcess::NormalExit);
        QCOMPARE(seconde.exitCode(), 1);
        QVERIFY2(texte.contains(u"[boite message] ZEP_TKVL est déjà ouvert sur ce répertoire.\n"
                                u"ZEP_TKVL è già aperto su questa cartella.\n"
                                u"ZEP_TKVL ya está abierto en esta carpeta.\n"_qs),
                 qPrintable(texte));
        QCOMPARE(texte.count(QStringLiteral("[boite ")), 1);
        QCOMPARE(instantane(donnees.path()), avant);
        QCOMPARE(instantane(config.path()), reglagesAvant);

        QCOMPARE(premiere.state(), QProcess::Running);
        premiere.kill();
        QVERIFY(premiere.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TstLigneDeCommande)
#include "tst_ligne_de_commande.moc"
