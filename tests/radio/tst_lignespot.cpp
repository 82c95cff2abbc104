// The spot lines of a node: what is a spot and what is not, the church named in its comment,
// and the band and mode its frequency gives.

#include "core/radio/LigneSpot.h"

#include <QTest>

// Checks the parser LigneSpot by calling its static functions on literal text, with no node,
// network or window involved. Two tests are table-driven: a _data slot fills the rows, then Qt
// Test runs the slot of the same name once for each row. The two halves meet through column names
// given as strings, so a column renamed or retyped in one must change in the other. Band edges are
// checked by direct calls, and the tests share no state.
class TstLigneSpot : public QObject
{
    Q_OBJECT

private slots:
    void lis_data()
    {
        // Each row below must stream nine values in this column order and with these types; Qt
        // Test checks them at run time, not at compile time.
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<bool>("spot");
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<double>("kHz");
        QTest::addColumn<QString>("heure");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("bande");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("commentaire");

        // A spot: its line, then what it gives.
        const auto spot = [](const char* nom, const char* ligne, const char* indicatif, double kHz,
                             const char* heure, const char* reference, const char* bande,
                             const char* mode, const char* commentaire) {
            QTest::newRow(nom) << QString::fromUtf8(ligne) << true << QString(indicatif) << kHz
                               << QString(heure) << QString(reference) << QString(bande)
                               << QString(mode) << QString::fromUtf8(commentaire);
        };
        // Padding around the fields is dropped and the comment is trimmed at both ends, but the
        // blanks inside it are kept.
        spot("columns padded",
             "DX de F5XYZ:     14250.0  IK2ABC       RZ1234 chiesa di San Ortelio  1234Z", "IK2ABC",
             14250.0, "12:34", "RZ1234", "14 Mhz", "SSB", "RZ1234 chiesa di San Ortelio");
        // The reference comes out in upper case while the comment keeps its own; the locator after
        // the time belongs to neither.
        spot("single blanks, locator after the time",
             "DX de DL1AA: 7012.5 EA3ABC rz0042 tnx 0905Z JN11", "EA3ABC", 7012.5, "09:05",
             "RZ0042", "7.0 Mhz", "CW", "rz0042 tnx");
        spot("lower case throughout", "dx de f5xyz: 3790.0 ea3abc rz0007 2359z", "EA3ABC", 3790.0,
             "23:59", "RZ0007", "3.5 Mhz", "SSB", "rz0007");
        spot("empty comment", "DX de F5XYZ:  21295.0  I1ABC   0000Z", "I1ABC", 21295.0, "00:00", "",
             "21 Mhz", "SSB", "");
        // The last time-like word is the time: 1300Z gives 13:00, and 1200Z stays in the comment.
        spot("comment ending like a time", "DX de F5XYZ: 14250.0 I1ABC RZ0001 qrt 1200Z 1300Z",
             "I1ABC", 14250.0, "13:00", "RZ0001", "14 Mhz", "SSB", "RZ0001 qrt 1200Z");
        spot("no decimals", "DX de F5XYZ: 14025 I1ABC/P 1200Z", "I1ABC/P", 14025.0, "12:00", "",
             "14 Mhz", "CW", "");
        spot("three decimals", "DX de F5XYZ: 18100.125 I1ABC 1200Z", "I1ABC", 18100.125, "12:00",
             "", "18 Mhz", "SSB", "");
        // A frequency outside the bands still makes a spot; only its band and mode are empty.
        spot("between the bands", "DX de F5XYZ: 5357.0 I1ABC RZ0001 1200Z", "I1ABC", 5357.0,
             "12:00", "RZ0001", "", "", "RZ0001");
        spot("10 MHz is CW", "DX de F5XYZ: 10140.0 I1ABC 1200Z", "I1ABC", 10140.0, "12:00", "",
             "10 Mhz", "CW", "");
        spot("28 MHz FM segment", "DX de F5XYZ: 29600.0 I1ABC 1200Z", "I1ABC", 29600.0, "12:00", "",
             "28 Mhz", "FM", "");
        spot("144 MHz SSB below 145", "DX de F5XYZ: 144300.0 I1ABC 1200Z", "I1ABC", 144300.0,
             "12:00", "", "144 Mhz", "SSB", "");
        spot("144 MHz FM from 145", "DX de F5XYZ: 145500.0 I1ABC 1200Z", "I1ABC", 145500.0, "12:00",
             "", "144 Mhz", "FM", "");
        // Frequency alone would give CW here, as 14025 does above, so SSB can only come from the
        // comment.
        spot("mode named in the comment wins", "DX de F5XYZ: 14030.0 I1ABC RZ0001 SSB split 1200Z",
             "I1ABC", 14030.0, "12:00", "RZ0001", "14 Mhz", "SSB", "RZ0001 SSB split");

        // Each line is both the input and the name of its row, so a failure shows the text at
        // fault.
        const char* pasDesSpots[] = {
            "",
            "Hello F6ABC, this is GB7XX in London",
            "DX de F5XYZ: abc I1ABC 1200Z",             // no frequency
            "DX de F5XYZ: 14250.0 I1ABC RZ0001 chiesa", // no time
            "DX de F5XYZ: 14250.0 I1ABC RZ0001 2460Z",  // no real time
            "DX de F5XYZ: 14250.0 I1ABC RZ0001 1299Z",
            "DX de F5XYZ: 0.0 I1ABC 1200Z",           // no frequency at all
            "DX de F5XYZ 14250.0 1200Z",              // no callsign
            "DX de F5XYZ: 14250.0 I1A\xc3\xa9 1200Z", // not a callsign
            "WWV de VE7CC <18>:   SFI=150, A=8, K=2, No Storms -> No Storms",
            "To ALL de F5XYZ: RZ0001 on 14250",
            "F6ABC de GB7XX 13-Dec-2026 2030Z node >",
        };
        for (const char* ligne : pasDesSpots) {
            // Fills the remaining columns, which a row must have; lis() returns before comparing
            // them.
            const QString rien;
            QTest::newRow(ligne) << QString::fromUtf8(ligne) << false << rien << 0.0 << rien << rien
                                 << rien << rien << rien;
        }
    }

    void lis()
    {
        QFETCH(QString, ligne);
        QFETCH(bool, spot);
        const std::optional<LigneSpot::Spot> lu = LigneSpot::lis(ligne);
        // Compared before any field is read: a failed QCOMPARE leaves the slot, so the empty
        // optional is never dereferenced.
        QCOMPARE(lu.has_value(), spot);
        if (!spot)
            return;
        // QTEST fetches the expected value from the column named in its second argument.
        QTEST(lu->indicatif, "indicatif");
        QTEST(lu->kHz, "kHz");
        QTEST(lu->heure, "heure");
        QTEST(lu->reference, "reference");
        QTEST(lu->bande, "bande");
        QTEST(lu->mode, "mode");
        QTEST(lu->commentaire, "commentaire");
    }

    // Only a reference standing as a word of its own is taken, and a comment naming two
    // churches names none: a wrong church is worse than no church.
    void reference_data()
    {
        QTest::addColumn<QString>("commentaire");
        QTest::addColumn<QString>("reference");
        QTest::newRow("upper") << "RZ1234"
                               << "RZ1234";
        QTest::newRow("mixed case") << "church rZ0001 qsl"
                                    << "RZ0001";
        QTest::newRow("after a sign") << "ref:RZ0001,"
                                      << "RZ0001";
        // Repeating one reference is not ambiguous; only different ones cancel each other.
        QTest::newRow("same twice") << "RZ0001 again RZ0001"
                                    << "RZ0001";
        QTest::newRow("two churches") << "RZ0001 RZ0002"
                                      << "";
        // The digits are not cut to the first four, which would name another church, RZ1234.
        QTest::newRow("five digits") << "RZ12345"
                                     << "";
        QTest::newRow("glued to a word") << "XRZ1234"
                                         << "";
        QTest::newRow("glued to a digit") << "1RZ1234"
                                          << "";
        QTest::newRow("three digits") << "RZ123"
                                      << "";
        QTest::newRow("with a dash") << "RZ-1234"
                                     << "";
        QTest::newRow("with a blank") << "RZ 1234"
                                      << "";
        // The end is looser than the start: a letter may follow the four digits, a fifth digit may
        // not.
        QTest::newRow("letters after are fine") << "RZ1234abc"
                                                << "RZ1234";
        QTest::newRow("none") << "cq cq"
                              << "";
    }

    void reference()
    {
        QFETCH(QString, commentaire);
        QTEST(LigneSpot::reference(commentaire), "reference");
    }

    // Every edge of the band table belongs to its band; just outside belongs to none.
    void edgesOfTheBands()
    {
        // Both ends are inclusive: 1800.0 and 2000.0 are in the band, 1799.9 is out.
        QCOMPARE(LigneSpot::bande(1800.0), QStringLiteral("1.8 Mhz"));
        QCOMPARE(LigneSpot::bande(2000.0), QStringLiteral("1.8 Mhz"));
        QCOMPARE(LigneSpot::bande(1799.9), QString());
        QCOMPARE(LigneSpot::bande(10150.0), QStringLiteral("10 Mhz"));
        QCOMPARE(LigneSpot::bande(10150.1), QString());
        QCOMPARE(LigneSpot::bande(148000.0), QStringLiteral("144 Mhz"));
        QCOMPARE(LigneSpot::mode(10150.0), QStringLiteral("CW"));
        QCOMPARE(LigneSpot::mode(432200.0), QStringLiteral("SSB"));
        // Even a mode named in the comment gives nothing outside the bands.
        QCOMPARE(LigneSpot::mode(5357.0, u"CW"), QString());
    }
};

// Runs on a QCoreApplication, so no display is needed; a test using widgets could not run here.
QTEST_GUILESS_MAIN(TstLigneSpot)
#include "tst_lignespot.moc"
