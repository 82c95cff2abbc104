// Numbers read from the start of a text, as the settings and the log's fields hold them.

#include "core/platform/Conversions.h"

#include <QTest>

class TstConversions : public QObject
{
    Q_OBJECT

private slots:
    void val_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("valeur");
        QTest::newRow("integer") << "42" << 42.0;
        QTest::newRow("decimal") << "3.5 Mhz" << 3.5;
        QTest::newRow("exponent") << "1e3x" << 1000.0;
        QTest::newRow("dangling exponent") << "7e" << 7.0;
        QTest::newRow("sign and blanks") << "  -12" << -12.0;
        QTest::newRow("no number") << "Mhz" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
    }
    void val()
    {
        QFETCH(QString, texte);
        QFETCH(double, valeur);
        QCOMPARE(Conversions::val(texte), valeur);
    }
};

QTEST_GUILESS_MAIN(TstConversions)
#include "tst_conversions.moc"
