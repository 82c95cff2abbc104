// A log of 1,000,000 lines, numbered seven columns wide in the list: the start-up load as the
// main window runs it (the journal reads the log, the list follows it and shows its last line,
// the day's copy is started off the interface thread) beside reading and splitting the same log,
// and one validation beside reading and writing it once, in the same run.

#include "FenetreBench.h"
#include "LogBench.h"
#include "core/log/CopieDuJour.h"
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Sauvegardes.h"
#include "core/platform/TextFile.h"
#include "ui/log/ListeQso.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <optional>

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

// Baseline of the load: the log read, decoded and cut into lines.
void LectureEtDecoupageMillion(benchmark::State& state)
{
    LogMillion& l = logMillion();
    for (auto _ : state) {
        const TextFile::ReadResult lecture = TextFile::readLines(l.log);
        if (!lecture.ok() || lecture.lines.size() != kLignes)
            state.SkipWithError("cannot read the log");
    }
}
BENCHMARK(LectureEtDecoupageMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

bool montre(QWidget& vue)
{
    vue.resize(900, 400);
    vue.show();
    return attendsExposee(vue);
}

// The start-up load as the main window runs it, on the interface thread: the journal reads the
// log keeping its bytes for the day's copy, the list shown follows it and shows its last line,
// and the day's copy is started on its thread. The time from the start of the load until the
// copy is written is counted apart (copie_faite_ms); the copy is taken away between runs, so
// that each makes it.
void DemarrageMillion(benchmark::State& state)
{
    LogMillion& l = logMillion();
    ListeQso liste;
    if (!montre(liste))
        state.SkipWithError("the list is not shown");
    const QDate jour(2025, 6, 15);
    const QString copieFaite =
        Sauvegardes::dossier(l.log) + QStringLiteral("/F6ABC_TKVL_2025-06-15.log");
    double copie = 0;
    for (auto _ : state) {
        Journal journal;
        liste.suit(&journal);
        CopieDuJour copieDuJour;
        std::optional<TextFile::WriteResult> finie;
        QObject::connect(&copieDuJour, &CopieDuJour::finie,
                         [&finie](const TextFile::WriteResult& r) { finie = r; });
        QElapsedTimer duree;
        duree.start();
        journal.gardeLaProchaineLecture();
        if (journal.ouvre(l.log) != FichierLog::Lecture::Etat::Ok)
            state.SkipWithError("cannot read the log");
        liste.relit();
        liste.setCurrentRow(liste.count() - 1);
        copieDuJour.lance(l.log, jour, journal.prendsOctetsLus());
        state.PauseTiming();
        while (!finie && duree.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        copie += double(duree.elapsed());
        if (!finie || !finie->ok() || QFileInfo(copieFaite).size() != l.octets.size() ||
            !QFile::remove(copieFaite))
            state.SkipWithError("the day's copy is not the log");
        if (liste.count() != kLignes ||
            !liste.texte(kLignes - 1).startsWith(u"1000000  F1000000ABC"))
            state.SkipWithError("the list does not hold every line");
        liste.suit(nullptr);
        state.ResumeTiming();
    }
    state.counters["copie_faite_ms"] = copie / double(state.iterations());
}
BENCHMARK(DemarrageMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

// One validation, through the journal that holds the log: the QSO added after the last line
// (the way back kept for undo) and the list rebuilt. The log is put back between runs.
void ValidationMillion(benchmark::State& state)
{
    LogMillion& l = logMillion();
    Journal journal;
    ListeQso liste;
    liste.suit(&journal);
    if (journal.ouvre(l.log) != FichierLog::Lecture::Etat::Ok)
        state.SkipWithError("cannot read the log");
    liste.relit();
    const QString ligne = LigneQso::construit({"F5000ABC", "75", "JEAN", "RZ9999", "15/06/25",
                                               "12:00", "SSB", "14 Mhz", "59", "59", "", true});
    for (auto _ : state) {
        // The list follows the journal's append.
        const auto ecrit = journal.ajoute(ligne);
        liste.setCurrentRow(liste.count() - 1);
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
