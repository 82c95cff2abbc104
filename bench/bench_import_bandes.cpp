// Importing 10,000 ADIF records into a 2,000-line log, beside the baseline of reading the ADIF
// file and writing the resulting log once; and the churches band by band for a 10,000-row list
// and a 9,999-QSO log, beside the baseline of reading both files. Same run, same bytes. The
// import and its baseline also report "cpu_ms", the CPU of every thread of the process.

#include "FenetreBench.h"
#include "LogBench.h"
#include "core/awards/EglisesParBande.h"
#include "core/log/FichierLog.h"
#include "core/log/ImportAdif.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LectureAdif.h"
#include "core/log/LigneQso.h"
#include "core/log/LignesLog.h"
#include "core/log/Prenoms.h"
#include "core/platform/TextFile.h"
#include "core/references/ListeReferences.h"
#include "core/station/EtatProgramme.h"
#include "ui/awards/FenetreEglisesBande.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

const QStringList kBandes{"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz", "18 Mhz",
                          "21 Mhz",  "24 Mhz",  "28 Mhz",  "50 Mhz", "144 Mhz"};
const char* const kBandesAdif[] = {"160m", "80m", "40m", "30m", "20m", "17m",
                                   "15m",  "12m", "10m", "6m",  "2m"};

QByteArray deux(int n)
{
    return QByteArray::number(n).rightJustified(2, '0');
}

struct Donnees
{
    QTemporaryDir dossier;
    QString repertoire = dossier.path();
    QString log = FichierLog::chemin(repertoire, QStringLiteral("F6ABC"));
    QString grandLog = FichierLog::chemin(repertoire, QStringLiteral("F6XYZ"));
    QString adif = repertoire + QStringLiteral("/import.adi");
    QByteArray octetsLog;

    Donnees()
    {
        QByteArray liste = "Rev 012 01/02/24;x\r\n";
        QByteArray grand;
        QByteArray prenoms;
        QByteArray adi = "Exported by a logger\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n";
        for (int i = 1; i <= 10000; ++i) {
            const QByteArray numero = QByteArray::number(i % 10000).rightJustified(4, '0');
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            const int jour = i % 28 + 1, mois = i / 28 % 12 + 1, an = i / 336 + 1;
            const int b = i % 11;
            liste += "RZ" + numero + ";a;b;c;d;e;f;g;h;\xC9glise San Ortelio " + numero +
                     ";XIIe;1 rue;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";
            const QByteArray ligne = indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME          RZ" +
                                     numero + " " + deux(jour) + '/' + deux(mois) + '/' + deux(an) +
                                     " 14:05 SSB " + kBandes[b].toLatin1().leftJustified(7) +
                                     " 59  59  \xC9GLISE SAN ORTELIO             " +
                                     (i % 3 ? "*" : " ") + "\r\n";
            if (i <= 9999)
                grand += ligne;
            if (i % 5 == 0) // 2,000 lines already in the log
                octetsLog += ligne;
            if (i % 2)
                prenoms += indicatif.leftJustified(12) + " 75 J\xC9R\xD4ME\r\n";
            // The records: other callsigns, times and years, in no order.
            const QByteArray call = "DL" + QByteArray::number(i) + "X";
            const QByteArray date =
                "20" + deux((i * 7) % 30) + deux((i * 5) % 12 + 1) + deux((i * 3) % 28 + 1);
            const auto champ = [](const char* nom, const QByteArray& v) {
                return "<" + QByteArray(nom) + ":" + QByteArray::number(v.size()) + ">" + v + " ";
            };
            adi += champ("CALL", call) + champ("NAME", "J\xC3\xBCrgen") + champ("QSO_DATE", date) +
                   champ("TIME_ON", deux(i % 24) + deux(i % 60)) +
                   champ("BAND", kBandesAdif[(i * 3) % 11]) + champ("MODE", "SSB") +
                   champ("RST_RCVD", "59") + champ("RST_SENT", "57") + champ("SIG", "TKVL") +
                   champ("SIG_INFO", "RZ" + numero) + "<EOR>\r\n";
        }
        ecris(ListeReferences::chemin(repertoire), liste);
        ecris(grandLog, grand);
        ecris(Prenoms::chemin(repertoire), prenoms);
        ecris(adif, adi);
        ecris(log, octetsLog);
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

QByteArray lisOctets(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        qFatal("cannot read the bench file");
    return fichier.readAll();
}

// Baseline: the files the import reads (the ADIF file, the log, the reference list and the
// first names) read and decoded, then the log and the first names as the import leaves them
// written once each through the atomic rewrite.
void Import_LectureAdifEtEcritureLog(benchmark::State& state)
{
    Donnees& d = donnees();
    QStringList apres = TextFile::readLines(d.log).lines;
    for (int i = 0; i < 10000 - 181; ++i)
        apres.append(apres.value(i % 2000));
    QStringList prenomsApres = TextFile::readLines(Prenoms::chemin(d.repertoire)).lines;
    for (int i = 1; i <= 10000 - 181; ++i)
        prenomsApres.append(Prenoms::Ligne_Prenom("DL" + QString::number(i) + u'X', QString(),
                                                  QStringLiteral("JÜRGEN")));
    const QString cible = d.repertoire + QStringLiteral("/copie.log");
    const QString ciblePrenoms = d.repertoire + QStringLiteral("/copie_prenoms.txt");
    CpuDuProcessus cpu;
    for (auto _ : state) {
        cpu.demarre();
        const QString texte = QString::fromUtf8(lisOctets(d.adif));
        benchmark::DoNotOptimize(texte.size());
        benchmark::DoNotOptimize(TextFile::readLines(d.log).lines.size());
        benchmark::DoNotOptimize(
            TextFile::readText(ListeReferences::chemin(d.repertoire)).text.size());
        benchmark::DoNotOptimize(TextFile::readText(Prenoms::chemin(d.repertoire)).text.size());
        if (!TextFile::rewrite(cible, d.repertoire + QStringLiteral("/Temporaire6.txt"), apres)
                 .ok() ||
            !TextFile::rewrite(ciblePrenoms, d.repertoire + QStringLiteral("/Temporaire.txt"),
                               prenomsApres)
                 .ok())
            state.SkipWithError("write failed");
        cpu.arrete();
    }
    cpu.rapporte(state);
}
BENCHMARK(Import_LectureAdifEtEcritureLog)->Unit(benchmark::kMillisecond);

// The whole import as the menu runs it on the log the journal holds: the file read, the list
// indexed, the first names read and the fates worked out for the preview; then, once the preview
// is accepted, the import itself: one rewrite of the log, one of the first names.
void Import_10000Enregistrements(benchmark::State& state)
{
    Donnees& d = donnees();
    const QByteArray prenoms = lisOctets(Prenoms::chemin(d.repertoire));
    Donnees::ecris(d.log, d.octetsLog);
    if (LigneQso::champ(TextFile::readLines(d.log).lines.value(0), LigneQso::Reference) !=
        u"RZ0005")
        qFatal("bench log out of its columns");
    CpuDuProcessus cpu;
    for (auto _ : state) {
        cpu.demarre();
        Journal journal;
        journal.ouvre(d.log);
        const IndexEglises eglises(journal);
        const std::shared_ptr<const TableEglises> log = eglises.instantane();
        // The preview.
        const LectureAdif::Lecture lecture = LectureAdif::lis(lisOctets(d.adif));
        const ListeReferences::Index index =
            ListeReferences::indexe(TextFile::readText(ListeReferences::chemin(d.repertoire)).text);
        const QString textePrenoms = TextFile::readText(Prenoms::chemin(d.repertoire)).text;
        const ImportAdif::Apercu apercu =
            ImportAdif::prepare(lecture.enregistrements, *log, index, textePrenoms);
        // The import.
        const ImportAdif::Import import =
            ImportAdif::importe(d.repertoire, journal, log, lecture.enregistrements, index, {},
                                ImportAdif::ApercuMontre{&apercu, textePrenoms});
        cpu.arrete();
        // The log's churches worked on the same band (one line in 55) are not imported.
        if (!import.ecrit.ok() || import.importes != 10000 - 181 ||
            apercu.compte(ImportAdif::Sort::AImporter) != import.importes) {
            state.SkipWithError("import failed");
            break;
        }
        state.PauseTiming();
        Donnees::ecris(d.log, d.octetsLog);
        Donnees::ecris(Prenoms::chemin(d.repertoire), prenoms);
        state.ResumeTiming();
    }
    cpu.rapporte(state);
}
BENCHMARK(Import_10000Enregistrements)->Unit(benchmark::kMillisecond);

// Baseline: the two files the table is built from, read and decoded as the window gets them
// (the list as one text, the log split into its lines as the journal holds them). The table's
// ratio is taken against this.
void Bandes_LectureDesFichiers(benchmark::State& state)
{
    Donnees& d = donnees();
    CpuDuProcessus cpu;
    for (auto _ : state) {
        cpu.demarre();
        benchmark::DoNotOptimize(
            TextFile::readText(ListeReferences::chemin(d.repertoire)).text.size());
        benchmark::DoNotOptimize(TextFile::readLines(d.grandLog).lines.size());
        cpu.arrete();
    }
    cpu.rapporte(state);
}
BENCHMARK(Bandes_LectureDesFichiers)->Unit(benchmark::kMillisecond);

// The table as the window gets it: both files read, the log's lines as the journal holds them
// (its bytes), then the core function, which keeps the list's text and points into it.
void Bandes_Tableau(benchmark::State& state)
{
    Donnees& d = donnees();
    for (auto _ : state) {
        const QString liste = TextFile::readText(ListeReferences::chemin(d.repertoire)).text;
        const LignesLog log(TextFile::readBytes(d.grandLog).bytes);
        const EglisesParBande::Tableau t =
            EglisesParBande::calcule(liste, TableEglises(log), kBandes);
        if (t.eglises.size() != 10000) {
            state.SkipWithError("wrong table");
            break;
        }
        benchmark::DoNotOptimize(t.eglises.size());
    }
}
BENCHMARK(Bandes_Tableau)->Unit(benchmark::kMillisecond);

// Counts the paint events of a widget, to tell that the window was drawn.
class Peintures final : public QObject
{
public:
    int nombre = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint)
            ++nombre;
        return QObject::eventFilter(objet, evenement);
    }
};

// The window as the menu opens it (FenetreEglisesBande::montre): the list read, the log's
// churches gathered from the lines the journal holds in memory (as its index does at the first
// question after an edit; after an append it is already current, so this is the longer case),
// the table worked out, the window built and shown; then, once its window is exposed, drawn
// (on an X display a window is drawn only once the server maps it), and closed. Its ratio is
// taken against reading both files. "cpu_ms" is the CPU of every thread of the process.
void Bandes_Fenetre(benchmark::State& state)
{
    Donnees& d = donnees();
    EtatProgramme etat;
    etat.Langue = Langues::Francais;
    const LignesLog log(TextFile::readBytes(d.grandLog).bytes); // as the journal holds them
    CpuDuProcessus cpu;
    for (auto _ : state) {
        cpu.demarre();
        FenetreEglisesBande* fenetre = FenetreEglisesBande::montre(
            etat, d.repertoire, TableEglises(log), kBandes, [](const QString&) {}, nullptr,
            [](const QString&) {});
        auto* table = fenetre->findChild<QTableView*>(QStringLiteral("Table_B"));
        Peintures peintures;
        table->viewport()->installEventFilter(&peintures);
        attendsExposee(*fenetre);
        const bool dessinee = peintures.nombre > 0 && table->model()->rowCount() == 10000;
        fenetre->close(); // deleted on close, as the menu's window is
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cpu.arrete();
        if (!dessinee) {
            state.SkipWithError("window not drawn, or wrong table");
            break;
        }
    }
    cpu.rapporte(state);
}
BENCHMARK(Bandes_Fenetre)->Unit(benchmark::kMillisecond);

// The rows of a plain Qt table: a reference and a name, a state on one band in eleven.
class ModeleSimple final : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 10000;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 16;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const int c = index.column();
        if (c == 0)
            return QStringLiteral("RZ%1").arg(index.row(), 4, 10, QChar(u'0'));
        if (c == 1)
            return QStringLiteral("Église San Ortelio %1").arg(index.row(), 4, 10, QChar(u'0'));
        if (c == 2 || c == 3)
            return QStringLiteral("Nice");
        if (c == 15)
            return 1;
        return c - 4 == index.row() % 11 ? QStringLiteral("x") : QString();
    }
};

// Second baseline: what any Qt table of as many rows pays on the display, the program's work
// left out. A window of the same size holding a plain QTableView over a model of 10,000 rows
// and as many columns, built, shown, drawn once exposed, and closed. "cpu_ms" as above.
void Bandes_TableQtSeule(benchmark::State& state)
{
    ModeleSimple modele;
    CpuDuProcessus cpu;
    for (auto _ : state) {
        cpu.demarre();
        auto* fenetre = new QWidget;
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        auto* table = new QTableView(fenetre);
        table->setModel(&modele);
        auto* page = new QVBoxLayout(fenetre);
        page->addWidget(table);
        fenetre->resize(1209, 420);
        fenetre->show();
        Peintures peintures;
        table->viewport()->installEventFilter(&peintures);
        attendsExposee(*fenetre);
        const bool dessinee = peintures.nombre > 0;
        fenetre->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cpu.arrete();
        if (!dessinee) {
            state.SkipWithError("window not drawn");
            break;
        }
    }
    cpu.rapporte(state);
}
BENCHMARK(Bandes_TableQtSeule)->Unit(benchmark::kMillisecond);

} // namespace
