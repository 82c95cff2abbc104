// Listing a log of 9,999 and of 99,999 lines into the main list, beside the baseline of reading
// and splitting the same file in the same run, and beside a second one that also lists those
// lines in a plain Qt list of the same size and draws it; and what the journal and the list
// hold in memory, at rest and at their peak, beside the file's size.

#include "FenetreBench.h"
#include "LogBench.h"
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/platform/TextFile.h"
#include "ui/log/ListeQso.h"
#include "ui/platform/Polices.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QWindow>
#include <array>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

// Two copies of a log of n lines shaped as logBench()'s: loading them in turn makes the
// journal read each load from the file, as for another station's log.
struct Logs
{
    QTemporaryDir dossier;
    std::array<QString, 2> chemins;
    qint64 taille = 0;
};

const Logs& logs(int lignes)
{
    static std::map<int, std::unique_ptr<Logs>> faits;
    std::unique_ptr<Logs>& l = faits[lignes];
    if (!l) {
        l = std::make_unique<Logs>();
        QByteArray octets;
        for (int i = 1; i <= lignes; ++i) {
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            octets += indicatif.leftJustified(12) +
                      " 75 J\xC9R\xD4ME          RZ3274 25/12/22 14:05 SSB 14 Mhz  59  59  "
                      "\xC9GLISE SAN ORTELIO             *\r\n";
        }
        l->chemins = {l->dossier.filePath(QStringLiteral("F6ABC_TKVL.log")),
                      l->dossier.filePath(QStringLiteral("F6ABD_TKVL.log"))};
        for (const QString& chemin : l->chemins)
            ecritFichierBench(chemin, octets);
        l->taille = octets.size();
    }
    return *l;
}

// Shows a list as the main window holds it (its font, a size of the window's order) and waits
// until its window is exposed: before that a repaint draws nothing. False if it never is.
bool montre(QListView& vue)
{
    vue.setFont(Plateforme::policeFixe(
        {QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 8.25));
    vue.resize(900, 400);
    vue.show();
    return attendsExposee(vue);
}

// Baseline: the bytes of the file read, decoded and cut into lines, nothing more.
void LectureEtDecoupage(benchmark::State& state)
{
    const Logs& l = logs(int(state.range(0)));
    for (auto _ : state) {
        QFile fichier(l.chemins[0]);
        if (!fichier.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the log");
        const QStringList lignes = TextFile::splitLines(TextFile::decode(fichier.readAll()));
        benchmark::DoNotOptimize(lignes.size());
    }
}
BENCHMARK(LectureEtDecoupage)->Arg(9999)->Arg(99999)->Unit(benchmark::kMillisecond);

// Second baseline: the same read and cut, the lines listed in a plain Qt list of the same size
// and font, its last row made current and brought into view, the rows in view drawn. What any
// Qt list pays beyond the read (laying out every row, drawing those in view) is in it too.
void LectureDecoupageEtListeQt(benchmark::State& state)
{
    const Logs& l = logs(int(state.range(0)));
    QStringListModel modele;
    QListView vue;
    vue.setUniformItemSizes(true);
    vue.setModel(&modele);
    if (!montre(vue))
        state.SkipWithError("the list is not shown");
    for (auto _ : state) {
        QFile fichier(l.chemins[0]);
        if (!fichier.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the log");
        modele.setStringList(TextFile::splitLines(TextFile::decode(fichier.readAll())));
        // Brought into view before it is made current: laid out while no row is a persistent
        // index, the cheaper order.
        const QModelIndex derniere = modele.index(modele.rowCount() - 1);
        vue.scrollTo(derniere);
        vue.setCurrentIndex(derniere);
        vue.viewport()->repaint();
    }
    if (modele.rowCount() != state.range(0))
        state.SkipWithError("the list does not hold every line");
}
BENCHMARK(LectureDecoupageEtListeQt)->Arg(9999)->Arg(99999)->Unit(benchmark::kMillisecond);

// For comparison: the journal's own read of the log, which the listing below starts with.
void LectureDuJournal(benchmark::State& state)
{
    const Logs& l = logs(int(state.range(0)));
    Journal journal;
    int tour = 0;
    for (auto _ : state) {
        if (journal.ouvre(l.chemins[tour++ % 2]) != FichierLog::Lecture::Etat::Ok)
            state.SkipWithError("cannot read the log");
        benchmark::DoNotOptimize(journal.lignes().size());
    }
    if (journal.lignes().size() != state.range(0))
        state.SkipWithError("the journal does not hold every line");
}
BENCHMARK(LectureDuJournal)->Arg(9999)->Arg(99999)->Unit(benchmark::kMillisecond);

// For comparison: every item of the list built at once, as a list of ready texts would need.
void ConstructionDesLignes(benchmark::State& state)
{
    const Logs& l = logs(int(state.range(0)));
    for (auto _ : state) {
        Journal journal;
        journal.ouvre(l.chemins[0]);
        const FichierLog::Lecture lecture = journal.lisPourListe();
        benchmark::DoNotOptimize(lecture.lignesListe.size());
    }
}
BENCHMARK(ConstructionDesLignes)->Arg(9999)->Arg(99999)->Unit(benchmark::kMillisecond);

// For comparison: those ready texts put in the list.
void ChargementDesTextes(benchmark::State& state)
{
    const Logs& l = logs(int(state.range(0)));
    ListeQso liste;
    if (!montre(liste))
        state.SkipWithError("the list is not shown");
    for (auto _ : state) {
        Journal journal;
        journal.ouvre(l.chemins[0]);
        liste.remplace(journal.lisPourListe().lignesListe);
        liste.setCurrentRow(liste.count() - 1);
        liste.viewport()->repaint();
    }
    if (liste.count() != state.range(0))
        state.SkipWithError("the list does not hold every line");
}
BENCHMARK(ChargementDesTextes)->Arg(9999)->Arg(99999)->Unit(benchmark::kMillisecond);

// The load as the main window runs it: the journal reads the log, the list lists it, its last
// line is selected and, when `dessin`, the rows in view are drawn.
void charge(benchmark::State& state, bool dessin)
{
    const Logs& l = logs(int(state.range(0)));
    Journal journal;
    ListeQso liste;
    liste.suit(&journal);
    if (!montre(liste))
        state.SkipWithError("the list is not shown");
    int tour = 0;
    for (auto _ : state) {
        if (journal.ouvre(l.chemins[tour++ % 2]) != FichierLog::Lecture::Etat::Ok)
            state.SkipWithError("cannot read the log");
        liste.relit();
        liste.setCurrentRow(liste.count() - 1);
        if (dessin)
            liste.viewport()->repaint();
    }
    if (liste.count() != state.range(0) ||
        !liste.texte(liste.count() - 1).contains(QStringLiteral("F%1ABC").arg(state.range(0))))
        state.SkipWithError("the list does not hold every line");
}

void ChargementDansLaListe(benchmark::State& state)
{
    charge(state, true);
}
BENCHMARK(ChargementDansLaListe)->Arg(9999)->Arg(99999)->Unit(benchmark::kMillisecond);

// The same load up to the drawing: what the list's fill costs beside the read alone.
void ChargementSansDessin(benchmark::State& state)
{
    charge(state, false);
}
BENCHMARK(ChargementSansDessin)->Arg(9999)->Arg(99999)->Unit(benchmark::kMillisecond);

// Bytes allocated and still held, the blocks large enough to be mapped apart included.
qint64 alloues()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
qint64 champStatut(const QByteArray& nom)
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : statut.readAll().split('\n')) {
        if (ligne.startsWith(nom + ':'))
            return ligne.mid(nom.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Starts a new peak of the resident set from what it is now (Linux: VmHWM is reset).
bool remetLaPointe()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Memory, once: what the journal's lines hold and what the list holds over them (its model, the
// view's layout of the rows and the rows drawn), together as the operator's program holds them
// at rest, beside the file's size; the peak of the resident set while the log is read and
// listed, beside the resident set they leave at rest; and, for comparison, what the ready texts of
// every item would hold. The list is shown empty before it is counted: its window's drawing surface
// is the same whatever it lists.
void MemoireDeLaListe(benchmark::State& state)
{
    const Logs& l = logs(int(state.range(0)));
    qint64 journal = 0;
    qint64 liste = 0;
    qint64 textes = 0;
    qint64 pointe = 0;
    qint64 resident = 0;
    for (auto _ : state) {
        auto vue = std::make_unique<ListeQso>();
        if (!montre(*vue))
            state.SkipWithError("the list is not shown");
        malloc_trim(0);
        if (!remetLaPointe())
            state.SkipWithError("the peak of the resident set cannot be reset");
        const qint64 residentAvant = champStatut("VmRSS");
        const qint64 avant = alloues();
        auto j = std::make_unique<Journal>();
        if (j->ouvre(l.chemins[0]) != FichierLog::Lecture::Etat::Ok)
            state.SkipWithError("cannot read the log");
        const qint64 apresJournal = alloues();
        vue->suit(j.get());
        vue->setCurrentRow(vue->count() - 1);
        vue->viewport()->repaint();
        const qint64 apresListe = alloues();
        pointe = champStatut("VmHWM") - residentAvant;
        malloc_trim(0);
        resident = champStatut("VmRSS") - residentAvant;
        const QStringList items = j->lisPourListe().lignesListe;
        textes = alloues() - apresListe;
        journal = apresJournal - avant;
        liste = apresListe - apresJournal;
    }
    const double taille = double(l.taille);
    state.counters["fichier_Mo"] = taille / 1e6;
    state.counters["repos_MiB"] = double(journal + liste) / (1024.0 * 1024.0);
    state.counters["pointe_MiB"] = double(pointe) / (1024.0 * 1024.0);
    state.counters["repos_sur_fichier"] = double(journal + liste) / taille;
    state.counters["repos_residant_MiB"] = double(resident) / (1024.0 * 1024.0);
    state.counters["pointe_sur_repos"] = double(pointe) / double(resident);
    state.counters["liste_sur_fichier"] = double(liste) / taille;
    state.counters["journal_sur_fichier"] = double(journal) / taille;
    state.counters["textes_sur_fichier"] = double(textes) / taille;
}
BENCHMARK(MemoireDeLaListe)
    ->Arg(9999)
    ->Arg(99999)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // glibc moves its threshold for mapping large blocks as blocks are freed: whether a
    // buffer of a few MiB is mapped afresh, and page-faulted, at each iteration would depend on
    // the benches run before. Fixed thresholds give the work and its baseline the same memory.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // On the X display given, as the operator meets the windows; offscreen without one. A
    // platform named in the environment wins.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", qgetenv("DISPLAY").isEmpty() ? "offscreen" : "xcb");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
