// The version history shown by the Help menu, in each interface language.

#include "core/station/Version.h"

#include <QTest>

class TstVersion : public QObject
{
    Q_OBJECT

private slots:
    void history()
    {
        const QString fr = historique(Langues::Francais);
        // Every line, the last included, ends in CR LF, so five of them mean five lines, from
        // V1.0.0 to V1.0.4.
        QCOMPARE(fr.count(QStringLiteral("\r\n")), 5);
        QVERIFY(fr.startsWith(u"V1.0.0   21/03/21 création\r\n"_qs));
        QVERIFY(fr.endsWith("V1.0.4   19/12/2022 Ajout gestion 'Erreur 53'\r\n"));
        QVERIFY(historique(Langues::Italien).contains("Aggiunta lingua Spagnola\r\n"));
        QVERIFY(historique(Langues::Espagnol).contains(u"Nuevo clúster"_qs));
        // An unknown language gives an empty text; it does not fall back on another language's
        // history.
        QVERIFY(historique(Langues::Inconnue).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstVersion)
#include "tst_version.moc"
