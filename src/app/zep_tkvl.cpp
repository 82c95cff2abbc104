#include "app/Main.h"
#include "core/platform/Clock.h"
#include "core/platform/Installation.h"
#include "core/platform/InstanceUnique.h"
#include "core/platform/SettingsStore.h"
#include "core/station/Reglages.h"
#include "core/station/Version.h"
#include "ui/platform/Dialogues.h"
#include "ui/platform/LinePrinterQt.h"
#include "ui/radio/Cluster.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {
// Says it in French, Italian and Spanish at once, because it is shown before the settings are
// available.
QString messageDossierInaccessible(const QString& repertoire)
{
    return QStringLiteral("ZEP_TKVL ne peut pas écrire dans le dossier %1.\r\n"
                          "ZEP_TKVL non può scrivere nella cartella %1.\r\n"
                          "ZEP_TKVL no puede escribir en la carpeta %1.")
        .arg(repertoire);
}
// Once the window is up with its list filled and nothing left to do, says "idle" on the
// standard output, then ends when the standard input is closed or gets a line: how the start-up
// benchmark and the tests know the start is over, and look at the running program meanwhile.
void annonceRepos()
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    // The handle is shared because the lambda is built before connect returns: captured by value,
    // it would still be empty and could not disconnect itself.
    auto connexion = std::make_shared<QMetaObject::Connection>();
    *connexion = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [connexion] {
        // The dispatcher signals before each wait; disconnecting first keeps "idle" to a single
        // line.
        QObject::disconnect(*connexion);
        std::fputs("idle\n", stdout);
        // Standard output into a pipe is buffered, so without the flush the reader could wait
        // forever.
        std::fflush(stdout);
        auto* entree = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
        QObject::connect(entree, &QSocketNotifier::activated, qApp, [entree] {
            // A closed input stays readable, so the notifier would keep firing until the loop
            // ends.
            entree->setEnabled(false);
            QCoreApplication::quit();
        });
    });
}
} // namespace

int main(int argc, char* argv[])
{
    // The command line is read before the window system is reached, so that --help and
    // --version work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Logbook of the San Ortelio churches award.\n"
                       "Logs and lists live in the data folder, by default the program's own "
                       "folder (~/ZEP_TKVL when installed from the package); settings live in "
                       "the user's configuration folder."));
    const QCommandLineOption aide = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    const QCommandLineOption dossier(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the logs and lists in <folder>."),
                                     QStringLiteral("folder"));
    options.addOption(dossier);
    QCommandLineOption repos(QStringLiteral("quit-when-idle"));
    repos.setFlags(QCommandLineOption::HiddenFromHelp);
    options.addOption(repos);
    // Qt's own options ("-platform offscreen", "-style Fusion", ...) are left to QApplication.
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const char* optionsQtAvecValeur[] = {
        "platform",        "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger",
        "style",           "stylesheet",         "session",       "display", "geometry",
        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "title",   "name",
        "visual",          "fontengine"};
    for (const char* nom : optionsQtAvecValeur) {
        QCommandLineOption option(QString::fromLatin1(nom), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.addOption(option);
    }
    for (const char* nom : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(nom));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.addOption(option);
    }
    if (!options.parse(arguments)) {
        std::fprintf(stderr, "zep_tkvl: %s\n", qPrintable(options.errorText()));
        return 2;
    }
    if (options.isSet(aide)) {
        std::fputs(qPrintable(options.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QStringLiteral("zep_tkvl"))),
                   stdout);
        return 0;
    }
    if (options.isSet(version)) {
        std::printf("ZEP_TKVL %s\n", qPrintable(Version.trimmed()));
        return 0;
    }

    Cluster::preparePlateforme();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZEP_TKVL"));
    QApplication::setApplicationVersion(Version.trimmed());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // A system install writes nothing beside the executable: its data folder is in the home
    // folder, made at the first start. A folder given is used as given, never made.
    const QString parDefaut =
        Installation::dossierDonnees(QCoreApplication::applicationDirPath(), QDir::homePath());
    const QString repertoire = QDir::cleanPath(
        QFileInfo(options.isSet(dossier) ? options.value(dossier) : parDefaut).absoluteFilePath());
    if (!options.isSet(dossier))
        QDir().mkpath(repertoire);
    DialoguesQt dialogues;
    if (!QFileInfo(repertoire).isDir() || !QFileInfo(repertoire).isWritable()) {
        // The logs could not be kept there: say so before anything is read or written.
        std::fprintf(stderr, "zep_tkvl: %s is not a writable folder\n", qPrintable(repertoire));
        dialogues.erreur(nullptr, messageDossierInaccessible(repertoire));
        return 2;
    }

    InstanceUnique instance(repertoire);
    if (!instance.acquiert()) {
        dialogues.message(nullptr, InstanceUnique::messageDejaOuvert());
        return 1;
    }

    SettingsStore store;
    Reglages reglages(store);
    SystemClock horloge;
    LinePrinterQt imprimante;
    int codeFin = 0;
    Services services{reglages, dialogues, horloge, imprimante, repertoire, [&codeFin](int code) {
                          codeFin = code;
                          QCoreApplication::exit(code);
                      }};
    services.fenetreCluster = [](EtatProgramme& etat, Services& s, QWidget* parent) -> QWidget* {
        return new Cluster(etat, s, parent);
    };
    Main fenetre(services);
    if (!fenetre.demarre())
        return codeFin;
    if (options.isSet(repos))
        annonceRepos();
    const int code = QApplication::exec();
    return fenetre.programmeTermine() ? codeFin : code;
}
