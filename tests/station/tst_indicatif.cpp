#include "core/station/Indicatif.h"

#include <QTest>

using Indicatif::Verification;

class TstIndicatif : public QObject
{
    Q_OBJECT

private slots:
    void verifie_data()
    {
        QTest::addColumn<QString>("candidat");
        QTest::addColumn<Verification>("attendu");
        QTest::newRow("plain") << "F6ABC" << Verification::Valide;
        QTest::newRow("portable") << "F6ABC_P" << Verification::Valide;
        QTest::newRow("twelve") << "ABCDEFGHIJ12" << Verification::Valide;
        QTest::newRow("thirteen") << "ABCDEFGHIJ123" << Verification::TropLong;
        QTest::newRow("empty") << "" << Verification::Vide;
        QTest::newRow("hyphen") << "F6-ABC" << Verification::CaractereInterdit;
        QTest::newRow("blank") << "F6 ABC" << Verification::CaractereInterdit;
        QTest::newRow("slash not turned") << "F6ABC/P" << Verification::CaractereInterdit;
        QTest::newRow("lower case") << "f6abc" << Verification::CaractereInterdit;
        QTest::newRow("accented") << u"F6ÉBC"_qs << Verification::CaractereInterdit;
    }
    void verifie()
    {
        QFETCH(QString, candidat);
        QFETCH(Verification, attendu);
        QCOMPARE(Indicatif::verifie(candidat), attendu);
    }

    void keyRule()
    {
        QCOMPARE(Indicatif::toucheSaisie('a'), int('A'));
        QCOMPARE(Indicatif::toucheSaisie('z'), int('Z'));
        QCOMPARE(Indicatif::toucheSaisie('/'), int('_'));
        for (int code : {int('A'), int('5'), int('-'), 13, 8, 0xE9})
            QCOMPARE(Indicatif::toucheSaisie(code), code);
        QCOMPARE(Indicatif::pourAffichage("F6ABC_P_M"), "F6ABC/P/M");
    }
};

QTEST_GUILESS_MAIN(TstIndicatif)
#include "tst_indicatif.moc"
