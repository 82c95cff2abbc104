// A church looked up by its reference in a reference list of 20 MB (the largest a download
// accepts), beside the baseline of reading that list once, in the same run.

#include "LogBench.h"
#include "core/references/ListeReferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString dossierListe()
{
    static QTemporaryDir dossier;
    static const bool ecrite = [] {
        QByteArray liste = "Rev 012 01/02/24;x\r\n";
        for (int i = 0; liste.size() < 20 * 1000 * 1000; ++i) {
            const QByteArray numero = QByteArray::number(i % 10000).rightJustified(4, '0');
            liste += "RZ" + numero + ";a;b;c;d;e;f;g;h;\xC9glise San Ortelio " + numero +
                     ";XIIe;1 rue;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";
        }
        ecritFichierBench(ListeReferences::chemin(dossier.path()), liste);
        return true;
    }();
    (void)ecrite;
    return dossier.path();
}

// Baseline: the list's bytes read once.
void LectureListe20Mo(benchmark::State& state)
{
    const QString chemin = ListeReferences::chemin(dossierListe());
    for (auto _ : state) {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the list");
        benchmark::DoNotOptimize(fichier.readAll().size());
    }
}
BENCHMARK(LectureListe20Mo)->Unit(benchmark::kMillisecond);

// A lookup as Enter in the reference field makes it, the list already looked into once.
void RechercheListe20Mo(benchmark::State& state)
{
    const ListeReferences::Fichier liste(dossierListe());
    (void)liste.Cherche_Nom_Eglise(QStringLiteral("RZ0001"));
    for (auto _ : state) {
        const QString nom = liste.Cherche_Nom_Eglise(QStringLiteral("RZ9999"));
        if (nom.isEmpty())
            state.SkipWithError("the church is not found");
        benchmark::DoNotOptimize(nom.size());
    }
}
BENCHMARK(RechercheListe20Mo)->Unit(benchmark::kMillisecond);

} // namespace
