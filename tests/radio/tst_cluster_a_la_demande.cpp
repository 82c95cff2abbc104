// The web engine is mapped only once a cluster window opens: not by the program started and
// idle, not by the main window of a test, and, when its module is missing or broken, not at all,
// the window then saying why while the rest of it works. This test links nothing of the engine.
// On a display, the GL driver is loaded with the engine, not at the program's start.

#include "core/platform/Modules.h"
#include "core/platform/SettingsStore.h"
#include "support/Fenetres.h"
#include "support/ProcessusNeuf.h"
#include "ui/radio/Cluster.h"
#include "ui/radio/FenetreCarteEglises.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The shared objects mapped in a process, as its maps file lists them.
QByteArray projections(const QString& pid = QStringLiteral("self"))
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/%s/maps", qPrintable(pid));
    return maps.readAll();
}

bool moteurProjete(const QByteArray& maps)
{
    return maps.contains("libQt6WebEngineCore");
}

// Mesa's GL driver, as Xvfb's display has it: what a context shared at start used to load.
bool piloteGlProjete(const QByteArray& maps)
{
    return maps.contains("libGLX_mesa") || maps.contains("libLLVM");
}

// An X display of its own, for as long as it lives; none when Xvfb is not there.
class EcranX
{
public:
    EcranX()
    {
        m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!m_xvfb.waitForStarted(5000))
            return;
        QByteArray numero;
        for (int essai = 0; essai < 40 && !numero.endsWith('\n'); ++essai) {
            m_xvfb.waitForReadyRead(250);
            numero += m_xvfb.readAllStandardOutput();
        }
        if (numero.endsWith('\n'))
            m_nom = ":" + QString::fromLatin1(numero.trimmed());
    }
    ~EcranX()
    {
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }
    [[nodiscard]] QString nom() const { return m_nom; }

private:
    QProcess m_xvfb;
    QString m_nom;
};

// The same red page for any request, one request a connection.
class ServeurPage final : public QTcpServer
{
public:
    ServeurPage()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = nextPendingConnection()) {
                connect(client, &QTcpSocket::readyRead, client, [client] {
                    if (!client->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray page = "<html><body style=\"margin:0;background:#ff0000\">"
                                            "</body></html>";
                    client->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n"
                                  "Content-Length: " +
                                  QByteArray::number(page.size()) + "\r\n\r\n" + page);
                    client->disconnectFromHost();
                });
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
};

} // namespace

class TstClusterALaDemande : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    EtatProgramme etat;

    // A station with a short log, whose cluster window takes the web module of the build.
    Services servicesAvecCluster()
    {
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", logDe(3));
        Services s = env->services();
        s.fenetreCluster = [](EtatProgramme& e, Services& sv, QWidget* parent) -> QWidget* {
            return new Cluster(e, sv, parent, DOSSIER_MODULE_WEB);
        };
        return s;
    }

private slots:
    void init()
    {
        env = std::make_unique<Environnement>();
        // Nobody listens there: the page fails at once and the test needs no network.
        env->store.setValue("Sorel_Pavin", "Setup ", "Serveur Cluster", "http://127.0.0.1:9");
        etat.Indicatif_Station = "F6ABC";
    }

    void cleanup() { env.reset(); }

    void withoutTheModuleThePageSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("fichier"); // what lies in the folder as the module
        QTest::addColumn<bool>("parDefaut");     // the folder not given: the program's own
        QTest::newRow("no module") << QByteArray() << false;
        QTest::newRow("not a library") << QByteArray("\x7f"
                                                     "ELF garbage, not a library")
                                       << false;
        QTest::newRow("program's folder, without it") << QByteArray() << true;
    }
    void withoutTheModuleThePageSaysWhy()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QFETCH(QByteArray, fichier);
        QFETCH(bool, parDefaut);
        QTemporaryDir temporaire;
        const QString dossier =
            parDefaut ? QCoreApplication::applicationDirPath() : temporaire.path();
        if (!fichier.isNull()) {
            QFile module(temporaire.filePath("libtkvl_web.so"));
            QVERIFY(module.open(QIODevice::WriteOnly));
            module.write(fichier);
        }
        Services s = env->services();
        Cluster fenetre(etat, s, nullptr, parDefaut ? QString() : dossier);
        fenetre.show();

        QVERIFY(!fenetre.findChild<QWidget*>("WebBrowser1"));
        const QString raison = texteDe(&fenetre, "Erreur_Vue_Web");
        QVERIFY2(raison.startsWith(u"La page web ne peut pas être affichée : le module tkvl_web "
                                   u"n'a pas pu être chargé."_qs),
                 qPrintable(raison));
        QVERIFY2(raison.contains(dossier + "/"), qPrintable(raison)); // the system's reason

        // The band strip works on: the choice is stored, nothing is loaded.
        enfant<QComboBox>(&fenetre, "Bande_CL")->setCurrentIndex(5);
        enfant<QPushButton>(&fenetre, "Afficher")->click();
        QCOMPARE(env->reglages.bandeCluster("F6ABC"), "5");
        QCOMPARE(fenetre.adresse(), QUrl("http://127.0.0.1:9/ww20cw.html"));
        QVERIFY(!enfant<QTimer>(&fenetre, "Delai_Reponse")->isActive());
        QVERIFY(!moteurProjete(projections()));
    }

    void mainWindowMapsTheEngineOnlyWhenTheClusterOpens()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QVERIFY(!moteurProjete(projections()));
        Services s = servicesAvecCluster();
        Main principale(s);
        QVERIFY(principale.demarre());
        QVERIFY(!moteurProjete(projections()));

        clique(&principale, "Mnu_Cluster");
        auto* fenetre = principale.findChild<Cluster*>();
        QVERIFY(fenetre && fenetre->isVisible());
        QVERIFY(moteurProjete(projections()));
        QVERIFY(enfant<QWidget>(fenetre, "WebBrowser1")->inherits("QWebEngineView"));
        QVERIFY(!fenetre->findChild<QLabel*>("Erreur_Vue_Web"));
    }

    // The map of the churches is the other window that shows a web page: the engine, and the
    // web channel its page talks through, come with it and not before.
    void mainWindowMapsTheEngineOnlyWhenTheMapOpens()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        Modules::setDossier(QStringLiteral(DOSSIER_MODULE_WEB));
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setServeurTuiles("http://127.0.0.1:9/{z}/{x}/{y}.png");
        env->ecris("F6ABC_TKVL.log", logDe(3));
        Main principale(env->services());
        QVERIFY(principale.demarre());
        QVERIFY(!moteurProjete(projections()));
        QVERIFY(!projections().contains("libQt6WebChannel"));

        clique(&principale, "Mnu_Carte");
        auto* carte = principale.findChild<FenetreCarteEglises*>();
        QVERIFY(carte && carte->isVisible() && carte->vue());
        QVERIFY(moteurProjete(projections()));
        QVERIFY(projections().contains("libQt6WebChannel"));
    }

    void pagesAddedComeAfterTheWebPage()
    {
        Services s = env->services();
        Cluster fenetre(etat, s, nullptr, DOSSIER_MODULE_WEB);
        auto* Pages_CL = enfant<QTabWidget>(&fenetre, "Pages_CL");
        auto* spots = new QWidget;
        fenetre.ajoutePage(spots, "Spots");
        QCOMPARE(Pages_CL->count(), 2);
        QVERIFY(Pages_CL->widget(0)->isAncestorOf(enfant<QWidget>(&fenetre, "WebBrowser1")));
        QVERIFY(Pages_CL->widget(0)->isAncestorOf(enfant<QWidget>(&fenetre, "Bande_CL")));
        QCOMPARE(Pages_CL->widget(1), spots);
        QCOMPARE(Pages_CL->tabText(1), "Spots");
    }

    // On an X display the GL driver waits for the first page too: a start maps none of it, and
    // the cluster window, opened later, still shows its page (the engine's shared GL context is
    // made then). The function runs in a new process on an Xvfb display of its own.
    void onADisplayTheGlDriverWaitsForTheFirstPage()
    {
        if (!ProcessusNeuf::dedans()) {
            EcranX ecran;
            if (ecran.nom().isEmpty())
                QFAIL("Xvfb could not be started: it is needed to check the GL driver");
            qputenv("QT_QPA_PLATFORM", "xcb");
            qputenv("DISPLAY", ecran.nom().toLatin1());
            const ProcessusNeuf::Issue issue = ProcessusNeuf::relance();
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QVERIFY2(issue.passee, issue.sortie.constData());
            return;
        }
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        ServeurPage serveur;
        QVERIFY(serveur.isListening());
        env->store.setValue("Sorel_Pavin", "Setup ", "Serveur Cluster",
                            QStringLiteral("http://127.0.0.1:%1").arg(serveur.serverPort()));
        Services s = servicesAvecCluster();
        Main principale(s);
        QVERIFY(principale.demarre());
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        QVERIFY(!piloteGlProjete(projections()));

        clique(&principale, "Mnu_Cluster");
        auto* fenetre = principale.findChild<Cluster*>();
        QVERIFY(fenetre && fenetre->isVisible());
        auto* vue = enfant<QWidget>(fenetre, "WebBrowser1");
        // The page drawn: red in the middle of the view.
        const auto rouge = [vue] {
            const QImage image = vue->grab().toImage();
            return !image.isNull() &&
                   image.pixelColor(image.width() / 2, image.height() / 2) == QColor(255, 0, 0);
        };
        QTRY_VERIFY_WITH_TIMEOUT(rouge(), 60000);
        QVERIFY(piloteGlProjete(projections()));
    }

    // The program itself, started on a log and idle with its list filled: Qt's widgets are
    // mapped, the web engine is not (not even as a library the program needs), nor QtNetwork
    // and QtPrintSupport, loaded only with the first connection or download and the first print,
    // nor the notifications' module, loaded at the first alert, nor Qt Charts, loaded when the
    // progress charts open. (QtDBus itself is mapped by any Qt GUI program: Debian's libQt6Gui
    // needs it.)
    void programStartedAndIdleDoesNotMapTheEngine()
    {
        QTemporaryDir donnees;
        QTemporaryDir config;
        {
            SettingsStore store(config.path());
            Reglages reglages(store);
            reglages.setIndicatifStation("F6ABC");
        }
        QFile log(donnees.filePath("F6ABC_TKVL.log"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(logDe(20));
        log.close();

        QProcess programme;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("XDG_CONFIG_HOME", config.path());
        programme.setProcessEnvironment(e);
        programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programme.start(ZEP_TKVL, {"--data-dir", donnees.path(), "--quit-when-idle"});
        QVERIFY(programme.waitForStarted(10000));
        QByteArray sortie;
        for (int essai = 0; essai < 120 && !sortie.contains("idle\n"); ++essai) {
            programme.waitForReadyRead(500);
            sortie += programme.readAllStandardOutput();
        }
        QCOMPARE(sortie, "idle\n");
        const QByteArray maps = projections(QString::number(programme.processId()));
        QVERIFY(maps.contains("libQt6Widgets"));
        QVERIFY(!moteurProjete(maps));
        QVERIFY(!maps.contains("libQt6Network"));
        QVERIFY(!maps.contains("libQt6WebChannel"));
        QVERIFY(!maps.contains("libQt6PrintSupport"));
        QVERIFY(!maps.contains("libtkvl_notifications"));
        QVERIFY(!maps.contains("libQt6Charts"));

        programme.closeWriteChannel(); // ends it
        QVERIFY(programme.waitForFinished(30000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    Cluster::preparePlateforme();
    QApplication application(argc, argv);
    TstClusterALaDemande test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cluster_a_la_demande.moc"
