// What the award still needs of a spotted church on its band, from the log held by the journal,
// and how it follows every change of the log without reading it again.

#include "core/log/Bandes.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/radio/StatutsSpots.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Statut = StatutsSpots::Statut;

QString qso(const QString& indicatif, const QString& reference, const QString& bande, bool qsl,
            const QString& heure = QStringLiteral("10:00"))
{
    return LigneQso::construit({indicatif, "", "Ivo", reference, "01/06/24", heure, "SSB", bande,
                                "59", "59", "Chiesa", qsl});
}

// RZ0001 worked on 14 Mhz; RZ0002 confirmed on 7.0 Mhz and worked on 14 Mhz; a QSO without a
// reference.
QStringList fixture()
{
    return {qso("I1AAA", "RZ0001", "14 Mhz", false), qso("I1BBB", "RZ0002", "7.0 Mhz", true),
            qso("I1CCC", "RZ0002", "14 Mhz", false), qso("I1DDD", "", "14 Mhz", true)};
}

QByteArray enOctets(const QStringList& lignes)
{
    return (lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

const QStringList kReferences{"RZ0001", "RZ0002", "RZ0003", ""};

// Every status, over a few churches and every band: an index kept up to date must answer as one
// built afresh from the same lines.
QString ecart(const StatutsSpots& suivi, const Journal& journal)
{
    const IndexEglises eglisesNeuf(journal);
    const StatutsSpots neuf(journal, eglisesNeuf);
    QStringList bandes = Bandes::offertes();
    bandes.append(QString());
    for (const QString& r : kReferences) {
        for (const QString& b : std::as_const(bandes)) {
            if (suivi.statut(r, b) != neuf.statut(r, b))
                return r + u' ' + b;
        }
    }
    return {};
}

} // namespace

class TstStatutsSpots : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;

    Journal& journal(const QStringList& lignes = fixture())
    {
        env = std::make_unique<Environnement>();
        env->ecris("F6ABC_TKVL.log", enOctets(lignes));
        if (env->journal.ouvre(env->cheminLog("F6ABC")) != FichierLog::Lecture::Etat::Ok)
            qFatal("the log of the test cannot be read");
        return env->journal;
    }

private slots:
    void statut_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("bande");
        QTest::addColumn<Statut>("statut");
        QTest::newRow("never worked") << "RZ0003"
                                      << "14 Mhz" << Statut::NouvelleEglise;
        QTest::newRow("never worked, no band") << "RZ0003"
                                               << "" << Statut::NouvelleEglise;
        QTest::newRow("worked on another band") << "RZ0001"
                                                << "7.0 Mhz" << Statut::NouvelleBande;
        QTest::newRow("worked on this band") << "RZ0001"
                                             << "14 Mhz" << Statut::Contactee;
        QTest::newRow("confirmed on this band") << "RZ0002"
                                                << "7.0 Mhz" << Statut::Confirmee;
        QTest::newRow("confirmed elsewhere only") << "RZ0002"
                                                  << "14 Mhz" << Statut::Contactee;
        QTest::newRow("worked, band unknown") << "RZ0001"
                                              << "" << Statut::Aucun;
        QTest::newRow("no reference") << ""
                                      << "14 Mhz" << Statut::Aucun;
        QTest::newRow("reference in the wrong case") << "rz0001"
                                                     << "14 Mhz" << Statut::NouvelleEglise;
    }

    void statut()
    {
        QFETCH(QString, reference);
        QFETCH(QString, bande);
        const Journal& j = journal();
        const IndexEglises eglises(j);
        const StatutsSpots statuts(j, eglises);
        QTEST(statuts.statut(reference, bande), "statut");
    }

    // Each writer of the journal, undo and redo, and another log opened: the index follows, and
    // says it changed.
    void followsTheJournal()
    {
        Journal& j = journal();
        const IndexEglises eglises(j);
        StatutsSpots statuts(j, eglises);
        QSignalSpy change(&statuts, &StatutsSpots::change);

        QVERIFY(j.ajoute(qso("I1EEE", "RZ0003", "14 Mhz", false)).ok());
        QCOMPARE(statuts.statut("RZ0003", "14 Mhz"), Statut::Contactee);
        QCOMPARE(statuts.statut("RZ0003", "7.0 Mhz"), Statut::NouvelleBande);
        QCOMPARE(change.size(), 1);
        QCOMPARE(ecart(statuts, j), QString());

        // The only QSO of a church on a band deleted: needed again there.
        const QString item = j.lisPourListe().lignesListe[0];
        QVERIFY(j.supprime(1, item).ok());
        QCOMPARE(statuts.statut("RZ0001", "14 Mhz"), Statut::NouvelleEglise);
        QCOMPARE(ecart(statuts, j), QString());

        QVERIFY(j.annule().ok());
        QCOMPARE(statuts.statut("RZ0001", "14 Mhz"), Statut::Contactee);
        QVERIFY(j.retablit().ok());
        QCOMPARE(statuts.statut("RZ0001", "14 Mhz"), Statut::NouvelleEglise);

        // A QSL received on 14 Mhz through a rewrite of the whole log.
        QVERIFY(j.reecrit(QStringLiteral("tkvl_test.tmp"), [](LignesLog& lignes) {
                     for (qsizetype i = 0; i < lignes.size(); ++i) {
                         QString l = lignes.at(i);
                         if (LigneQso::champ(l, LigneQso::Reference) == u"RZ0002" &&
                             LigneQso::champ(l, LigneQso::Bande).trimmed() == u"14 Mhz") {
                             l[LigneQso::Longueur - 1] = u'*';
                             lignes.remplace(i, l);
                         }
                     }
                     return true;
                 }).ok());
        QCOMPARE(statuts.statut("RZ0002", "14 Mhz"), Statut::Confirmee);
        QCOMPARE(ecart(statuts, j), QString());

        // A QSO inserted in the middle, by its date.
        QVERIFY(j.insereChronologique(
                     LigneQso::construit({"I1FFF", "", "", "RZ0001", "01/01/20", "08:00", "CW",
                                          "3.5 Mhz", "599", "599", "", false}))
                    .ok());
        QCOMPARE(statuts.statut("RZ0001", "3.5 Mhz"), Statut::Contactee);
        QCOMPARE(ecart(statuts, j), QString());

        // Another station's log.
        env->ecris("I2XYZ_TKVL.log", enOctets({qso("F5AAA", "RZ0009", "21 Mhz", true)}));
        QCOMPARE(j.ouvre(env->cheminLog("I2XYZ")), FichierLog::Lecture::Etat::Ok);
        change.clear();
        statuts.suitLeJournal();
        QCOMPARE(change.size(), 1);
        QCOMPARE(statuts.statut("RZ0009", "21 Mhz"), Statut::Confirmee);
        QCOMPARE(statuts.statut("RZ0002", "7.0 Mhz"), Statut::NouvelleEglise);
        QCOMPARE(ecart(statuts, j), QString());
        statuts.suitLeJournal();
        QCOMPARE(change.size(), 1); // the same log: nothing to do
    }

    // Two QSOs of one church on one band: deleting one leaves it worked, and a QSL on either
    // confirms.
    void countsEveryQso()
    {
        Journal& j = journal({qso("I1AAA", "RZ0001", "14 Mhz", true, "10:00"),
                              qso("I1BBB", "RZ0001", "14 Mhz", false, "11:00")});
        const IndexEglises eglises(j);
        StatutsSpots statuts(j, eglises);
        QCOMPARE(statuts.statut("RZ0001", "14 Mhz"), Statut::Confirmee);
        QVERIFY(j.supprime(1, j.lisPourListe().lignesListe[0]).ok());
        QCOMPARE(statuts.statut("RZ0001", "14 Mhz"), Statut::Contactee);
        QVERIFY(j.supprime(1, j.lisPourListe().lignesListe[0]).ok());
        QCOMPARE(statuts.statut("RZ0001", "14 Mhz"), Statut::NouvelleEglise);
    }
};

QTEST_GUILESS_MAIN(TstStatutsSpots)
#include "tst_statutsspots.moc"
