// Listing a 9,999-line log into the main list, beside the baseline of reading and splitting
// the same file in the same run.

#include "LogBench.h"
#include "core/log/FichierLog.h"
#include "ui/log/ListeQso.h"
#include "core/platform/TextFile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString cheminLog()
{
    return logBench();
}

// Baseline: the bytes of the file read, decoded and cut into lines, nothing more.
void LectureEtDecoupage(benchmark::State& state)
{
    const QString chemin = cheminLog();
    for (auto _ : state) {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the log");
        const QStringList lignes = TextFile::splitLines(TextFile::decode(fichier.readAll()));
        benchmark::DoNotOptimize(lignes.size());
    }
}
BENCHMARK(LectureEtDecoupage)->Unit(benchmark::kMillisecond);

// The items alone, without the list.
void ConstructionDesLignes(benchmark::State& state)
{
    const QString chemin = cheminLog();
    for (auto _ : state) {
        const FichierLog::Lecture lecture = FichierLog::lisPourListe(chemin);
        benchmark::DoNotOptimize(lecture.lignesListe.size());
    }
}
BENCHMARK(ConstructionDesLignes)->Unit(benchmark::kMillisecond);

// The load as the main window runs it: read, build the 124-column items, fill the list.
void ChargementDansLaListe(benchmark::State& state)
{
    const QString chemin = cheminLog();
    ListeQso liste;
    liste.resize(900, 400);
    liste.show();
    for (auto _ : state) {
        const FichierLog::Lecture lecture = FichierLog::lisPourListe(chemin);
        liste.remplace(lecture.lignesListe);
        benchmark::DoNotOptimize(liste.count());
    }
    if (liste.count() != 9999)
        state.SkipWithError("the list does not hold every line");
}
BENCHMARK(ChargementDansLaListe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
