// The panel beside the entry area on a 99,999-line log: what one key costs it (the lookups in
// the index and the panel's texts) beside a plain scan of the callsign column of every line in
// memory; the first key after each kind of change of the log, the indexes following the change
// included; and the index's build beside reading and splitting the log, in the same run.

#include "LogBench.h"
#include "core/awards/DejaContacte.h"
#include "core/awards/IndexContacts.h"
#include "core/log/Bandes.h"
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "core/references/ListeReferences.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kLignes = 99999;

struct Donnees
{
    QTemporaryDir dossier;
    QString repertoire = dossier.path();
    QString log = FichierLog::chemin(repertoire, QStringLiteral("F6ABC"));
    Journal journal;
    QStringList textes; // the journal's lines decoded once, for the baseline
    // What the operator types, key after key: two callsigns then two references.
    QList<std::pair<QString, QString>> touches;

    Donnees()
    {
        QByteArray octets;
        QByteArray liste = "Rev 012 01/02/24;x\r\n";
        for (int i = 1; i <= 10000; ++i) {
            liste += "RZ" + QByteArray::number(i).rightJustified(4, '0') +
                     ";a;b;c;d;e;f;g;h;\xC9glise San Ortelio;XIIe;1 rue;06000;Nice;Nice;Alpes;"
                     "PACA;France;x;JN33AA\r\n";
        }
        for (int i = 1; i <= kLignes; ++i) {
            // About 20,000 callsigns met five times each, every church on several bands, in
            // ascending dates.
            const QByteArray indicatif = "F" + QByteArray::number(i % 20000) + "ABC";
            const QByteArray reference =
                "RZ" + QByteArray::number(i % 9999 + 1).rightJustified(4, '0');
            const int jour = i % 28 + 1, mois = i / 28 % 12 + 1, an = i / 336 % 100;
            const QByteArray date = QByteArray::number(jour).rightJustified(2, '0') + '/' +
                                    QByteArray::number(mois).rightJustified(2, '0') + '/' +
                                    QByteArray::number(an).rightJustified(2, '0');
            const QByteArray bande =
                Bandes::Toutes[std::size_t(i % 11)].log.toString().toLatin1().leftJustified(7);
            octets += indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME          " + reference + " " +
                      date + " 14:05 SSB " + bande + " 59  59  \xC9GLISE SAN ORTELIO" +
                      "            " + (i % 3 ? " " : "*") + "\r\n";
        }
        ecritFichierBench(log, octets);
        ecritFichierBench(ListeReferences::chemin(repertoire), liste);
        if (journal.ouvre(log) != FichierLog::Lecture::Etat::Ok ||
            journal.lignes().size() != kLignes)
            qFatal("cannot read the bench log");
        textes = journal.lignes().enTextes();

        QString appel;
        for (QChar c : QStringLiteral("F1234ABC")) {
            appel += c;
            touches.append({appel, {}});
        }
        QString autre;
        for (QChar c : QStringLiteral("EA3XYZ")) {
            autre += c;
            touches.append({autre, {}});
        }
        for (const QString& ref : {QStringLiteral("RZ0042"), QStringLiteral("RZ9998")}) {
            QString r;
            for (QChar c : ref) {
                r += c;
                touches.append({appel, r});
            }
        }
    }
};

Donnees& donnees()
{
    static Donnees d;
    return d;
}

// Baseline of a key: each line's callsign column compared with what is typed, the same lines
// in memory as texts.
void BalayageIndicatifsParTouche(benchmark::State& state)
{
    Donnees& d = donnees();
    qsizetype k = 0;
    for (auto _ : state) {
        const QString& tape = d.touches[k++ % d.touches.size()].first;
        int trouves = 0;
        for (const QString& ligne : std::as_const(d.textes))
            trouves += LigneQso::champ(ligne, LigneQso::Indicatif).trimmed() == tape;
        benchmark::DoNotOptimize(trouves);
    }
}
BENCHMARK(BalayageIndicatifsParTouche)->Unit(benchmark::kMicrosecond);

// A key in the callsign or reference field: the panel's lookups and texts, the church name
// from the reference list as the panel finds it.
void DejaContacteParTouche(benchmark::State& state)
{
    Donnees& d = donnees();
    const IndexEglises eglises(d.journal);
    const IndexContacts index(d.journal, eglises, Bandes::offertes());
    const ListeReferences::Fichier liste(d.repertoire);
    const auto nom = [&liste](const QString& reference) {
        return liste.Cherche_Nom_Eglise(reference);
    };
    // The index is built at its first lookup, which ConstructionIndex measures.
    benchmark::DoNotOptimize(index.indicatif(QStringLiteral("F1234ABC")).has_value());
    qsizetype k = 0;
    for (auto _ : state) {
        const auto& [appel, reference] = d.touches[k++ % d.touches.size()];
        const DejaContacte::Contenu c =
            DejaContacte::contenu(index, Langues::Francais, appel, reference, nom);
        if (c.indicatif.isEmpty()) {
            state.SkipWithError("nothing shown");
            break;
        }
        benchmark::DoNotOptimize(c.bandes.size());
    }
}
BENCHMARK(DejaContacteParTouche)->Unit(benchmark::kMicrosecond);

// The first key after a change of the log: from the moment the journal tells its change (the
// indexes follow it there) to the panel's texts for that key. The file's own rewrite, which the
// operator waits for whatever the panel does, is left out. Each kind on a log of its own.
enum class Changement
{
    Edition,
    Suppression,
    Insertion,
    Annulation,
    Retablissement,
};

void PremiereToucheApresChangement(benchmark::State& state)
{
    const auto genre = Changement(state.range(0));
    Donnees d;
    Journal& journal = d.journal;
    std::chrono::steady_clock::time_point dit;
    // Connected before the indexes are built, so told before them.
    QObject::connect(&journal, &Journal::modifie,
                     [&dit](int, int, int) { dit = std::chrono::steady_clock::now(); });
    const IndexEglises eglises(journal);
    const IndexContacts index(journal, eglises, Bandes::offertes());
    const ListeReferences::Fichier liste(d.repertoire);
    const auto nom = [&liste](const QString& reference) {
        return liste.Cherche_Nom_Eglise(reference);
    };
    const auto touche = [&] {
        return DejaContacte::contenu(index, Langues::Francais, QStringLiteral("F1234ABC"),
                                     QStringLiteral("RZ0042"), nom);
    };
    benchmark::DoNotOptimize(touche().bandes.size()); // the indexes built, as at rest
    const auto item = [&journal](int numero) {
        return *LigneQso::ligneListe(numero, journal.lignes()[numero - 1],
                                     LigneQso::largeurNumeros(journal.lignes().size()));
    };
    int n = 0;
    for (auto _ : state) {
        ++n;
        // Lines in the middle of the log.
        const int numero = 40000 + n * 97;
        bool ecrit = false;
        switch (genre) {
        case Changement::Edition: {
            QString ligne = journal.lignes()[numero - 1];
            ligne.replace(0, 8, QStringLiteral("EA3XYZ  "));
            ecrit = journal.remplace(numero, item(numero), ligne).ok();
            break;
        }
        case Changement::Suppression:
            ecrit = journal.supprime(numero, item(numero)).ok();
            break;
        case Changement::Insertion:
            // Dated as the lines around it, so that it goes among them.
            ecrit = journal.insereChronologique(journal.lignes()[numero - 1]).ok();
            break;
        case Changement::Annulation:
        case Changement::Retablissement:
            // The change undone or redone, not timed: the time is that of the last signal.
            ecrit = journal.supprime(numero, item(numero)).ok();
            if (ecrit && genre == Changement::Retablissement)
                ecrit = journal.annule().ok();
            ecrit = ecrit && (genre == Changement::Annulation ? journal.annule().ok()
                                                              : journal.retablit().ok());
            break;
        }
        const DejaContacte::Contenu c = touche();
        const auto fin = std::chrono::steady_clock::now();
        if (!ecrit || c.indicatif.isEmpty()) {
            state.SkipWithError("the change or the key failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(fin - dit).count());
    }
}
BENCHMARK(PremiereToucheApresChangement)
    ->ArgName("genre") // 0 edit, 1 deletion, 2 ordered insert, 3 undo, 4 redo
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Iterations(12)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Baseline of the build: the log read and split into lines.
void LectureEtDecoupage(benchmark::State& state)
{
    Donnees& d = donnees();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextFile::readLines(d.log).lines.size());
}
BENCHMARK(LectureEtDecoupage)->Unit(benchmark::kMillisecond);

// The index built from the journal's lines at the first lookup after a log is opened or a
// line changed.
void ConstructionIndex(benchmark::State& state)
{
    Donnees& d = donnees();
    for (auto _ : state) {
        const IndexEglises eglises(d.journal);
        const IndexContacts index(d.journal, eglises, Bandes::offertes());
        benchmark::DoNotOptimize(index.indicatif(QStringLiteral("F1234ABC")).has_value());
    }
}
BENCHMARK(ConstructionIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
