// The churches as the map places them: the centre of each locator's square, the rows it cannot
// place, the first row of a reference, and each church's state for a band or for every band.

#include "core/awards/CarteEglises.h"
#include "core/log/LigneQso.h"

#include <QTest>

namespace {

// Builds one row of twenty fields split by semicolons: the reference is field 0, the name field 9
// and the locator field 19. The region comes before the province in the parameters but after it in
// the row, so check the order when passing both.
QString fiche(const QString& reference, const QString& nom, const QString& locator,
              const QString& region = "Lazio", const QString& province = "Roma")
{
    return reference + ";2;3;4;5;6;7;8;9;" + nom + ";XV;a;1;Ville;d;" + province + ";" + region +
           ";Italia;x;" + locator + "\r\n";
}

QString qso(const QString& reference, const QString& bande, bool qsl)
{
    return LigneQso::construit(
        {"I0ABC", "", "", reference, "01/06/24", "10:00", "SSB", bande, "59", "59", "", qsl});
}

} // namespace

class TstCarteEglises final : public QObject
{
    Q_OBJECT

private slots:
    void placesWhatItCanRead()
    {
        // RZ0001 has six characters and RZ0002 four, in small letters with spaces around; both are
        // placed. The second RZ0001 must change nothing, and the empty row after RZ0007 ends the
        // reading, so RZ0008 appears in neither list.
        const QString liste = "Rev 001 01/06/24;x\r\n" + fiche("RZ0001", " Eglise une ", "JN61fv") +
                              fiche("RZ0002", "Eglise deux", " jn61 ", "Toscana", "Siena") +
                              fiche("RZ0003", "Sans", "") + fiche("RZ0004", "Faux", "ZZ99") +
                              fiche("RZ0005", "Coupé", "JN61f") +
                              fiche("RZ0001", "Doublon", "AA00") + "RZ0006;court\r\n" +
                              fiche("RZ0007", "Fin", "JN18du;") + "\r\n" +
                              fiche("RZ0008", "Après la fin", "JN18");
        const CarteEglises::Carte carte = CarteEglises::calcule(liste);

        QCOMPARE(carte.eglises.size(), 2);
        const CarteEglises::Eglise& une = carte.eglises[0];
        QCOMPARE(une.reference, "RZ0001");
        QCOMPARE(une.nom, "Eglise une");
        QCOMPARE(une.region, "Lazio");
        QCOMPARE(une.province, "Roma");
        // For JN61fv, JN61 starts at 41 north, 12 east. The letter v is 21 steps of 1/24 degree
        // and f is 5 steps of 2/24; half a step more gives the centre, about 41.896 and 12.458.
        QVERIFY(qAbs(une.position.latitude - (41 + 21.0 / 24 + 1.0 / 48)) < 1e-9);
        QVERIFY(qAbs(une.position.longitude - (12 + 5 * 2.0 / 24 + 1.0 / 24)) < 1e-9);
        QCOMPARE(carte.eglises[1].reference, "RZ0002");
        QCOMPARE(carte.eglises[1].region, "Toscana");
        // Four characters give the centre of a square one degree high and two wide: 41 + 0.5 and
        // 12 + 1.
        QCOMPARE(carte.eglises[1].position.latitude, 41.5);
        QCOMPARE(carte.eglises[1].position.longitude, 13.0);

        QStringList sans;
        for (const CarteEglises::SansLocator& s : carte.sansLocator)
            sans.append(s.reference + "=" + s.locator);
        // Unplaced rows keep their order and their locator as written. RZ0007 shows that the
        // locator runs to the end of the row, semicolon included.
        QCOMPARE(sans, (QStringList{"RZ0003=", "RZ0004=ZZ99", "RZ0005=JN61f",
                                    "RZ0006=", "RZ0007=JN18du;"}));
    }

    void stateForABandOrEveryBand()
    {
        const TableEglises table({qso("RZ0001", "14 Mhz", false), qso("RZ0001", "7.0 Mhz", true),
                                  qso("RZ0002", "14 Mhz", false)});
        using E = EtatEglise;
        // An empty band means every band, and the best state wins: the QSL on 7.0 Mhz confirms
        // RZ0001 as a whole but does not count for 14 Mhz below.
        QCOMPARE(CarteEglises::etat(table, u"RZ0001", u""), E::Confirmee);
        QCOMPARE(CarteEglises::etat(table, u"RZ0001", u"14 Mhz"), E::Contactee);
        QCOMPARE(CarteEglises::etat(table, u"RZ0001", u"21 Mhz"), E::Aucun);
        QCOMPARE(CarteEglises::etat(table, u"RZ0002", u""), E::Contactee);
        QCOMPARE(CarteEglises::etat(table, u"RZ0003", u""), E::Aucun);
    }
};

QTEST_APPLESS_MAIN(TstCarteEglises)
#include "tst_carteeglises.moc"
