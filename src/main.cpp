/*
 * Starts the program: settles the data folder, claims it for one instance, then opens the main
 * window and runs the event loop. The claim comes before the settings and the window are created,
 * so a second start on the same folder stops early. The exit code is 2 for an unusable folder and
 * 1 when already open; otherwise it comes from the window or the event loop.
 */
#include "shell/Clock.h"
#include "shell/Dialogues.h"
#include "shell/InstanceUnique.h"
#include "shell/Main.h"
#include "shell/Reglages.h"
#include "shell/SettingsStore.h"
#include "shell/Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZEP_TKVL"));
    QApplication::setApplicationVersion(Version.trimmed());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Logbook of the San Ortelio churches award.\n"
                       "Logs, settings aside, live in the data folder: by default the folder of "
                       "the program itself."));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption dossier(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the logs and lists in <folder>."),
                                     QStringLiteral("folder"));
    options.addOption(dossier);
    // process() ends the program itself for help, version or an unknown option.
    options.process(application);

    // A relative folder is resolved against the current directory and tidied: "logs/../data"
    // becomes an absolute path ending in "data".
    const QString repertoire = QDir::cleanPath(QFileInfo(
        options.isSet(dossier) ? options.value(dossier) : QCoreApplication::applicationDirPath())
                                                   .absoluteFilePath());
    if (!QFileInfo(repertoire).isDir() || !QFileInfo(repertoire).isWritable()) {
        std::fprintf(stderr, "zep_tkvl: %s is not a writable folder\n", qPrintable(repertoire));
        return 2;
    }

    DialoguesQt dialogues;
    InstanceUnique instance(repertoire);
    if (!instance.acquiert()) {
        dialogues.message(nullptr, InstanceUnique::messageDejaOuvert());
        return 1;
    }

    // Locals are destroyed in reverse order, so the window goes before the settings, clock and
    // dialogues handed to it.
    SettingsStore store;
    Reglages reglages(store);
    SystemClock horloge;
    // exit() does nothing while no event loop runs, so a code given during demarre() would be lost
    // if it were not kept here.
    int codeFin = 0;
    Main fenetre(Services{reglages, dialogues, horloge, repertoire, [&codeFin](int code) {
                              codeFin = code;
                              QCoreApplication::exit(code);
                          }});
    if (!fenetre.demarre())
        return codeFin;
    const int code = QApplication::exec();
    // If the window ended the program its own code counts, otherwise the one the event loop
    // returned.
    return fenetre.programmeTermine() ? codeFin : code;
}
