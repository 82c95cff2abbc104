// The map of the churches as its menu opens it, on an X display (an Xvfb of its own when none
// is given): from the menu item to the churches drawn in the page (two animation frames after
// the last of them is placed, so that Leaflet's canvas has painted them). 10,000 churches,
// 5,000 of them worked on the log, beside the same map with a list of no church: the same
// window, the same page with Leaflet and the locator grid, nothing placed. Wall time, and the
// CPU time of every thread of the program and of the web engine's processes, and the time from
// the page loaded to the churches drawn, which leaves out the engine's start of a new view.

#include "app/Main.h"
#include "core/log/LigneQso.h"
#include "core/platform/Modules.h"
#include "core/platform/SettingsStore.h"
#include "core/station/Reglages.h"
#include "ui/platform/Dialogues.h"
#include "ui/platform/LinePrinterQt.h"
#include "ui/radio/Cluster.h"
#include "ui/radio/FenetreCarteEglises.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

void ecrit(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
        qFatal("cannot write the bench files");
}

// A list of that many churches spread over the fields JN and KN, each with its locator.
QByteArray liste(int eglises)
{
    QByteArray texte = "Rev 012 01/02/24;x\r\n";
    for (int i = 0; i < eglises; ++i) {
        const QByteArray reference = "RZ" + QByteArray::number(i).rightJustified(4, '0');
        QByteArray locator;
        locator += char('J' + i % 2);
        locator += char('M' + (i / 2) % 3);
        locator += char('0' + (i / 6) % 10);
        locator += char('0' + (i / 60) % 10);
        locator += char('a' + (i / 600) % 24);
        locator += char('a' + (i * 7) % 24);
        texte += reference + ";a;b;c;d;e;f;g;h;EGLISE " + QByteArray::number(i) +
                 ";XII;1 rue;00100;Ville;d;Province " + QByteArray::number(i % 90) + ";Region " +
                 QByteArray::number(i % 20) + ";Italia;x;" + locator + "\r\n";
    }
    return texte;
}

// 5,000 QSOs, one per church from RZ0000, one in three confirmed.
QByteArray log()
{
    QByteArray texte;
    for (int i = 0; i < 5000; ++i) {
        const QString reference = QStringLiteral("RZ%1").arg(i, 4, 10, QLatin1Char('0'));
        texte +=
            LigneQso::construit({QStringLiteral("I%1ABC").arg(i), "", "MARIO", reference,
                                 "01/06/24", "10:00", "SSB", "14 Mhz", "59", "59", "", i % 3 == 0})
                .toLatin1() +
            "\r\n";
    }
    return texte;
}

// CPU seconds of a process, user and system, and of every process below it.
double cpuArbre(pid_t pid)
{
    const long ticks = sysconf(_SC_CLK_TCK);
    double total = 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray ligne = stat.readAll();
        // The fields after the command's closing parenthesis, from the third.
        const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
        if (champs.size() > 12)
            total += double(champs[11].toLongLong() + champs[12].toLongLong()) / double(ticks);
    }
    const QDir taches(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tache : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile enfants(taches.filePath(tache + QStringLiteral("/children")));
        if (!enfants.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& enfant : enfants.readAll().split(' ')) {
            if (!enfant.trimmed().isEmpty())
                total += cpuArbre(pid_t(enfant.trimmed().toInt()));
        }
    }
    return total;
}

QString script(VueWeb* vue, const QString& texte)
{
    QString valeur;
    bool fait = false;
    vue->executeScript(texte, [&](const QString& v) {
        valeur = v;
        fait = true;
    });
    if (!QTest::qWaitFor([&] { return fait; }, 30000))
        qFatal("the page does not answer");
    return valeur;
}

void CarteEglises(benchmark::State& state)
{
    QTemporaryDir donnees;
    QTemporaryDir config;
    SettingsStore store(config.path());
    Reglages reglages(store);
    reglages.setIndicatifStation(QStringLiteral("F6ABC"));
    // No tile server: the bench talks to no host; the map shows its grid on a plain background.
    reglages.setServeurTuiles(QStringLiteral("file:///aucune/{z}/{x}/{y}"));
    ecrit(donnees.filePath(QStringLiteral("Liste_TKVL.csv")), liste(int(state.range(0))));
    ecrit(donnees.filePath(QStringLiteral("F6ABC_TKVL.log")), log());
    DialoguesQt dialogues;
    SystemClock horloge;
    LinePrinterQt imprimante;
    Services services{reglages, dialogues, horloge, imprimante, donnees.path(), [](int) {}};
    Main fenetre(services);
    if (!fenetre.demarre())
        qFatal("the program did not start");
    auto* menu = fenetre.findChild<QAction*>(QStringLiteral("Mnu_Carte"));

    double cpu = 0;
    double apresPage = 0;
    for (auto _ : state) {
        const double cpuAvant = cpuArbre(getpid());
        QElapsedTimer mur;
        mur.start();
        qint64 pageChargee = -1;
        menu->trigger();
        auto* carte = fenetre.findChild<FenetreCarteEglises*>();
        if (carte) {
            QObject::connect(carte, &FenetreCarteEglises::pageChargee, carte,
                             [&] { pageChargee = mur.nsecsElapsed(); });
        }
        if (!carte || !carte->vue() || !QTest::qWaitFor([&] { return carte->prete(); }, 60000))
            qFatal("the map did not open");
        script(carte->vue(), QStringLiteral("window.dessinee = false; requestAnimationFrame("
                                            "function () { requestAnimationFrame(function () "
                                            "{ window.dessinee = true; }); }); true"));
        while (script(carte->vue(), QStringLiteral("window.dessinee")) != u"true")
            QTest::qWait(1);
        const qint64 fin = mur.nsecsElapsed();
        state.SetIterationTime(double(fin) / 1e9);
        apresPage += double(fin - pageChargee) / 1e6;
        cpu += cpuArbre(getpid()) - cpuAvant;
        delete carte;
        QTest::qWait(50);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    // From the page loaded (the web engine's own start, the same for both, is before it) to the
    // churches drawn.
    state.counters["apres_page_ms"] =
        benchmark::Counter(apresPage, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CarteEglises)
    ->ArgName("eglises")
    ->Arg(0)
    ->Arg(10000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // An X display, as the operator has: an Xvfb of the bench's own when none is given.
    QProcess xvfb;
    if (qgetenv("DISPLAY").isEmpty()) {
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb.waitForStarted(10000))
            qFatal("Xvfb did not start");
        QByteArray numero;
        while (!numero.contains('\n') && xvfb.waitForReadyRead(10000))
            numero += xvfb.readAllStandardOutput();
        qputenv("DISPLAY", ":" + numero.trimmed());
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    // The web view's module, from the build's folder: the bench does not lie beside it.
    Modules::setDossier(QStringLiteral(DOSSIER_MODULES));
    Cluster::preparePlateforme();
    {
        // Gone before its display is.
        QApplication application(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return 0;
}
