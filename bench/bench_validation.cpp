// One validation of a new QSO after the last line, as the program makes it through the journal
// that holds the log: the QSO written (and its way back for undo kept) and a new first name
// remembered (the first-name file rewritten whole, its callsign's lines replaced in place), on
// logs of 1,000, 9,999 and 99,999 lines with a first-name file as long. Beside it, in the same
// run: the baseline, the same bytes appended to both files with one write and an fsync each; and
// the whole rewrite the journal falls back to when another program touched the log.

#include "LogBench.h"
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Prenoms.h"
#include "core/platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Fichiers
{
    QTemporaryDir dossier;
    QString repertoire = dossier.path();
    QString log = FichierLog::chemin(repertoire, QStringLiteral("F6ABC"));
    QString prenoms = Prenoms::chemin(repertoire);

    explicit Fichiers(int lignes)
    {
        QByteArray octetsLog;
        QByteArray octetsPrenoms;
        for (int i = 1; i <= lignes; ++i) {
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            const int jour = i % 28 + 1, mois = i / 28 % 12 + 1, an = i / 336 % 50;
            const QByteArray date = QByteArray::number(jour).rightJustified(2, '0') + '/' +
                                    QByteArray::number(mois).rightJustified(2, '0') + '/' +
                                    QByteArray::number(an).rightJustified(2, '0');
            octetsLog += indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME          RZ3274 " + date +
                         " 14:05 SSB 14 Mhz  59  59  \xC9GLISE SAN ORTELIO             *\r\n";
            octetsPrenoms += indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME\r\n";
        }
        ecritFichierBench(log, octetsLog);
        ecritFichierBench(prenoms, octetsPrenoms);
    }
};

// The QSO and the first name of the n-th validation: a callsign never logged before.
QString ligneQso(int n)
{
    return LigneQso::construit({QStringLiteral("EA%1X").arg(n), "75", "JEAN", "RZ9999", "15/06/49",
                                "12:00", "SSB", "14 Mhz", "59", "59", "", true});
}

QString lignePrenom(int n)
{
    return Prenoms::Ligne_Prenom(QStringLiteral("EA%1X").arg(n), QStringLiteral("75"),
                                 QStringLiteral("JEAN"));
}

bool ajouteBrut(const QString& chemin, const QByteArray& octets)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok =
        ::write(fd, octets.constData(), size_t(octets.size())) == octets.size() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Baseline: the same two lines appended to both files, one write and an fsync each.
void AjoutBrutLogEtPrenom(benchmark::State& state)
{
    Fichiers f(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        ++n;
        if (!ajouteBrut(f.log, TextFile::encode(ligneQso(n)) + "\r\n") ||
            !ajouteBrut(f.prenoms, TextFile::encode(lignePrenom(n)) + "\r\n"))
            state.SkipWithError("cannot append");
    }
}
BENCHMARK(AjoutBrutLogEtPrenom)
    ->ArgName("lignes")
    ->Arg(1000)
    ->Arg(9999)
    ->Arg(99999)
    ->Unit(benchmark::kMillisecond);

// A validation through the journal: the append path.
void ValidationEnFin(benchmark::State& state)
{
    Fichiers f(int(state.range(0)));
    Journal journal;
    if (journal.ouvre(f.log) != FichierLog::Lecture::Etat::Ok)
        state.SkipWithError("cannot read the log");
    // The first-name file as the running program knows it after its first validation.
    Prenoms::Fichier prenoms(f.repertoire);
    if (!prenoms.Memorise_Prenom(lignePrenom(0)).resultat.ok())
        state.SkipWithError("cannot remember a first name");
    int n = 0;
    for (auto _ : state) {
        ++n;
        const auto ecrit = journal.ajoute(ligneQso(n));
        const auto memo = prenoms.Memorise_Prenom(lignePrenom(n));
        if (!ecrit.ok() || !memo.resultat.ok())
            state.SkipWithError("validation failed");
    }
    if (journal.lignes().size() != state.range(0) + n)
        state.SkipWithError("a QSO is missing");
}
BENCHMARK(ValidationEnFin)
    ->ArgName("lignes")
    ->Arg(1000)
    ->Arg(9999)
    ->Arg(99999)
    ->Unit(benchmark::kMillisecond);

// The same validation when another program touched both files just before: the log read again
// and rewritten whole, its old version copied for undo (what every validation cost before the
// append), the first names read again.
void ValidationReecrite(benchmark::State& state)
{
    Fichiers f(int(state.range(0)));
    Journal journal;
    if (journal.ouvre(f.log) != FichierLog::Lecture::Etat::Ok)
        state.SkipWithError("cannot read the log");
    int n = 0;
    Prenoms::Fichier prenoms(f.repertoire);
    for (auto _ : state) {
        ++n;
        state.PauseTiming();
        const struct timespec temps[2] = {{1'000'000'000 + n, 0}, {1'000'000'000 + n, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(f.log).constData(), temps, 0);
        ::utimensat(AT_FDCWD, QFile::encodeName(f.prenoms).constData(), temps, 0);
        state.ResumeTiming();
        const auto ecrit = journal.ajoute(ligneQso(n));
        const auto memo = prenoms.Memorise_Prenom(lignePrenom(n));
        if (!ecrit.ok() || !memo.resultat.ok())
            state.SkipWithError("validation failed");
    }
}
BENCHMARK(ValidationReecrite)
    ->ArgName("lignes")
    ->Arg(1000)
    ->Arg(9999)
    ->Arg(99999)
    ->Unit(benchmark::kMillisecond);

} // namespace
