// The system's keyring through the program's three calls, against gnome-keyring on a session bus
// of the test's own, in a home folder of the test's own: a password written is read back, found
// there by another client of the secret service and in no file in the clear; a key never written
// or erased is absent; without a secret service, or without a session bus, or without the module,
// every call says there is no keyring and writes nothing. Each case runs in a new process: the
// secret service's client, once it has reached a bus, keeps it until the process ends.

#include "core/platform/Trousseau.h"
#include "support/Modules.h"
#include "support/ProcessusNeuf.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Trousseau::Etat;

namespace Trousseau {
// What a failed comparison shows.
char* toString(const Etat& etat)
{
    switch (etat) {
    case Etat::Ok:
        return qstrdup("Ok");
    case Etat::Absent:
        return qstrdup("Absent");
    case Etat::SansTrousseau:
        return qstrdup("SansTrousseau");
    case Etat::Refuse:
        return qstrdup("Refuse");
    }
    return qstrdup("?");
}
} // namespace Trousseau

namespace {

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
// What the keyring is opened with when its daemon starts, as a desktop's login does.
const QByteArray kCleDuTrousseau = "ouverture du trousseau";
const QString kMotDePasse = QStringLiteral("Mot de passe été 73 € F6ABC");

void arrete(QProcess& processus)
{
    if (processus.state() == QProcess::NotRunning)
        return;
    processus.terminate();
    if (!processus.waitForFinished(5000)) {
        processus.kill();
        processus.waitForFinished(5000);
    }
}

// A desktop of the test's own: a home folder, its data, settings, cache and run-time folders, and
// the process's session bus there. The bus's configuration names no folder of services, so
// nothing installed on the machine is ever started on it: the secret service is there only when
// the test starts gnome-keyring itself, with its keyring made and opened at once. Set up before
// anything of the process reaches for the session bus.
class Bureau
{
public:
    enum Genre
    {
        AvecTrousseau,
        // The secret service with no keyring to keep a secret in (none made, none opened).
        SansCollection,
        SansServiceSecret,
        SansBus,
    };

    explicit Bureau(Genre genre)
    {
        QVERIFY(m_dossier.isValid());
        const QString maison = chemin("maison");
        QVERIFY(QDir().mkpath(maison + "/.local/share"));
        QVERIFY(QDir().mkpath(maison + "/.config"));
        QVERIFY(QDir().mkpath(maison + "/.cache"));
        QVERIFY(QDir().mkpath(chemin("run")));
        QVERIFY(QFile::setPermissions(chemin("run"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("HOME", maison.toUtf8());
        qputenv("XDG_DATA_HOME", (maison + "/.local/share").toUtf8());
        qputenv("XDG_CONFIG_HOME", (maison + "/.config").toUtf8());
        qputenv("XDG_CACHE_HOME", (maison + "/.cache").toUtf8());
        qputenv("XDG_RUNTIME_DIR", chemin("run").toUtf8());
        // Whatever desktop runs the test: QtKeychain would take a desktop's wallet instead.
        for (const char* variable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                     "KDE_SESSION_VERSION", "DISPLAY", "WAYLAND_DISPLAY"})
            qunsetenv(variable);
        if (genre == SansBus) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + chemin("aucun").toUtf8());
            return;
        }
        demarreBus();
        if (genre == AvecTrousseau || genre == SansCollection)
            demarreTrousseau(genre == AvecTrousseau);
    }
    ~Bureau()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        arrete(m_trousseau);
        arrete(m_bus);
    }
    Q_DISABLE_COPY_MOVE(Bureau)

    [[nodiscard]] QString chemin(const QString& nom) const { return m_dossier.filePath(nom); }
    [[nodiscard]] QString maison() const { return chemin("maison"); }
    [[nodiscard]] QString trousseaux() const { return maison() + "/.local/share/keyrings"; }

    // Every file of the desktop (sockets left aside), from its folder.
    [[nodiscard]] QStringList fichiers() const
    {
        QStringList trouves;
        QDirIterator it(m_dossier.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            trouves.append(QDir(m_dossier.path()).relativeFilePath(it.next()));
        trouves.sort();
        return trouves;
    }

private:
    void demarreBus()
    {
        QFile configuration(chemin("bus.conf"));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                            "Configuration 1.0//EN\" "
                            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                            "<busconfig><type>session</type><listen>unix:path=" +
                            chemin("bus").toUtf8() +
                            "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                            "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        configuration.close();
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {"--config-file=" + configuration.fileName(), "--print-address", "--nofork"});
        QVERIFY2(m_bus.waitForStarted(10000), qPrintable(m_bus.errorString()));
        for (int essai = 0; essai < 40 && !m_bus.canReadLine(); ++essai)
            m_bus.waitForReadyRead(250);
        const QByteArray adresse = m_bus.readLine().trimmed();
        QVERIFY2(!adresse.isEmpty(), "dbus-daemon gave no address");
        qputenv("DBUS_SESSION_BUS_ADDRESS", adresse);
    }

    // gnome-keyring's secret service, its login keyring made (or opened) with the key it reads on
    // its input, as a desktop's login starts it, or left unmade; ready once it holds its name on
    // the bus.
    void demarreTrousseau(bool ouvert)
    {
        m_trousseau.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{"--foreground", "--components=secrets"};
        if (ouvert)
            arguments.append("--unlock");
        m_trousseau.start(QStringLiteral("gnome-keyring-daemon"), arguments);
        QVERIFY2(m_trousseau.waitForStarted(10000), qPrintable(m_trousseau.errorString()));
        if (ouvert)
            m_trousseau.write(kCleDuTrousseau);
        m_trousseau.closeWriteChannel();
        const QDBusConnection bus = QDBusConnection::connectToBus(
            qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("test"));
        QVERIFY(bus.isConnected());
        QVERIFY2(QTest::qWaitFor(
                     [&] { return bus.interface()->isServiceRegistered(kSecrets).value(); }, 20000),
                 "gnome-keyring-daemon did not take its name on the bus");
    }

    QTemporaryDir m_dossier;
    QProcess m_bus;
    QProcess m_trousseau;
};

// One call's answers: how many, whether one came from within the call, the last one.
struct Reponse
{
    int nombre = 0;
    bool dansLAppel = false;
    Etat etat = Etat::Refuse;
    QString motDePasse;
};

} // namespace

class TstTrousseau : public QObject
{
    Q_OBJECT

    QList<std::shared_ptr<Reponse>> m_reponses;

    // A call, and its answer awaited (a bounded wait: none leaves `nombre` at 0).
    template <typename Appel> Reponse attends(Appel appel)
    {
        auto reponse = std::make_shared<Reponse>();
        auto dedans = std::make_shared<bool>(true);
        appel([reponse, dedans](Etat etat, const QString& motDePasse) {
            ++reponse->nombre;
            reponse->dansLAppel = reponse->dansLAppel || *dedans;
            reponse->etat = etat;
            reponse->motDePasse = motDePasse;
        });
        *dedans = false;
        m_reponses.append(reponse);
        if (!QTest::qWaitFor([&] { return reponse->nombre > 0; }, 20000))
            QTest::qFail("no answer within 20 s", __FILE__, __LINE__);
        return *reponse;
    }
    Reponse lit(const QString& cle)
    {
        return attends([&](auto fin) { Trousseau::lit(cle, fin); });
    }
    Reponse ecrit(const QString& cle, const QString& motDePasse)
    {
        return attends([&](auto fin) {
            Trousseau::ecrit(cle, motDePasse, [fin](Etat etat) { fin(etat, QString()); });
        });
    }
    Reponse efface(const QString& cle)
    {
        return attends(
            [&](auto fin) { Trousseau::efface(cle, [fin](Etat etat) { fin(etat, QString()); }); });
    }

    // Every call answered once, never from within itself; the answers that came after the last
    // wait have had a moment to come.
    void uneFoisChacune()
    {
        QTest::qWait(100);
        for (const auto& reponse : std::as_const(m_reponses)) {
            QCOMPARE(reponse->nombre, 1);
            QVERIFY(!reponse->dansLAppel);
        }
    }

    // secret-tool, another client of the secret service: the secret it finds under the program's
    // service and that key, and whether it found one.
    static std::pair<bool, QByteArray> chercheAilleurs(const QString& cle)
    {
        QProcess outil;
        outil.start(QStringLiteral("secret-tool"),
                    {"lookup", "server", QString::fromLatin1(Trousseau::Service), "user", cle});
        if (!outil.waitForFinished(20000)) {
            outil.kill();
            outil.waitForFinished();
            return {false, "secret-tool did not end"};
        }
        QByteArray secret = outil.readAllStandardOutput();
        if (secret.endsWith('\n'))
            secret.chop(1);
        return {outil.exitStatus() == QProcess::NormalExit && outil.exitCode() == 0, secret};
    }

    // The files of the desktop that hold this text in the clear (UTF-8, UTF-16 or base64).
    static QStringList tenantEnClair(const Bureau& bureau, const QString& texte)
    {
        const QByteArray utf8 = texte.toUtf8();
        const QByteArray utf16(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
        QStringList trouves;
        for (const QString& nom : bureau.fichiers()) {
            QFile fichier(bureau.chemin(nom));
            if (!fichier.open(QIODevice::ReadOnly)) {
                trouves.append(nom + " (unreadable)");
                continue;
            }
            const QByteArray contenu = fichier.readAll();
            if (contenu.contains(utf8) || contenu.contains(utf16) ||
                contenu.contains(utf8.toBase64()))
                trouves.append(nom);
        }
        return trouves;
    }

private slots:
    // Written, read back, replaced, each key apart from the other, erased; the keyring's other
    // clients find what the program wrote, and nothing holds it in the clear, nor says it in the
    // process's output.
    void keptInTheKeyring()
    {
        if (!ProcessusNeuf::dedans()) {
            const ProcessusNeuf::Issue issue = ProcessusNeuf::relance();
            QVERIFY2(issue.passee, issue.sortie.constData());
            QVERIFY2(!issue.sortie.contains(kMotDePasse.toUtf8()), "the password in the output");
            return;
        }
        Bureau bureau(Bureau::AvecTrousseau);
        if (QTest::currentTestFailed())
            return;
        const QString& motDePasse = kMotDePasse;
        const QString autre = QStringLiteral("another one, for the other service");

        QCOMPARE(lit("qrz").etat, Etat::Absent);
        QCOMPARE(ecrit("qrz", QStringLiteral("first, replaced")).etat, Etat::Ok);
        QCOMPARE(ecrit("qrz", motDePasse).etat, Etat::Ok);
        QCOMPARE(ecrit("hamqth", autre).etat, Etat::Ok);
        Reponse lu = lit("qrz");
        QCOMPARE(lu.etat, Etat::Ok);
        QCOMPARE(lu.motDePasse, motDePasse);
        lu = lit("hamqth");
        QCOMPARE(lu.etat, Etat::Ok);
        QCOMPARE(lu.motDePasse, autre);
        const Reponse jamais = lit("never written");
        QCOMPARE(jamais.etat, Etat::Absent);
        QVERIFY(jamais.motDePasse.isEmpty());

        const auto [trouve, secret] = chercheAilleurs("qrz");
        QVERIFY2(trouve, secret.constData());
        QCOMPARE(QString::fromUtf8(secret), motDePasse);

        // The keyring's own file is there, written: it alone may hold the secret, encrypted.
        QVERIFY(QFileInfo(bureau.trousseaux() + "/login.keyring").size() > 0);
        for (const QString& nom : bureau.fichiers())
            QVERIFY2(!nom.startsWith(u"maison/") ||
                         nom.startsWith(u"maison/.local/share/keyrings/"),
                     qPrintable("a file of the home beside the keyring: " + nom));
        QCOMPARE(tenantEnClair(bureau, motDePasse), QStringList());

        QCOMPARE(efface("qrz").etat, Etat::Ok);
        QCOMPARE(lit("qrz").etat, Etat::Absent);
        QCOMPARE(efface("qrz").etat, Etat::Absent);
        QVERIFY(!chercheAilleurs("qrz").first);
        QCOMPARE(lit("hamqth").motDePasse, autre);
        uneFoisChacune();
    }

    // No keyring on the desktop: every call says so, so that the windows can tell it from a
    // refusal, and nothing is written anywhere in its place.
    void withoutAKeyring_data()
    {
        QTest::addColumn<int>("genre");
        QTest::newRow("a session bus without a secret service") << int(Bureau::SansServiceSecret);
        QTest::newRow("no session bus") << int(Bureau::SansBus);
    }
    void withoutAKeyring()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QFETCH(int, genre);
        Bureau bureau(static_cast<Bureau::Genre>(genre));
        if (QTest::currentTestFailed())
            return;
        const QStringList avant = bureau.fichiers();
        QCOMPARE(ecrit("qrz", QStringLiteral("nowhere to keep it")).etat, Etat::SansTrousseau);
        const Reponse lu = lit("qrz");
        QCOMPARE(lu.etat, Etat::SansTrousseau);
        QVERIFY(lu.motDePasse.isEmpty());
        QCOMPARE(efface("qrz").etat, Etat::SansTrousseau);
        uneFoisChacune();
        QCOMPARE(bureau.fichiers(), avant);
    }

    // A secret service that cannot keep the secret (it has no keyring to put it in, and no
    // prompt to make one): a refusal, not a desktop without a keyring.
    void aKeyringThatFails()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        Bureau bureau(Bureau::SansCollection);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ecrit("qrz", kMotDePasse).etat, Etat::Refuse);
        QCOMPARE(lit("qrz").etat, Etat::Absent);
        uneFoisChacune();
        QCOMPARE(tenantEnClair(bureau, kMotDePasse), QStringList());
    }

    // The module not found: no keyring either, said from the event loop all the same.
    void withoutTheModule()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QTemporaryDir vide;
        QVERIFY(vide.isValid());
        Modules::setDossier(vide.path());
        QCOMPARE(lit("qrz").etat, Etat::SansTrousseau);
        QCOMPARE(ecrit("qrz", QStringLiteral("nowhere to keep it")).etat, Etat::SansTrousseau);
        QCOMPARE(efface("qrz").etat, Etat::SansTrousseau);
        uneFoisChacune();
    }
};

QTEST_GUILESS_MAIN(TstTrousseau)
#include "tst_trousseau.moc"
