// The ADIF import: the fate of each record of a file written the way everyday loggers write
// them, the log and the first names after the import against golden files, the program's own
// export coming back as already logged, and the failures that must leave the log alone.

#include "core/log/Confirmations.h"
#include "core/log/FichierLog.h"
#include "core/log/ImportAdif.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LectureAdif.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "core/reports/ExportAdif.h"
#include "support/TestSupport.h"

#include <QTest>
#include <atomic>
#include <thread>

using ImportAdif::Raison;
using ImportAdif::Sort;

namespace {

// The variedFileMatchesGoldenFiles test writes the log under this name but imports through
// env.cheminLog("F6ABC"), so the name has to stay the one cheminLog gives for that callsign.
const QString kLog = QStringLiteral("F6ABC_TKVL.log");

// Lays the church list, the remembered first names and the log into the test's own folder. The
// import rewrites the last two, so a test calls this on a fresh Environnement and compares against
// golden files made from exactly these three inputs.
void prepareDossier(const Environnement& env)
{
    for (const char* nom : {"Liste_TKVL.csv", "Liste_Prenom.txt"})
        env.ecris(QLatin1String(nom), lisDonnee(u"import/"_qs + QLatin1String(nom)));
    // The fixture is called log.log but is stored under kLog. It holds three lines of 108 bytes:
    // 106 columns, then CR and LF. Several tests below rely on that count and that width.
    env.ecris(kLog, lisDonnee("import/log.log"));
}

// Reads the list back from the test folder, not from the fixtures, so a test that puts another
// list there (the varied file does) gets its own index. The list must therefore be written before
// this is called.
ListeReferences::Index references(const Environnement& env)
{
    return ListeReferences::indexe(TextFile::decode(env.lis("Liste_TKVL.csv")));
}

// Keeps the records and drops the rest of the reading, such as its utf8 flag. A test that needs
// the flag calls LectureAdif::lis itself.
QList<LectureAdif::Enregistrement> enregistrements(const QString& fixture)
{
    return LectureAdif::lis(lisDonnee(fixture)).enregistrements;
}

} // namespace

// QTest stores the cells of a data table by metatype, which addColumn<Sort>() and QFETCH(Sort,
// ...) need. The macro specialises a Qt template, so it has to stand at global scope, outside the
// unnamed namespace and ahead of the class that uses it.
Q_DECLARE_METATYPE(Sort)
Q_DECLARE_METATYPE(Raison)

class TstImportAdif : public QObject
{
    Q_OBJECT

private slots:
    // The preview headings: each title padded (or cut) to its column, two blanks apart, the
    // fate's title last; nothing in a language the program does not speak.
    void previewHeadings_data()
    {
        QTest::addColumn<QString>("entete");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("ADIF, French")
            << ImportAdif::Textes::entete(Langues::Francais)
            << u"N°     Indicatif     Prénom           Ref     Date      Heure  Mode  Bande    Sort"_qs;
        QTest::newRow("confirmations, Italian")
            << Confirmations::Textes::entete(Langues::Italien)
            << u"N°     Nominativo    Rif     Data      Ora    Banda    Esito"_qs;
        QTest::newRow("ADIF, unknown language")
            << ImportAdif::Textes::entete(Langues::Inconnue) << QString();
        QTest::newRow("confirmations, unknown language")
            << Confirmations::Textes::entete(Langues::Inconnue) << QString();
    }
    void previewHeadings()
    {
        QFETCH(QString, entete);
        QFETCH(QString, attendu);
        QCOMPARE(entete, attendu);
        // QCOMPARE takes a null QString and an empty one as equal. This second check tells them
        // apart, so an unknown language has to give a null string and a known one must not.
        QCOMPARE(entete.isNull(), attendu.isNull());
    }

    void fateOfEachRecord_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<Sort>("sort");
        QTest::addColumn<Raison>("raison");
        QTest::addColumn<QString>("detail");
        // The defaults serve the records that are not set aside: they carry no reason and no
        // detail. A row then spells out only what differs.
        const auto ligne = [](const char* nom, int n, Sort s, Raison r = Raison::Aucune,
                              const QString& d = {}) { QTest::newRow(nom) << n << s << r << d; };
        ligne("SIG_INFO reference, USB, name remembered", 1, Sort::AImporter);
        ligne("lower-case callsign, same QSO as the log", 2, Sort::DejaDansLeLog);
        ligne("church already worked on 20m, LSB", 3, Sort::EgliseDejaContactee);
        ligne("SIG reference, UTF-8 name", 4, Sort::AImporter);
        // The detail is what the user is shown in brackets after the reason. For a mode, a band or
        // a date it is the value as the file has it; for a field that is too long it is the tag,
        // NAME, and a missing reference or a cut record has none.
        ligne("FT8", 5, Sort::Ecarte, Raison::AutreMode, "FT8");
        ligne("60m", 6, Sort::Ecarte, Raison::BandeInconnue, "60m");
        ligne("30 February", 7, Sort::Ecarte, Raison::DateInvalide, "20240230");
        ligne("a first name of 21 letters", 8, Sort::Ecarte, Raison::ChampTropLong, "NAME");
        ligne("no church reference", 9, Sort::Ecarte, Raison::SansReference);
        ligne("band from FREQ, church not in the list", 10, Sort::AImporter);
        // A record repeated inside the file shares the fate of one found in the log, so the fates
        // depend on the records before it as well as on the log.
        ligne("twice in the file", 11, Sort::DejaDansLeLog);
        ligne("1999", 12, Sort::AImporter);
        // The reader still hands over a record cut short by the end of the file, and the preview
        // lists it as incomplete. That is why thirteen records are expected and not twelve.
        ligne("no eor at the end", 13, Sort::Ecarte, Raison::Incomplet);
    }
    // The whole file is prepared again for each row, because a fate can depend on earlier records.
    // The totals are checked every time too, so a record added to logger.adi means changing the
    // counts here as well as adding a row.
    void fateOfEachRecord()
    {
        QFETCH(int, numero);
        QFETCH(Sort, sort);
        QFETCH(Raison, raison);
        QFETCH(QString, detail);
        Environnement env;
        prepareDossier(env);
        const ImportAdif::Apercu apercu =
            ImportAdif::prepare(enregistrements("import/logger.adi"),
                                TableEglises(TextFile::splitLines(TextFile::decode(env.lis(kLog)))),
                                references(env), TextFile::decode(env.lis("Liste_Prenom.txt")));
        QCOMPARE(apercu.fiches.size(), 13);
        // The counts go in the order to import, already logged, church already worked, set aside.
        // From the rows above: records 1, 4, 10 and 12 make 4, records 2 and 11 make 2, record 3
        // makes 1, and the six others are set aside, 13 in all.
        QCOMPARE(apercu.comptes, (std::array<int, 4>{4, 2, 1, 6}));
        // Records are numbered from 1 and kept in file order, rejected ones included, so number n
        // sits at index n - 1.
        const ImportAdif::Fiche& fiche = apercu.fiches[numero - 1];
        QCOMPARE(fiche.numero, numero);
        QCOMPARE(fiche.sort, sort);
        QCOMPARE(fiche.raison, raison);
        QCOMPARE(fiche.detail, detail);
        // A log line is built for a record to import and for no other, so an empty line and a fate
        // other than AImporter go together.
        QCOMPARE(fiche.ligne.isEmpty(), sort != Sort::AImporter);
    }

    // One rewrite: each QSO where the ordered insert puts it (1999 first), church names from
    // the list, cut to 30, else from the record; first names remembered without losing one.
    void importMatchesGoldenFiles()
    {
        Environnement env;
        prepareDossier(env);
        const ImportAdif::Import import =
            importeDansLeLog(env.repertoire(), env.repertoire() + u'/' + kLog,
                             enregistrements("import/logger.adi"), references(env));
        QVERIFY(import.ecrit.ok());
        QVERIFY(import.prenoms.ok());
        QCOMPARE(import.importes, 4);
        const QByteArray log = env.lis(kLog);
        QCOMPARE(log, lisDonnee("import/log_importe.log"));
        // Three lines from the log and four imported make seven. Splitting at the LF leaves the CR
        // on each piece, and mid(0, 7) keeps out the empty piece after the last LF.
        for (const QByteArray& ligne : log.split('\n').mid(0, 7))
            QCOMPARE(ligne.size(), 107); // 106 columns and the CR
        QCOMPARE(env.lis("Liste_Prenom.txt"), lisDonnee("import/Liste_Prenom_importe.txt"));

        // The same file again brings nothing.
        const ImportAdif::Import encore =
            importeDansLeLog(env.repertoire(), env.repertoire() + u'/' + kLog,
                             enregistrements("import/logger.adi"), references(env));
        // Having nothing to add counts as success, not as a failed write: the result is ok, the
        // count is 0 and the bytes stay as they were.
        QVERIFY(encore.ecrit.ok());
        QCOMPARE(encore.importes, 0);
        QCOMPARE(env.lis(kLog), lisDonnee("import/log_importe.log"));
    }

    // The import is one change of the log: undo gives back its bytes from before, redo those
    // after, and the journal's lines follow.
    void undoAndRedoOfAnImport()
    {
        Environnement env;
        prepareDossier(env);
        Journal journal;
        journal.ouvre(env.repertoire() + u'/' + kLog);
        // This goes through an open Journal, unlike the import by path above, because the undo
        // history belongs to the journal. No table of the log is passed, and the four QSOs are
        // still expected.
        const ImportAdif::Import import =
            ImportAdif::importe(env.repertoire(), journal, nullptr,
                                enregistrements("import/logger.adi"), references(env));
        QVERIFY(import.ecrit.ok());
        QCOMPARE(import.importes, 4);
        QVERIFY(journal.annule().ok());
        QCOMPARE(env.lis(kLog), lisDonnee("import/log.log"));
        // The file and the lines held by the journal are compared separately: undo could restore
        // the bytes on disk and still leave the old lines in memory, or the reverse.
        QCOMPARE(journal.lignes().enTextes(),
                 TextFile::splitLines(TextFile::decode(lisDonnee("import/log.log"))));
        QVERIFY(journal.retablit().ok());
        QCOMPARE(env.lis(kLog), lisDonnee("import/log_importe.log"));
        QCOMPARE(journal.lignes().enTextes(),
                 TextFile::splitLines(TextFile::decode(lisDonnee("import/log_importe.log"))));
    }

    // The import after its preview takes the preview's fates only while the log and the first
    // names are as the preview found them. Changed since, through the journal or behind the
    // program, they are worked out again: a QSO logged meanwhile is not logged twice, and the
    // first name remembered meanwhile is the one written.
    void importAfterItsPreview_data()
    {
        QTest::addColumn<QString>("changement");
        QTest::addColumn<int>("importes");
        QTest::newRow("nothing changed") << "" << 4;
        // Three and not four: one of the four QSOs to import is put in the log between the preview
        // and the import, so it must now count as already logged. The log ends up the same as the
        // golden one either way.
        QTest::newRow("QSO logged through the journal") << "journal" << 3;
        QTest::newRow("QSO written behind the program") << "fichier" << 3;
        QTest::newRow("first names changed") << "prenoms" << 4;
    }
    void importAfterItsPreview()
    {
        QFETCH(QString, changement);
        QFETCH(int, importes);
        Environnement env;
        prepareDossier(env);
        Journal journal;
        journal.ouvre(env.repertoire() + u'/' + kLog);
        const IndexEglises eglises(journal);
        // The same snapshot feeds the preview here and the import below. It is taken before any
        // change, so in the two rows that touch the log it is out of date by the time importe
        // receives it.
        const std::shared_ptr<const TableEglises> log = eglises.instantane();
        const auto fichier = enregistrements("import/logger.adi");
        const QString prenoms = TextFile::decode(env.lis("Liste_Prenom.txt"));
        const ImportAdif::Apercu apercu =
            ImportAdif::prepare(fichier, *log, references(env), prenoms);
        QCOMPARE(apercu.compte(Sort::AImporter), 4);

        // The QSO with I2XYZ, as the import writes it, logged after the preview.
        QByteArray attenduLog = lisDonnee("import/log_importe.log");
        QByteArray attenduPrenoms = lisDonnee("import/Liste_Prenom_importe.txt");
        // The sixth line of the golden log, without its CR. The check on the next line stops the
        // test if a new golden file moves that QSO, which would otherwise put the wrong one in the
        // log without a word.
        const QString qso = TextFile::decode(attenduLog.split('\n').value(5).chopped(1));
        QVERIFY(qso.startsWith(u"I2XYZ           LUIGI "_qs));
        if (changement == u"journal") {
            // The ordered insert puts the QSO where the import would have put it, so the expected
            // log needs no change.
            QVERIFY(journal.insereChronologique(qso).ok());
        } else if (changement == u"fichier") {
            QByteArray avant = lisDonnee("import/log.log");
            const qsizetype troisieme = avant.indexOf("F6DEF");
            // The line is written straight to disk in its chronological place, ahead of F6DEF,
            // with its own CR and LF. The journal is not told, so its lines are out of date when
            // the import starts and must still match the file at the end.
            env.ecris(kLog, avant.insert(troisieme, TextFile::encode(qso) + "\r\n"));
        } else if (changement == u"prenoms") {
            // LUIGI and MARIO both have five letters, so replacing one by the other keeps the
            // columns of the log in place. The expected log changes too, since the name remembered
            // at import time wins over the one the preview used.
            env.ecris("Liste_Prenom.txt", env.lis("Liste_Prenom.txt").replace("LUIGI", "MARIO"));
            attenduLog.replace("LUIGI", "MARIO");
            attenduPrenoms.replace("LUIGI", "MARIO");
        }
        // The empty argument is the place for a function that runs the work elsewhere; here there
        // is none. The last one pairs the preview with the text of the first names it was made
        // from, which lets the import see that this text has changed. The preview is passed by
        // address and must outlive the call.
        const ImportAdif::Import import = ImportAdif::importe(
            env.repertoire(), journal, log, fichier, references(env), {}, {&apercu, prenoms});
        QVERIFY(import.ecrit.ok());
        QVERIFY(import.prenoms.ok());
        QCOMPARE(import.importes, importes);
        QCOMPARE(env.lis(kLog), attenduLog);
        QCOMPARE(env.lis("Liste_Prenom.txt"), attenduPrenoms);
        QCOMPARE(journal.lignes().enTextes(), TextFile::splitLines(TextFile::decode(attenduLog)));
    }

    // The import worked out and written on another thread while this one goes on reading the
    // journal's lines, as the list does while a window stays alive: the lines change only once
    // the work is back, in this thread.
    void importWorkedOutAwayFromTheReader()
    {
        Environnement env;
        prepareDossier(env);
        Journal journal;
        journal.ouvre(env.repertoire() + u'/' + kLog);
        const QStringList avant = journal.lignes().enTextes();
        const IndexEglises eglises(journal);
        int lectures = 0;
        // The reading thread alone touches this flag and the counter. The worker shares just the
        // atomic fini with the loop, so neither needs a lock.
        bool commeAvant = true; // every line read while the work runs is a line of the log before
        // Runs the work on a second thread but returns only after join, so importe sees it as an
        // ordinary call and can go on to update the journal in the calling thread once the work is
        // complete.
        const HorsInterface ailleurs = [&](const std::function<void()>& travail) {
            std::atomic<bool> fini{false};
            std::thread fil([&] {
                travail();
                fini = true;
            });
            while (!fini) {
                // Once a reading has differed, the flag stays false and the && skips the later
                // comparisons. Both the journal's lines and the church table built on them are
                // watched.
                commeAvant = commeAvant && journal.lignes().enTextes() == avant &&
                             eglises.table().lignes().size() == avant.size();
                ++lectures;
            }
            fil.join();
        };
        const ImportAdif::Import import =
            ImportAdif::importe(env.repertoire(), journal, eglises.instantane(),
                                enregistrements("import/logger.adi"), references(env), ailleurs);
        QVERIFY(import.ecrit.ok());
        // Without a single reading, commeAvant would still be true and prove nothing.
        QVERIFY(lectures > 0);
        QVERIFY(commeAvant);
        QCOMPARE(env.lis(kLog), lisDonnee("import/log_importe.log"));
        QCOMPARE(journal.lignes().enTextes(),
                 TextFile::splitLines(TextFile::decode(lisDonnee("import/log_importe.log"))));
        // The index was made before the import and is not rebuilt here, so it has to follow the
        // journal's new lines by itself.
        QCOMPARE(eglises.table().lignes().size(), journal.lignes().size());
    }

    // A UTF-8 file of 160 records of every kind (tags in either case, accented and over-long
    // names, no call, bad dates and times, FREQ without BAND, USB and LSB, other modes, bad
    // reports, references in SIG or SIG_INFO, records twice, a last record without <eor>):
    // the fate of each record and its line, then the log and the first names after the import,
    // against golden files.
    void variedFileMatchesGoldenFiles()
    {
        Environnement env;
        // These inputs take the place of prepareDossier but keep the same file names, so
        // references(env) and the import find them as usual.
        env.ecris("Liste_TKVL.csv", lisDonnee("varie/varie_liste.csv"));
        env.ecris("Liste_Prenom.txt", lisDonnee("varie/varie_prenoms.txt"));
        env.ecris(kLog, lisDonnee("varie/varie_import.log"));
        const LectureAdif::Lecture lecture = LectureAdif::lis(lisDonnee("varie/varie.adi"));
        QVERIFY(lecture.utf8);

        const ImportAdif::Apercu apercu =
            ImportAdif::prepare(lecture.enregistrements,
                                TableEglises(TextFile::splitLines(TextFile::decode(env.lis(kLog)))),
                                references(env), TextFile::decode(env.lis("Liste_Prenom.txt")));
        QStringList fates;
        for (const ImportAdif::Fiche& f : apercu.fiches) {
            // One line per record: number, fate, reason, detail, log line. The fate and the reason
            // are written as the integers of their enums, so adding or moving a value in the
            // middle of Sort or Raison breaks this golden file even when the import behaves the
            // same.
            fates.append(QString::number(f.numero) + u'|' + QString::number(int(f.sort)) + u'|' +
                         QString::number(int(f.raison)) + u'|' + f.detail + u'|' + f.ligne);
        }
        // join puts no line feed after the last record, while the golden file ends with one.
        QCOMPARE(fates.join(u'\n') + u'\n', QString::fromUtf8(lisDonnee("varie/varie_apercu.txt")));

        const ImportAdif::Import import = importeDansLeLog(
            env.repertoire(), env.cheminLog("F6ABC"), lecture.enregistrements, references(env));
        QVERIFY(import.ecrit.ok());
        QVERIFY(import.prenoms.ok());
        // The preview was made from the same log just before, so the import must write exactly the
        // number it announced.
        QCOMPARE(import.importes, apercu.compte(Sort::AImporter));
        QCOMPARE(env.lis(kLog), lisDonnee("varie/varie_importe.log"));
        QCOMPARE(env.lis("Liste_Prenom.txt"), lisDonnee("varie/varie_prenoms_importe.txt"));
    }

    void datesAndTimes_data()
    {
        // Each text goes through both the date and the time conversion, and the one it does not
        // suit must return an empty string. Eight digits are never a time, and four or six are
        // never a date.
        QTest::addColumn<QString>("adif");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("heure");
        QTest::newRow("plain") << "20240510"
                               << "10/05/24"
                               << "";
        QTest::newRow("leap day of a leap year") << "20240229"
                                                 << "29/02/24"
                                                 << "";
        QTest::newRow("leap day of 2000") << "20000229"
                                          << "29/02/00"
                                          << "";
        QTest::newRow("leap day of a common year") << "20230229"
                                                   << ""
                                                   << "";
        // The log keeps two digits of the year, and 1950 to 2049 is exactly one hundred years, so
        // each pair stands for one year: 50 is 1950 and 49 is 2049.
        QTest::newRow("first and last years") << "19500101"
                                              << "01/01/50"
                                              << "";
        QTest::newRow("last day") << "20491231"
                                  << "31/12/49"
                                  << "";
        // 1949 would be written 49, the same as 2049, so it is refused rather than logged in the
        // wrong century.
        QTest::newRow("before the years") << "19491231"
                                          << ""
                                          << "";
        QTest::newRow("after the years") << "20500101"
                                         << ""
                                         << "";
        QTest::newRow("month 0 and 13") << "20241300"
                                        << ""
                                        << "";
        QTest::newRow("day 31 of a 30-day month") << "20240431"
                                                  << ""
                                                  << "";
        QTest::newRow("day 0") << "20240100"
                               << ""
                               << "";
        // The fifth character is a capital O, not a zero. The length is right, so only a check of
        // each character catches it.
        QTest::newRow("letter") << "2024O510"
                                << ""
                                << "";
        QTest::newRow("seven digits") << "2024051"
                                      << ""
                                      << "";
        QTest::newRow("hhmm") << "0930"
                              << ""
                              << "09:30";
        // Seconds are dropped, not rounded: 23:59:59 stays 23:59 and does not run over into the
        // next day.
        QTest::newRow("hhmmss") << "235959"
                                << ""
                                << "23:59";
        QTest::newRow("midnight") << "0000"
                                  << ""
                                  << "00:00";
        QTest::newRow("hour 24") << "2400"
                                 << ""
                                 << "";
        QTest::newRow("minute 60") << "1260"
                                   << ""
                                   << "";
        // The seconds do not reach the log, yet they are checked: 60 makes the whole time invalid.
        QTest::newRow("second 60") << "123060"
                                   << ""
                                   << "";
        QTest::newRow("three digits") << "930"
                                      << ""
                                      << "";
        QTest::newRow("five digits") << "09300"
                                     << ""
                                     << "";
        // Four characters, as a valid time has, but a plain number conversion would accept the
        // sign and read 9 hours 30.
        QTest::newRow("sign") << "+930"
                              << ""
                              << "";
    }
    void datesAndTimes()
    {
        QFETCH(QString, adif);
        QFETCH(QString, date);
        QFETCH(QString, heure);
        QCOMPARE(ImportAdif::dateDuLog(adif), date);
        QCOMPARE(ImportAdif::heureDuLog(adif), heure);
    }

    void ownExportComesBackAsAlreadyLogged()
    {
        Environnement env;
        prepareDossier(env);
        const QList<LectureAdif::Enregistrement> export_ = enregistrements("import/export.adi");
        QCOMPARE(export_.size(), 3);
        const ImportAdif::Apercu apercu = ImportAdif::prepare(
            export_, TableEglises(TextFile::splitLines(TextFile::decode(env.lis(kLog)))),
            references(env), QString());
        QCOMPARE(apercu.compte(Sort::DejaDansLeLog), 3);
        // Into an empty log, the same file gives back the log's own lines.
        const QStringList lignes = apercu.lignesAImporter();
        QVERIFY(lignes.isEmpty());
        // With an empty log nothing is a duplicate, and with no first names remembered the names
        // come from the records. Getting the three lines back unchanged shows that the export
        // loses nothing the log holds.
        const ImportAdif::Apercu vide = ImportAdif::prepare(export_, {}, references(env), {});
        QCOMPARE(vide.lignesAImporter(),
                 TextFile::splitLines(TextFile::decode(lisDonnee("import/log.log"))));
    }

    // Letters beyond Latin-1 change case as Qt changes them: the departement in small letters,
    // the first name in capitals.
    void caseBeyondLatin1()
    {
        Environnement env;
        prepareDossier(env);
        // ADIF lengths count bytes, not letters: the first letter of the name takes two bytes in
        // UTF-8, so its four letters without the ligature split make NAME:4, and the state, two
        // letters, is STATE:3.
        const QByteArray adi = "<CALL:5>dl1ab <NAME:4>\xC5\x93va <STATE:3>\xC5\x92x "
                               "<QSO_DATE:8>20240102 <TIME_ON:4>1012 <BAND:3>20m <MODE:3>SSB "
                               "<SIG_INFO:6>RZ0009 <EOR>";
        const ImportAdif::Apercu apercu = ImportAdif::prepare(LectureAdif::lis(adi).enregistrements,
                                                              {}, references(env), QString());
        QCOMPARE(apercu.compte(Sort::AImporter), 1);
        const QString ligne = apercu.fiches.value(0).ligne;
        QCOMPARE(LigneQso::champ(ligne, LigneQso::Departement), u"\u0153x");
        QCOMPARE(LigneQso::champ(ligne, LigneQso::Prenom).trimmed(), u"\u0152VA");
    }

    // Every record to import gives the line the entry writes for the same QSO (capitals and
    // small letters as Qt makes them, what Windows-1252 lacks as "?"), whether its values are
    // plain Latin-1 or not: letters that change length or leave Latin-1 in capitals, C0 and
    // C1 controls, blanks around values, fields at their full width, lower-case modes and
    // references, a church name from the record longer than its columns.
    void eachRecordGivesTheEntrysLine()
    {
        // These lists are walked by i modulo their size. The ones of 7 and 8 entries drift against
        // each other, but states and modes both have 5, so a given state always meets the same
        // mode. Among the cases, the micro sign and the y with diaeresis leave Latin-1 in
        // capitals, and the barred l has no place in Windows-1252.
        const QList<QString> calls{u"f6abc"_qs, u"DL1ÄBC"_qs,      u"ok1µa"_qs,  u"sp9łk"_qs,
                                   u"ea3ÿz"_qs, u"VE2ABCDEFGH"_qs, u" i2xyz "_qs};
        const QList<QString> noms{u"jürgen"_qs,    u"Straße"_qs,       u"ÿves"_qs,
                                  u"œdipe"_qs,     u" Anne Marie "_qs, u"ABCDEFGHIJKLMNO"_qs,
                                  u"jo\u0085e"_qs, u"ta\tb"_qs};
        const QList<QString> etats{u"AB"_qs, u"Éx"_qs, QString(), u"ŒI"_qs, u"7"_qs};
        const QList<QString> modes{u"usb"_qs, u"Lsb"_qs, u"cw"_qs, u"FM"_qs, u"SSB"_qs};
        const QList<QString> reports{QString(), u"579"_qs, u" 55 "_qs};
        const QList<QString> eglises{u"église Saint-Ortelio"_qs, u"Œuvre µ"_qs,
                                     u"  Notre-Dame de la Garde et de tout le reste  "_qs,
                                     u"straße"_qs};
        QByteArray adi;
        QList<LigneQso::Qso> attendus;
        // The values built from i set a limit. The year is 2001 + i and must stay within 2049, and
        // the minute is 10 + i and must stay under 60, so n can go up to 49. At 40 the last record
        // is 2040 at 12:49.
        const int n = 40;
        for (int i = 0; i < n; ++i) {
            LigneQso::Qso q;
            const QString call = calls[i % calls.size()];
            const QString nom = noms[i % noms.size()];
            const QString etat = etats[i % etats.size()];
            const QString mode = modes[i % modes.size()];
            const QString rst = reports[i % reports.size()];
            const QString reference = (i % 2 ? u"rz"_qs : u"RZ"_qs) + QString::number(1000 + i);
            const QString date = QString::number(2001 + i) + u"0315"_qs;
            const QString heure = u"12"_qs + QString::number(10 + i);
            const bool dansSig = i % 3 == 0;
            const QString eglise = eglises[i % eglises.size()];
            // Writes one ADIF field. The length is that of the UTF-8 bytes: the six letters of the
            // first name in the list give seven bytes, hence NAME:7. The blank added after the
            // value is outside that length, so the reader must not take it as part of it.
            const auto champ = [&adi](const char* nom, const QString& v) {
                const QByteArray octets = v.toUtf8();
                adi += '<' + QByteArray(nom) + ':' + QByteArray::number(octets.size()) + '>' +
                       octets + ' ';
            };
            champ("CALL", call);
            champ("NAME", nom);
            champ("STATE", etat);
            champ("MODE", mode);
            champ("RST_RCVD", rst);
            champ("QSO_DATE", date);
            champ("TIME_ON", heure);
            // One record in four gives a frequency in place of a band: 7.074 must come out as 7.0
            // Mhz, while 20M gives 14 Mhz.
            champ(i % 4 ? "BAND" : "FREQ", i % 4 ? u"20M"_qs : u"7.074"_qs);
            // When SIG holds the reference, SIG_INFO is free for the church name. Otherwise
            // SIG_INFO holds the reference and the record has no church name at all.
            champ(dansSig ? "SIG" : "SIG_INFO", reference);
            if (dansSig)
                champ("SIG_INFO", eglise);
            champ("QSL_RCVD", i % 5 ? u"y"_qs : u"N"_qs);
            adi += "<EOR>\n";
            // The expected QSO is built with Qt's own trimming and case changes, not with the
            // import's code, so the two can be compared.
            q.indicatif = call.trimmed().toUpper();
            q.departement = etat.trimmed().toLower();
            q.prenom = nom.trimmed().toUpper();
            q.reference = reference.toUpper();
            q.date = u"15/03/"_qs + QString::number(1 + i).rightJustified(2, u'0');
            q.heure = u"12:"_qs + QString::number(10 + i);
            const QString m = mode.toUpper();
            q.mode = m == u"USB" || m == u"LSB" ? u"SSB"_qs : m;
            q.bande = i % 4 ? u"14 Mhz"_qs : u"7.0 Mhz"_qs;
            // A missing or blank report becomes the default for the mode, taken after USB and LSB
            // have become SSB. A report that is given is kept even where it looks odd for the
            // mode, as 579 in SSB. No sent report is written to the file, so that one is the
            // default throughout.
            q.rstRecu = rst.trimmed().isEmpty() ? LigneQso::reportParDefaut(q.mode) : rst.trimmed();
            q.rstEnvoye = LigneQso::reportParDefaut(q.mode);
            // Left with its blanks, its small letters and its full length: construit has to bring
            // it to the column, and the import must end up with the same text.
            q.nomEglise = dansSig ? eglise : QString();
            q.qsl = i % 5 != 0;
            attendus.append(q);
        }
        // No log, no church list and no first names, so church names and first names have to come
        // from the records. The references run from RZ1000 to RZ1039 without repeating, so no
        // record falls to a church already worked.
        const ImportAdif::Apercu apercu =
            ImportAdif::prepare(LectureAdif::lis(adi).enregistrements, {}, {}, u"");
        QCOMPARE(apercu.compte(Sort::AImporter), n);
        for (int i = 0; i < n; ++i) {
            QCOMPARE(apercu.fiches[i].ligne, LigneQso::construit(attendus[i]));
            // The callsign read back from the preview is the one the log would hold, not the one
            // in the file, so a letter the log cannot write is already replaced.
            QCOMPARE(apercu.fiches[i].qso().indicatif, LigneQso::commeEcrit(attendus[i].indicatif));
        }
        // Two of them as the log's bytes: a plain record, and one whose letters leave Windows-1252.
        QCOMPARE(
            TextFile::encode(apercu.fiches[0].ligne),
            QByteArray("F6ABC        ab J\xDCRGEN          RZ1000 15/03/01 12:10 SSB 7.0 Mhz 59  "
                       "59  \xC9GLISE SAINT-ORTELIO            "));
        // The literal is split after \x8C because the D that follows is a hexadecimal digit and
        // would be read as part of the escape. Record 3 ends with the confirmation mark, since 3
        // is not a multiple of 5, while record 0 was sent with N and ends in a blank.
        QCOMPARE(TextFile::encode(apercu.fiches[3].ligne),
                 QByteArray("SP9?K        \x9Ci \x8C"
                            "DIPE           RZ1003 15/03/04 12:13 FM  14 Mhz  59  59  STRASSE    "
                            "                    *"));
    }

    void bands_data()
    {
        QTest::addColumn<QString>("bande");
        QTest::addColumn<QString>("frequence");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("20M") << "20M"
                             << ""
                             << "14 Mhz";
        QTest::newRow("30m") << "30m"
                             << ""
                             << "10 Mhz";
        QTest::newRow("70CM") << "70CM"
                              << ""
                              << "432 Mhz";
        // The log has no column value for 60m, by name or by frequency (5.357 below), so both
        // conversions answer with an empty string, which the import turns into an unknown band.
        QTest::newRow("60m") << "60m"
                             << ""
                             << "";
        QTest::newRow("FREQ 14.074") << ""
                                     << "14.074"
                                     << "14 Mhz";
        QTest::newRow("FREQ 5.357") << ""
                                    << "5.357"
                                    << "";
        QTest::newRow("FREQ not a number") << ""
                                           << "abc"
                                           << "";
    }
    void bands()
    {
        QFETCH(QString, bande);
        QFETCH(QString, frequence);
        QFETCH(QString, attendu);
        // Each row fills either the band or the frequency, and an empty band sends the row to the
        // frequency conversion.
        QCOMPARE(bande.isEmpty() ? ImportAdif::bandeDeFrequence(frequence)
                                 : ImportAdif::bandeDuLog(bande),
                 attendu);
    }

    void failuresLeaveTheLogAlone()
    {
        Environnement env;
        prepareDossier(env);
        const auto fichier = enregistrements("import/logger.adi");
        // No log: nothing is created.
        const QString absent = env.repertoire() + u"/F1XYZ_TKVL.log"_qs;
        // The import has to fail while reading the log, before it writes anything. A missing log
        // is an error here and not an empty log to be started.
        const ImportAdif::Import sansLog =
            importeDansLeLog(env.repertoire(), absent, fichier, references(env));
        QCOMPARE(sansLog.ecrit.echec, EcrituresLog::Resultat::Echec::Lecture);
        QVERIFY(!QFile::exists(absent));
    }

    // An import may take the log past the five-digit numbers of its list.
    void importPastOneHundredThousandLines()
    {
        Environnement env;
        prepareDossier(env);
        const auto fichier = enregistrements("import/logger.adi");
        QByteArray plein = lisDonnee("import/log.log");
        // The first line of the fixture with its CR and LF: 106 + 2 = 108 bytes.
        const QByteArray ligne = plein.left(108);
        // The text grows by whole lines of 108 bytes, so it stops at exactly 99997 lines. The four
        // imported QSOs then make 100001. The added lines repeat a QSO already in the log, so they
        // change no record's fate.
        while (plein.size() < qsizetype(99997) * 108)
            plein += ligne;
        env.ecris(kLog, plein);
        const ImportAdif::Import import = importeDansLeLog(
            env.repertoire(), env.repertoire() + u'/' + kLog, fichier, references(env));
        QVERIFY(import.ecrit.ok());
        QVERIFY(!import.tropLong);
        QCOMPARE(import.importes, 4);
        Journal journal;
        journal.ouvre(env.repertoire() + u'/' + kLog);
        const FichierLog::Lecture lecture = journal.lisPourListe();
        QCOMPARE(lecture.etat, FichierLog::Lecture::Etat::Ok);
        QCOMPARE(lecture.lignesListe.size(), 100001);
        // The number grows to six digits and keeps its two blanks after it, rather than being cut
        // or running into the line.
        QVERIFY(lecture.lignesListe.last().startsWith(u"100001  "_qs));
    }

    void previewTexts()
    {
        // The record is filled by hand, without reading a file, so the texts are tested apart from
        // the import's decisions. A new Fiche already has a lu that can be written to.
        ImportAdif::Fiche fiche;
        fiche.numero = 6;
        fiche.sort = Sort::Ecarte;
        fiche.raison = Raison::BandeInconnue;
        fiche.detail = "60m";
        fiche.lu->indicatif = "OK1AB";
        fiche.lu->reference = "RZ0006";
        fiche.lu->date = "20240602";
        fiche.lu->heure = "101530";
        // The file's date and time as the log writes them; one that cannot be read, whole.
        QCOMPARE(ImportAdif::Textes::ligne(Langues::Francais, fiche),
                 u"    6  OK1AB                          RZ0006  02/06/24  10:15                 "
                 "Ecarté : bande inconnue (60m)"_qs);
        QCOMPARE(ImportAdif::Textes::sort(Langues::Italien, fiche),
                 "Scartato: banda sconosciuta (60m)");
        QCOMPARE(ImportAdif::Textes::sort(Langues::Espagnol, fiche),
                 u"Descartado: banda desconocida (60m)"_qs);
        QVERIFY(ImportAdif::Textes::sort(Langues::Inconnue, fiche).isNull());
        // Now neither value can be converted: 2599 has 99 minutes, and the date has dashes and ten
        // characters instead of eight digits. Both must appear as the file gave them, so the user
        // can find the record.
        fiche.raison = Raison::HeureInvalide;
        fiche.detail = "2599";
        fiche.lu->heure = "2599";
        fiche.lu->date = "2024-06-02";
        fiche.lu->prenom = "JAN";
        QCOMPARE(ImportAdif::Textes::ligne(Langues::Francais, fiche),
                 u"    6  OK1AB         JAN              RZ0006  2024-06-02  2599                  "
                 "Ecarté : heure invalide (2599)"_qs);
    }

    // The program's own export, every band and mode, both centuries, mixed-case names and a
    // blank line, comes back into the same log as already logged, every record of it.
    void exportWrittenByTheProgramComesBackAsAlreadyLogged()
    {
        Environnement env;
        const QStringList bandes{"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz", "18 Mhz",
                                 "21 Mhz",  "24 Mhz",  "28 Mhz",  "50 Mhz", "144 Mhz"};
        const QStringList modes{"SSB", "CW", "FM"};
        QStringList lignes;
        for (int i = 0; i < bandes.size(); ++i) {
            // The Qso is filled by position, so a field added in the middle of the structure would
            // shift the values after it. Callsign and reference change with i, which keeps the
            // QSOs distinct, and the odd ones fall in 1998, the even ones in 2021.
            lignes.append(LigneQso::construit(
                {QStringLiteral("F%1ABC").arg(i), i % 2 ? "75" : "", i % 3 ? "Jean" : "",
                 QStringLiteral("RZ%1").arg(1000 + i), i % 2 ? "31/12/98" : "01/01/21",
                 QStringLiteral("%1:05").arg(10 + i), modes[i % 3], bandes[i], "59", "57",
                 i % 2 ? u"Église de Nice"_qs : "", i % 2 == 0}));
            // The blank line comes after the fifth QSO, so lignes has twelve entries for eleven
            // QSOs. The counts below are therefore taken from bandes, and the blank line must
            // produce no record.
            if (i == 4)
                lignes.append(QString());
        }
        QByteArray octets;
        for (const QString& ligne : lignes)
            octets += TextFile::encode(ligne) + "\r\n";
        env.ecris("F6ABC_TKVL.log", octets);
        QVERIFY(exporteAdif(env.repertoire(), "F6ABC", Langues::Francais, " 1.0.4").ok);

        const auto lus = LectureAdif::lis(env.lis(ExportAdif::nomFichier("F6ABC"))).enregistrements;
        QCOMPARE(lus.size(), bandes.size());
        const ImportAdif::Apercu apercu =
            ImportAdif::prepare(lus, TableEglises(lignes), ListeReferences::indexe(QString()), {});
        QCOMPARE(apercu.compte(Sort::DejaDansLeLog), bandes.size());
        const auto import = importeDansLeLog(env.repertoire(), env.cheminLog("F6ABC"), lus,
                                             ListeReferences::indexe(QString()));
        QVERIFY(import.ecrit.ok());
        QCOMPARE(import.importes, 0);
        // With nothing to import, the file keeps its bytes, the blank line included.
        QCOMPARE(env.lis("F6ABC_TKVL.log"), octets);
    }
};

// Starts the tests with a QCoreApplication, so they need no display. The include of the moc file
// after it is required because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstImportAdif)
#include "tst_importadif.moc"
