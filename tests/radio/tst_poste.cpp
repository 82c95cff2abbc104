// The rig client against hamlib's real rig daemon (its dummy rig) and against stand-in servers
// that no rig daemon resembles.

#include "DemonPoste.h"
#include "core/radio/CorrespondancePoste.h"
#include "core/radio/Poste.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Drives Poste, the asynchronous rig client, from outside. The first tests feed its static parsers
// and the band and mode tables of CorrespondancePoste without a socket. The others connect a Poste
// to a DemonPoste, which runs rigctld, or to a FauxPoste, which answers from a lambda. Each of
// these sets the short cadence before connecte(), then uses Qt's waiting macros, because replies
// and retries only progress while the event loop runs. The tests needing rigctld skip themselves
// where it is not installed.
const QString kLocal = QStringLiteral("127.0.0.1");

// Short delays, so that a test sees several readings and retries in a few seconds.
Poste::Cadence cadenceRapide()
{
    Poste::Cadence cadence;
    // The times are in milliseconds. The waits of 5000 in the tests leave room for dozens of
    // readings at this pace.
    cadence.lectureMs = 100;
    cadence.reponseMs = 400;
    // The first retry comes after repriseMs and the delay then grows up to repriseMaxMs;
    // chuteEtReprise checks the exact sequence these two values give, so changing either means
    // changing its expected list.
    cadence.repriseMs = 100;
    cadence.repriseMaxMs = 400;
    return cadence;
}

enum class Faux
{
    Charabia,
    Muet,
    LigneSansFin,
    TropDeLignes
};

} // namespace

// Needed to carry these types through QTest::addColumn and QFETCH. The macro has to stand at
// global scope, hence after the anonymous namespace is closed.
Q_DECLARE_METATYPE(Faux)
Q_DECLARE_METATYPE(Poste::Panne)

class TstPoste : public QObject
{
    Q_OBJECT

private slots:
    void bandeDeFrequence_data()
    {
        QTest::addColumn<qint64>("hertz");
        QTest::addColumn<QString>("bande");
        // Both edges belong to the band: 1800000 and 2000000 give "1.8 Mhz", while one hertz
        // outside, 1799999 or 2000001, gives an empty string.
        QTest::newRow("160m low edge") << qint64(1800000) << "1.8 Mhz";
        QTest::newRow("below 160m") << qint64(1799999) << "";
        QTest::newRow("160m high edge") << qint64(2000000) << "1.8 Mhz";
        QTest::newRow("between 160m and 80m") << qint64(2000001) << "";
        QTest::newRow("30m low edge") << qint64(10100000) << "10 Mhz";
        QTest::newRow("30m high edge") << qint64(10150000) << "10 Mhz";
        QTest::newRow("above 30m") << qint64(10150001) << "";
        QTest::newRow("20m") << qint64(14250000) << "14 Mhz";
        QTest::newRow("17m low edge") << qint64(18068000) << "18 Mhz";
        QTest::newRow("12m") << qint64(24940000) << "24 Mhz";
        QTest::newRow("10m high edge") << qint64(29700000) << "28 Mhz";
        QTest::newRow("2m high edge") << qint64(148000000) << "144 Mhz";
        QTest::newRow("WWV, in no band") << qint64(15000000) << "";
        // An empty result does not mean the frequency is invalid, only that the log has no band to
        // offer for it.
        QTest::newRow("70cm is not offered") << qint64(432100000) << "";
        QTest::newRow("nothing") << qint64(0) << "";
    }
    void bandeDeFrequence()
    {
        // Qt Test runs this once per row of the function of the same name ending in _data, so the
        // two names must stay paired.
        QFETCH(qint64, hertz);
        QFETCH(QString, bande);
        QCOMPARE(CorrespondancePoste::bande(hertz), bande);
    }

    void modeDuPoste_data()
    {
        QTest::addColumn<QString>("poste");
        QTest::addColumn<QString>("log");
        QTest::newRow("USB") << "USB"
                             << "SSB";
        QTest::newRow("LSB") << "LSB"
                             << "SSB";
        QTest::newRow("CW") << "CW"
                            << "CW";
        QTest::newRow("CWR") << "CWR"
                             << "CW";
        QTest::newRow("FM") << "FM"
                            << "FM";
        QTest::newRow("FMN") << "FMN"
                             << "FM";
        // Case is ignored here, unlike in lisCompteRendu, which refuses "rprt 0".
        QTest::newRow("lower case") << "usb"
                                    << "SSB";
        // From here on the rig's mode is real or empty but has no counterpart in the log. The
        // result is empty rather than a nearest guess: PKTUSB does not become SSB although it
        // contains USB.
        QTest::newRow("AM") << "AM"
                            << "";
        QTest::newRow("data over USB") << "PKTUSB"
                                       << "";
        QTest::newRow("RTTY") << "RTTY"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void modeDuPoste()
    {
        QFETCH(QString, poste);
        QFETCH(QString, log);
        QCOMPARE(CorrespondancePoste::mode(poste), log);
    }

    // What each answer line of the daemon may hold, and what is refused.
    void lignesDeReponse()
    {
        QCOMPARE(Poste::lisFrequence("14250000"), std::optional<qint64>(14250000));
        // A decimal part is accepted, and the result is still a whole number of hertz.
        QCOMPARE(Poste::lisFrequence("7074000.000000"), std::optional<qint64>(7074000));
        // 1e20 would pass as a floating-point number but exceeds what a qint64 holds, about
        // 9.2e18. "RPRT 0" is a report line, which must not be mistaken for a value.
        for (const char* refusee : {"", "abc", "-5", "0", "1e20", "14250000 Hz", "RPRT 0"})
            QVERIFY2(!Poste::lisFrequence(refusee), refusee);
        QCOMPARE(Poste::lisMode("PKTUSB"), std::optional<QString>("PKTUSB"));
        // "2400" has the form of the passband, which rigctld sends on the line after the mode;
        // refusing it keeps a shifted answer from passing as a mode.
        for (const char* refuse : {"", "2400", "us b", "USB;rm -rf", "ÿÿ"})
            QVERIFY2(!Poste::lisMode(refuse), refuse);
        QCOMPARE(Poste::lisCompteRendu("RPRT 0"), std::optional<int>(0));
        // The sign is kept, so a caller can tell a failure, negative, from success, 0.
        QCOMPARE(Poste::lisCompteRendu("RPRT -11"), std::optional<int>(-11));
        for (const char* refuse : {"RPRT", "RPRT x", "14250000", "rprt 0"})
            QVERIFY2(!Poste::lisCompteRendu(refuse), refuse);
    }

    // The frequency and mode set on the rig by another program are read; a tune command
    // reaches the rig.
    void leDemonReel()
    {
        if (DemonPoste::programme().isEmpty())
            QSKIP("rigctld is not installed (Debian package libhamlib-utils)");
        DemonPoste demon;
        QVERIFY(demon.demarre());
        // Set before the client exists, so the values it reads later can only have come from the
        // daemon.
        QCOMPARE(demon.commande("F 7050000"), QByteArray("RPRT 0"));
        QCOMPARE(demon.commande("M CW 500"), QByteArray("RPRT 0"));

        Poste poste;
        poste.setCadence(cadenceRapide());
        poste.connecte(kLocal, demon.port());
        // The call returns at once: the connection is made while the program goes on.
        QCOMPARE(poste.etat(), Poste::Etat::Connexion);
        QTRY_COMPARE_WITH_TIMEOUT(poste.frequence(), std::optional<qint64>(7050000), 5000);
        QCOMPARE(poste.etat(), Poste::Etat::Connecte);
        // Waited for separately, since the mode may arrive after the frequency.
        QTRY_COMPARE_WITH_TIMEOUT(poste.mode(), QString("CW"), 5000);

        QCOMPARE(demon.commande("F 14250000"), QByteArray("RPRT 0"));
        QCOMPARE(demon.commande("M USB 2400"), QByteArray("RPRT 0"));
        QTRY_COMPARE_WITH_TIMEOUT(poste.frequence(), std::optional<qint64>(14250000), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(poste.mode(), QString("USB"), 5000);

        // The spy is in place before the command, so the signal cannot be missed.
        QSignalSpy accords(&poste, &Poste::accordFait);
        QVERIFY(poste.accorde(21074000));
        QTRY_COMPARE_WITH_TIMEOUT(accords.size(), 1, 5000);
        QCOMPARE(accords.at(0).at(0).toBool(), true);
        // Asks the daemon itself, which proves that the rig moved and not just the client's own
        // idea of it.
        QCOMPARE(demon.commande("f"), QByteArray("21074000"));
        QTRY_COMPARE_WITH_TIMEOUT(poste.frequence(), std::optional<qint64>(21074000), 5000);

        poste.deconnecte();
        // Disconnecting takes effect within the call: with no wait, the state has changed, a tune
        // is refused and the last frequency is gone.
        QCOMPARE(poste.etat(), Poste::Etat::Deconnecte);
        QVERIFY(!poste.accorde(14000000));
        QVERIFY(!poste.frequence());
    }

    // A tune with a mode of the log sets the rig's mode too, SSB on the usual sideband; a mode
    // the rig is not told about leaves its mode as it was.
    void tuneSetsTheMode_data()
    {
        QTest::addColumn<qint64>("hertz");
        QTest::addColumn<QString>("modeLog");
        QTest::addColumn<QByteArray>("modePoste");
        QTest::newRow("SSB on 7 MHz: LSB") << qint64(7150000) << "SSB" << QByteArray("LSB");
        QTest::newRow("SSB on 3.5 MHz: LSB") << qint64(3700000) << "SSB" << QByteArray("LSB");
        QTest::newRow("SSB on 14 MHz: USB") << qint64(14250000) << "SSB" << QByteArray("USB");
        QTest::newRow("SSB on 28 MHz: USB") << qint64(28500000) << "SSB" << QByteArray("USB");
        QTest::newRow("CW") << qint64(14025000) << "CW" << QByteArray("CW");
        QTest::newRow("FM") << qint64(145500000) << "FM" << QByteArray("FM");
        // AM is the mode the test sets beforehand, so finding it again means the tune left the
        // mode alone.
        QTest::newRow("no mode") << qint64(21074000) << "" << QByteArray("AM");
    }

    void tuneSetsTheMode()
    {
        QFETCH(qint64, hertz);
        QFETCH(QString, modeLog);
        QFETCH(QByteArray, modePoste);
        if (DemonPoste::programme().isEmpty())
            QSKIP("rigctld is not installed (Debian package libhamlib-utils)");
        DemonPoste demon;
        QVERIFY(demon.demarre());
        // No row that asks for a mode expects AM, so a tune that failed to set the mode would be
        // noticed.
        QCOMPARE(demon.commande("M AM 0"), QByteArray("RPRT 0"));
        Poste poste;
        poste.setCadence(cadenceRapide());
        poste.connecte(kLocal, demon.port());
        QTRY_COMPARE_WITH_TIMEOUT(poste.mode(), QString("AM"), 5000);

        QSignalSpy accords(&poste, &Poste::accordFait);
        QVERIFY(poste.accorde(hertz, modeLog));
        // wait() only sees a signal emitted after it starts, so this also relies on accordFait
        // coming from the event loop and not from inside accorde().
        QVERIFY(accords.wait(5000));
        // One signal for the whole tune, even when both frequency and mode are set.
        QCOMPARE(accords.size(), 1);
        QCOMPARE(accords.at(0).at(0).toBool(), true);
        QCOMPARE(demon.commande("f"), QByteArray::number(hertz));
        QCOMPARE(demon.commande("m"), modePoste);
        QTRY_COMPARE_WITH_TIMEOUT(poste.mode(), QString::fromLatin1(modePoste), 5000);
        QCOMPARE(poste.etat(), Poste::Etat::Connecte);
        QCOMPARE(poste.panne(), Poste::Panne::Aucune);
    }

    // The daemon stopped: the drop shows, the values go, the retries space out up to their cap;
    // the daemon back on its port is reached again.
    void chuteEtReprise()
    {
        if (DemonPoste::programme().isEmpty())
            QSKIP("rigctld is not installed (Debian package libhamlib-utils)");
        auto demon = std::make_unique<DemonPoste>();
        // The port is kept because the second daemon must listen on the same one for the client to
        // find it.
        const quint16 port = demon->port();
        QVERIFY(demon->demarre());
        Poste poste;
        poste.setCadence(cadenceRapide());
        poste.connecte(kLocal, port);
        QTRY_VERIFY_WITH_TIMEOUT(poste.frequence().has_value(), 5000);

        QList<int> delais;
        // Connected before the daemon stops, so that the first delay is recorded too.
        connect(&poste, &Poste::etatChange, this, [&] {
            if (poste.etat() == Poste::Etat::Attente)
                delais.append(poste.repriseMs());
        });
        demon->arrete();
        QTRY_COMPARE_WITH_TIMEOUT(poste.etat(), Poste::Etat::Attente, 5000);
        QVERIFY(!poste.frequence());
        QVERIFY(poste.mode().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(delais.size() >= 5, 10000);
        // The delay doubles from 100 to 200 to 400; the next would be 800, but repriseMaxMs holds
        // it at 400. Only the first five are compared, as more retries may have happened
        // meanwhile.
        QCOMPARE(delais.mid(0, 5), QList<int>({100, 200, 400, 400, 400}));
        QVERIFY(poste.panne() == Poste::Panne::Reseau || poste.panne() == Poste::Panne::Coupure);

        demon = std::make_unique<DemonPoste>(port);
        QVERIFY(demon->demarre());
        QCOMPARE(demon->commande("F 3550000"), QByteArray("RPRT 0"));
        // The frequency was cleared at the drop, so a value here comes from the new connection.
        QTRY_COMPARE_WITH_TIMEOUT(poste.frequence(), std::optional<qint64>(3550000), 5000);
        QCOMPARE(poste.etat(), Poste::Etat::Connecte);
        QCOMPARE(poste.panne(), Poste::Panne::Aucune);
    }

    // A peer that is not a rig daemon gives no value; the connection is dropped and tried again
    // later, and the calls never wait on it.
    void fauxPoste_data()
    {
        QTest::addColumn<Faux>("faux");
        QTest::addColumn<Poste::Panne>("panne");
        QTest::newRow("garbage") << Faux::Charabia << Poste::Panne::Incomprehensible;
        QTest::newRow("silent") << Faux::Muet << Poste::Panne::Silence;
        QTest::newRow("a line without end") << Faux::LigneSansFin << Poste::Panne::Incomprehensible;
        QTest::newRow("more lines than asked")
            << Faux::TropDeLignes << Poste::Panne::Incomprehensible;
    }
    void fauxPoste()
    {
        QFETCH(Faux, faux);
        QFETCH(Poste::Panne, panne);
        FauxPoste serveur([faux](const QByteArray& ligne) -> QByteArray {
            switch (faux) {
            case Faux::Charabia:
                return "\x01\xff garbage %s\n";
            case Faux::Muet:
                return {};
            case Faux::LigneSansFin:
                // With no newline among 4096 bytes, the client has to give up on the line as
                // unintelligible instead of storing it while waiting for an end.
                return QByteArray(4096, 'x');
            case Faux::TropDeLignes:
                break;
            }
            // One "f" is answered with three well-formed lines, so the fault lies in their number
            // and not in their content.
            return ligne == "f" ? "14250000\n14250000\n7000000\n" : "";
        });
        Poste poste;
        poste.setCadence(cadenceRapide());
        QSignalSpy frequences(&poste, &Poste::frequenceLue);
        QSignalSpy modes(&poste, &Poste::modeLu);
        poste.connecte(kLocal, serveur.port());
        QCOMPARE(poste.etat(), Poste::Etat::Connexion);
        QTRY_COMPARE_WITH_TIMEOUT(poste.panne(), panne, 5000);
        QCOMPARE(poste.etat(), Poste::Etat::Attente);
        QVERIFY(!poste.frequence());
        QTRY_VERIFY_WITH_TIMEOUT(serveur.connexions >= 2, 5000); // tried again
        QCOMPARE(modes.size(), 0);
        // With too many lines, the first is a valid frequency and may be announced before the
        // surplus is noticed, so this case is exempt.
        if (faux != Faux::TropDeLignes)
            QCOMPARE(frequences.size(), 0);
        QVERIFY(serveur.lignes.contains("f"));
    }

    // A daemon whose rig does not answer reports an error code: the connection stays, the state
    // says so, and no value is made up.
    void rigQuiRefuse()
    {
        FauxPoste serveur([](const QByteArray&) -> QByteArray { return "RPRT -5\n"; });
        Poste poste;
        poste.setCadence(cadenceRapide());
        QSignalSpy frequences(&poste, &Poste::frequenceLue);
        poste.connecte(kLocal, serveur.port());
        QTRY_COMPARE_WITH_TIMEOUT(poste.panne(), Poste::Panne::Refus, 5000);
        QCOMPARE(poste.etat(), Poste::Etat::Connecte);
        QCOMPARE(poste.raison(), QString("RPRT -5"));
        QTRY_VERIFY_WITH_TIMEOUT(serveur.lignes.count("f") >= 3, 5000); // still reading
        // Three or more readings over a single connection show that an error report does not lead
        // to a reconnection.
        QCOMPARE(serveur.connexions, 1);
        QCOMPARE(frequences.size(), 0);
    }
};

// Runs under a QCoreApplication: sockets and timers get their event loop and no display is needed.
QTEST_GUILESS_MAIN(TstPoste)
#include "tst_poste.moc"
