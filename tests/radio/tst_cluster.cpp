// The cluster window against a web server of the test's own on 127.0.0.1: the page of each
// band, the band kept per station, the page shown in the web view, the page for a host that
// cannot be reached, and the reload every minute.

#include "support/Fenetres.h"
#include "ui/radio/Cluster.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Answers every GET with a small page titled after its path, and remembers the paths asked.
class ServeurPages final : public QTcpServer
{
public:
    // Sockets and web view share the test's thread, so requests are answered only while the event
    // loop turns. That is why the tests wait with QTRY macros instead of reading the results
    // straight after a click.
    ServeurPages()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = nextPendingConnection()) {
                connect(client, &QTcpSocket::readyRead, client, [this, client] {
                    // Looked at on each read, so a test may set it once the server is listening,
                    // as long as no page has been asked for yet. The connection is left open:
                    // closing it would give the browser an error at once instead of a silence.
                    if (muet) {
                        client->readAll(); // taken, never answered
                        return;
                    }
                    // A request starts "GET /euhfcw.html HTTP/1.1", so the second piece between
                    // blanks is the path. value(1) gives an empty path when there is no second
                    // piece, where an index would be out of range.
                    const QList<QByteArray> requete = client->readAll().split(' ');
                    const QByteArray chemin = requete.value(1);
                    // Only band pages are counted. A browser may also ask for other things, such
                    // as a site icon, and those would upset the tests that compare the number and
                    // order of paths.
                    if (chemin.endsWith("cw.html"))
                        chemins.append(QString::fromLatin1(chemin));
                    // The path goes into the title so that a test can tell from the view's title
                    // which page has finished arriving.
                    const QByteArray page = "<html><head><title>spots " + chemin +
                                            "</title></head><body>spots</body></html>";
                    client->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                  QByteArray::number(page.size()) +
                                  "\r\nConnection: close\r\n\r\n" + page);
                    // Closes only after the pending bytes are written, so the page just queued
                    // still leaves whole.
                    client->disconnectFromHost();
                });
                // The socket is the sender of this signal, so it is deleted later, from the event
                // loop, and not inside its own signal.
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            }
        });
    }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    QStringList chemins;
    bool muet = false; // takes each connection and never answers
};

} // namespace

// Settings and server are new for each test, but `etat` lives as long as the test object. init()
// therefore sets the callsign again, since the first test leaves another one in it.
class TstCluster : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<ServeurPages> serveur;
    EtatProgramme etat;
    Services services() { return env->services(); }

    // The window has no parent and belongs to the caller. Callers declare their Services before
    // it, so the window is destroyed first.
    std::unique_ptr<Cluster> ouvre(Services& s)
    {
        auto fenetre = std::make_unique<Cluster>(etat, s, nullptr, DOSSIER_MODULE_WEB);
        fenetre->show();
        return fenetre;
    }

private slots:
    void init()
    {
        env = std::make_unique<Environnement>();
        serveur = std::make_unique<ServeurPages>();
        // Must come before the address is stored: the port is picked by the system and known only
        // once the server listens.
        QVERIFY(serveur->listen(QHostAddress::LocalHost));
        env->store.setValue("Sorel_Pavin", "Setup ", "Serveur Cluster", serveur->adresse());
        etat.Indicatif_Station = "F6ABC";
    }

    void cleanup()
    {
        serveur.reset();
        env.reset();
    }

    // Three openings give five page requests: the default band, the band chosen with the button,
    // that same band on reopening, the default for a second station, then the page for no
    // selection.
    void firstOpeningShowsAllHfAndTheChoiceIsKeptPerStation()
    {
        Services s = services();
        {
            auto fenetre = ouvre(s);
            QCOMPARE(fenetre->windowTitle(), "Cluster");
            QCOMPARE(texteDe(fenetre.get(), "Label2"), "Cluster (127.0.0.1)");
            QCOMPARE(texteDe(fenetre.get(), "Label1"), "Cluster remis a jour toutes les minutes");
            auto* Bande_CL = enfant<QComboBox>(fenetre.get(), "Bande_CL");
            QCOMPARE(Bande_CL->count(), 13);
            QCOMPARE(Bande_CL->currentText(), "All HF");
            auto* vue = enfant<QWebEngineView>(fenetre.get(), "WebBrowser1");
            QTRY_COMPARE_WITH_TIMEOUT(vue->title(), "spots /euhfcw.html", 20000);
            QCOMPARE(env->reglages.bandeCluster("F6ABC"), "0");

            // Choosing a band alone loads nothing; "Afficher" loads it and stores the choice.
            Bande_CL->setCurrentIndex(5);
            QCOMPARE(env->reglages.bandeCluster("F6ABC"), "0");
            enfant<QPushButton>(fenetre.get(), "Afficher")->click();
            QTRY_COMPARE_WITH_TIMEOUT(vue->title(), "spots /ww20cw.html", 20000);
            QCOMPARE(env->reglages.bandeCluster("F6ABC"), "5");
        }
        {
            auto fenetre = ouvre(s);
            QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_CL")->currentText(), "14 Mhz");
            // Waits for the request before the window closes. Otherwise the page might never be
            // asked for, and the list compared at the end would be one short.
            QTRY_COMPARE_WITH_TIMEOUT(serveur->chemins.size(), 3, 20000);
        }
        etat.Indicatif_Station = "F5XYZ";
        {
            auto fenetre = ouvre(s);
            QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_CL")->currentIndex(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(serveur->chemins.size(), 4, 20000);
            auto* Bande_CL = enfant<QComboBox>(fenetre.get(), "Bande_CL");
            // Index -1 empties the combo box. The button still loads a page, /wwcw.html, and
            // stores "-1" as the choice.
            Bande_CL->setCurrentIndex(-1);
            enfant<QPushButton>(fenetre.get(), "Afficher")->click();
            QTRY_COMPARE_WITH_TIMEOUT(serveur->chemins.size(), 5, 20000);
            QCOMPARE(env->reglages.bandeCluster("F5XYZ"), "-1");
        }
        QCOMPARE(serveur->chemins, QStringList({"/euhfcw.html", "/ww20cw.html", "/ww20cw.html",
                                                "/euhfcw.html", "/wwcw.html"}));
        // The second station's choices have not touched the first one's.
        QCOMPARE(env->reglages.bandeCluster("F6ABC"), "5");
    }

    void pageIsReloadedWhileTheWindowIsOpen()
    {
        Services s = services();
        auto fenetre = ouvre(s);
        auto* minuterie = enfant<QTimer>(fenetre.get(), "Rafraichissement");
        QCOMPARE(minuterie->interval(), 60 * 1000);
        QVERIFY(minuterie->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(serveur->chemins.size(), 1, 20000);
        // Changed on the window's own timer, so the reload tested is the real one. Three requests
        // are then the opening's and at least two reloads.
        minuterie->setInterval(100); // the minute, shortened
        minuterie->start();
        QTRY_VERIFY_WITH_TIMEOUT(serveur->chemins.size() >= 3, 20000);
        minuterie->stop();
        QCOMPARE(serveur->chemins.first(), "/euhfcw.html");
        QCOMPARE(serveur->chemins.last(), "/euhfcw.html");
    }

    void unreachableHostGivesAPageThatSaysSo()
    {
        // Copied before close(), after which serverPort() returns 0 and the address would no
        // longer match the one in the settings.
        const QString adresse = serveur->adresse();
        serveur->close(); // nobody listens on that port any more
        Services s = services();
        auto fenetre = ouvre(s);
        auto* vue = enfant<QWebEngineView>(fenetre.get(), "WebBrowser1");
        QTRY_COMPARE_WITH_TIMEOUT(vue->title(), "Cluster injoignable", 20000);
        QString texte;
        bool lu = false;
        // The text comes back later through the callback. The flag tells that it came, which the
        // string alone could not, since an empty page gives an empty text too.
        vue->page()->toPlainText([&](const QString& t) {
            texte = t;
            lu = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(lu, 10000);
        QVERIFY2(texte.contains("Adresse : " + adresse + "/euhfcw.html"), qPrintable(texte));
        QVERIFY2(texte.contains("Erreur : net::ERR_CONNECTION_REFUSED"), qPrintable(texte));
    }

    // A host that takes the connection and never answers: once the delay is over (shortened
    // here) the page says which host is silent, instead of staying blank.
    void silentHostGivesAPageThatSaysSo()
    {
        serveur->muet = true;
        Services s = services();
        auto fenetre = ouvre(s);
        auto* delai = enfant<QTimer>(fenetre.get(), "Delai_Reponse");
        QCOMPARE(delai->interval(), 30 * 1000);
        QVERIFY(delai->isActive());
        // Setting the interval of a running timer restarts it with the new value. Left at 30 s,
        // the delay would outlast the 20 s wait below.
        delai->setInterval(500);
        auto* vue = enfant<QWebEngineView>(fenetre.get(), "WebBrowser1");
        QTRY_COMPARE_WITH_TIMEOUT(vue->title(), "Cluster injoignable", 20000);
        QString texte;
        bool lu = false;
        vue->page()->toPlainText([&](const QString& t) {
            texte = t;
            lu = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(lu, 10000);
        QVERIFY2(texte.contains("Adresse : " + serveur->adresse() + "/euhfcw.html"),
                 qPrintable(texte));
        // The half second set above is expected to read as 1 s; a division that truncates would
        // say 0 s.
        QVERIFY2(texte.contains(u"Erreur : le serveur 127.0.0.1 ne répond pas (1 s)"_qs),
                 qPrintable(texte));
        QVERIFY(!delai->isActive());
    }

    // The menu entry depends on `fenetreCluster`: left unset, the entry is disabled; once set, a
    // click calls it to build the window.
    void mainWindowOpensTheClusterWhenItIsLinkedIn()
    {
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", logDe(1));
        {
            Main sans(env->services());
            QVERIFY(sans.demarre());
            QVERIFY(!enfant<QAction>(&sans, "Mnu_Cluster")->isEnabled());
        }
        Services s = env->services();
        s.fenetreCluster = [](EtatProgramme& e, Services& sv, QWidget* parent) -> QWidget* {
            // Created with the main window as parent, which then owns it and lets findChild()
            // below reach it.
            return new Cluster(e, sv, parent, DOSSIER_MODULE_WEB);
        };
        Main principale(s);
        QVERIFY(principale.demarre());
        clique(&principale, "Mnu_Cluster");
        auto* fenetre = principale.findChild<Cluster*>();
        QVERIFY(fenetre && fenetre->isVisible() && !fenetre->isModal());
        QTRY_COMPARE_WITH_TIMEOUT(serveur->chemins.size(), 1, 20000);
    }
};

// Written out because preparePlateforme() has to run before the QApplication exists, and
// QTEST_MAIN would build the application first.
int main(int argc, char** argv)
{
    Cluster::preparePlateforme();
    QApplication application(argc, argv);
    TstCluster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cluster.moc"
