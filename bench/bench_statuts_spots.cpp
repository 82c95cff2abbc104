// The status of a burst of 500 spots on a 99,999-line log, through the index kept by the
// spots page, beside the baseline of one search of the log per spot (what the entry area does
// for one reference); and the index following one appended QSO, beside building it afresh.

#include "LogBench.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/radio/StatutsSpots.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Donnees
{
    QTemporaryDir dossier;
    Journal journal;
    QStringList textes; // the journal's lines decoded once, for the baseline
    QStringList references;
    QStringList bandes{QStringLiteral("14 Mhz"), QStringLiteral("7.0 Mhz")};

    Donnees()
    {
        QByteArray octets;
        for (int i = 1; i <= 99999; ++i) {
            const QString ligne = LigneQso::construit(
                {QStringLiteral("F%1AB").arg(i), QStringLiteral("75"), QStringLiteral("JEAN"),
                 QStringLiteral("RZ%1").arg(i % 5000, 4, 10, QChar(u'0')),
                 QStringLiteral("25/12/22"), QStringLiteral("14:05"), QStringLiteral("SSB"),
                 bandes[i % 2], QStringLiteral("59"), QStringLiteral("59"),
                 QStringLiteral("EGLISE"), i % 3 == 0});
            octets += ligne.toLatin1() + "\r\n";
        }
        const QString chemin = dossier.filePath(QStringLiteral("F6ABC_TKVL.log"));
        ecritFichierBench(chemin, octets);
        if (journal.ouvre(chemin) != FichierLog::Lecture::Etat::Ok)
            qFatal("cannot read the bench log");
        textes = journal.lignes().enTextes();
        // Half of them worked, half never.
        for (int i = 0; i < 500; ++i)
            references.append(QStringLiteral("RZ%1").arg(i * 19, 4, 10, QChar(u'0')));
    }
};

Donnees& donnees()
{
    static Donnees d;
    return d;
}

void StatutsSpotsIndex(benchmark::State& state)
{
    Donnees& d = donnees();
    const IndexEglises eglises(d.journal);
    const StatutsSpots statuts(d.journal, eglises);
    for (auto _ : state) {
        int manquants = 0;
        for (int i = 0; i < d.references.size(); ++i)
            manquants += StatutsSpots::manque(statuts.statut(d.references[i], d.bandes[i % 2]));
        benchmark::DoNotOptimize(manquants);
    }
}
BENCHMARK(StatutsSpotsIndex)->Unit(benchmark::kMicrosecond);

void StatutsSpotsBaseRecherche(benchmark::State& state)
{
    Donnees& d = donnees();
    // Each spot's church and band looked for along the log's lines, held as texts.
    const auto contactee = [&](const QString& reference, const QString& bande) {
        for (const QString& ligne : std::as_const(d.textes)) {
            if (LigneQso::champ(ligne, LigneQso::Reference) == reference &&
                LigneQso::champ(ligne, LigneQso::Bande).trimmed() == bande)
                return true;
        }
        return false;
    };
    for (auto _ : state) {
        int contactees = 0;
        for (int i = 0; i < d.references.size(); ++i)
            contactees += contactee(d.references[i], d.bandes[i % 2]) ? 1 : 0;
        benchmark::DoNotOptimize(contactees);
    }
}
BENCHMARK(StatutsSpotsBaseRecherche)->Unit(benchmark::kMicrosecond);

// One QSO appended and removed again (undo): the index follows both changes.
// The QSO both append benches write and take back.
QString ligneAjoutee()
{
    return LigneQso::construit({QStringLiteral("I1ABC"),
                                {},
                                {},
                                QStringLiteral("RZ9999"),
                                QStringLiteral("26/12/22"),
                                QStringLiteral("10:00"),
                                QStringLiteral("CW"),
                                QStringLiteral("14 Mhz"),
                                QStringLiteral("599"),
                                QStringLiteral("599"),
                                {},
                                false});
}

void StatutsSpotsSuitAjout(benchmark::State& state)
{
    Donnees& d = donnees();
    const IndexEglises eglises(d.journal);
    StatutsSpots statuts(d.journal, eglises);
    const QString ligne = ligneAjoutee();
    for (auto _ : state) {
        if (!d.journal.ajoute(ligne).ok() || !d.journal.annule().ok())
            state.SkipWithError("cannot write the bench log");
        benchmark::DoNotOptimize(
            statuts.statut(QStringLiteral("RZ9999"), QStringLiteral("14 Mhz")));
    }
}
BENCHMARK(StatutsSpotsSuitAjout)->Unit(benchmark::kMillisecond);

// Baseline: the same two writes, the index built afresh after each.
void StatutsSpotsBaseReconstruit(benchmark::State& state)
{
    Donnees& d = donnees();
    const QString ligne = ligneAjoutee();
    for (auto _ : state) {
        if (!d.journal.ajoute(ligne).ok())
            state.SkipWithError("cannot write the bench log");
        const IndexEglises eglisesApresAjout(d.journal);
        const StatutsSpots apresAjout(d.journal, eglisesApresAjout);
        if (!d.journal.annule().ok())
            state.SkipWithError("cannot write the bench log");
        const IndexEglises eglisesApresAnnulation(d.journal);
        const StatutsSpots apresAnnulation(d.journal, eglisesApresAnnulation);
        benchmark::DoNotOptimize(
            apresAnnulation.statut(QStringLiteral("RZ9999"), QStringLiteral("14 Mhz")));
    }
}
BENCHMARK(StatutsSpotsBaseReconstruit)->Unit(benchmark::kMillisecond);

} // namespace
