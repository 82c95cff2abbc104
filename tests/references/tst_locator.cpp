/*
 * Checks the conversion of a grid locator of four, six or eight characters to the latitude and
 * longitude of the centre of its cell. A table pairs valid locators with centres and gives
 * malformed ones that must yield no position; one test function runs over both kinds.
 */
#include "core/references/Locator.h"

#include <QTest>

class TestLocator final : public QObject
{
    Q_OBJECT

private slots:
    void position_data()
    {
        QTest::addColumn<QString>("locator");
        QTest::addColumn<bool>("valide");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");

        // Centres worked out by hand from the grid: a square is 2° by 1°, a subsquare 5' by
        // 2.5', an extended square a tenth of that.
        QTest::newRow("square") << "JN18" << true << 48.5 << 3.0;
        // From 2° east and 48° north, d (3) adds 15' and u (20) adds 50'. Half a subsquare more,
        // 2.5' and 1.25', gives 2°17.5' and 48°51.25', the centre and not the corner.
        QTest::newRow("subsquare") << "JN18du" << true << 48.8541666667 << 2.2916666667;
        QTest::newRow("extended") << "JN18du52" << true << 48.84375 << 2.2958333333;
        QTest::newRow("lower case") << "jn18DU" << true << 48.8541666667 << 2.2916666667;
        QTest::newRow("south-west corner")
            << "AA00aa00" << true << -89.9979166667 << -179.9958333333;
        QTest::newRow("north-east corner") << "RR99xx99" << true << 89.9979166667 << 179.9958333333;
        QTest::newRow("south and west") << "FF10" << true << -39.5 << -77.0;

        const auto refuse = [](const char* nom, const QString& texte) {
            // The zeros only fill the columns: position() returns before it fetches them.
            QTest::newRow(nom) << texte << false << 0.0 << 0.0;
        };
        refuse("empty", "");
        refuse("field only", "JN");
        refuse("odd length", "JN18d");
        refuse("too long", "JN18du52aa");
        refuse("field past R", "SN18");
        refuse("digit for a field", "1N18");
        refuse("letter for a square", "JNA8");
        refuse("subsquare past X", "JN18yu");
        refuse("letter for an extended square", "JN18duA2");
        refuse("blank inside", "JN 8du");
        refuse("outer blank", " JN18du");
        refuse("trailing separator", "JN18du;");
        // Decoded, this is six characters, a valid length, so the refusal has to come from the
        // letter.
        refuse("accented letter", QString::fromUtf8("JN18dÜ"));
    }

    void position()
    {
        QFETCH(QString, locator);
        QFETCH(bool, valide);
        const std::optional<Locator::Position> p = Locator::position(locator);
        QCOMPARE(p.has_value(), valide);
        if (!valide)
            return;
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        // The expected values are rounded to ten decimals, hence a tolerance.
        QVERIFY2(qAbs(p->latitude - latitude) < 1e-6,
                 qPrintable(QString::number(p->latitude, 'f', 10)));
        QVERIFY2(qAbs(p->longitude - longitude) < 1e-6,
                 qPrintable(QString::number(p->longitude, 'f', 10)));
    }
};

QTEST_APPLESS_MAIN(TestLocator)
#include "tst_locator.moc"
