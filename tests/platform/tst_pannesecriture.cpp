// Every writer of the program against a disk that fills up part way through a write and against
// folders that may not be written: the files stay as they were, byte for byte, and the operator
// is given the system's cause in the interface language.

#include "core/languages/Langue.h"
#include "core/languages/TextesFichiers.h"
#include "core/log/ImportAdif.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/MajNomsEglises.h"
#include "core/log/Prenoms.h"
#include "core/log/Sauvegardes.h"
#include "core/references/ListeReferences.h"
#include "core/references/MajListe.h"
#include "core/reports/ExportAdif.h"
#include "core/reports/ListeContactes.h"
#include "support/Pannes.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <functional>

namespace {

// One value for each way the program writes a file. A value works only with two partners: a row in
// chaqueEcrivainLaisseLesFichiersIntacts_data and a case in the test's switch. A value with a row
// but no case leaves the stored call empty, and calling an empty std::function throws.
enum class Ecrivain
{
    Validation,
    Insertion,
    Edition,
    Suppression,
    Prenoms,
    Rafraichissement,
    Import,
    Annulation,
    Retablissement,
    MiseAJourListe,
    ListeEnregistree,
    Export,
    Reglages,
};

// The first two faults limit the size a file may reach and differ only in the limit; the last two
// take write permission away and differ in how much they cover. The test picks its branch on that
// split, so a new fault has to join one side or the other.
enum class Panne
{
    DisquePlein,             // every file stops growing at 1,500 bytes
    DisquePleinApresCopie,   // the copy kept for undo fits, the new log does not
    LectureSeule,            // no folder may be written
    SauvegardesLectureSeule, // only the folder of the undo versions may not be written
};

constexpr int kLignes = 30; // 3,240 bytes of log

// The number makes each line distinct: 7 gives the call F7AB, the reference RZ0007 and the time
// 10:07. Minutes wrap at 60, so 99 gives 10:39. The result ends with CR LF, as in the file;
// callers that hand a line to the journal chop those two bytes off first.
QByteArray ligneLog(int i)
{
    return LigneQso::construit({"F" + QString::number(i) + "AB", "75", "JEAN",
                                QStringLiteral("RZ%1").arg(i, 4, 10, QLatin1Char('0')), "01/02/21",
                                QStringLiteral("10:%1").arg(i % 60, 2, 10, QLatin1Char('0')), "CW",
                                "14 Mhz", "599", "599", "EGLISE", false})
               .toLatin1() +
           "\r\n";
}

// A reference list of n entries, RZ0001 upwards, under one revision line. The name is the same in
// every entry, so two lists built with different names differ all the way through, whatever their
// lengths.
QByteArray liste(int n, const QByteArray& nom)
{
    QByteArray octets = "Rev 012 01/02/24;x\r\n";
    for (int i = 1; i <= n; ++i)
        octets +=
            QStringLiteral("RZ%1;a;b;c;d;e;f;g;h;").arg(i, 4, 10, QLatin1Char('0')).toLatin1() +
            nom + ";XIIe;r;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";
    return octets;
}

} // namespace

// Each row builds a fresh data folder and settings folder, records their contents, prepares one
// writer's call, then makes that call under one fault. With the fault lifted, the folders must
// match the record and the writer's message must hold the system's cause in the row's language.
class TstPannesEcriture : public QObject
{
    Q_OBJECT

    TraductionCauses m_causes;

private slots:
    // Installed once for the whole run; each row then only changes the translator's language
    // before it writes.
    void initTestCase() { QCoreApplication::installTranslator(&m_causes); }

    // Thirteen writers each meet a full disk and read-only folders, which makes 26 rows; three
    // more rows let the undo copy through and five close the undo folder alone, 34 in all.
    void chaqueEcrivainLaisseLesFichiersIntacts_data()
    {
        QTest::addColumn<Ecrivain>("ecrivain");
        QTest::addColumn<Panne>("panne");
        QTest::addColumn<Langues::Langue>("langue");
        const QList<std::pair<const char*, Ecrivain>> ecrivains{
            {"validation", Ecrivain::Validation},
            {"insertion", Ecrivain::Insertion},
            {"edit", Ecrivain::Edition},
            {"delete", Ecrivain::Suppression},
            {"first names", Ecrivain::Prenoms},
            {"refresh", Ecrivain::Rafraichissement},
            {"import", Ecrivain::Import},
            {"undo", Ecrivain::Annulation},
            {"redo", Ecrivain::Retablissement},
            {"list update", Ecrivain::MiseAJourListe},
            {"list saved", Ecrivain::ListeEnregistree},
            {"export", Ecrivain::Export},
            {"settings", Ecrivain::Reglages},
        };
        const Langues::Langue langues[]{Langues::Francais, Langues::Italien, Langues::Espagnol};
        int n = 0;
        for (const auto& [nom, ecrivain] : ecrivains) {
            // The index moves on between a writer's two rows, so they use neighbouring languages:
            // validation gets French for the full disk and Italian for the read-only folders,
            // insertion Italian then Spanish. Over the table both faults are met in all three
            // languages.
            const Langues::Langue langue = langues[n++ % 3];
            QTest::addRow("%s, disk full", nom) << ecrivain << Panne::DisquePlein << langue;
            QTest::addRow("%s, read-only folders", nom)
                << ecrivain << Panne::LectureSeule << langues[n % 3];
        }
        // Writers that make the log longer: the undo copy fits, the new log does not.
        for (const auto& [nom, ecrivain] : {std::pair{"validation", Ecrivain::Validation},
                                            {"insertion", Ecrivain::Insertion},
                                            {"import", Ecrivain::Import}}) {
            QTest::addRow("%s, disk full after the undo copy", nom)
                << ecrivain << Panne::DisquePleinApresCopie << Langues::Francais;
        }
        // No change of the log goes through without its undo version.
        for (const auto& [nom, ecrivain] : {std::pair{"validation", Ecrivain::Validation},
                                            {"delete", Ecrivain::Suppression},
                                            {"refresh", Ecrivain::Rafraichissement},
                                            {"import", Ecrivain::Import},
                                            {"undo", Ecrivain::Annulation}}) {
            // The data folder and the log itself stay writable here, so an unchanged log shows
            // that the writer gave up for want of the undo version.
            QTest::addRow("%s, undo folder read-only", nom)
                << ecrivain << Panne::SauvegardesLectureSeule << Langues::Espagnol;
        }
    }

    // The order matters: all the setup, undo versions included, comes before the snapshots, and
    // the snapshots before the fault. Anything written later than the snapshots counts as a change
    // made by the writer.
    void chaqueEcrivainLaisseLesFichiersIntacts()
    {
        QFETCH(Ecrivain, ecrivain);
        QFETCH(Panne, panne);
        QFETCH(Langues::Langue, langue);
        m_causes.setLangue(langue);

        Environnement env;
        QByteArray log;
        for (int i = 1; i <= kLignes; ++i)
            log += ligneLog(i);
        env.ecris("F6ABC_TKVL.log", log);
        env.ecris("Liste_TKVL.csv", liste(40, "EGLISE SAN ORTELIO DE LA VALLEE"));
        // 22 bytes a line, 2,200 in all, so rewriting this file also runs into the 1,500-byte
        // limit.
        env.ecris("Liste_Prenom.txt", QByteArray("F5ABC        75 JEAN\r\n").repeated(100));
        const QString cheminLog = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(cheminLog), FichierLog::Lecture::Etat::Ok);
        // An undo version, and for redo a version undone. The last change is an edit, whose undo
        // rewrites the whole log (an append's undo only cuts the file back, which needs no room).
        QVERIFY(journal.ajoute(ligneLog(99).chopped(2)).ok());
        QVERIFY(journal
                    .remplace(1,
                              *LigneQso::ligneListe(1, QString::fromLatin1(ligneLog(1).chopped(2))),
                              QString::fromLatin1(ligneLog(98).chopped(2)))
                    .ok());
        if (ecrivain == Ecrivain::Retablissement)
            QVERIFY(Sauvegardes::annule(cheminLog).ok());
        // Settings for several stations, a file larger than the disk allows.
        env.reglages.setIndicatifStation("F6ABC");
        // The 80 sections come to 2,710 bytes. With the station's few settings alone the file
        // could fit under 1,500 bytes and the full disk would go unnoticed.
        QByteArray reglages;
        for (int i = 0; i < 80; ++i)
            reglages += "[Setup%20F" + QByteArray::number(i) + "XYZ]\nLanguage=Italien\n";
        QFile conf(env.store.fileName("TKVL"));
        QVERIFY(conf.open(QIODevice::Append));
        conf.write(reglages);
        conf.close();
        QString raisonReglages;
        // The settings writer's reason is taken from this callback, not from a return value. It
        // fills a local that the Reglages case reads after its write; if no failure is reported
        // the reason stays empty and the last check fails.
        env.store.setSurEchecEcriture(
            [&](const QString&, const QString& raison) { raisonReglages = raison; });
        const QString config = env.m_config.path();
        // File names mapped to their bytes, for the data folder here and the settings folder next.
        const QMap<QString, QByteArray> donneesAvant = instantane(env.repertoire());
        const QMap<QString, QByteArray> configAvant = instantane(config);
        const QByteArray corps = liste(60, "EGLISE NOUVELLE DE LA VALLEE");
        // Read after the setup's append and edit (and the undo, for redo), so it is the log
        // exactly as the writer will find it: 31 lines. The size limit and the text of the first
        // row are both derived from it.
        const QString lignesLog = TextFile::decode(env.lis("F6ABC_TKVL.log"));

        // What the writer tells: the cause alone, or the whole message holding it.
        std::function<QString()> ecrit;
        const QString nouvelle = QString::fromLatin1(ligneLog(50).chopped(2));
        // An edit or a deletion names its row by number and by its list text. The text comes from
        // the current log because the first line differs between rows: ligneLog(98) after the
        // edit, ligneLog(1) again once redo's setup has undone it.
        const QString premierItem = *LigneQso::ligneListe(1, TextFile::splitLines(lignesLog)[0]);
        // The cases only store the call; it runs once, further down, when the fault is in place.
        // The lambdas capture by reference, so whatever they use has to be declared at function
        // level and not inside a case.
        switch (ecrivain) {
        case Ecrivain::Validation:
            ecrit = [&] { return journal.ajoute(nouvelle).raison; };
            break;
        case Ecrivain::Insertion:
            ecrit = [&] { return journal.insereChronologique(nouvelle).raison; };
            break;
        case Ecrivain::Edition:
            ecrit = [&] { return journal.remplace(1, premierItem, nouvelle).raison; };
            break;
        case Ecrivain::Suppression:
            ecrit = [&] { return journal.supprime(1, premierItem).raison; };
            break;
        case Ecrivain::Prenoms:
            ecrit = [&] {
                return env.prenoms->Memorise_Prenom("F5XYZ        13 MARIE").resultat.message;
            };
            break;
        case Ecrivain::Rafraichissement:
            ecrit = [&] {
                return MajNomsEglises::message(MajNomsEglises::metAJour(env.repertoire(), "F6ABC"),
                                               langue);
            };
            break;
        case Ecrivain::Import:
            ecrit = [&] {
                using LectureAdif::Champ;
                // A contact the log does not hold: no line has this call, and its date, 3 February
                // 2021, is two days after that of the others. The import therefore has a line to
                // add.
                LectureAdif::Enregistrement qso;
                for (const auto& [champ, valeur] : {std::pair{Champ::Call, u"EA3XYZ"},
                                                    {Champ::QsoDate, u"20210203"},
                                                    {Champ::TimeOn, u"1200"},
                                                    {Champ::Band, u"20m"},
                                                    {Champ::Mode, u"CW"},
                                                    {Champ::SigInfo, u"RZ0045"}})
                    qso.donne(champ, valeur);
                const ImportAdif::Import import = importeDansLeLog(
                    env.repertoire(), cheminLog, {qso},
                    ListeReferences::indexe(TextFile::decode(env.lis("Liste_TKVL.csv"))));
                // The import reports on two files. The first names' message is looked at only when
                // the log was written; otherwise the reason is the log's.
                return import.ecrit.ok() ? import.prenoms.message : import.ecrit.raison;
            };
            break;
        case Ecrivain::Annulation:
            ecrit = [&] { return Sauvegardes::annule(cheminLog).message; };
            break;
        case Ecrivain::Retablissement:
            ecrit = [&] { return Sauvegardes::retablit(cheminLog).message; };
            break;
        case Ecrivain::MiseAJourListe:
            ecrit = [&] {
                // The list as a download hands it over: into its temporary file, then in place.
                MajListe::Reception reception(env.repertoire());
                // In a read-only folder the temporary file cannot be created, so the failure can
                // come before there is a download to apply. Its message is then the one checked.
                if (const TextFile::WriteResult ouverte = reception.ouvre(); !ouverte.ok())
                    return ouverte.message;
                // A finished download made by hand, so no network is needed. Its 60 entries take
                // 6,200 bytes, well over the 1,500-byte limit.
                Download::Resultat recu;
                recu.issue = Download::Issue::Recu;
                recu.statutHttp = 200;
                recu.corps = corps;
                return MajListe::applique(recu, reception, env.reglages, env.repertoire(), "F6ABC",
                                          langue)
                    .message;
            };
            break;
        case Ecrivain::ListeEnregistree:
            // The date and time are passed in, so the list does not depend on the clock.
            ecrit = [&] {
                return ListeContactes::enregistre(env.repertoire(), "F6ABC", langue,
                                                  QDateTime(QDate(2024, 6, 1), QTime(12, 0)),
                                                  TextFile::splitLines(lignesLog))
                    .message;
            };
            break;
        case Ecrivain::Export:
            ecrit = [&] { return exporteAdif(env.repertoire(), "F6ABC", langue, "1.0").message; };
            break;
        case Ecrivain::Reglages:
            ecrit = [&] {
                env.reglages.setLangue("F6ABC", Langues::Espagnol);
                return raisonReglages;
            };
            break;
        }

        QString dit;
        QString cause;
        if (panne == Panne::DisquePlein || panne == Panne::DisquePleinApresCopie) {
            // The undo copy is as large as the log; the new log is larger.
            const DisquePlein disque(panne == Panne::DisquePlein ? 1500 : lignesLog.size() + 50);
            // For the fault after the undo copy, 31 lines of 108 bytes make 3,348 and the limit is
            // 3,398: a copy of the log fits, but the log with one more line needs 3,456. The limit
            // lasts as long as this object, to the end of the block, so the comparison below runs
            // without it.
            QVERIFY(disque.pose());
            dit = ecrit();
            // The limit is on the size of a file, so the system's cause is "file too large" and
            // not "no space left". The wordings follow the order French, Italian, Spanish.
            cause = traduit(langue, {"Fichier trop volumineux", "File troppo grande",
                                     "Archivo demasiado grande"});
        } else {
            const QString sauvegardes = env.repertoire() + "/Sauvegardes";
            const QStringList dossiers =
                panne == Panne::LectureSeule
                    ? QStringList{env.repertoire(), sauvegardes, config, config + "/TKVL"}
                    : QStringList{sauvegardes};
            // Read and search permission stay, so a writer can still open and read what is there;
            // only creating, renaming and deleting entries is refused.
            for (const QString& dossier : dossiers)
                QVERIFY(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner));
            // Read-only through and through: an append to a file needs only the file's own
            // permission, not its folder's.
            const QStringList fichiers = panne == Panne::LectureSeule
                                             ? QDir(env.repertoire()).entryList(QDir::Files)
                                             : QStringList();
            for (const QString& fichier : fichiers)
                QVERIFY(QFile::setPermissions(env.repertoire() + u'/' + fichier, QFile::ReadOwner));
            {
                // Kept to a block of its own around the write, so that it has ended before the
                // modes are given back. The write is tried only if the guard reports itself
                // active.
                const ModesRespectes modes;
                QVERIFY(modes.actif());
                dit = ecrit();
            }
            // Write permission comes back before the checks; without it the entries of these
            // folders could not be deleted when the temporary folders are cleared away.
            for (const QString& dossier : dossiers)
                QVERIFY(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner));
            for (const QString& fichier : fichiers)
                QVERIFY(QFile::setPermissions(env.repertoire() + u'/' + fichier,
                                              QFile::ReadOwner | QFile::WriteOwner));
            cause = traduit(langue, {"Permission refusée", "Permesso negato", "Permiso denegado"});
        }

        for (const auto& [dossier, avant] :
             {std::pair{env.repertoire(), donneesAvant}, {config, configAvant}}) {
            const QMap<QString, QByteArray> apres = instantane(dossier);
            // Names are compared before contents: a temporary file left behind, or a half-written
            // export where there was none, shows up as an extra name, which the loop over the old
            // names would miss.
            QCOMPARE(QStringList(apres.keys()).join(u' '), QStringList(avant.keys()).join(u' '));
            for (auto it = avant.cbegin(); it != avant.cend(); ++it)
                QVERIFY2(apres.value(it.key()) == it.value(), qPrintable(it.key() + " changed"));
        }
        // Contained, not equal, since some writers give the bare cause and others a whole sentence
        // around it. A writer that succeeds or stays silent under the fault fails here too, even
        // with its files unchanged.
        QVERIFY2(dit.contains(cause), qPrintable(dit + " lacks " + cause));
    }
};

QTEST_GUILESS_MAIN(TstPannesEcriture)
#include "tst_pannesecriture.moc"
