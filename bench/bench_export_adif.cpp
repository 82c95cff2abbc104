// Exporting a 9,999-QSO log to ADIF, beside the baseline of reading the log and writing the
// same number of bytes once, in the same run.

#include "reports/ExportAdif.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

QTemporaryDir& dossier()
{
    static QTemporaryDir d;
    return d;
}

QString cheminLog()
{
    static const QString chemin = [] {
        const QString c = dossier().filePath(QStringLiteral("F6ABC_TKVL.log"));
        QFile fichier(c);
        if (!fichier.open(QIODevice::WriteOnly))
            qFatal("cannot write the bench log");
        for (int i = 1; i <= 9999; ++i) {
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            fichier.write(indicatif.leftJustified(12) +
                          " 75 J\xC9R\xD4ME         RZ3274 25/12/22 14:05 SSB 14 Mhz  59  59  "
                          "\xC9GLISE SAN ORTELIO             *\r\n");
        }
        return c;
    }();
    return chemin;
}

qint64 tailleExport()
{
    static const qint64 taille = [] {
        cheminLog();
        if (!ExportAdif::exporte(dossier().path(), "F6ABC", "Francais", " 1.0.4").ok)
            qFatal("the export failed");
        return QFile(dossier().filePath("F6ABC_TKVL.adi")).size();
    }();
    return taille;
}

void lisEtEcris(benchmark::State& state, bool synchronise)
{
    const QString chemin = cheminLog();
    const QByteArray octets(tailleExport(), 'x');
    const QString sortie = dossier().filePath(QStringLiteral("copie.bin"));
    for (auto _ : state) {
        QFile log(chemin);
        if (!log.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the log");
        benchmark::DoNotOptimize(log.readAll().size());
        QFile fichier(sortie);
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            fichier.write(octets) != octets.size() || !fichier.flush())
            state.SkipWithError("cannot write");
        if (synchronise)
            ::fsync(fichier.handle());
    }
    state.SetBytesProcessed(state.iterations() * octets.size());
}

// Baseline: the log's bytes read, then as many bytes as the export writes, written once.
void LectureEtEcritureDesOctets(benchmark::State& state)
{
    lisEtEcris(state, false);
}
BENCHMARK(LectureEtEcritureDesOctets)->Unit(benchmark::kMillisecond);

// The same, flushed to the disk as the export's atomic rewrite does.
void LectureEtEcritureSynchronisee(benchmark::State& state)
{
    lisEtEcris(state, true);
}
BENCHMARK(LectureEtEcritureSynchronisee)->Unit(benchmark::kMillisecond);

// The export as the menu runs it: read, decode, build every record, encode, write, sync, rename.
void ExportAdif9999(benchmark::State& state)
{
    const qint64 taille = tailleExport();
    for (auto _ : state) {
        if (!ExportAdif::exporte(dossier().path(), "F6ABC", "Francais", " 1.0.4").ok)
            state.SkipWithError("the export failed");
    }
    state.SetBytesProcessed(state.iterations() * taille);
}
BENCHMARK(ExportAdif9999)->Unit(benchmark::kMillisecond);

} // namespace
