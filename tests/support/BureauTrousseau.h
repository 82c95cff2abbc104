#pragma once

// A desktop of a test's own for the system's keyring: a home folder, a session bus, and
// gnome-keyring's secret service on it when asked; and what another client of that service, or
// the files of that desktop, tell of a password.

#include "core/platform/Trousseau.h"
#include "support/BusPrive.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

namespace BureauTrousseau {

inline const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
// What the keyring is opened with when its daemon starts, as a desktop's login does.
inline const QByteArray kCleDuTrousseau = "ouverture du trousseau";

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
        arreteDemon(m_trousseau);
        arreteDemon(m_bus);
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
        QString erreur;
        const QByteArray adresse = demarreBusPrive(m_bus, m_dossier.path(), &erreur);
        QVERIFY2(!adresse.isEmpty(), qPrintable(erreur));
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

// secret-tool, another client of the secret service: the secret it finds under the program's
// service and that key, and whether it found one.
inline std::pair<bool, QByteArray> chercheAilleurs(const QString& cle)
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
inline QStringList tenantEnClair(const Bureau& bureau, const QString& texte)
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
        if (contenu.contains(utf8) || contenu.contains(utf16) || contenu.contains(utf8.toBase64()))
            trouves.append(nom);
    }
    return trouves;
}

} // namespace BureauTrousseau
