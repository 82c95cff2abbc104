// The connection to a node, against a stand-in node on 127.0.0.1: the login, spots and console
// lines out of a stream with telnet commands, garbage and overlong lines, a node that drops or
// never answers, and the growing wait between tries.

#include "NoeudFactice.h"
#include "core/radio/ClientCluster.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// What a client handed over, in order.
struct Recu
{
    QList<LigneSpot::Spot> spots;
    QStringList console;
    QList<ClientCluster::Etat> etats;
    QList<int> attentes; // the wait announced at each drop

    explicit Recu(ClientCluster& client)
    {
        QObject::connect(&client, &ClientCluster::spot, &client,
                         [this](const LigneSpot::Spot& s) { spots.append(s); });
        QObject::connect(&client, &ClientCluster::console, &client,
                         [this](const QString& l) { console.append(l); });
        QObject::connect(&client, &ClientCluster::etatChange, &client,
                         [this, &client](ClientCluster::Etat e) {
                             etats.append(e);
                             if (e == ClientCluster::Etat::Attente)
                                 attentes.append(client.delaiAttente());
                         });
    }
};

// The event loop's pulse: a timer ticking every few milliseconds, and the longest time between
// two of its ticks, which is the longest the window would have waited to repaint or open a menu.
struct Pouls
{
    QTimer tic;
    QElapsedTimer chrono;
    qint64 dernier = 0;
    qint64 ecartMax = 0;

    explicit Pouls(const std::function<void()>& aChaqueTic = {})
    {
        tic.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tic, &QTimer::timeout, &tic, [this, aChaqueTic] {
            const qint64 maintenant = chrono.elapsed();
            ecartMax = std::max(ecartMax, maintenant - dernier);
            dernier = maintenant;
            if (aChaqueTic)
                aChaqueTic();
        });
        chrono.start();
        tic.start(5);
    }
};

// A value of the process's memory, in KiB: "VmRSS" (resident now), "VmHWM" (its peak since the
// start or the last remiseAZeroPic()).
qint64 memoire(QByteArrayView nom)
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : statut.readAll().split('\n')) {
        if (ligne.startsWith(nom) && ligne.mid(nom.size()).startsWith(':'))
            return ligne.mid(nom.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
bool remiseAZeroPic()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

ClientCluster::Adresse adresse(const NoeudFactice& noeud)
{
    return {QStringLiteral("127.0.0.1"), noeud.port()};
}

QByteArray spot(int i, bool avecReference)
{
    const QByteArray ref = avecReference ? " RZ" + QByteArray::number(1000 + i) : QByteArray();
    return "DX de F5XYZ:     14" + QByteArray::number(100 + i) + ".0  I" + QByteArray::number(i) +
           "ABC      " + ref + " cq      1234Z\r\n";
}

} // namespace

class TstClientCluster : public QObject
{
    Q_OBJECT

private slots:
    void readsAnAddress_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("hote");
        QTest::addColumn<int>("port");
        QTest::newRow("host and port") << " dxc.exemple.org:7300 "
                                       << "dxc.exemple.org" << 7300;
        QTest::newRow("blanks around the colon") << "127.0.0.1 : 23"
                                                 << "127.0.0.1" << 23;
        QTest::newRow("no port") << "dxc.exemple.org"
                                 << "" << 0;
        QTest::newRow("empty port") << "dxc.exemple.org:"
                                    << "" << 0;
        QTest::newRow("port 0") << "dxc.exemple.org:0"
                                << "" << 0;
        QTest::newRow("port too large") << "dxc.exemple.org:65536"
                                        << "" << 0;
        QTest::newRow("no host") << ":7300"
                                 << "" << 0;
        QTest::newRow("blank inside the host") << "dxc exemple:7300"
                                               << "" << 0;
        QTest::newRow("empty") << ""
                               << "" << 0;
    }

    void readsAnAddress()
    {
        QFETCH(QString, texte);
        QFETCH(QString, hote);
        QFETCH(int, port);
        const auto lue = ClientCluster::lisAdresse(texte);
        QCOMPARE(lue.has_value(), port != 0);
        if (lue) {
            QCOMPARE(lue->hote, hote);
            QCOMPARE(int(lue->port), port);
        }
    }

    // The callsign goes out once, when the node asks for it and not before, whether the prompt
    // ends its line or is left open on it.
    void logsInWhenAsked_data()
    {
        QTest::addColumn<QByteArray>("demande");
        QTest::newRow("login, left open") << QByteArray("login: ");
        QTest::newRow("capitals") << QByteArray("LOGIN:");
        QTest::newRow("please enter your call") << QByteArray("Please enter your call: ");
        QTest::newRow("call") << QByteArray("your call:");
        QTest::newRow("ended line") << QByteArray("login:\r\n");
        QTest::newRow("after telnet options") << QByteArray("\xff\xfb\x01\xff\xfd\x03login: ");
    }

    void logsInWhenAsked()
    {
        QFETCH(QByteArray, demande);
        NoeudFactice noeud;
        noeud.accueil = "Welcome to the test node\r\nRunning since 1999\r\n";
        ClientCluster client;
        client.setDelais(50, 50, 2000);
        Recu recu(client);
        client.connecte(adresse(noeud), QStringLiteral("F6ABC/P"));

        // A greeting that asks nothing: the node ends the connection once the client has read
        // it, and by the end the client sent nothing.
        QTRY_COMPARE(recu.console.size(), 2);
        noeud.finitEnvoi();
        QTRY_COMPARE(noeud.connexions.value(0)->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(noeud.recu.value(0), QByteArray());

        // Asked on the next connection, and asked again: one answer.
        QTRY_COMPARE(noeud.connexions.size(), 2);
        QTRY_COMPARE(recu.console.size(), 4);
        noeud.envoie(demande);
        QTRY_COMPARE(noeud.recu.value(1), QByteArray("F6ABC/P\r\n"));
        noeud.envoie("login: \r\n");
        QTRY_COMPARE(recu.console.size(), 6);
        noeud.finitEnvoi();
        QTRY_COMPARE(noeud.connexions.value(1)->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(noeud.recu.value(1), QByteArray("F6ABC/P\r\n"));
    }

    // A burst of spots mixed with every kind of noise: each spot comes out whole, each other
    // readable line goes to the console, and what is no line (telnet commands, an endless line)
    // comes out nowhere.
    void sortsABurst()
    {
        NoeudFactice noeud;
        ClientCluster client;
        Recu recu(client);
        client.connecte(adresse(noeud), QStringLiteral("F6ABC"));
        QTRY_COMPARE(client.etat(), ClientCluster::Etat::Connecte);

        QByteArray flot;
        for (int i = 0; i < 100; ++i) {
            flot += spot(i, i % 2 == 0);
            if (i % 10 == 0)
                flot += "\xff\xfb\x01\xff\xfa\x18\x01\xff\xf0"; // WILL ECHO, a subnegotiation
        }
        flot += "DX de F5XYZ: 14250.0 I1ABC RZ0001 no time\r\n"; // malformed
        flot += "\x01\x02\x1b[31mred\x1b[0m\x7f\r\n";            // control characters
        flot += "caf\xe9 \xff\xff\r\n";                          // Latin-1, escaped 255
        flot += QByteArray(1 << 20, 'x') + "\r\n";               // no line of a node
        flot += "\r\n\n   \r\n";                                 // blank lines
        noeud.envoie(flot);
        // One spot split across writes, inside a telnet command too.
        noeud.envoie("DX de F5XYZ: 7012.0 EA3ABC rz0042 \xff");
        QTest::qWait(50);
        noeud.envoie("\xfb\x01tnx 0905Z\r");
        noeud.envoie("\n");

        QTRY_COMPARE(recu.spots.size(), 101);
        int avecReference = 0;
        for (const LigneSpot::Spot& s : std::as_const(recu.spots))
            avecReference += s.reference.isEmpty() ? 0 : 1;
        QCOMPARE(avecReference, 51);
        QCOMPARE(recu.spots[2].indicatif, QStringLiteral("I2ABC"));
        QCOMPARE(recu.spots[2].reference, QStringLiteral("RZ1002"));
        QCOMPARE(recu.spots.last().indicatif, QStringLiteral("EA3ABC"));
        QCOMPARE(recu.spots.last().reference, QStringLiteral("RZ0042"));
        QCOMPARE(recu.spots.last().commentaire, QStringLiteral("rz0042 tnx"));
        QCOMPARE(recu.console, (QStringList{"DX de F5XYZ: 14250.0 I1ABC RZ0001 no time",
                                            "[31mred[0m", QString::fromLatin1("caf\xe9 \xff")}));
        QCOMPARE(client.etat(), ClientCluster::Etat::Connecte);
        QCOMPARE(noeud.connexions.size(), 1);
    }

    // A node that floods the connection: an endless line, telnet commands without end, a
    // sub-negotiation never closed. The spot that follows comes through on the same connection,
    // the client never holds more than a bounded number of the node's bytes, and the event loop
    // keeps turning (the bound here is wide; bench/ measures it).
    void survivesAFlood_data()
    {
        QTest::addColumn<QByteArray>("debut");
        QTest::addColumn<QByteArray>("motif");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QByteArray>("fin");
        const qint64 beaucoup = qint64(48) * 1024 * 1024;
        QTest::newRow("an endless line")
            << QByteArray() << QByteArray(1000, 'x') << beaucoup << "\r\n" + spot(7, true);
        QTest::newRow("telnet negotiations")
            << QByteArray() << QByteArray("\xff\xfb\x01\xff\xfd\x03\xff\xfe\x18\xff\xfc\x1f")
            << beaucoup << spot(7, true);
        QTest::newRow("an endless sub-negotiation")
            << QByteArray("\xff\xfa\x18") << QByteArray(1000, 'y') << beaucoup
            << "\r\n" + spot(7, true);
        // A node that forgot the end of a sub-negotiation, then sends its spots.
        QTest::newRow("a sub-negotiation never closed, then spots")
            << QByteArray("\xff\xfa\x18\x01") << spot(1, true) << qint64(20 * spot(1, true).size())
            << spot(7, true);
    }

    void survivesAFlood()
    {
        QFETCH(QByteArray, debut);
        QFETCH(QByteArray, motif);
        QFETCH(qint64, total);
        QFETCH(QByteArray, fin);
        NoeudFactice noeud;
        ClientCluster client;
        Recu recu(client);
        client.connecte(adresse(noeud), QStringLiteral("F6ABC"));
        QTRY_COMPARE(client.etat(), ClientCluster::Etat::Connecte);

        Pouls pouls;
        QVERIFY(remiseAZeroPic());
        const qint64 avant = memoire("VmRSS");
        noeud.inonde(debut, motif, total, fin);
        QTRY_VERIFY_WITH_TIMEOUT(noeud.inondationFinie(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!recu.spots.isEmpty() && recu.spots.last().indicatif == u"I7ABC",
                                 10000);
        QCOMPARE(recu.spots.last().reference, QStringLiteral("RZ1007"));
        QCOMPARE(client.etat(), ClientCluster::Etat::Connecte);
        QCOMPARE(noeud.connexions.size(), 1);
        // What the client holds of the flood is a few reads' worth, whatever its length: the
        // process's peak stays within a few MiB of where it started (the node's thread and its
        // blocks included).
        // Under AddressSanitizer every freed block is held back a while and shadowed: the
        // process's peak says nothing of what the client keeps, and only the rest is checked.
#ifndef __SANITIZE_ADDRESS__
        const qint64 croissance = memoire("VmHWM") - avant;
        QVERIFY2(avant > 0 && croissance < 3 * 1024,
                 qPrintable(QStringLiteral("%1 KiB more").arg(croissance)));
#else
        Q_UNUSED(avant);
#endif
        QVERIFY2(
            pouls.ecartMax < 2000,
            qPrintable(QStringLiteral("the event loop stood still %1 ms").arg(pouls.ecartMax)));
    }

    // Each drop doubles the wait before the next try, up to the longest; a node that talked
    // brings it back to the first.
    void reconnectsWithAGrowingWait()
    {
        NoeudFactice noeud;
        ClientCluster client;
        client.setDelais(100, 400, 2000);
        Recu recu(client);
        client.connecte(adresse(noeud), QStringLiteral("F6ABC"));
        for (int n = 1; n <= 4; ++n) {
            QTRY_COMPARE(noeud.connexions.size(), n);
            QTRY_COMPARE(client.etat(), ClientCluster::Etat::Connecte);
            noeud.coupe();
            QTRY_COMPARE(client.etat(), ClientCluster::Etat::Attente);
        }
        QCOMPARE(recu.attentes, (QList<int>{100, 200, 400, 400}));

        QTRY_COMPARE(noeud.connexions.size(), 5);
        QTRY_COMPARE(client.etat(), ClientCluster::Etat::Connecte);
        noeud.envoie("Hello\r\n");
        QTRY_COMPARE(recu.console, QStringList{"Hello"});
        noeud.coupe();
        QTRY_COMPARE(recu.attentes.size(), 5);
        QCOMPARE(recu.attentes.last(), 100);
        QTRY_COMPARE(noeud.connexions.size(), 6);
    }

    // A node that refuses keeps being tried, each time later, until the operator disconnects:
    // then nothing is tried any more. A second client, started with it and left alone, shows
    // when the next tries were due.
    void stopsTryingWhenDisconnected()
    {
        quint16 port = 0;
        {
            NoeudFactice parti;
            port = parti.port();
        }
        ClientCluster client;
        ClientCluster temoin;
        client.setDelais(50, 1000, 2000);
        temoin.setDelais(50, 1000, 2000);
        Recu recu(client);
        Recu recuTemoin(temoin);
        client.connecte({QStringLiteral("127.0.0.1"), port}, QStringLiteral("F6ABC"));
        temoin.connecte({QStringLiteral("127.0.0.1"), port}, QStringLiteral("F6ABC"));
        QTRY_VERIFY(recu.attentes.size() >= 3);
        QCOMPARE(recu.attentes.mid(0, 3), (QList<int>{50, 100, 200}));
        client.deconnecte();
        QCOMPARE(client.etat(), ClientCluster::Etat::Deconnecte);
        const qsizetype etats = recu.etats.size();
        // Two more tries of the witness: the first falls about when the client's next one was
        // due, the second a whole wait after it.
        const qsizetype essaisTemoin = recuTemoin.attentes.size();
        QTRY_VERIFY_WITH_TIMEOUT(recuTemoin.attentes.size() >= essaisTemoin + 2, 10000);
        QCOMPARE(recu.etats.size(), etats);
    }

    // A node that stops talking is given up once the silence passes what nodes keep, and
    // reached again; one that keeps talking keeps its connection however long it talks.
    void silenceEndsTheConnection()
    {
        NoeudFactice noeud;
        ClientCluster client;
        const int silenceMax = 300;
        client.setDelais(50, 100, 2000);
        client.setSilenceMax(silenceMax);
        Recu recu(client);
        client.connecte(adresse(noeud), QStringLiteral("F6ABC"));
        QTRY_COMPARE(client.etat(), ClientCluster::Etat::Connecte);

        // A line every third of the silence allowed, for four times that silence.
        int envoyees = 0;
        QTimer parole;
        connect(&parole, &QTimer::timeout, &parole, [&] {
            noeud.envoie("Still here " + QByteArray::number(++envoyees) + "\r\n");
            if (envoyees == 12)
                parole.stop();
        });
        parole.start(silenceMax / 3);
        QTRY_COMPARE_WITH_TIMEOUT(recu.console.size(), 12, 10000);
        using Etat = ClientCluster::Etat;
        QCOMPARE(recu.etats, (QList<Etat>{Etat::Connexion, Etat::Connecte}));
        QVERIFY(!client.muet());

        // Then nothing more.
        QSignalSpy etats(&client, &ClientCluster::etatChange);
        QVERIFY(etats.wait(10 * silenceMax));
        QCOMPARE(client.etat(), Etat::Attente);
        QVERIFY(client.muet());
        QTRY_COMPARE(noeud.connexions.size(), 2);
        QTRY_COMPARE(client.etat(), Etat::Connecte);
        QVERIFY(!client.muet());
        // The node's side of the first connection saw it end.
        QTRY_COMPARE(noeud.connexions.value(0)->state(), QAbstractSocket::UnconnectedState);
    }

    // A node that accepts and says nothing is simply connected, past the wait for a connection:
    // nothing is sent to it, nothing is shown, and disconnecting ends it at once, with no new try.
    void silentNode()
    {
        NoeudFactice noeud;
        ClientCluster client;
        const int attenteConnexion = 100;
        client.setDelais(50, 100, attenteConnexion);
        Recu recu(client);
        client.connecte(adresse(noeud), QStringLiteral("F6ABC"));
        QTRY_COMPARE(client.etat(), ClientCluster::Etat::Connecte);
        // The client's wait for the connection started before the connection was made: a timer
        // of twice its length, started now, falls due after it (timers of one thread fire in
        // the order they fall due).
        QTimer echeance;
        echeance.setSingleShot(true);
        echeance.setTimerType(Qt::PreciseTimer);
        QSignalSpy passee(&echeance, &QTimer::timeout);
        echeance.start(2 * attenteConnexion);
        QVERIFY(passee.wait(5000));
        using Etat = ClientCluster::Etat;
        QCOMPARE(recu.etats, (QList<Etat>{Etat::Connexion, Etat::Connecte}));
        QVERIFY(recu.spots.isEmpty());
        QVERIFY(recu.console.isEmpty());

        // Disconnecting says so and schedules no try: the connection's own end, told while it
        // closes, is no drop.
        client.deconnecte();
        QCOMPARE(recu.etats, (QList<Etat>{Etat::Connexion, Etat::Connecte, Etat::Deconnecte}));
        QTRY_COMPARE(noeud.connexions.value(0)->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(noeud.recu.value(0), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TstClientCluster)
#include "tst_clientcluster.moc"
