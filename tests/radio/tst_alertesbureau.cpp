// The alerts of the spots on the desktop, end to end: spots from a stand-in node on 127.0.0.1,
// a stand-in notification service on a session bus of the test's own. The right spots give one
// notification each, the rate limit holds, the notification's action takes its spot as a double
// click does; without the service the page says it in a line, never in a message box.

#include "NoeudFactice.h"
#include "support/BusPrive.h"
#include "support/Fenetres.h"
#include "support/ProcessusNeuf.h"
#include "ui/log/SaisieQso.h"
#include "ui/radio/AlertesBureau.h"
#include "ui/radio/PageSpots.h"

#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// RZ0001 worked on 14 Mhz.
QByteArray logFixture()
{
    return (LigneQso::construit({"I1AAA", "", "UGO", "RZ0001", "01/01/24", "10:00", "SSB", "14 Mhz",
                                 "59", "59", "CHIESA UNO", false}) +
            "\r\n")
        .toLatin1();
}

const QByteArray kListe =
    "Rev 012 01/02/24;x\r\n"
    "RZ0003;a;b;c;d;e;f;g;h;Chiesa di San Ortelio della Valle Alta;XIIe;r;1;T;D;P;R;I;x;JN45\r\n"
    "RZ0004;a;b;c;d;e;f;g;h;Santi Pietro & Paolo <Alto>;XIIe;r;1;T;D;P;R;I;x;JN45\r\n";

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kChemin = QStringLiteral("/org/freedesktop/Notifications");

// A session bus of the test's own, on a socket in a folder of its own.
class BusPrive
{
public:
    BusPrive()
    {
        if (!m_dossier.isValid())
            qFatal("no temporary folder for the bus");
        QString erreur;
        adresse = QString::fromUtf8(demarreBusPrive(m_demon, m_dossier.path(), &erreur));
        if (adresse.isEmpty())
            qFatal("%s", qPrintable(erreur));
    }
    ~BusPrive() { arreteDemon(m_demon); }
    Q_DISABLE_COPY_MOVE(BusPrive)

    QString adresse;

private:
    QTemporaryDir m_dossier;
    QProcess m_demon;
};

} // namespace

// The desktop's notification service, as a desktop runs it: it answers what it reads, records
// every notification asked for and gives each its id.
class ServiceFactice final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification
    {
        QString application;
        QString titre;
        QString corps;
        QStringList actions;
        QVariantMap indications;
    };
    QList<Notification> recues;
    QList<uint> ids;

public slots:
    QStringList GetCapabilities() { return {"actions", "body", "body-markup"}; }
    uint Notify(const QString& application, uint /*remplace*/, const QString& /*icone*/,
                const QString& titre, const QString& corps, const QStringList& actions,
                const QVariantMap& indications, int /*duree*/)
    {
        recues.append({application, titre, corps, actions, indications});
        ids.append(uint(100 + recues.size()));
        return ids.last();
    }
    void CloseNotification(uint) {}
};

class TstAlertesBureau : public QObject
{
    Q_OBJECT

    static constexpr char kSansBus[] = "TKVL_SANS_BUS";
    std::unique_ptr<BusPrive> bus;
    QTemporaryDir sansBus;
    std::unique_ptr<ServiceFactice> service;
    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;
    std::unique_ptr<PageSpots> page;
    std::unique_ptr<NoeudFactice> noeud;

    // The service's side of the bus: a connection of its own, as another program's would be.
    static QDBusConnection cote() { return QDBusConnection(QStringLiteral("service")); }

    void demarre()
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", Langues::Francais);
        env->ecris("F6ABC_TKVL.log", logFixture());
        env->ecris("Liste_TKVL.csv", kListe);
        env->ecris("Liste_Prenom.txt", "I1ABC           IVO\r\n");
        env->horloge.instant = QDateTime(QDate(2024, 6, 1), QTime(12, 34, 56), Qt::UTC);
        noeud = std::make_unique<NoeudFactice>();
        env->reglages.setNoeudCluster("F6ABC", noeud->adresse());
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        page = std::make_unique<PageSpots>(fenetre->etat(), fenetre->services());
        connect(page.get(), &PageSpots::spotChoisi, fenetre->findChild<SaisieQso*>(),
                &SaisieQso::prendSpot);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTRY_COMPARE(noeud->connexions.size(), 1);
    }

    int spots() const
    {
        return qobject_cast<QSortFilterProxyModel*>(
                   enfant<QTableView>(page.get(), "Spots_CL")->model())
            ->sourceModel()
            ->rowCount();
    }
    // Sends the lines and waits until the page holds them all.
    void envoie(const QList<QByteArray>& lignes)
    {
        const int avant = spots();
        for (const QByteArray& l : lignes)
            noeud->envoie(l + "\r\n");
        QTRY_COMPARE(spots(), avant + lignes.size());
    }
    void action(uint id, const QString& cle)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kChemin, kService, QStringLiteral("ActionInvoked"));
        signal << id << cle;
        QVERIFY(cote().send(signal));
    }
    QString champ(const char* nom) { return enfant<QLineEdit>(fenetre.get(), nom)->text(); }

private slots:
    void initTestCase()
    {
        // The run that has no session bus at all: its address leads nowhere.
        if (qEnvironmentVariableIsSet(kSansBus)) {
            QVERIFY(sansBus.isValid());
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + sansBus.filePath("aucun").toUtf8());
            return;
        }
        bus = std::make_unique<BusPrive>();
        // Before anything of the process reaches for the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->adresse.toUtf8());
        QVERIFY(
            QDBusConnection::connectToBus(bus->adresse, QStringLiteral("service")).isConnected());
        service = std::make_unique<ServiceFactice>();
        QVERIFY(cote().registerObject(kChemin, service.get(), QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        if (!bus)
            return;
        cote().unregisterObject(kChemin);
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        service.reset();
        bus.reset();
    }

    void init()
    {
        if (!bus)
            return;
        QVERIFY(cote().registerService(kService));
        service->recues.clear();
        service->ids.clear();
    }

    void cleanup()
    {
        page.reset();
        fenetre.reset();
        noeud.reset();
        env.reset();
        if (bus)
            cote().unregisterService(kService);
    }

    void alertsOnTheDesktopAndTheirAction()
    {
        demarre();
        envoie({"DX de F5XYZ: 14025.0 I1ABC RZ0003 cq 1234Z", // new church: told
                "DX de F5XYZ: 7012.0 I1ABC RZ0001 1235Z",     // new band, not asked for
                "DX de F5XYZ: 14250.0 I1ABC RZ0001 1236Z",    // worked on the band
                "DX de F5XYZ: 14200.0 I1ABC cq 1236Z",        // no church
                "DX de I2XYZ: 14030.0 I1ABC RZ0003 1237Z",    // told a minute ago
                "DX de F5XYZ: 7020.0 I1ABC RZ0003 1238Z",     // the same church, another band
                "DX de F5XYZ: 21020.0 IK1ZZZ RZ0004 1239Z"});
        // The service takes them in the order sent: the last one there, none was in between.
        QTRY_COMPARE(service->recues.size(), 3);
        const auto& n = service->recues;
        QCOMPARE(n[0].application, "ZEP_TKVL");
        QCOMPARE(n[0].titre, u"Nouvelle église : RZ0003 par I1ABC sur 14 Mhz"_qs);
        QCOMPARE(n[0].corps, "Chiesa di San Ortelio della Valle Alta\n14025.0 kHz CW");
        QVERIFY2(n[0].actions.contains("prendre") && n[0].actions.contains("Prendre ce spot"),
                 qPrintable(n[0].actions.join(u',')));
        QVERIFY(!n[0].indications.contains("sound-name"));
        QCOMPARE(n[0].indications.value("suppress-sound"), QVariant(true));
        QCOMPARE(n[1].titre, u"Nouvelle église : RZ0003 par I1ABC sur 7.0 Mhz"_qs);
        // A service that reads markup is given the church's name as text, not as markup.
        QCOMPARE(n[2].corps, "Santi Pietro &amp; Paolo &lt;Alto&gt;\n21020.0 kHz CW");
        QCOMPARE(page->alertes().voie(), AlertesBureau::Voie::Bureau);

        // Ten minutes after the first, the church is told again; new bands once asked for, with
        // the sound.
        env->horloge.instant = env->horloge.instant.addSecs(10 * 60);
        env->reglages.setAlerteNouvellesBandes(true);
        env->reglages.setAlerteSon(true);
        envoie(
            {"DX de I2XYZ: 14030.0 I1ABC RZ0003 1244Z", "DX de F5XYZ: 7012.0 I1ABC RZ0001 1245Z"});
        QTRY_COMPARE(service->recues.size(), 5);
        QCOMPARE(n[3].titre, u"Nouvelle église : RZ0003 par I1ABC sur 14 Mhz"_qs);
        QCOMPARE(n[4].titre, "Nouvelle bande (7.0 Mhz) : RZ0001 par I1ABC");
        QCOMPARE(n[4].indications.value("sound-name").toString(), "message-new-instant");
        QVERIFY(!n[4].indications.contains("suppress-sound"));

        // The action fills the entry as a double click on the spot does.
        action(service->ids[0], "prendre");
        QTRY_COMPARE(champ("Ind_A"), "I1ABC");
        QCOMPARE(champ("Ref_A"), "RZ0003");
        QCOMPARE(champ("Prenom_A"), "IVO");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentText(), "14 Mhz");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Mode_A")->currentText(), "CW");
        // Another program's notification, then a click on the body of the last one.
        action(999, "prendre");
        action(service->ids[4], "default");
        QTRY_COMPARE(champ("Ref_A"), "RZ0001");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentText(), "7.0 Mhz");
        QVERIFY(env->dialogues.textes.isEmpty());
    }

    // No owner of the service on the bus: the page says it in a line, and the next alert
    // reaches the service once one is there.
    void withoutTheServiceALineOnThePage()
    {
        cote().unregisterService(kService);
        demarre();
        QVERIFY(!enfant<QLabel>(page.get(), "Alerte_CL")->isVisible());
        envoie({"DX de F5XYZ: 14025.0 I1ABC RZ0003 cq 1234Z"});
        QTRY_VERIFY(enfant<QLabel>(page.get(), "Alerte_CL")->isVisible());
        QCOMPARE(texteDe(page.get(), "Alerte_CL"),
                 u"Nouvelle église : RZ0003 par I1ABC sur 14 Mhz — Chiesa di San Ortelio della "
                 "Valle Alta, 14025.0 kHz CW (double-cliquez le spot pour le prendre)"_qs);
        QCOMPARE(page->alertes().voie(), AlertesBureau::Voie::Ligne);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(env->dialogues.textes.isEmpty());
        QVERIFY(service->recues.isEmpty());

        QVERIFY(cote().registerService(kService));
        envoie({"DX de F5XYZ: 7020.0 I1ABC RZ0003 1238Z"});
        QTRY_COMPARE(service->recues.size(), 1);
        QTRY_COMPARE(page->alertes().voie(), AlertesBureau::Voie::Bureau);
        // Its action is heard from the service that came after the program first asked.
        action(service->ids[0], "prendre");
        QTRY_COMPARE(champ("Ref_A"), "RZ0003");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentText(), "7.0 Mhz");
    }

    // No session bus at all (a bare window manager, a remote session): the line again.
    void withoutASessionBusALineOnThePage()
    {
        if (!ProcessusNeuf::dedans()) {
            qputenv(kSansBus, "1");
            const ProcessusNeuf::Issue issue = ProcessusNeuf::relance();
            qunsetenv(kSansBus);
            QVERIFY2(issue.passee, issue.sortie.constData());
            return;
        }
        demarre();
        envoie({"DX de F5XYZ: 14025.0 I1ABC RZ0003 cq 1234Z"});
        QTRY_VERIFY(enfant<QLabel>(page.get(), "Alerte_CL")->isVisible());
        QVERIFY(texteDe(page.get(), "Alerte_CL").startsWith(u"Nouvelle église : RZ0003"_qs));
        QCOMPARE(page->alertes().voie(), AlertesBureau::Voie::Ligne);
        QVERIFY(env->dialogues.textes.isEmpty());
    }
};

QTEST_MAIN(TstAlertesBureau)
#include "tst_alertesbureau.moc"
