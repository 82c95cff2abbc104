// The church-name refresh of a 9,999-line log against a 10,000-row reference list, beside the
// baseline of reading both files and writing the log once, in the same run. The refresh also
// keeps the replaced log for "undo", as every rewrite of the log does.

#include "core/log/MajNomsEglises.h"
#include "core/platform/TextFile.h"
#include "core/references/ListeReferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

struct Donnees
{
    QTemporaryDir dossier;
    QByteArray log;

    Donnees()
    {
        QByteArray liste = "Rev 010 01/01/25;Liste TKVL\r\n";
        for (int i = 0; i < 10000; ++i) {
            const QByteArray reference = "RZ" + QByteArray::number(i).rightJustified(4, '0');
            liste += reference + ";a;b;c;d;e;f;g;h;\xC9glise Saint-R\xE9mi de la paroisse " +
                     QByteArray::number(i) +
                     ";XIIe;1 rue;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";
        }
        ecris(ListeReferences::NomFichier, liste);
        for (int i = 1; i <= 9999; ++i) {
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            const QByteArray reference =
                "RZ" + QByteArray::number((i * 7919) % 10000).rightJustified(4, '0');
            log += indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME          " + reference +
                   " 25/12/22 14:05 SSB 14 Mhz  59  59  EGLISE SAN ORTELIO             *\r\n";
        }
    }

    void ecris(const QString& nom, const QByteArray& octets) const
    {
        QFile fichier(dossier.filePath(nom));
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
            qFatal("cannot write the bench data");
    }

    // Before each run the log is put back as it was. With a cold heap, the heap is also handed
    // back to the system, so that every run pays for fresh pages as a one-shot command does;
    // otherwise whether the allocator keeps one run's pages for the next depends on how much
    // the run used, which favours the lighter of the two.
    void prepare(bool tasFroid) const
    {
        ecris(QStringLiteral("F6ABC_TKVL.log"), log);
        if (tasFroid)
            malloc_trim(0);
    }
};

Donnees& donnees()
{
    static Donnees d;
    return d;
}

// Baseline: both files read and decoded, the log written back once through the same
// atomic rewrite, line by line.
void LectureEtEcriture(benchmark::State& state)
{
    const Donnees& d = donnees();
    const QString repertoire = d.dossier.path();
    const QString cheminLog = repertoire + QStringLiteral("/F6ABC_TKVL.log");
    for (auto _ : state) {
        state.PauseTiming();
        d.prepare(state.range(0) == 1);
        state.ResumeTiming();
        const auto liste = TextFile::readText(ListeReferences::chemin(repertoire));
        const auto log = TextFile::readText(cheminLog);
        TextFile::AtomicRewrite ecriture(cheminLog,
                                         repertoire + QStringLiteral("/Temporaire1.log"));
        if (!ecriture.open())
            state.SkipWithError("cannot write");
        TextFile::forEachLine(log.text, [&](QStringView ligne) { ecriture.writeLine(ligne); });
        if (!ecriture.commit().ok())
            state.SkipWithError("cannot write");
        benchmark::DoNotOptimize(liste.text.size());
    }
}
BENCHMARK(LectureEtEcriture)->ArgName("tas_froid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MiseAJourDesNoms(benchmark::State& state)
{
    const Donnees& d = donnees();
    for (auto _ : state) {
        state.PauseTiming();
        d.prepare(state.range(0) == 1);
        state.ResumeTiming();
        const auto resultat = MajNomsEglises::metAJour(d.dossier.path(), QStringLiteral("F6ABC"));
        if (resultat.issue != MajNomsEglises::Resultat::Issue::Fait ||
            resultat.lignesChangees != 9999)
            state.SkipWithError("the refresh did not rewrite every line");
    }
}
BENCHMARK(MiseAJourDesNoms)->ArgName("tas_froid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
