// The checks of the entry fields and the line they build.

#include "core/log/LigneQso.h"
#include "core/log/Verifications.h"
#include "core/platform/TextFile.h"

#include <QTest>

using Verifications::Message;
// Lets a Resultat be a column of a QTest table, which finds its types through the metatype system.
// The macro has to stand outside any namespace and before the first use of the column.
Q_DECLARE_METATYPE(Verifications::Resultat)

class TstVerifications : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once to fill the table, then runs dates() for each row. In the result
    // column 0 means accepted and 1 refused.
    void dates_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("resultat");
        QTest::newRow("ordinary") << "12/05/21" << 0;
        // Of the leap day rows only this one depends on the century: 2000 had a 29 February, 1900
        // did not. 96 and 99 would give the same answer in either century.
        QTest::newRow("leap day 2000") << "29/02/00" << 0;
        QTest::newRow("leap day 1996") << "29/02/96" << 0;
        QTest::newRow("no leap day 2021") << "29/02/21" << 1;
        QTest::newRow("no leap day 1999") << "29/02/99" << 1;
        QTest::newRow("30 February") << "30/02/24" << 1;
        QTest::newRow("31 April") << "31/04/21" << 1;
        QTest::newRow("day 32") << "32/01/21" << 1;
        QTest::newRow("month 13") << "12/13/21" << 1;
        QTest::newRow("day 00") << "00/05/21" << 1;
        QTest::newRow("month 00") << "12/00/21" << 1;
        QTest::newRow("dashes") << "12-05-21" << 1;
        // The second character is a capital letter O, not a zero: the length and the slashes are
        // right, so only a check of the digits can refuse it.
        QTest::newRow("letter") << "1O/05/21" << 1;
        QTest::newRow("too short") << "1/05/21" << 1;
    }
    void dates()
    {
        QFETCH(QString, texte);
        QFETCH(int, resultat);
        QCOMPARE(Verifications::Verifie_Date(texte), resultat);
    }

    // The two ends of the day are here: 23:59 and 00:00 pass, while 24:00 is refused although it
    // could be read as midnight. The hour needs both its digits.
    void heures_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("resultat");
        QTest::newRow("23:59") << "23:59" << 0;
        QTest::newRow("00:00") << "00:00" << 0;
        QTest::newRow("24:00") << "24:00" << 1;
        QTest::newRow("12:60") << "12:60" << 1;
        QTest::newRow("12h30") << "12h30" << 1;
        QTest::newRow("1:30") << "1:30" << 1;
    }
    void heures()
    {
        QFETCH(QString, texte);
        QFETCH(int, resultat);
        QCOMPARE(Verifications::Verifie_Heure(texte), resultat);
    }

    // Each row names a check, gives it a text and states the one message expected. Many rows sit
    // one character past a limit, so a width changed in the line's layout has to be changed here
    // too.
    void fields_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Verifications::Resultat>("resultat");
        // A Resultat built without a message means the field is accepted.
        const Verifications::Resultat ok;
        QTest::newRow("callsign") << "indicatif"
                                  << "F5ABC" << ok;
        QTest::newRow("callsign empty") << "indicatif"
                                        << "" << Verifications::Resultat(Message::IndicatifVide);
        // 13 characters, one more than the 12 columns the callsign has in the line.
        QTest::newRow("callsign 13")
            << "indicatif"
            << "EA3/F6ABCD/PP" << Verifications::Resultat(Message::IndicatifTropLong);
        QTest::newRow("first name 15") << "prenom"
                                       << "JEAN-CHRISTOPHE" << ok;
        QTest::newRow("first name 16")
            << "prenom"
            << "JEAN-CHRISTOPHES" << Verifications::Resultat(Message::PrenomTropLong);
        QTest::newRow("reference") << "reference"
                                   << "RZ3274" << ok;
        QTest::newRow("reference empty") << "reference"
                                         << "" << Verifications::Resultat(Message::ReferenceVide);
        QTest::newRow("reference 5")
            << "reference"
            << "RZ327" << Verifications::Resultat(Message::ReferenceLongueur);
        // Six characters, so the length passes and only the prefix is at fault; RZ327 above is the
        // reverse, with a good prefix and one character missing.
        QTest::newRow("reference prefix")
            << "reference"
            << "AB3274" << Verifications::Resultat(Message::ReferencePrefixe);
        QTest::newRow("departement 3")
            << "departement"
            << "123" << Verifications::Resultat(Message::DepartementLongueur);
        QTest::newRow("date empty") << "date"
                                    << "" << Verifications::Resultat(Message::DateVide);
        QTest::newRow("date 7") << "date"
                                << "1/05/21" << Verifications::Resultat(Message::DateLongueur);
        // Eight characters long, so it gets past the length check and fails on the calendar. The 7
        // character date before it must be reported for its length instead.
        QTest::newRow("date format") << "date"
                                     << "31/02/21" << Verifications::Resultat(Message::DateFormat);
        QTest::newRow("time 4") << "heure"
                                << "0845" << Verifications::Resultat(Message::HeureLongueur);
        QTest::newRow("time format") << "heure"
                                     << "24:00" << Verifications::Resultat(Message::HeureFormat);
        QTest::newRow("mode CW") << "mode"
                                 << "CW" << ok;
        // AM fits the column and is refused as unknown, whereas RTTY below must be reported as too
        // long: length is judged before the list of modes.
        QTest::newRow("mode AM") << "mode"
                                 << "AM" << Verifications::Resultat(Message::ModeInconnu);
        // Modes are compared with their case, so the lower case form of an accepted mode is
        // refused.
        QTest::newRow("mode lower") << "mode"
                                    << "cw" << Verifications::Resultat(Message::ModeInconnu);
        QTest::newRow("mode 4") << "mode"
                                << "RTTY" << Verifications::Resultat(Message::ModeTropLong);
        QTest::newRow("band 8") << "bande"
                                << "144.3Mhz" << Verifications::Resultat(Message::BandeTropLong);
        // A single digit is enough, and a first digit of 0 is accepted where 6 is not.
        QTest::newRow("report 0") << "report"
                                  << "0" << ok;
        QTest::newRow("report 69") << "report"
                                   << "69" << Verifications::Resultat(Message::ReportPremier);
        QTest::newRow("report X9") << "report"
                                   << "X9" << Verifications::Resultat(Message::ReportPremier);
        // It starts with an accepted digit, so its four characters are the only reason to refuse
        // it.
        QTest::newRow("report 5999") << "report"
                                     << "5999" << Verifications::Resultat(Message::ReportTropLong);
        QTest::newRow("name 31") << "nom" << QString(31, u'A')
                                 << Verifications::Resultat(Message::NomTropLong);
    }
    void fields()
    {
        QFETCH(QString, champ);
        QFETCH(QString, texte);
        QFETCH(Verifications::Resultat, resultat);
        // The checks share one signature, which lets a row choose its function by name. at()
        // throws for a name that is not in the map, so a misspelt row cannot pass unnoticed.
        const std::map<QString, Verifications::Resultat (*)(QStringView)> verifications{
            {"indicatif", Verifications::indicatif}, {"prenom", Verifications::prenom},
            {"reference", Verifications::reference}, {"departement", Verifications::departement},
            {"date", Verifications::date},           {"heure", Verifications::heure},
            {"mode", Verifications::mode},           {"bande", Verifications::bande},
            {"report", Verifications::report},       {"nom", Verifications::nomEglise}};
        QCOMPARE(verifications.at(champ)(texte), resultat);
    }

    // The name is trimmed before it is cut: without its two leading spaces, its first 30
    // characters in capitals end at VALLÉ. Cutting first would have spent two columns on spaces.
    // The first name goes to capitals as well, and the QSL flag becomes a star in the last column.
    void lineIsBuiltToItsColumns()
    {
        const LigneQso::Qso qso{"F5ABC",
                                "75",
                                "jean",
                                "RZ3274",
                                "12/05/21",
                                "08:45",
                                "SSB",
                                "14 Mhz",
                                "59",
                                "57",
                                "  Eglise San Ortelio de la Vallée de Nice  ",
                                true};
        const QString ligne = LigneQso::construit(qso);
        QCOMPARE(ligne, u"F5ABC        75 JEAN            RZ3274 12/05/21 08:45 SSB 14 Mhz  59  "
                        u"57  EGLISE SAN ORTELIO DE LA VALLÉ *"_qs);
    }

    // Widths are counted as written: a character Windows-1252 cannot hold is one "?", and a
    // letter whose capital is two letters takes two columns.
    void widthsAreCountedAsWritten()
    {
        LigneQso::Qso qso{"F5ABC",
                          "",
                          "Strauß",
                          "RZ3274",
                          "12/05/21",
                          "08:45",
                          "CW",
                          "14 Mhz",
                          "599",
                          "599",
                          QString(29, u'A') + u'ß',
                          false};
        // The emoji is two UTF-16 units in a QString but must come out as one "?", followed by
        // nine spaces to fill the 12 columns. Padding by QString length would leave the line one
        // byte short.
        qso.indicatif = u"F5😀"_qs;
        const QString ligne = LigneQso::construit(qso);
        // Measured on the encoded bytes, since these are what the file holds.
        QCOMPARE(TextFile::encode(ligne).size(), LigneQso::Longueur);
        QCOMPARE(LigneQso::champ(ligne, LigneQso::Indicatif), u"F5?         ");
        QCOMPARE(LigneQso::champ(ligne, LigneQso::Prenom), u"STRAUSS        ");
        // 29 letters and ß make 31 in capitals, so the cut falls between the two S and keeps one.
        QCOMPARE(LigneQso::champ(ligne, LigneQso::NomEglise), QString(29, u'A') + u'S');

        // construit would cut such a name silently, so the check has to count the capitals too and
        // refuse it before a line is built.
        qso.prenom = u"Jean-Françoißßß"_qs; // 15 typed, 18 once in capitals
        const auto refus = Verifications::qso(qso);
        QVERIFY(refus);
        QCOMPARE(refus->champ, LigneQso::Prenom);
        QCOMPARE(refus->message, Message::PrenomTropLong);
    }

    // The same qso is altered step by step, and a fault stays in place until a later line mends
    // it. No result at all means that every field was accepted.
    void wholeQsoIsCheckedFieldByField()
    {
        LigneQso::Qso qso{"F5ABC", "75",     "JEAN", "RZ3274", "12/05/21", "08:45",
                          "SSB",   "14 Mhz", "59",   "59",     "",         false};
        QVERIFY(!Verifications::qso(qso));
        qso.departement = "750";
        QCOMPARE(Verifications::qso(qso)->champ, LigneQso::Departement);
        qso.departement = "";
        QVERIFY(!Verifications::qso(qso)); // none entered for a foreign station
        qso.heure = "8:45";
        QCOMPARE(Verifications::qso(qso)->message, Message::HeureLongueur);
        // The time is still the faulty 8:45 here. Both fields are wrong and the date is the one
        // reported, so the checks follow the order of the fields in the line and stop at the first
        // refusal.
        qso.date = "30/02/21";
        QCOMPARE(Verifications::qso(qso)->champ, LigneQso::Date);
    }
};

QTEST_GUILESS_MAIN(TstVerifications)
#include "tst_verifications.moc"
