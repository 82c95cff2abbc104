// The award level list of a 40,000-QSO log: read and sorted by reference, its window as the menu
// opens it, then saved, each beside its baseline in the same run (reading and splitting the same
// file; writing the log's lines as long as the saved ones through the same atomic rewrite).

#include "FenetreBench.h"
#include "core/awards/ListeDiplome.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/platform/Clock.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextFile.h"
#include "core/station/EtatProgramme.h"
#include "core/station/Reglages.h"
#include "ui/awards/Liste_Dip_TKVL.h"
#include "ui/log/ListeQso.h"
#include "ui/platform/Dialogues.h"
#include "ui/platform/LinePrinterQt.h"
#include "ui/platform/Services.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

constexpr int kQso = 40000;

QTemporaryDir& dossier()
{
    static QTemporaryDir d;
    return d;
}

// References in no order, as a log kept over years has them.
QString cheminLog()
{
    static const QString chemin = [] {
        const QString c = dossier().filePath(QStringLiteral("F6ABC_TKVL.log"));
        QFile fichier(c);
        if (!fichier.open(QIODevice::WriteOnly))
            qFatal("cannot write the bench log");
        QRandomGenerator hasard(7);
        for (int i = 1; i <= kQso; ++i) {
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            const QByteArray reference =
                "RZ" + QByteArray::number(hasard.bounded(10000)).rightJustified(4, '0');
            fichier.write(indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME          " + reference +
                          " 25/12/22 14:05 SSB 14 Mhz  59  59  "
                          "\xC9GLISE SAN ORTELIO             *\r\n");
        }
        return c;
    }();
    return chemin;
}

// The baseline: the log read and split into its lines.
void lectureEtDecoupage(benchmark::State& state, const QString& chemin)
{
    for (auto _ : state) {
        const TextFile::ReadResult lu = TextFile::readLines(chemin);
        benchmark::DoNotOptimize(lu.lines.size());
    }
}

// The work: the log read into the award list, sorted.
void listeTriee(benchmark::State& state, const QString& chemin)
{
    for (auto _ : state) {
        const ListeDiplome::Lecture lecture = ListeDiplome::lis(chemin);
        benchmark::DoNotOptimize(lecture.items.size());
        if (lecture.items.size() != kQso)
            state.SkipWithError("the list does not hold every QSO");
    }
}

void Diplome_LectureEtDecoupage(benchmark::State& state)
{
    lectureEtDecoupage(state, cheminLog());
}
BENCHMARK(Diplome_LectureEtDecoupage)->Unit(benchmark::kMillisecond);

void Diplome_ListeTriee(benchmark::State& state)
{
    listeTriee(state, cheminLog());
}
BENCHMARK(Diplome_ListeTriee)->Unit(benchmark::kMillisecond);

// The window as the menu opens it on the log the journal holds: the list worked out from the
// journal's lines (sorted in memory), the window built, filled, shown and, once exposed,
// painted, then closed. Its ratio is taken against reading and splitting the same file.
void fenetre(benchmark::State& state, const QString& chemin)
{
    QTemporaryDir reglagesDossier;
    SettingsStore store(reglagesDossier.path());
    Reglages reglages(store);
    DialoguesQt dialogues;
    SystemClock horloge;
    LinePrinterQt imprimante;
    Journal journal;
    IndexEglises eglises(journal);
    Services services{reglages, dialogues, horloge, imprimante, dossier().path(), [](int) {}};
    services.journal = &journal;
    services.eglises = &eglises;
    EtatProgramme etat;
    etat.Langue = Langues::Francais;
    etat.Indicatif_Station = QFileInfo(chemin).fileName().section(u'_', 0, 0);
    etat.Niveau_Diplome = ListeDiplome::niveau(Langues::Francais, 25);
    if (journal.ouvre(chemin) != FichierLog::Lecture::Etat::Ok)
        state.SkipWithError("cannot read the log");
    for (auto _ : state) {
        Liste_Dip_TKVL liste(etat, services);
        liste.show();
        // On an X display the window is drawn once the server maps it, not before: its first
        // paint is the exposure's.
        attendsExposee(liste);
        const auto* vue = liste.findChild<const ListeQso*>(QStringLiteral("Liste_TKVL_Contacte"));
        if (!vue || vue->count() != kQso || journal.chemin() != chemin) {
            state.SkipWithError("the window does not list every QSO");
            break;
        }
    }
}

void Diplome_Fenetre(benchmark::State& state)
{
    fenetre(state, cheminLog());
}
BENCHMARK(Diplome_Fenetre)->Unit(benchmark::kMillisecond);

// A log where every field of an item varies (departements, church names in both cases and with
// the code page's Œ, dates, times, callsigns in both cases): the sort's keys are long, and the
// names with Œ are decoded by the converter.
QString cheminLogVarie()
{
    static const QString chemin = [] {
        const QString c = dossier().filePath(QStringLiteral("F6XYZ_TKVL.log"));
        QFile fichier(c);
        if (!fichier.open(QIODevice::WriteOnly))
            qFatal("cannot write the bench log");
        const QByteArray noms[] = {
            "\xC9GLISE SAN ORTELIO", "eglise saint-pierre", "CHIESA DI SANT'ORTELIO DI MILA",
            "Abbaye Notre-Dame",     "SACR\xC9-C\x8CUR",    "chapelle sainte-anne",
            "\xC9glise Saint-\x8Cil"};
        QRandomGenerator hasard(11);
        const auto nombre = [&hasard](int base, int etendue) {
            return QByteArray::number(base + hasard.bounded(etendue));
        };
        for (int i = 1; i <= kQso; ++i) {
            const QByteArray indicatif = (hasard.bounded(2) ? "F" : "f") + nombre(0, 9000) + "ABC";
            const QByteArray reference = "RZ" + nombre(0, 10000).rightJustified(4, '0');
            const QByteArray date = nombre(10, 18) + "/" + nombre(10, 2) + "/" + nombre(10, 14);
            fichier.write(indicatif.leftJustified(12) + " " + nombre(10, 85) +
                          " J\xC9R\xD4ME          " + reference + " " + date + " " +
                          nombre(10, 13) + ":" + nombre(10, 49) + " SSB 14 Mhz  59  59  " +
                          noms[hasard.bounded(7)].leftJustified(31) + "*\r\n");
        }
        return c;
    }();
    return chemin;
}

void Diplome_LectureEtDecoupage_ChampsVaries(benchmark::State& state)
{
    lectureEtDecoupage(state, cheminLogVarie());
}
BENCHMARK(Diplome_LectureEtDecoupage_ChampsVaries)->Unit(benchmark::kMillisecond);

void Diplome_ListeTriee_ChampsVaries(benchmark::State& state)
{
    listeTriee(state, cheminLogVarie());
}
BENCHMARK(Diplome_ListeTriee_ChampsVaries)->Unit(benchmark::kMillisecond);

void Diplome_Fenetre_ChampsVaries(benchmark::State& state)
{
    fenetre(state, cheminLogVarie());
}
BENCHMARK(Diplome_Fenetre_ChampsVaries)->Unit(benchmark::kMillisecond);

// Baseline of the save: as many lines as the saved list, each as long as a numbered item (83
// columns, the log's own characters), through the same atomic rewrite.
void Diplome_EcritureDesLignesDuLog(benchmark::State& state)
{
    QStringList lignes;
    for (const QString& ligne : TextFile::readLines(cheminLog()).lines)
        lignes.append(ligne.left(6 + ListeDiplome::LongueurItem));
    lignes << QString() << QString() << QString() << QString() << QString();
    const QString cible = dossier().filePath(QStringLiteral("base.txt"));
    for (auto _ : state) {
        if (!TextFile::rewrite(cible, cible + QStringLiteral(".tmp"), lignes).ok())
            state.SkipWithError("cannot write");
    }
}
BENCHMARK(Diplome_EcritureDesLignesDuLog)->Unit(benchmark::kMillisecond);

void Diplome_Enregistrement(benchmark::State& state)
{
    const QStringList items = ListeDiplome::lis(cheminLog()).items;
    const QString cible = dossier().filePath(QStringLiteral("liste.txt"));
    for (auto _ : state) {
        const QStringList lignes = ListeDiplome::lignesFichier(
            Langues::Francais, QStringLiteral("F6ABC"), items, QDate(2024, 6, 1));
        if (!TextFile::rewrite(cible, cible + QStringLiteral(".tmp"), lignes).ok())
            state.SkipWithError("cannot write");
    }
}
BENCHMARK(Diplome_Enregistrement)->Unit(benchmark::kMillisecond);

} // namespace
