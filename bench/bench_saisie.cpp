// The two moments of a QSO entry that touch the files, on a 9,999-line log, a 10,000-name
// first-name file and a 10,000-row reference list, beside the baselines of reading (and
// writing once) the same files in the same run.

#include "LogBench.h"
#include "core/log/FichierLog.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Prenoms.h"
#include "core/platform/TextFile.h"
#include "core/references/ListeReferences.h"
#include "ui/log/ListeQso.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Donnees
{
    QTemporaryDir dossier;
    QString repertoire = dossier.path();
    QString log = FichierLog::chemin(repertoire, QStringLiteral("F6ABC"));
    QByteArray octetsLog;

    Donnees()
    {
        QByteArray prenoms;
        QByteArray liste = "Rev 012 01/02/24;x\r\n";
        for (int i = 1; i <= 10000; ++i) {
            const QByteArray numero = QByteArray::number(i).rightJustified(4, '0');
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            if (i <= 9999) {
                // Ascending dates, the newest last, every church on 14 Mhz.
                const int jour = i % 28 + 1, mois = i / 28 % 12 + 1, an = i / 336 + 1;
                const QByteArray date = QByteArray::number(jour).rightJustified(2, '0') + '/' +
                                        QByteArray::number(mois).rightJustified(2, '0') + '/' +
                                        QByteArray::number(an).rightJustified(2, '0');
                octetsLog += indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME          RZ" +
                             numero.right(4) + " " + date +
                             " 14:05 SSB 14 Mhz  59  59  \xC9GLISE SAN ORTELIO             *\r\n";
            }
            prenoms += indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME\r\n";
            liste += "RZ" + numero + ";a;b;c;d;e;f;g;h;\xC9glise San Ortelio " + numero +
                     ";XIIe;1 rue;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";
        }
        ecris(log, octetsLog);
        ecris(Prenoms::chemin(repertoire), prenoms);
        ecris(ListeReferences::chemin(repertoire), liste);
    }

    static void ecris(const QString& chemin, const QByteArray& octets)
    {
        ecritFichierBench(chemin, octets);
    }
};

Donnees& donnees()
{
    static Donnees d;
    return d;
}

QStringList lis(const QString& chemin)
{
    return TextFile::readLines(chemin).lines;
}

// Baseline of Enter in the reference field: the log and the reference list read and decoded,
// not cut into lines (the lookups scan the text itself).
void LectureLogEtReferences(benchmark::State& state)
{
    Donnees& d = donnees();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextFile::readText(d.log).text.size());
        benchmark::DoNotOptimize(
            TextFile::readText(ListeReferences::chemin(d.repertoire)).text.size());
    }
}
BENCHMARK(LectureLogEtReferences)->Unit(benchmark::kMillisecond);

// Enter in the reference field for a church worked nowhere, whose row is the list's last: the
// log's churches answer from memory, the list is looked up.
void EntreeReference(benchmark::State& state)
{
    Donnees& d = donnees();
    Journal journal;
    if (journal.ouvre(d.log) != FichierLog::Lecture::Etat::Ok)
        state.SkipWithError("cannot read the log");
    const IndexEglises eglises(journal);
    const ListeReferences::Fichier liste(d.repertoire);
    for (auto _ : state) {
        const std::optional<qsizetype> contact =
            eglises.table().premiereLigne(u"RZ0000", u"14 Mhz") >= 0 ? std::optional<qsizetype>(1)
                                                                     : std::nullopt;
        const QString nom = liste.Cherche_Nom_Eglise(QStringLiteral("RZ0000"));
        benchmark::DoNotOptimize(contact.has_value());
        benchmark::DoNotOptimize(nom.size());
    }
}
BENCHMARK(EntreeReference)->Unit(benchmark::kMillisecond);

// Baseline of a validation: the log and the first names read, and each written once.
void LectureEtEcritureLogEtPrenoms(benchmark::State& state)
{
    Donnees& d = donnees();
    const QString prenoms = Prenoms::chemin(d.repertoire);
    for (auto _ : state) {
        const QStringList log = lis(d.log);
        const QStringList noms = lis(prenoms);
        if (!TextFile::rewrite(d.log, d.repertoire + QStringLiteral("/Temporaire6.txt"), log)
                 .ok() ||
            !TextFile::rewrite(prenoms, d.repertoire + QStringLiteral("/Temporaire.txt"), noms)
                 .ok())
            state.SkipWithError("cannot write");
    }
}
BENCHMARK(LectureEtEcritureLogEtPrenoms)->Unit(benchmark::kMillisecond);

// A validation with a typed date, as the program makes it through the journal that holds the
// log: the worked-before checks answered from memory, the first name stored, the QSO inserted
// in date order in the middle of the log, the list rebuilt from memory. The log is put back
// between runs.
void ValidationJournal(benchmark::State& state)
{
    Donnees& d = donnees();
    Prenoms::Fichier prenoms(d.repertoire);
    Journal journal;
    ListeQso liste;
    if (journal.ouvre(d.log) != FichierLog::Lecture::Etat::Ok)
        state.SkipWithError("cannot read the log");
    const QString ligne = LigneQso::construit({"F5000ABC", "75", "JEAN", "RZ9999", "15/06/15",
                                               "12:00", "SSB", "14 Mhz", "59", "59", "", true});
    const IndexEglises eglises(journal);
    for (auto _ : state) {
        const bool contactee = eglises.table().premiereLigne(u"RZ0000", u"14 Mhz") >= 0;
        const auto memo = prenoms.Memorise_Prenom(Prenoms::Ligne_Prenom(
            QStringLiteral("F5000ABC"), QStringLiteral("75"), QStringLiteral("JEAN")));
        const auto ecrit = journal.insereChronologique(ligne);
        liste.remplace(journal.lisPourListe().lignesListe);
        if (contactee || !memo.resultat.ok() || !ecrit.ok() || liste.count() != 10000)
            state.SkipWithError("validation failed");
        state.PauseTiming();
        Donnees::ecris(d.log, d.octetsLog);
        if (!journal.actualise())
            state.SkipWithError("cannot read the log");
        state.ResumeTiming();
    }
}
BENCHMARK(ValidationJournal)->Unit(benchmark::kMillisecond);

} // namespace
