// Reading a malformed ADIF file of 8 MB (tags opened over and over, one ">" at the very end),
// beside the baseline of reading the same file in the same run.

#include "LogBench.h"
#include "core/log/LectureAdif.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString adifMalforme()
{
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        const QString c = dossier.filePath(QStringLiteral("malforme.adi"));
        ecritFichierBench(c, QByteArray("<a:x").repeated(2 * 1024 * 1024) + '>');
        return c;
    }();
    return chemin;
}

QByteArray lisTout(const QString& chemin, benchmark::State& state)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        state.SkipWithError("cannot read the ADIF file");
    return fichier.readAll();
}

// Baseline: the bytes of the file, read.
void LectureFichierAdif(benchmark::State& state)
{
    const QString chemin = adifMalforme();
    for (auto _ : state) {
        const QByteArray octets = lisTout(chemin, state);
        benchmark::DoNotOptimize(octets.size());
    }
}
BENCHMARK(LectureFichierAdif)->Unit(benchmark::kMillisecond);

// The same bytes read and taken through the ADIF reader.
void LectureAdifMalforme(benchmark::State& state)
{
    const QString chemin = adifMalforme();
    for (auto _ : state) {
        const LectureAdif::Lecture lecture = LectureAdif::lis(lisTout(chemin, state));
        if (!lecture.enregistrements.isEmpty())
            state.SkipWithError("a record found in a file that holds none");
        benchmark::DoNotOptimize(lecture.utf8);
    }
}
BENCHMARK(LectureAdifMalforme)->Unit(benchmark::kMillisecond);

} // namespace
