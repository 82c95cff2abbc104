// The ADIF export: the records of every kind of log line, the header, the file and the
// operator's message.

#include "core/log/Journal.h"
#include "core/platform/TextFile.h"
#include "core/reports/ExportAdif.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Checks the award's ADIF export at three levels: whole files, single records and single fields.
// exporteAdif() reads the station's log in the test folder, writes the .adi file beside it and
// returns a success flag with a message; golden files settle its output byte for byte. ADIF_SP()
// turns one log line into a record, or into nothing when the line is blank. dateAdif() and
// heureAdif() convert the two fields that have to be valid to be written. Tests that touch files
// build their own Environnement, so no state passes from one to another.
class TstExportAdif : public QObject
{
    Q_OBJECT

private slots:
    // The log holds a QSO on every band label, dates on both sides of 2000, a date and a time
    // that are no date or time, short lines, blank lines and accented names.
    void exportMatchesGoldenFileAndReplacesTheOldOne()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("adif_exemples.log"));
        // Text that must be gone afterwards: the export replaces the file and does not append to
        // it.
        env.ecris("F6ABC_TKVL.adi", "an older export, longer than nothing\r\n");

        const ExportAdif::Resultat resultat =
            exporteAdif(env.repertoire(), "F6ABC", Langues::Francais, " 1.0.4");
        QVERIFY(resultat.ok);
        QCOMPARE(resultat.message, u"Le fichier a été enregistré sous le nom : F6ABC_TKVL.adi"_qs);
        QCOMPARE(env.lis("F6ABC_TKVL.adi"), lisDonnee("adif_exemples.adi"));
        // Also shows that no temporary file is left beside the log and the export.
        QCOMPARE(QDir(env.repertoire()).entryList(QDir::Files),
                 QStringList({"F6ABC_TKVL.adi", "F6ABC_TKVL.log"}));
    }

    // A larger log of odd lines (lower-case and accented fields, dates and times that are
    // none, unknown bands, short, blank and over-long lines, bytes with no character, a lone LF
    // line end) against its golden export.
    void variedLogMatchesGoldenFile()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("varie/varie.log"));
        QVERIFY(exporteAdif(env.repertoire(), "F6ABC", Langues::Francais, " 1.0.4").ok);
        // Raw bytes are compared, so a change of encoding or of line ends fails just like a change
        // in a field.
        QCOMPARE(env.lis("F6ABC_TKVL.adi"), lisDonnee("varie/varie_export.adi"));
    }

    void record_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("record");
        // The first 39 characters of a log line, up to the blank after the reference, so that what
        // each row appends starts exactly at the date column.
        const QString debut = "F6ABC        75 JEAN            RZ3274 ";
        // The number in a tag is the length of the value that follows, without the column's
        // padding: 14 Mhz becomes 20m with length 3, and EGLISE counts 6 although its column has
        // 30 characters.
        QTest::newRow("dd/mm/yy and hh:mm")
            << debut + "14/05/22 09:30 SSB 14 Mhz  59  59  EGLISE                         *"
            << "<CALL:5>F6ABC <STATE:2>75 <NAME:4>JEAN <SIG:6>RZ3274 <QSO_DATE:8>20220514 "
               "<TIME_ON:4>0930 <MODE:3>SSB <BAND:3>20m <RST_RCVD:2>59 <RST_SENT:2>59 "
               "<SIG_INFO:6>EGLISE <QSL_RCVD:1>Y<eor>";
        // The church name takes what is left of the line, and a missing QSL flag counts as not
        // confirmed.
        QTest::newRow("line ends before the QSL column")
            << debut + "14/05/22 09:30 CW  24 Mhz  599 599 EGLISE"
            << "<CALL:5>F6ABC <STATE:2>75 <NAME:4>JEAN <SIG:6>RZ3274 <QSO_DATE:8>20220514 "
               "<TIME_ON:4>0930 <MODE:2>CW <BAND:3>12m <RST_RCVD:3>599 <RST_SENT:3>599 "
               "<SIG_INFO:6>EGLISE <QSL_RCVD:1>N<eor>";
        // Four characters do not make a date, so nothing of them is kept. Fields beyond the end of
        // the line keep their tags with length 0, except the QSL field, which still says N.
        QTest::newRow("line ends inside the date")
            << debut + "14/0"
            << "<CALL:5>F6ABC <STATE:2>75 <NAME:4>JEAN <SIG:6>RZ3274 <QSO_DATE:0> <TIME_ON:0> "
               "<MODE:0> <BAND:0> <RST_RCVD:0> <RST_SENT:0> <SIG_INFO:0> <QSL_RCVD:1>N<eor>";
        // Only the date is emptied, as 2023 has no such day; the time, the band and the flag of
        // the same line are kept.
        QTest::newRow("29 February of a common year")
            << debut + "29/02/23 09:30 FM  144 Mhz 59  59  X                              *"
            << "<CALL:5>F6ABC <STATE:2>75 <NAME:4>JEAN <SIG:6>RZ3274 <QSO_DATE:0> "
               "<TIME_ON:4>0930 <MODE:2>FM <BAND:2>2m <RST_RCVD:2>59 <RST_SENT:2>59 "
               "<SIG_INFO:1>X <QSL_RCVD:1>Y<eor>";
        // The reverse case: the time is emptied and the date kept, with year 00 read as 2000.
        QTest::newRow("time with a letter")
            << debut + "01/01/00 0a:30 FM  144 Mhz 59  59  X                              *"
            << "<CALL:5>F6ABC <STATE:2>75 <NAME:4>JEAN <SIG:6>RZ3274 <QSO_DATE:8>20000101 "
               "<TIME_ON:0> <MODE:2>FM <BAND:2>2m <RST_RCVD:2>59 <RST_SENT:2>59 "
               "<SIG_INFO:1>X <QSL_RCVD:1>Y<eor>";
    }

    void record()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, record);
        // ADIF_SP() returns an optional, so a line wrongly taken for a blank one fails here too.
        QCOMPARE(ExportAdif::ADIF_SP(ligne), record);
    }

    // The record reads a date and a time as the entry checks them, and as dateAdif and
    // heureAdif (over the entry's own checks) give them.
    void datesAndTimesAsTheEntryReadsThem_data()
    {
        // Each row pairs a date with an unrelated time to cover two cases at once. The last two
        // columns are the expected values, empty where the input is refused.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("heure");
        QTest::addColumn<QString>("jour");
        QTest::addColumn<QString>("hhmm");
        QTest::newRow("leap day 2024") << "29/02/24"
                                       << "23:59"
                                       << "20240229"
                                       << "2359";
        // 2000 is a leap year because 400 divides it. Midnight gives 0000, which must not be
        // confused with the empty value of a refused time.
        QTest::newRow("leap day 2000") << "29/02/00"
                                       << "00:00"
                                       << "20000229"
                                       << "0000";
        // Two-digit years cover 1950 to 2049, so 50 and 49 in the next row are the two edges. Hour
        // 24 is refused: the last valid time is 23:59.
        QTest::newRow("50 is 1950") << "01/06/50"
                                    << "24:00"
                                    << "19500601"
                                    << "";
        QTest::newRow("49 is 2049") << "31/12/49"
                                    << "12:60"
                                    << "20491231"
                                    << "";
        // A one-digit hour is refused, not completed to 09:30. The one-digit day further down is
        // treated in the same way.
        QTest::newRow("1999") << "01/01/99"
                              << "9:30"
                              << "19990101"
                              << "";
        QTest::newRow("31 April") << "31/04/22"
                                  << "09.30"
                                  << ""
                                  << "";
        QTest::newRow("day 0") << "00/01/22"
                               << "1a:00"
                               << ""
                               << "";
        QTest::newRow("month 13") << "01/13/22"
                                  << "  :  "
                                  << ""
                                  << "";
        QTest::newRow("one-digit day") << "1/01/22"
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("dashes") << "01-01-22"
                                << "12:5"
                                << ""
                                << "";
        QTest::newRow("letters") << "aa/bb/cc"
                                 << "ab:cd"
                                 << ""
                                 << "";
    }
    void datesAndTimesAsTheEntryReadsThem()
    {
        QFETCH(QString, date);
        QFETCH(QString, heure);
        QFETCH(QString, jour);
        QFETCH(QString, hhmm);
        QCOMPARE(ExportAdif::dateAdif(date), jour);
        QCOMPARE(ExportAdif::heureAdif(heure), hhmm);
        // The padding keeps the later columns in place when a value is short: 1/01/22 is filled up
        // to eight characters, so the mode is still read as SSB.
        const QString ligne = "F6ABC        75 JEAN            RZ3274 " + date.leftJustified(8) +
                              u' ' + heure.leftJustified(5) +
                              " SSB 14 Mhz  59  59  EGLISE                         *";
        const std::optional<QString> record = ExportAdif::ADIF_SP(ligne);
        // Comes before the record is used, since dereferencing an empty optional is undefined.
        QVERIFY(record);
        // For 01/06/50 and 24:00 the text sought is QSO_DATE:8 with 19500601, TIME_ON:0 with
        // nothing, then MODE:3 with SSB. Including the mode shows that an emptied field does not
        // disturb the one after it.
        QVERIFY2(record->contains(QStringLiteral(" <QSO_DATE:%1>%2 <TIME_ON:%3>%4 <MODE:3>SSB ")
                                      .arg(jour.size())
                                      .arg(jour)
                                      .arg(hhmm.size())
                                      .arg(hhmm)),
                 qPrintable(*record));
    }

    void blankLinesGiveNoRecord()
    {
        // Unlike the short lines above, which still give a record, a line with nothing in it gives
        // none, whether it is empty or 106 blanks wide.
        QCOMPARE(ExportAdif::ADIF_SP(u""), std::nullopt);
        QCOMPARE(ExportAdif::ADIF_SP(QString(106, u' ')), std::nullopt);
    }

    // The title names the station as its label and its files do, "_" and all.
    void emptyLogGivesTheHeaderInEachLanguage_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("message");
        QTest::newRow("fr") << Langues::Francais
                            << "Exportation du log de la station F_ABC au format ADIF"
                            << "Le fichier a été enregistré sous le nom : F_ABC_TKVL.adi";
        QTest::newRow("it") << Langues::Italien
                            << "Esportare il Log della stazione F_ABC in formato ADIF"
                            << "Il file è stato salvato con il nome : F_ABC_TKVL.adi";
        QTest::newRow("es") << Langues::Espagnol
                            << "Exportación del registro de la estación F_ABC en formato ADIF"
                            << "El archivo se guardó con el nombre : F_ABC_TKVL.adi";
        // The file still says what it is; the operator is told nothing.
        QTest::newRow("unknown") << Langues::Inconnue
                                 << "Exportation du log de la station F_ABC au format ADIF"
                                 << QString();
    }

    void emptyLogGivesTheHeaderInEachLanguage()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, titre);
        QFETCH(QString, message);
        Environnement env;
        env.ecris("F_ABC_TKVL.log", "");
        const ExportAdif::Resultat resultat =
            exporteAdif(env.repertoire(), "F_ABC", langue, " 1.0.4");
        // An empty log is no failure, whereas a missing one is, as the next test shows.
        QVERIFY(resultat.ok);
        QCOMPARE(resultat.message, message);
        // The version is passed with a leading blank and written without it, hence the length 5.
        // The header is closed by its end tag even though no record follows.
        QCOMPARE(TextFile::decode(env.lis("F_ABC_TKVL.adi")),
                 titre + "\r\n\r\nZEP_TKVL carnet de trafic du diplôme des Eglises San Ortelio\r\n"
                         "<ADIF_VER:5>3.1.4 <PROGRAMID:8>ZEP_TKVL <PROGRAMVERSION:5>1.0.4\r\n"
                         "\r\n<eoh>\r\n");
    }

    void failuresAreReportedAndLeaveTheOldExport()
    {
        Environnement env;
        // Stands for an earlier export and must survive both failures below.
        env.ecris("F6ABC_TKVL.adi", "previous\r\n");

        // No log to read.
        ExportAdif::Resultat resultat =
            exporteAdif(env.repertoire(), "F6ABC", Langues::Italien, " 1.0.4");
        QVERIFY(!resultat.ok);
        QCOMPARE(resultat.message, u"Il log F6ABC_TKVL.log non può essere letto (Errore N° 53)"_qs);
        QCOMPARE(env.lis("F6ABC_TKVL.adi"), "previous\r\n");

        // The file cannot be written: its temporary file's name is taken by a folder.
        env.ecris("F6ABC_TKVL.log", lisDonnee("adif_exemples.log"));
        // The log can be read this time, so the failure can only come from the writing.
        QVERIFY(QDir(env.repertoire()).mkdir("F6ABC_TKVL.adi.tmp"));
        resultat = exporteAdif(env.repertoire(), "F6ABC", Langues::Espagnol, " 1.0.4");
        QVERIFY(!resultat.ok);
        QVERIFY2(resultat.message.startsWith(u"El archivo F6ABC_TKVL.adi no se pudo guardar : "_qs),
                 qPrintable(resultat.message));
        // The new text goes to the temporary name first, so a failure at that point leaves the old
        // export as it was.
        QCOMPARE(env.lis("F6ABC_TKVL.adi"), "previous\r\n");
    }
};

// Only core code runs here, so the test needs no display.
QTEST_GUILESS_MAIN(TstExportAdif)
#include "tst_exportadif.moc"
