#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

// A session bus of a test's own: a dbus-daemon on a socket in the given folder, whose
// configuration names no folder of services, so that nothing installed on the machine is ever
// started on it. Its address, or empty with `erreur` saying why it did not start.
inline QByteArray demarreBusPrive(QProcess& demon, const QString& dossier, QString* erreur)
{
    QFile configuration(dossier + QStringLiteral("/bus.conf"));
    if (!configuration.open(QIODevice::WriteOnly)) {
        *erreur = QStringLiteral("cannot write the bus's configuration");
        return {};
    }
    configuration.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                        "Configuration 1.0//EN\" "
                        "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                        "<busconfig><type>session</type><listen>unix:path=" +
                        (dossier + QStringLiteral("/bus")).toUtf8() +
                        "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                        "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    configuration.close();
    demon.start(QStringLiteral("dbus-daemon"),
                {"--config-file=" + configuration.fileName(), "--print-address", "--nofork"});
    if (!demon.waitForStarted(10000)) {
        *erreur = QStringLiteral("dbus-daemon does not start: ") + demon.errorString();
        return {};
    }
    for (int essai = 0; essai < 40 && !demon.canReadLine(); ++essai)
        demon.waitForReadyRead(250);
    const QByteArray adresse = demon.readLine().trimmed();
    if (adresse.isEmpty())
        *erreur = QStringLiteral("dbus-daemon gave no address");
    return adresse;
}

// Ends a daemon a test started: asked first, killed after five seconds.
inline void arreteDemon(QProcess& demon)
{
    if (demon.state() == QProcess::NotRunning)
        return;
    demon.terminate();
    if (!demon.waitForFinished(5000)) {
        demon.kill();
        demon.waitForFinished(5000);
    }
}
