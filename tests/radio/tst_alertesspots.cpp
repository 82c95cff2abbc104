// Which spots are alerted: the statuses the operator asked for, once per church and band in ten
// minutes, and what the alert says.

#include "core/radio/AlertesSpots.h"

#include <QTest>

namespace {

using Statut = StatutsSpots::Statut;

// Turns a cluster line into the spot it holds. A line that cannot be parsed ends the whole test
// program, so a mistyped row can't pass for a spot that was merely refused.
LigneSpot::Spot spot(const QString& ligne)
{
    const auto s = LigneSpot::lis(ligne);
    if (!s)
        qFatal("not a spot: %s", qPrintable(ligne));
    return *s;
}

// A fixed instant in UTC: the tests pass the time to `alerte` themselves, so results depend
// neither on the machine's clock nor on its time zone.
const QDateTime kDebut(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);

// One spot handed in: at `secondes` after the start, with its status.
struct Arrivee
{
    // Counted from kDebut, not from the arrival before, so the values may go down within a row:
    // 600, then 0, when the clock is set back.
    int secondes;
    // The hour written in the line plays no part in the expected interval: the same 1200Z line is
    // refused at 599 seconds and told at 600.
    const char* ligne;
    // Given by the row rather than worked out from a log, so one line can come first as worked and
    // then as needed.
    Statut statut;
};

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace, and ahead
// of the test class that puts the list in a column.
Q_DECLARE_METATYPE(QList<Arrivee>)

class TstAlertesSpots : public QObject
{
    Q_OBJECT

private slots:
    // Each sequence of spots, handed in order to one AlertesSpots, against the alerts it gives.
    void decision_data()
    {
        // `bandes` becomes the option for new bands; `alertes` holds one expected answer per
        // arrival, in the same order.
        QTest::addColumn<bool>("bandes");
        QTest::addColumn<QList<Arrivee>>("arrivees");
        QTest::addColumn<QList<bool>>("alertes");

        const char* neuve = "DX de F5XYZ: 14025.0 I1ABC RZ0003 1200Z";
        QTest::newRow("a new church")
            << false << QList<Arrivee>{{0, neuve, Statut::NouvelleEglise}} << QList<bool>{true};
        QTest::newRow("a new band, not asked for")
            << false
            << QList<Arrivee>{{0, "DX de F5XYZ: 7012.0 I1ABC RZ0001 1200Z", Statut::NouvelleBande}}
            << QList<bool>{false};
        QTest::newRow("a new band, asked for")
            << true
            << QList<Arrivee>{{0, "DX de F5XYZ: 7012.0 I1ABC RZ0001 1200Z", Statut::NouvelleBande}}
            << QList<bool>{true};
        // New bands are asked for here, so the four refusals come from the statuses and not from
        // the option.
        QTest::newRow("worked, confirmed, no church, out of band")
            << true
            << QList<Arrivee>{{0, "DX de F5XYZ: 14250.0 I1ABC RZ0001 1200Z", Statut::Contactee},
                              {0, "DX de F5XYZ: 7100.0 I1ABC RZ0002 1200Z", Statut::Confirmee},
                              {0, "DX de F5XYZ: 7100.0 I1ABC cq 1200Z", Statut::Aucun},
                              {0, "DX de F5XYZ: 5360.0 I1ABC RZ0003 1200Z", Statut::Aucun}}
            << QList<bool>{false, false, false, false};
        // Another spotter, another callsign, another frequency of the band: still the same church
        // on the same band. Ten minutes after the alert, not after the last spot.
        QTest::newRow("the same church and band again")
            << false
            << QList<Arrivee>{{0, neuve, Statut::NouvelleEglise},
                              {60, "DX de I2XYZ: 14030.0 I1ABC RZ0003 1201Z",
                               Statut::NouvelleEglise},
                              {300, "DX de F5XYZ: 14200.0 IK1ZZZ rz0003 1205Z",
                               Statut::NouvelleEglise},
                              {599, neuve, Statut::NouvelleEglise},
                              {600, neuve, Statut::NouvelleEglise},
                              {601, neuve, Statut::NouvelleEglise},
                              {1199, neuve, Statut::NouvelleEglise},
                              {1200, neuve, Statut::NouvelleEglise}}
            << QList<bool>{true, false, false, false, true, false, false, true};
        // Four different pairs of church and band within 30 seconds, so none holds back another.
        // The third has the new band status, hence the option set to true.
        QTest::newRow("another band of the same church")
            << true
            << QList<Arrivee>{{0, neuve, Statut::NouvelleEglise},
                              {10, "DX de F5XYZ: 7012.0 I1ABC RZ0003 1200Z",
                               Statut::NouvelleEglise},
                              {20, "DX de F5XYZ: 21012.0 I1ABC RZ0003 1200Z",
                               Statut::NouvelleBande},
                              {30, "DX de F5XYZ: 14025.0 I1ABC RZ0004 1200Z",
                               Statut::NouvelleEglise}}
            << QList<bool>{true, true, true, true};
        // A spot refused is not remembered: once the church is needed again, or asked for, it
        // is told at once.
        QTest::newRow("a refused spot starts no interval")
            << false
            << QList<Arrivee>{{0, neuve, Statut::Contactee}, {5, neuve, Statut::NouvelleEglise}}
            << QList<bool>{false, true};
        // The arrival at 0 comes 600 seconds before the alert already given, and is told all the
        // same. The interval then runs from that new alert: the arrival at 30 is only 30 seconds
        // after it, and is refused.
        QTest::newRow("the clock set back") << false
                                            << QList<Arrivee>{{600, neuve, Statut::NouvelleEglise},
                                                              {0, neuve, Statut::NouvelleEglise},
                                                              {30, neuve, Statut::NouvelleEglise}}
                                            << QList<bool>{true, true, false};
    }

    void decision()
    {
        QFETCH(bool, bandes);
        QFETCH(QList<Arrivee>, arrivees);
        QFETCH(QList<bool>, alertes);
        AlertesSpots::Options options;
        options.nouvellesBandes = bandes;
        // One object for the whole row, since it carries the memory of past alerts from one
        // arrival to the next, and a new one for each row: otherwise RZ0003 on 14 Mhz, told in the
        // first row, would be silenced in the following ones.
        AlertesSpots alertesSpots;
        QList<bool> donnees;
        // Ten minutes exactly are enough: in the row of repeats, 600 is told, 1199 is 599 seconds
        // later and refused, 1200 is told.
        for (const Arrivee& a : arrivees)
            donnees.append(
                alertesSpots.alerte(spot(a.ligne), a.statut, options, kDebut.addSecs(a.secondes)));
        // Comparing whole lists also fails a row whose expected answers are not as many as its
        // arrivals.
        QCOMPARE(donnees, alertes);
    }

    // New churches are told unless the operator turned it off; new bands only when asked.
    void optionsByDefault()
    {
        const AlertesSpots::Options parDefaut;
        QVERIFY(parDefaut.nouvellesEglises);
        QVERIFY(!parDefaut.nouvellesBandes);
        QVERIFY(!parDefaut.son);
        AlertesSpots::Options aucune;
        aucune.nouvellesEglises = false;
        // Nothing has been told by this object yet, so only the option can explain the refusal.
        AlertesSpots alertes;
        QVERIFY(!alertes.alerte(spot("DX de F5XYZ: 14025.0 I1ABC RZ0003 1200Z"),
                                Statut::NouvelleEglise, aucune, kDebut));
    }

    void texte_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<Statut>("statut");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("corps");
        const QString ligne = "DX de F5XYZ: 14025.0 I1ABC RZ0003 cq 1200Z";
        const QString nom = "Chiesa di San Ortelio";
        QTest::newRow("fr") << Langues::Francais << ligne << nom << Statut::NouvelleEglise
                            << "Nouvelle église : RZ0003 par I1ABC sur 14 Mhz"
                            << "Chiesa di San Ortelio\n14025.0 kHz CW";
        // The line names neither band nor mode: 7100.0 kHz has to give 7.0 Mhz and SSB, as 14025.0
        // gives 14 Mhz and CW in the other rows.
        QTest::newRow("it") << Langues::Italien << "DX de F5XYZ: 7100.0 I1ABC RZ0001 1200Z" << nom
                            << Statut::NouvelleBande << "Nuova banda (7.0 Mhz): RZ0001 da I1ABC"
                            << "Chiesa di San Ortelio\n7100.0 kHz SSB";
        QTest::newRow("es") << Langues::Espagnol << ligne << nom << Statut::NouvelleEglise
                            << "Nueva iglesia: RZ0003 por I1ABC en 14 Mhz"
                            << "Chiesa di San Ortelio\n14025.0 kHz CW";
        // Shown whatever the setting; a church the list does not know has no name line.
        QTest::newRow("unknown language, no name")
            << Langues::Inconnue << ligne << QString() << Statut::NouvelleEglise
            << "Nouvelle église : RZ0003 par I1ABC sur 14 Mhz"
            << "14025.0 kHz CW";
    }

    void texte()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, ligne);
        QFETCH(QString, nom);
        QFETCH(Statut, statut);
        // Needs no AlertesSpots object, so no earlier alert can alter the wording. An unknown
        // language gives the French text, and an empty name leaves no blank line at the head of
        // the body.
        const AlertesSpots::Texte t = AlertesSpots::texte(langue, spot(ligne), nom, statut);
        // QTEST reads the expected value from the named column of the current row, which is why
        // `titre` and `corps` are not fetched above.
        QTEST(t.titre, "titre");
        QTEST(t.corps, "corps");
    }
};

// No widget is used here, so the test runs without a display.
QTEST_GUILESS_MAIN(TstAlertesSpots)
#include "tst_alertesspots.moc"
