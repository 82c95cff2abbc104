// The map of the churches, driven in its web view against a tile server of the test's own on
// 127.0.0.1: the churches placed and coloured as the list and the log say, the filters, the
// map following the log, a click opening the detail and a double click filling the entry, the
// tiles asked with the program's User-Agent, and without a tile server the churches still there
// with the line that says why. Opened from the menu, the band table and the spots page.

#include "core/log/LigneQso.h"
#include "core/radio/LigneSpot.h"
#include "core/references/Locator.h"
#include "core/station/Version.h"
#include "support/Fenetres.h"
#include "support/Modules.h"
#include "ui/awards/FenetreEglisesBande.h"
#include "ui/radio/Cluster.h"
#include "ui/radio/FenetreCarteEglises.h"
#include "ui/radio/PageSpots.h"
#include "ui/references/Detail.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// Answers every request with one plain PNG tile, up to a bound, and keeps the User-Agent of
// each request.
class ServeurTuiles final : public QTcpServer
{
public:
    static constexpr int RequetesMax = 300;

    ServeurTuiles()
    {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(QColor(200, 220, 200));
        QBuffer tampon(&m_png);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = nextPendingConnection()) {
                connect(client, &QTcpSocket::readyRead, client, [this, client] {
                    m_recu[client] += client->readAll();
                    const QByteArray& requete = m_recu[client];
                    if (!requete.contains("\r\n\r\n"))
                        return;
                    for (const QByteArray& ligne : requete.split('\n')) {
                        if (ligne.toLower().startsWith("user-agent:"))
                            agents.append(QString::fromLatin1(ligne.mid(11).trimmed()));
                    }
                    m_recu.remove(client);
                    if (++requetes > RequetesMax) {
                        client->abort();
                        return;
                    }
                    client->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                                  QByteArray::number(m_png.size()) +
                                  "\r\nConnection: close\r\n\r\n" + m_png);
                    client->disconnectFromHost();
                });
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            }
        });
    }
    [[nodiscard]] QString modele() const
    {
        return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(serverPort());
    }

    int requetes = 0;
    QStringList agents;

private:
    QByteArray m_png;
    QHash<QTcpSocket*, QByteArray> m_recu;
};

QByteArray fiche(const QByteArray& reference, const QByteArray& nom, const QByteArray& locator,
                 const QByteArray& region, const QByteArray& province)
{
    return reference + ";a;b;c;d;e;f;g;h;" + nom + ";XII;1 rue;00100;Ville;d;" + province + ";" +
           region + ";Italia;x;" + locator + "\r\n";
}

// The churches of the list: four placed, in two regions, and two the map cannot place.
const QByteArray kListe = "Rev 012 01/02/24;x\r\n" +
                          fiche("RZ0001", "San Ortelio", "JN61fv", "Lazio", "Roma") +
                          fiche("RZ0002", "Santa Maria", "JN53", "Toscana", "Siena") +
                          fiche("RZ0003", "San Pietro", "jn45ol12", "Lombardia", "Milano") +
                          fiche("RZ0004", "San Paolo", "JN61ga", "Lazio", "Latina") +
                          fiche("RZ0005", "Sant'Anna", "", "Lazio", "Roma") +
                          fiche("RZ0006", "San Marco", "XX99", "Veneto", "Venezia");
const QStringList kPlacees{"RZ0001", "RZ0002", "RZ0003", "RZ0004"};

QByteArray qso(const QString& indicatif, const QString& reference, const QString& bande, bool qsl)
{
    return LigneQso::construit({indicatif, "", "Mario", reference, "01/06/24", "10:00", "SSB",
                                bande, "59", "59", "", qsl})
               .toLatin1() +
           "\r\n";
}

const QString kRouge = "#d62728";
const QString kBleu = "#1f77b4";
const QString kVert = "#2ca02c";

} // namespace

class TstFenetreCarteEglises : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<ServeurTuiles> serveur;
    std::unique_ptr<Main> principale;

    [[nodiscard]] FenetreCarteEglises* carteOuverte() const
    {
        return principale->findChild<FenetreCarteEglises*>();
    }

    // Opens the map from its menu item and waits for it to be drawn.
    FenetreCarteEglises* ouvre()
    {
        clique(principale.get(), "Mnu_Carte");
        FenetreCarteEglises* carte = carteOuverte();
        if (!carte || !carte->vue())
            return nullptr;
        if (!QTest::qWaitFor([&] { return carte->prete(); }, 30000))
            return nullptr;
        return carte;
    }

    // Runs a script in the map's page and gives back its value.
    static QString script(FenetreCarteEglises* carte, const QString& texte)
    {
        QString valeur;
        bool fait = false;
        carte->vue()->executeScript(texte, [&](const QString& v) {
            valeur = v;
            fait = true;
        });
        if (!QTest::qWaitFor([&] { return fait; }, 10000))
            return QStringLiteral("no answer from the page");
        return valeur;
    }

    // reference -> colour of every church the map draws, each checked at its locator's centre.
    static QMap<QString, QString> couleurs(FenetreCarteEglises* carte)
    {
        QMap<QString, QString> resultat;
        const QJsonArray placees =
            QJsonDocument::fromJson(script(carte, "tkvlCarte.lis()").toUtf8()).array();
        for (const QJsonValue& v : placees) {
            const QJsonArray e = v.toArray();
            const QString reference = e[0].toString();
            resultat.insert(reference, e[3].toString());
            const QRegularExpression ligne("^" + reference + ";.*;([^;]*)\\r$",
                                           QRegularExpression::MultilineOption);
            const QString locator = ligne.match(QString::fromLatin1(kListe)).captured(1);
            const std::optional<Locator::Position> p = Locator::position(locator);
            if (!p || qAbs(p->latitude - e[1].toDouble()) > 1e-9 ||
                qAbs(p->longitude - e[2].toDouble()) > 1e-9)
                resultat.insert(reference, QStringLiteral("misplaced"));
        }
        return resultat;
    }

private slots:
    void init()
    {
        env = std::make_unique<Environnement>();
        serveur = std::make_unique<ServeurTuiles>();
        QVERIFY(serveur->listen(QHostAddress::LocalHost));
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setServeurTuiles(serveur->modele());
        env->ecris("Liste_TKVL.csv", kListe);
        // RZ0001 worked on 14 MHz, RZ0002 confirmed on 7 MHz and worked on 14 MHz.
        env->ecris("F6ABC_TKVL.log", qso("I0AAA", "RZ0001", "14 Mhz", false) +
                                         qso("I0BBB", "RZ0002", "7.0 Mhz", true) +
                                         qso("I0BBB", "RZ0002", "14 Mhz", false));
        principale = nouvelleMain(*env);
        QVERIFY(principale->demarre());
    }

    void cleanup()
    {
        principale.reset();
        serveur.reset();
        env.reset();
    }

    void churchesArePlacedColouredFilteredAndFollowTheLog()
    {
        FenetreCarteEglises* carte = ouvre();
        QVERIFY(carte);
        QCOMPARE(carte->objectName(), "Carte_Eglises");
        QCOMPARE(carte->windowTitle(), "Carte des Eglises");

        // Every band: the best state over the bands.
        using Couleurs = QMap<QString, QString>;
        QCOMPARE(
            couleurs(carte),
            (Couleurs{
                {"RZ0001", kBleu}, {"RZ0002", kVert}, {"RZ0003", kRouge}, {"RZ0004", kRouge}}));
        QCOMPARE(texteDe(carte, "Compte_C"), u"4 églises montrées sur 4 placées"_qs);

        // Those the map cannot place are listed, with their locators as the list gives them.
        QCOMPARE(texteDe(carte, "Sans_Locator_C"), u"2 églises sans locator valable :"_qs);
        auto* sans = enfant<QListWidget>(carte, "Liste_Sans_Locator");
        QCOMPARE(sans->count(), 2);
        QVERIFY(sans->item(0)->text().startsWith("RZ0005"));
        QVERIFY(sans->item(1)->text().contains(u"« XX99 »"_qs));

        auto* bande = enfant<QComboBox>(carte, "Bande_C");
        auto* etat = enfant<QComboBox>(carte, "Etat_C");
        auto* zone = enfant<QComboBox>(carte, "Zone_C");
        bande->setCurrentText("14 Mhz");
        QCOMPARE(
            couleurs(carte),
            (Couleurs{
                {"RZ0001", kBleu}, {"RZ0002", kBleu}, {"RZ0003", kRouge}, {"RZ0004", kRouge}}));
        bande->setCurrentText("7.0 Mhz");
        QCOMPARE(
            couleurs(carte),
            (Couleurs{
                {"RZ0001", kRouge}, {"RZ0002", kVert}, {"RZ0003", kRouge}, {"RZ0004", kRouge}}));
        etat->setCurrentIndex(1); // to work on 7 MHz
        QCOMPARE(couleurs(carte).keys(), (QStringList{"RZ0001", "RZ0003", "RZ0004"}));
        zone->setCurrentIndex(zone->findText(u"Région : Lazio"_qs));
        QCOMPARE(couleurs(carte).keys(), (QStringList{"RZ0001", "RZ0004"}));
        zone->setCurrentIndex(zone->findText(u"Province : Latina"_qs));
        QCOMPARE(couleurs(carte).keys(), (QStringList{"RZ0004"}));
        QCOMPARE(texteDe(carte, "Compte_C"), u"1 églises montrées sur 4 placées"_qs);
        zone->setCurrentIndex(0);
        etat->setCurrentIndex(0);

        // A QSO logged while the map is open recolours its church.
        QVERIFY(principale->journal()
                    .ajoute(QString::fromLatin1(qso("I0CCC", "RZ0003", "7.0 Mhz", true).chopped(2)))
                    .ok());
        QTRY_COMPARE(couleurs(carte).value("RZ0003"), kVert);

        // The tiles came from the server of the preferences, asked as the program.
        QTRY_VERIFY(serveur->requetes > 0);
        QVERIFY(serveur->requetes <= ServeurTuiles::RequetesMax);
        for (const QString& agent : serveur->agents)
            QCOMPARE(agent, "ZEP_TKVL/" + Version.trimmed());
        QVERIFY(!enfant<QLabel>(carte, "Tuiles_C")->isVisibleTo(carte));
        // They are kept on disk, in the user's cache folder (the test's own here): Chromium's
        // cache holds an entry file ("<key>_0") for each.
        const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                         "/carte/Cache/Cache_Data");
        QVERIFY(cache.path().startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
        QTRY_VERIFY_WITH_TIMEOUT(!cache.entryList({"*_0"}, QDir::Files).isEmpty(), 10000);

        // Opened once: the menu brings the same window to the front.
        clique(principale.get(), "Mnu_Carte");
        QCOMPARE(principale->findChildren<FenetreCarteEglises*>().size(), 1);
    }

    void clickOpensTheDetailAndDoubleClickFillsTheEntry()
    {
        FenetreCarteEglises* carte = ouvre();
        QVERIFY(carte);
        script(carte, "tkvlCarte.clique('RZ0004')");
        Detail* detail = nullptr;
        QTRY_VERIFY((detail = carte->findChild<Detail*>()) && detail->isVisible());
        const QList<QLineEdit*> champs = detail->findChildren<QLineEdit*>();
        QVERIFY(std::any_of(champs.begin(), champs.end(),
                            [](const QLineEdit* c) { return c->text() == "San Paolo"; }));

        // A double click takes the church to the entry and opens no detail of its own.
        detail->close();
        QTRY_VERIFY(!carte->findChild<Detail*>());
        enfant<QLineEdit>(principale.get(), "Ind_A")->setText("I0ZZZ");
        script(carte, "tkvlCarte.doubleClique('RZ0003')");
        auto* Ref_A = enfant<QLineEdit>(principale.get(), "Ref_A");
        QTRY_COMPARE(Ref_A->text(), "RZ0003");
        // As for a reference typed and Enter: its name from the list, the next field open.
        QCOMPARE(enfant<QLineEdit>(principale.get(), "Rem_A")->text(), "San Pietro");
        QTest::qWait(400); // longer than a click waits for its second
        QVERIFY(!carte->findChild<Detail*>());

        // A church already worked on the band is refused as a typed one is.
        env->dialogues.textes.clear();
        enfant<QComboBox>(principale.get(), "Bande_A")->setCurrentText("14 Mhz");
        script(carte, "tkvlCarte.doubleClique('RZ0001')");
        QTRY_VERIFY(!env->dialogues.textes.isEmpty());
        QVERIFY2(env->dialogues.textes.last().contains("RZ0001"),
                 qPrintable(env->dialogues.textes.last()));
        QVERIFY(Ref_A->text().isEmpty());

        // A call that names no church of the map (one the list cannot place, or anything else)
        // does nothing.
        script(carte, "tkvl.appelle('saisie', 'RZ0005'); tkvl.appelle('detail', 'RZ9999'); true");
        QTest::qWait(400);
        QVERIFY(Ref_A->text().isEmpty());
        QVERIFY(!carte->findChild<Detail*>());
    }

    void withoutATileServerTheChurchesStayAndTheLineSaysWhy()
    {
        // A port nobody listens on any more.
        const quint16 port = serveur->serverPort();
        serveur->close();
        env->reglages.setServeurTuiles(
            QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(port));
        FenetreCarteEglises* carte = ouvre();
        QVERIFY(carte);
        QCOMPARE(couleurs(carte).size(), 4);
        auto* ligne = enfant<QLabel>(carte, "Tuiles_C");
        QTRY_VERIFY(ligne->isVisibleTo(carte));
        QCOMPARE(ligne->text(), u"Les tuiles de 127.0.0.1 ne peuvent pas être atteintes : la "
                                u"carte montre la grille des locators sur un fond uni."_qs);
        // The grid is drawn on the plain background, its fields named.
        const QStringList noms =
            script(carte, "Array.from(document.querySelectorAll('.nom-grille'))"
                          ".map(function (n) { return n.textContent; }).join(' ')")
                .split(' ');
        QVERIFY2(noms.contains("JN") && noms.contains("JM"), qPrintable(noms.join(' ')));
    }

    void anOddTileAddressIsRefusedWithTheChurchesShown()
    {
        env->reglages.setServeurTuiles("file:///etc/{z}/{x}/{y}");
        FenetreCarteEglises* carte = ouvre();
        QVERIFY(carte);
        QCOMPARE(couleurs(carte).size(), 4);
        QVERIFY(enfant<QLabel>(carte, "Tuiles_C")
                    ->text()
                    .startsWith(
                        u"L'adresse des tuiles « file:///etc/{z}/{x}/{y} » n'est pas valable"_qs));
        QCOMPARE(script(carte, "document.querySelectorAll('.leaflet-tile').length"), "0");
    }

    // The band table and the spots page open the map on the church selected.
    void bandTableAndSpotsPageOpenItOnAChurch()
    {
        clique(principale.get(), "Mnu_Eglises_Bande");
        auto* table = principale->findChild<FenetreEglisesBande*>();
        QVERIFY(table);
        auto* vue = enfant<QTableView>(table, "Table_B");
        auto* voir = enfant<QPushButton>(table, "Voir_Carte");
        QVERIFY(!voir->isEnabled());
        vue->setCurrentIndex(vue->model()->index(2, 0)); // by reference: RZ0003
        QVERIFY(voir->isEnabled());
        voir->click();
        FenetreCarteEglises* carte = carteOuverte();
        QVERIFY(carte);
        QVERIFY(QTest::qWaitFor([&] { return carte->prete(); }, 30000));
        // The centre the map shows, to a pixel at the zoom it took.
        const auto centreSur = [&](const Locator::Position& p) {
            const QJsonArray c =
                QJsonDocument::fromJson(
                    script(carte, "JSON.stringify(tkvlCarte.centreActuel())").toUtf8())
                    .array();
            const double pixel = 360.0 / (256 << c[2].toInt());
            return c[2].toInt() >= 9 && qAbs(c[0].toDouble() - p.latitude) < 2 * pixel &&
                   qAbs(c[1].toDouble() - p.longitude) < 2 * pixel;
        };
        QTRY_VERIFY(centreSur(*Locator::position(u"jn45ol12"))); // RZ0003

        PageSpots spots(principale->etat(), principale->services());
        connect(&spots, &PageSpots::carteDemandee, principale.get(), &Main::montreCarte);
        LigneSpot::Spot spot;
        spot.spotteur = "I0ABC";
        spot.kHz = 14250.0;
        spot.indicatif = "I0XYZ";
        spot.commentaire = "rz0004 ssb";
        spot.heure = "12:00";
        spot.reference = "RZ0004";
        spot.bande = "14 Mhz";
        spot.mode = "SSB";
        spots.ajoute(spot);
        auto* vueSpots = enfant<QTableView>(&spots, "Spots_CL");
        auto* carteSpots = enfant<QPushButton>(&spots, "Carte_CL");
        QVERIFY(!carteSpots->isEnabled());
        vueSpots->setCurrentIndex(vueSpots->model()->index(0, 0));
        QVERIFY(carteSpots->isEnabled());
        carteSpots->click();
        QCOMPARE(carteOuverte(), carte);                       // the open map, centred anew
        QTRY_VERIFY(centreSur(*Locator::position(u"JN61ga"))); // RZ0004
    }
};

int main(int argc, char** argv)
{
    // The map's tiles are kept in the user's cache folder: here a folder of the test's own.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    Cluster::preparePlateforme();
    QApplication application(argc, argv);
    TstFenetreCarteEglises test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fenetrecarteeglises.moc"
