#include "core/platform/Conversions.h"
#include "core/platform/InstanceUnique.h"
#include "core/station/Indicatif.h"

#include <QTemporaryDir>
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

    void secondCopyOnTheSameFolderIsRefused()
    {
        QTemporaryDir dossier;
        QTemporaryDir autre;
        auto premiere = std::make_unique<InstanceUnique>(dossier.path());
        QVERIFY(premiere->acquiert());
        InstanceUnique seconde(dossier.path());
        QVERIFY(!seconde.acquiert());
        InstanceUnique ailleurs(autre.path());
        QVERIFY(ailleurs.acquiert());
        premiere.reset();
        QVERIFY(seconde.acquiert());
    }
};

QTEST_GUILESS_MAIN(TstIndicatif)
#include "tst_indicatif.moc"
