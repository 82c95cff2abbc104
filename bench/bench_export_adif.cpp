// Exporting a 9,999-QSO log to ADIF, beside the baselines of reading the log and writing the
// same number of bytes once, in the same run. The export syncs what it writes, so its ratio is
// taken against LectureEtEcritureSynchronisee; LectureEtRemplacementAtomique shows what the
// safe replacement alone costs (a new file, its sync, the rename, the folder's sync), and
// LectureEtEcritureDesOctets what the disk costs when nothing waits for it.

#include "LogBench.h"
#include "core/log/Journal.h"
#include "core/platform/TextFile.h"
#include "core/reports/ExportAdif.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// The bench log's folder, where the export is written too.
QString repertoire()
{
    return QFileInfo(logBench()).absolutePath();
}

QString cheminLog()
{
    return logBench();
}

qint64 tailleExport()
{
    static const qint64 taille = [] {
        Journal journal;
        journal.ouvre(cheminLog());
        if (!ExportAdif::exporte(journal, repertoire(), "F6ABC", Langues::Francais, " 1.0.4").ok)
            qFatal("the export failed");
        return QFile(repertoire() + QStringLiteral("/F6ABC_TKVL.adi")).size();
    }();
    return taille;
}

// How a baseline puts its bytes on the disk.
enum class Ecriture
{
    Simple,
    Synchronisee,
    RemplacementAtomique
};

void lisEtEcris(benchmark::State& state, Ecriture ecriture)
{
    const QString chemin = cheminLog();
    const QByteArray octets(tailleExport(), 'x');
    const QString sortie = repertoire() + QStringLiteral("/copie.bin");
    for (auto _ : state) {
        QFile log(chemin);
        if (!log.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the log");
        benchmark::DoNotOptimize(log.readAll().size());
        if (ecriture == Ecriture::RemplacementAtomique) {
            if (!TextFile::rewriteBytes(sortie, sortie + QStringLiteral(".tmp"), octets).ok())
                state.SkipWithError("cannot write");
            continue;
        }
        QFile fichier(sortie);
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            fichier.write(octets) != octets.size() || !fichier.flush())
            state.SkipWithError("cannot write");
        if (ecriture == Ecriture::Synchronisee)
            ::fsync(fichier.handle());
    }
    state.SetBytesProcessed(state.iterations() * octets.size());
}

// Baseline: the log's bytes read, then as many bytes as the export writes, written once.
void LectureEtEcritureDesOctets(benchmark::State& state)
{
    lisEtEcris(state, Ecriture::Simple);
}
BENCHMARK(LectureEtEcritureDesOctets)->Unit(benchmark::kMillisecond);

// The same, flushed to the disk as the export's atomic rewrite does.
void LectureEtEcritureSynchronisee(benchmark::State& state)
{
    lisEtEcris(state, Ecriture::Synchronisee);
}
BENCHMARK(LectureEtEcritureSynchronisee)->Unit(benchmark::kMillisecond);

// The log's bytes read, then as many bytes as the export writes put in place of an older file
// as the export puts its file: written to a temporary file, synced, renamed over the target.
void LectureEtRemplacementAtomique(benchmark::State& state)
{
    lisEtEcris(state, Ecriture::RemplacementAtomique);
}
BENCHMARK(LectureEtRemplacementAtomique)->Unit(benchmark::kMillisecond);

// The export as the menu runs it: from the log the program holds, read once before, every record
// built from its lines, written and put in place the same way.
void ExportAdif9999DuJournal(benchmark::State& state)
{
    const qint64 taille = tailleExport();
    Journal journal;
    journal.ouvre(cheminLog());
    for (auto _ : state) {
        if (!ExportAdif::exporte(journal, repertoire(), "F6ABC", Langues::Francais, " 1.0.4").ok)
            state.SkipWithError("the export failed");
    }
    state.SetBytesProcessed(state.iterations() * taille);
}
BENCHMARK(ExportAdif9999DuJournal)->Unit(benchmark::kMillisecond);

} // namespace
