// A log of 1,000,000 lines, numbered seven columns wide in the list: the start-up load and one
// validation, beside the baseline of reading (and writing once) the same log in the same run.

#include "LogBench.h"
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "ui/log/ListeQso.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLignes = 1000000;

struct LogMillion
{
    QTemporaryDir dossier;
    QString log = FichierLog::chemin(dossier.path(), QStringLiteral("F6ABC"));
    QByteArray octets;

    LogMillion()
    {
        octets.reserve(qsizetype(kLignes) * (LigneQso::Longueur + 2));
        for (int i = 1; i <= kLignes; ++i) {
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            octets += indicatif.leftJustified(12) +
                      " 75 J\xC9R\xD4ME          RZ3274 25/12/22 14:05 SSB 14 Mhz  59  59  "
                      "\xC9GLISE SAN ORTELIO             *\r\n";
        }
        ecritFichierBench(log, octets);
    }
};

LogMillion& logMillion()
{
    static LogMillion l;
    return l;
}

// Baseline: the log read, decoded and cut into lines, and written once through a temporary
// file.
void LectureEtEcritureMillion(benchmark::State& state)
{
    LogMillion& l = logMillion();
    for (auto _ : state) {
        const TextFile::ReadResult lecture = TextFile::readLines(l.log);
        if (!lecture.ok() ||
            !TextFile::rewrite(l.log, l.dossier.filePath(QStringLiteral("Temporaire.txt")),
                               lecture.lines)
                 .ok())
            state.SkipWithError("cannot read or write the log");
    }
}
BENCHMARK(LectureEtEcritureMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

// The start-up load: the log read, its items built, the list filled.
void DemarrageMillion(benchmark::State& state)
{
    LogMillion& l = logMillion();
    ListeQso liste;
    for (auto _ : state) {
        Journal journal;
        journal.ouvre(l.log);
        liste.remplace(journal.lisPourListe().lignesListe);
    }
    if (liste.count() != kLignes || !liste.texte(kLignes - 1).startsWith(u"1000000  F1000000ABC"))
        state.SkipWithError("the list does not hold every line");
}
BENCHMARK(DemarrageMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

// One validation, through the journal that holds the log: the QSO added after the last line
// (the way back kept for undo) and the list rebuilt. The log is put back between runs.
void ValidationMillion(benchmark::State& state)
{
    LogMillion& l = logMillion();
    Journal journal;
    ListeQso liste;
    if (journal.ouvre(l.log) != FichierLog::Lecture::Etat::Ok)
        state.SkipWithError("cannot read the log");
    const QString ligne = LigneQso::construit({"F5000ABC", "75", "JEAN", "RZ9999", "15/06/25",
                                               "12:00", "SSB", "14 Mhz", "59", "59", "", true});
    for (auto _ : state) {
        const auto ecrit = journal.ajoute(ligne);
        liste.remplace(journal.lisPourListe().lignesListe);
        if (!ecrit.ok() || liste.count() != kLignes + 1)
            state.SkipWithError("validation failed");
        state.PauseTiming();
        ecritFichierBench(l.log, l.octets);
        if (!journal.actualise())
            state.SkipWithError("cannot read the log");
        state.ResumeTiming();
    }
}
BENCHMARK(ValidationMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
