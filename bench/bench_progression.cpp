// The progress charts of a 40,000-QSO log kept over 25 years: the series computed from the
// churches' table, beside building that table from the same lines; and the window as its menu
// opens it on a 9,999-QSO log, shown and drawn, beside a plain Qt Charts window drawing the same
// points on as many pages.

#include "FenetreBench.h"
#include "core/awards/Progression.h"
#include "core/log/FichierLog.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/Modules.h"
#include "core/platform/SettingsStore.h"
#include "core/station/Reglages.h"
#include "ui/awards/FenetreProgression.h"
#include "ui/platform/Dialogues.h"
#include "ui/platform/LinePrinterQt.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QFile>
#include <QLineSeries>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

const QStringList kBandes{"3.5 Mhz", "7.0 Mhz", "14 Mhz", "21 Mhz", "28 Mhz", "144 Mhz"};
const QStringList kModes{"SSB", "CW", "FT8", "FM"};

// QSOs on days from 2000 on, in the order of their days, churches drawn from 10,000.
QStringList lignes(int nombre)
{
    QRandomGenerator hasard(11);
    QStringList l;
    QDate jour(2000, 1, 1);
    for (int i = 0; i < nombre; ++i) {
        if (hasard.bounded(4) == 0)
            jour = jour.addDays(1);
        const QString mode = kModes.at(hasard.bounded(int(kModes.size())));
        l.append(LigneQso::construit(
            {QStringLiteral("F%1ABC").arg(i), "75", "JEAN",
             QStringLiteral("RZ%1").arg(hasard.bounded(10000), 4, 10, QLatin1Char('0')),
             jour.toString(QStringLiteral("dd/MM/yy")), "14:05", mode,
             kBandes.at(hasard.bounded(int(kBandes.size()))), "59", "59", "EGLISE",
             hasard.bounded(2) == 0}));
    }
    return l;
}

// Those lines as the journal holds them.
const LignesLog& lignes40000()
{
    static const LignesLog l = LignesLog::deTextes(lignes(40000));
    return l;
}

// Baseline: the churches' table of the lines, which every user of the log asks.
void Progression_TableEglises(benchmark::State& state)
{
    for (auto _ : state) {
        const TableEglises table(lignes40000());
        benchmark::DoNotOptimize(table.compte().contactees);
    }
}
BENCHMARK(Progression_TableEglises)->Unit(benchmark::kMillisecond);

void Progression_Series(benchmark::State& state)
{
    const TableEglises table(lignes40000());
    for (auto _ : state) {
        const Progression::Series series = Progression::calcule(table);
        benchmark::DoNotOptimize(series.eglises.jours.size());
        if (series.nombreQso != 40000 ||
            series.eglises.jours.last().contactees != int(table.compte().contactees))
            state.SkipWithError("the series do not count every church");
    }
}
BENCHMARK(Progression_Series)->Unit(benchmark::kMillisecond);

// Shows the window and waits until it is exposed and drawn. False if it never is.
bool montreEtDessine(QWidget& fenetre)
{
    fenetre.resize(900, 620);
    fenetre.show();
    const bool exposee = attendsExposee(fenetre);
    fenetre.repaint();
    QCoreApplication::processEvents();
    return exposee;
}

struct Station
{
    QTemporaryDir dossier;
    SettingsStore store{dossier.filePath(QStringLiteral("config"))};
    Reglages reglages{store};
    DialoguesQt dialogues;
    SystemClock horloge;
    LinePrinterQt imprimante;
    Journal journal;
    IndexEglises eglises{journal};
    EtatProgramme etat;

    Station()
    {
        QFile log(FichierLog::chemin(dossier.path(), QStringLiteral("F6ABC")));
        if (!log.open(QIODevice::WriteOnly))
            qFatal("cannot write the bench log");
        for (const QString& l : lignes(9999))
            log.write(l.toLatin1() + "\r\n");
        etat.Indicatif_Station = QStringLiteral("F6ABC");
        etat.Langue = Langues::Francais;
    }
    Services services()
    {
        Services s{reglages, dialogues, horloge, imprimante, dossier.path(), [](int) {}};
        s.journal = &journal;
        s.eglises = &eglises;
        return s;
    }
};

// The window as the menu opens it: the series computed, the four charts built, shown and drawn
// (the module is loaded by the first iteration only, as by the first opening of a run).
void Progression_FenetreOuverte(benchmark::State& state)
{
    Modules::setDossier(QStringLiteral(DOSSIER_MODULES));
    Station station;
    Services services = station.services();
    for (auto _ : state) {
        FenetreProgression fenetre(station.etat, services);
        if (!montreEtDessine(fenetre) || !fenetre.graphique(FenetreProgression::Eglises))
            state.SkipWithError("the window shows no chart");
    }
}
BENCHMARK(Progression_FenetreOuverte)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Baseline: four pages of plain Qt Charts drawing points computed beforehand, as many as the
// window's: two curves of one point a day, two curves of QSOs, bars of the bands and modes,
// antialiased as the window draws them.
QChartView* courbes(int points, QWidget* parent)
{
    auto* graphique = new QChart;
    auto* axeX = new QDateTimeAxis;
    auto* axeY = new QValueAxis;
    graphique->addAxis(axeX, Qt::AlignBottom);
    graphique->addAxis(axeY, Qt::AlignLeft);
    for (int s = 0; s < 2; ++s) {
        auto* ligne = new QLineSeries;
        QList<QPointF> p;
        for (int i = 0; i < points; ++i)
            p.append(QPointF(946684800000.0 + i * 86400000.0, i * (s + 1)));
        ligne->append(p);
        graphique->addSeries(ligne);
        ligne->attachAxis(axeX);
        ligne->attachAxis(axeY);
    }
    axeX->setRange(
        QDateTime::fromMSecsSinceEpoch(946684800000, Qt::UTC),
        QDateTime::fromMSecsSinceEpoch(946684800000 + qint64(points) * 86400000, Qt::UTC));
    axeY->setRange(0, points * 2);
    auto* vue = new QChartView(graphique, parent);
    vue->setRenderHint(QPainter::Antialiasing); // as the window draws
    return vue;
}

QChartView* barres(const QStringList& categories, QWidget* parent)
{
    auto* graphique = new QChart;
    auto* ensemble = new QBarSet(QStringLiteral("QSO"));
    for (qsizetype i = 0; i < categories.size(); ++i)
        ensemble->append(qreal(100 + i));
    auto* serie = new QBarSeries;
    serie->append(ensemble);
    graphique->addSeries(serie);
    auto* axeX = new QBarCategoryAxis;
    axeX->append(categories);
    graphique->addAxis(axeX, Qt::AlignBottom);
    serie->attachAxis(axeX);
    auto* vue = new QChartView(graphique, parent);
    vue->setRenderHint(QPainter::Antialiasing);
    return vue;
}

void Progression_QtChartsSeul(benchmark::State& state)
{
    Station station;
    Services services = station.services();
    const Progression::Series series = Progression::calcule(eglisesDe(services, station.etat));
    const int jours = int(series.eglises.jours.size());
    for (auto _ : state) {
        QTabWidget fenetre;
        fenetre.addTab(courbes(jours, &fenetre), QStringLiteral("1"));
        fenetre.addTab(courbes(int(series.qso.jours.size()), &fenetre), QStringLiteral("2"));
        fenetre.addTab(barres(kBandes, &fenetre), QStringLiteral("3"));
        fenetre.addTab(barres(kModes, &fenetre), QStringLiteral("4"));
        if (!montreEtDessine(fenetre))
            state.SkipWithError("the window is never shown");
    }
}
BENCHMARK(Progression_QtChartsSeul)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
