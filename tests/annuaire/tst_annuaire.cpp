/*
 * Checks the callbook client from outside, through what it hands back and what a local HTTP server
 * has counted. A test sets up the server's accounts and cards, gives a Client the matching
 * account, runs a look-up through attends(), then compares the result with the expected state and
 * the number of logins and look-ups received. Client and server share the test's thread, so
 * nothing moves unless the event loop runs, which attends() sees to. A temporary folder holds the
 * cache file, and the messages printed meanwhile are searched for the password after each test.
 */
#include "ServeurAnnuaire.h"
#include "core/annuaire/Annuaire.h"
#include "core/platform/Reseau.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

using namespace Annuaire;

namespace {

const QString kUtilisateur = QStringLiteral("F4AAA");
// Every sign a query could take for a separator or a blank: it reaches the service as itself.
const QString kMotDePasse = QStringLiteral("p+a;s&s=w%rd #1");

// What a look-up gave: its answer, and whether it came from within cherche() itself.
struct Attente
{
    // Means something only once resultat is set: the callback alone writes it, so a look-up left
    // unanswered also reads false.
    bool synchrone = false;
    // Still empty when the wait ended before the client called back.
    std::optional<Resultat> resultat;
};

// Turns the asynchronous look-up into a plain call: starts it, then runs the event loop until the
// callback has stored a result or delaiMs has passed. The delay has to exceed the client's own,
// otherwise a silent server would show as no result instead of Injoignable.
Attente attends(Client& client, const QString& indicatif, int delaiMs = 10000)
{
    // Shared with the callback, not a local captured by reference: an answer that arrives after
    // the wait has given up still writes into live memory.
    auto etat = std::make_shared<Attente>();
    // True only while cherche() is on the stack. The callback copies the value it finds when it
    // runs, so a call made from inside cherche() records true and one made later by the event loop
    // records false.
    auto dansCherche = std::make_shared<bool>(true);
    client.cherche(indicatif, [etat, dansCherche](const Resultat& r) {
        etat->synchrone = *dansCherche;
        etat->resultat = r;
    });
    *dansCherche = false;
    (void)QTest::qWaitFor([&] { return etat->resultat.has_value(); }, delaiMs);
    return *etat;
}

// Messages printed while the tests run: none may hold the password.
QStringList messages;
// The handler that was in place before retient(), to which retient() passes the messages on.
// initTestCase() has to fill it before any message reaches retient().
QtMessageHandler gestionnaireQt = nullptr;
void retient(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    // Kept for cleanup() to search, then forwarded so that the message still appears in the test
    // output.
    messages.append(texte);
    gestionnaireQt(type, contexte, texte);
}

} // namespace

// QtTest runs init() and cleanup() around each data row, so the rows share neither cache file, nor
// HTTP client count, nor messages. Servers and clients are locals of the tests; in them the server
// is declared before the client that talks to it, and so outlives it.
class TstAnnuaire : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier;
    // Calls made to the factory, not requests sent: a client that keeps its HTTP client for two
    // look-ups counts one.
    int accesFaits = 0;

    // The same path throughout a test, so a second Client built on it finds what the first one
    // stored, as a second run of the program would.
    [[nodiscard]] QString fichierCache() const { return dossier->filePath("Annuaire.json"); }

    // The program's HTTP client, each one made counted.
    Client::FabriqueAcces fabrique()
    {
        // Captures the test object, whose counter it changes when the Client decides to call it;
        // building a Client is not counted by itself.
        return [this] {
            ++accesFaits;
            return Reseau::acces();
        };
    }

    // An account aimed at the local server. The service is given apart from the server and has to
    // match the one the server was built with, since the two services differ in query names and
    // XML. Another motDePasse gives a refused login.
    static Compte compte(Service service, const ServeurAnnuaire& serveur,
                         const QString& motDePasse = kMotDePasse)
    {
        return Compte{service, kUtilisateur, motDePasse, serveur.adresse()};
    }

private slots:
    void initTestCase() { gestionnaireQt = qInstallMessageHandler(retient); }

    void init()
    {
        // Replacing the pointer deletes the former folder with its cache file; without this, a
        // callsign found by one row would be answered from the cache in the next.
        dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier->isValid());
        accesFaits = 0;
    }

    void cleanup()
    {
        // Searched after each test, so that a leak is reported against the test that printed it.
        for (const QString& m : std::as_const(messages))
            QVERIFY2(!m.contains(kMotDePasse), qPrintable(m));
        messages.clear();
    }

    void noms()
    {
        for (const Service s : {Service::Aucun, Service::HamQth, Service::Qrz})
            QCOMPARE(depuisNom(nom(s)), s);
        // Names are matched with their case: the lower-case form counts as no service.
        QCOMPARE(depuisNom(QStringLiteral("hamqth")), Service::Aucun);
        QCOMPARE(adresseParDefaut(Service::HamQth).scheme(), QStringLiteral("https"));
        QCOMPARE(adresseParDefaut(Service::Qrz).scheme(), QStringLiteral("https"));
    }

    // A login, then the look-up, the card read from the callbook's fields as the log keeps
    // them; the next look-up uses the same session.
    void session_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QByteArray>("champs");
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("departement");
        QTest::addColumn<QString>("ville");
        QTest::addColumn<QString>("locator");
        const int h = int(Service::HamQth);
        const int q = int(Service::Qrz);
        // Corsican postcodes start with 20, which is not the departement: 20090 has to give 2A
        // here and 20200 gives 2B in the QRZ row, where other codes simply give their first two
        // digits.
        QTest::newRow("HamQTH, Corse-du-Sud")
            << h
            << QByteArray("<nick>Jean-Luc</nick><qth>Ajaccio</qth><country>France</country>"
                          "<adif>227</adif><grid>JN41ix</grid><adr_zip>20090</adr_zip>")
            << "JEAN-LUC"
            << "2A"
            << "Ajaccio"
            << "JN41ix";
        // The blanks around the name go and the accented letters follow the change to capitals.
        // There is no country field here, so the number 227 alone has to be enough for 75013 to
        // give 75.
        QTest::newRow("HamQTH, Paris, accent kept")
            << h
            << QByteArray("<nick> Hélène </nick><qth>Paris</qth><adif>227</adif>"
                          "<grid>JN18eu</grid><adr_zip>75013</adr_zip>")
            << "HÉLÈNE"
            << "75"
            << "Paris"
            << "JN18eu";
        // Cutting the postcode without looking at the country would give 50. The missing grid has
        // to come out as an empty locator.
        QTest::newRow("HamQTH, not French: no departement")
            << h
            << QByteArray("<nick>Hans</nick><qth>Köln</qth><adif>230</adif>"
                          "<adr_zip>50667</adr_zip>")
            << "HANS"
            << ""
            << "Köln"
            << "";
        // The first name comes from fname; the surname in name must not end up in it.
        QTest::newRow("QRZ, Haute-Corse")
            << q
            << QByteArray("<fname>rené</fname><name>Martin</name><addr2>Bastia</addr2>"
                          "<zip>20200</zip><country>France</country><dxcc>227</dxcc>"
                          "<grid>JN42ln</grid>")
            << "RENÉ"
            << "2B"
            << "Bastia"
            << "JN42ln";
        // The full name has 20 characters and the first 15 are kept, which here ends just before
        // the blank. The code 6900 gives nothing rather than a guess between 69 and 06.
        QTest::newRow("QRZ, a name past the field's width, a code of four digits")
            << q
            << QByteArray("<fname>Marie-Christine Anne</fname><addr2>Lyon</addr2>"
                          "<zip>6900</zip><dxcc>227</dxcc>")
            << "MARIE-CHRISTINE"
            << ""
            << "Lyon"
            << "";
        // The capital Ł has no place in that character set and becomes a question mark, while the
        // ó of the town has one and stays.
        QTest::newRow("QRZ, a letter beyond Windows-1252")
            << q << QByteArray("<fname>Łukasz</fname><addr2>Kraków</addr2><dxcc>269</dxcc>")
            << "?UKASZ"
            << ""
            << "Kraków"
            << "";
    }

    void session()
    {
        QFETCH(int, service);
        QFETCH(QByteArray, champs);
        const auto s = Service(service);
        ServeurAnnuaire serveur(s);
        serveur.comptes.insert(kUtilisateur, kMotDePasse);
        serveur.fiches.insert("F4XYZ", champs);
        // Holds the country field of both services, so the same card serves either row. The key
        // has the slash: the look-up below succeeds only if the client turns F5AB_P into F5AB/P.
        serveur.fiches.insert("F5AB/P", "<dxcc>227</dxcc><adif>227</adif>");
        Client client(fichierCache(), fabrique());
        client.regle(compte(s, serveur));

        // Asked in small letters; the card has to come back under the callsign in capitals.
        const Attente a = attends(client, QStringLiteral("f4xyz"));
        QVERIFY(a.resultat);
        QVERIFY(!a.synchrone);
        QCOMPARE(a.resultat->etat, Etat::Trouve);
        QVERIFY(!a.resultat->duCache);
        const Fiche& f = a.resultat->fiche;
        QCOMPARE(f.indicatif, QStringLiteral("F4XYZ"));
        QTEST(f.prenom, "prenom");
        QTEST(f.departement, "departement");
        QTEST(f.ville, "ville");
        QTEST(f.locator, "locator");
        QVERIFY(!client.enCours());

        // A portable callsign as the log keeps it, asked with its "/".
        const Attente b = attends(client, QStringLiteral("F5AB_P"));
        QVERIFY(b.resultat);
        QCOMPARE(b.resultat->etat, Etat::Trouve);
        // The card goes back under the callsign as it was asked, not in the form sent to the
        // service.
        QCOMPARE(b.resultat->fiche.indicatif, QStringLiteral("F5AB_P"));
        // Two look-ups for one login and one HTTP client: the session key and the client are both
        // reused.
        QCOMPARE(serveur.connexions, 1);
        QCOMPARE(serveur.recherches, 2);
        QCOMPARE(accesFaits, 1);
    }

    // The service says the session has expired: one login again, then the answer; a service
    // that says it again is not asked a third time.
    void sessionExpiree_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<int>("expirations");
        QTest::addColumn<Etat>("etat");
        QTest::addColumn<int>("connexions");
        QTest::addColumn<int>("recherches");
        for (const Service s : {Service::HamQth, Service::Qrz}) {
            const QByteArray n = nom(s).toLatin1();
            // The counts include the first look-up of the test: login 1 and look-up 1 find F4XYZ,
            // look-up 2 is told the session has expired, login 2 follows, and look-up 3 finds
            // F6ZZ. That makes 2 logins and 3 look-ups.
            QTest::newRow((n + ", once").constData()) << int(s) << 1 << Etat::Trouve << 2 << 3;
            // The same path up to look-up 3, which is told again that the session has expired; the
            // client stops there, so the counts are equal and only the state differs.
            QTest::newRow((n + ", again and again").constData())
                << int(s) << 10 << Etat::Injoignable << 2 << 3;
        }
    }

    void sessionExpiree()
    {
        QFETCH(int, service);
        QFETCH(int, expirations);
        const auto s = Service(service);
        ServeurAnnuaire serveur(s);
        serveur.comptes.insert(kUtilisateur, kMotDePasse);
        // HamQTH cards give the first name in nick and QRZ cards in fname; with both, one card
        // serves the two services.
        serveur.fiches.insert("F4XYZ", "<nick>Paul</nick><fname>Paul</fname>");
        serveur.fiches.insert("F6ZZ", "<nick>Luc</nick><fname>Luc</fname>");
        Client client(fichierCache(), fabrique());
        client.regle(compte(s, serveur));
        // Opens the session that is to expire, before expirations is set; it also puts the client
        // in the state where it relies on a key it already holds.
        QCOMPARE(attends(client, QStringLiteral("F4XYZ")).resultat->etat, Etat::Trouve);

        serveur.expirations = expirations;
        const Attente a = attends(client, QStringLiteral("F6ZZ"));
        QVERIFY(a.resultat);
        QTEST(a.resultat->etat, "etat");
        if (a.resultat->etat == Etat::Trouve)
            QCOMPARE(a.resultat->fiche.prenom, QStringLiteral("LUC"));
        QTEST(serveur.connexions, "connexions");
        QTEST(serveur.recherches, "recherches");
    }

    // A callsign the callbook does not know is kept as such; a refused account is not kept:
    // asked again, it asks the service again.
    void refus_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QString>("motDePasse");
        QTest::addColumn<Etat>("etat");
        for (const Service s : {Service::HamQth, Service::Qrz}) {
            const QByteArray n = nom(s).toLatin1();
            QTest::newRow((n + ", unknown callsign").constData())
                << int(s) << kMotDePasse << Etat::Inconnu;
            QTest::newRow((n + ", wrong password").constData())
                << int(s) << QStringLiteral("faux") << Etat::MotDePasseRefuse;
        }
    }

    void refus()
    {
        QFETCH(int, service);
        QFETCH(QString, motDePasse);
        QFETCH(Etat, etat);
        const auto s = Service(service);
        ServeurAnnuaire serveur(s);
        serveur.comptes.insert(kUtilisateur, kMotDePasse);
        Client client(fichierCache(), fabrique());
        client.regle(compte(s, serveur, motDePasse));

        const Attente a = attends(client, QStringLiteral("F9NONE"));
        QVERIFY(a.resultat);
        QVERIFY(!a.synchrone);
        QCOMPARE(a.resultat->etat, etat);
        // Taken after the first answer, so that the second look-up can be judged by whether this
        // number moves.
        const qsizetype requetes = serveur.requetes.size();

        const Attente b = attends(client, QStringLiteral("F9NONE"));
        QVERIFY(b.resultat);
        QCOMPARE(b.resultat->etat, etat);
        // One expectation for two checks: an unknown callsign is answered from the cache with no
        // new request, a refused password sends a request again and is not marked as cached.
        const bool garde = etat == Etat::Inconnu;
        QCOMPARE(b.resultat->duCache, garde);
        QCOMPARE(serveur.requetes.size() == requetes, garde);
    }

    // Nothing to ask with: no request, no HTTP client made. An address that would carry the
    // password in the clear beyond this machine is refused the same way.
    void sansRequete_data()
    {
        QTest::addColumn<Compte>("compte");
        QTest::addColumn<Etat>("etat");
        // An address the client may use, being on this machine, so the three rows that take it are
        // refused for what the account lacks and not for the address.
        const QUrl local(QStringLiteral("http://127.0.0.1:9/xml"));
        QTest::newRow("no service")
            << Compte{Service::Aucun, kUtilisateur, kMotDePasse, local} << Etat::SansCompte;
        QTest::newRow("no user") << Compte{Service::HamQth, {}, kMotDePasse, local}
                                 << Etat::SansCompte;
        QTest::newRow("no password")
            << Compte{Service::Qrz, kUtilisateur, {}, local} << Etat::SansCompte;
        QTest::newRow("plain http elsewhere")
            << Compte{Service::Qrz, kUtilisateur, kMotDePasse,
                      QUrl(QStringLiteral("http://192.0.2.1/xml"))}
            << Etat::Injoignable;
        QTest::newRow("a name that only starts as a loopback address")
            << Compte{Service::HamQth, kUtilisateur, kMotDePasse,
                      QUrl(QStringLiteral("http://127.0.0.1.example.net/xml.php"))}
            << Etat::Injoignable;
    }

    void sansRequete()
    {
        QFETCH(Compte, compte);
        // No HTTP client at all: a request would reach nothing, and the count tells of it.
        Client client(fichierCache(), [this] {
            ++accesFaits;
            return std::unique_ptr<Reseau::Acces>();
        });
        client.regle(compte);
        const Attente a = attends(client, QStringLiteral("F4XYZ"));
        QVERIFY(a.resultat);
        // Even a refusal decided without the network has to come after cherche() has returned.
        QVERIFY(!a.synchrone);
        QTEST(a.resultat->etat, "etat");
        QCOMPARE(accesFaits, 0);
    }

    // A server that never answers: unreachable once the delay has passed, the event loop
    // running all along.
    void serveurMuet()
    {
        ServeurAnnuaire serveur(Service::HamQth);
        serveur.muet = true;
        // The last argument is the client's delay in milliseconds, kept well under the 10 seconds
        // that attends() waits.
        Client client(fichierCache(), fabrique(), 300);
        client.regle(compte(Service::HamQth, serveur));
        int tops = 0;
        QTimer horloge;
        connect(&horloge, &QTimer::timeout, this, [&] { ++tops; });
        horloge.start(20);

        const Attente a = attends(client, QStringLiteral("F4XYZ"));
        QVERIFY(a.resultat);
        QCOMPARE(a.resultat->etat, Etat::Injoignable);
        // A 20 ms timer could fire about 15 times in the 300 ms; one tick is enough to show the
        // wait does not block, and does not depend on the machine's load.
        QVERIFY(tops > 0);
        // The server counts the login even though it never answers it, so 1 also shows that the
        // client did not try again.
        QCOMPARE(serveur.connexions, 1);
        QVERIFY(!client.enCours());
    }

    // What is not the service's answer: nothing read from it, and the password never follows
    // a redirect to another host.
    void reponsesEtrangeres_data()
    {
        QTest::addColumn<QString>("detour");
        QTest::addColumn<Etat>("etat");
        QTest::addColumn<int>("ailleurs"); // requests the other host received
        QTest::newRow("a web page") << "page" << Etat::Injoignable << 0;
        QTest::newRow("a server error") << "erreur" << Etat::Injoignable << 0;
        QTest::newRow("redirected on the same host") << "memeHote" << Etat::Trouve << 0;
        QTest::newRow("redirected to another host") << "autreHote" << Etat::Injoignable << 0;
    }

    void reponsesEtrangeres()
    {
        QFETCH(QString, detour);
        ServeurAnnuaire serveur(Service::HamQth);
        serveur.comptes.insert(kUtilisateur, kMotDePasse);
        serveur.fiches.insert("F4XYZ", "<nick>Paul</nick>");
        // Another host for the client: the same machine named otherwise, a server of its own.
        ServeurAnnuaire autre(Service::HamQth);
        // This server would accept the login and knows the callsign, so a client that followed the
        // redirect would get Trouve and leave requests here: both checks would then fail.
        autre.comptes.insert(kUtilisateur, kMotDePasse);
        autre.fiches.insert("F4XYZ", "<nick>Paul</nick>");
        std::function<ServeurHttp::Reponse(const QByteArray&)> f;
        if (detour == u"page") {
            f = [&](const QByteArray&) {
                return ServeurHttp::Reponse("200 OK", "text/html",
                                            "<html><body>Welcome</body></html>");
            };
        } else if (detour == u"erreur") {
            f = [&](const QByteArray&) {
                return ServeurHttp::Reponse("503 Service Unavailable", "text/plain", "busy");
            };
        } else {
            const QByteArray hote = detour == u"memeHote"
                                        ? serveur.adresse().authority().toLatin1()
                                        : "localhost:" + QByteArray::number(autre.adresse().port());
            // hote is captured by value because it is gone when this block ends, before the server
            // calls the function.
            f = [&, hote](const QByteArray& cible) {
                ServeurHttp::Reponse r("302 Found", "text/plain", {});
                // The target keeps its query, where the login carries the user name and password:
                // following this address means sending them to that host.
                r.location = "http://" + hote + cible;
                return r;
            };
        }
        // A detour serves one request, so only the login is diverted; on the same host, the
        // redirected request then gets the real answer.
        serveur.detours.append(f);
        Client client(fichierCache(), fabrique());
        client.regle(compte(Service::HamQth, serveur));
        const Attente a = attends(client, QStringLiteral("F4XYZ"));
        QVERIFY(a.resultat);
        QTEST(a.resultat->etat, "etat");
        QTEST(int(autre.requetes.size()), "ailleurs");
    }

    // A look-up dropped, by the next one or by abandonne(), never calls back.
    void rechercheLachee()
    {
        ServeurAnnuaire serveur(Service::Qrz);
        serveur.muet = true;
        Client client(fichierCache(), fabrique(), 300);
        client.regle(compte(Service::Qrz, serveur));
        int premiers = 0;
        // Left pending on a silent server, so that the next cherche() has something to replace.
        client.cherche(QStringLiteral("F1AA"), [&](const Resultat&) { ++premiers; });
        QVERIFY(client.enCours());
        const Attente a = attends(client, QStringLiteral("F2BB"));
        QVERIFY(a.resultat);
        QCOMPARE(a.resultat->etat, Etat::Injoignable);
        // The one result received belongs to the second callsign, not to the look-up it replaced.
        QCOMPARE(a.resultat->fiche.indicatif, QStringLiteral("F2BB"));

        int seconds = 0;
        client.cherche(QStringLiteral("F3CC"), [&](const Resultat&) { ++seconds; });
        client.abandonne();
        QVERIFY(!client.enCours());
        QTest::qWait(600); // twice the delay: a timer left running would have called back
        QCOMPARE(premiers, 0);
        QCOMPARE(seconds, 0);
    }

    // Another account drops the session key; the same one set again keeps it.
    void changementDeCompte()
    {
        ServeurAnnuaire serveur(Service::HamQth);
        serveur.comptes.insert(kUtilisateur, kMotDePasse);
        serveur.comptes.insert(QStringLiteral("F4BBB"), QStringLiteral("autre"));
        // Three callsigns, one for each look-up: a repeated one could be answered from the cache
        // and would show nothing about the session.
        serveur.fiches.insert("F4XYZ", "<nick>Paul</nick>");
        serveur.fiches.insert("F5XYZ", "<nick>Marc</nick>");
        serveur.fiches.insert("F6XYZ", "<nick>Yves</nick>");
        Client client(fichierCache(), fabrique());
        client.regle(compte(Service::HamQth, serveur));
        QCOMPARE(attends(client, QStringLiteral("F4XYZ")).resultat->etat, Etat::Trouve);
        client.regle(compte(Service::HamQth, serveur));
        QCOMPARE(attends(client, QStringLiteral("F5XYZ")).resultat->etat, Etat::Trouve);
        QCOMPARE(serveur.connexions, 1);

        client.regle(Compte{Service::HamQth, QStringLiteral("F4BBB"), QStringLiteral("autre"),
                            serveur.adresse()});
        QCOMPARE(client.compte().utilisateur, QStringLiteral("F4BBB"));
        QCOMPARE(attends(client, QStringLiteral("F6XYZ")).resultat->etat, Etat::Trouve);
        // The server still accepts the first key, so a client that had kept it would also get its
        // answer; only the second login shows that the key was dropped.
        QCOMPARE(serveur.connexions, 2);
    }

    // An answer kept is used by the next run without any request, and holds neither the
    // password nor the session key; once past its time it is asked again.
    void cache()
    {
        ServeurAnnuaire serveur(Service::Qrz);
        serveur.comptes.insert(kUtilisateur, kMotDePasse);
        serveur.fiches.insert("F4XYZ", "<fname>Paul</fname><addr2>Rennes</addr2><zip>35000</zip>"
                                       "<dxcc>227</dxcc><grid>IN98hc</grid>");
        {
            // The block ends this client before the next one is built, so what the second knows
            // can only come from the file.
            Client client(fichierCache(), fabrique());
            client.regle(compte(Service::Qrz, serveur));
            QCOMPARE(attends(client, QStringLiteral("F4XYZ")).resultat->etat, Etat::Trouve);
            QCOMPARE(attends(client, QStringLiteral("F9NONE")).resultat->etat, Etat::Inconnu);
        }
        const qsizetype requetes = serveur.requetes.size();
        accesFaits = 0;
        {
            Client client(fichierCache(), fabrique());
            client.regle(compte(Service::Qrz, serveur));
            const Attente a = attends(client, QStringLiteral("F4XYZ"));
            QVERIFY(a.resultat);
            QVERIFY(!a.synchrone);
            QCOMPARE(a.resultat->etat, Etat::Trouve);
            QVERIFY(a.resultat->duCache);
            QCOMPARE(a.resultat->fiche.prenom, QStringLiteral("PAUL"));
            QCOMPARE(a.resultat->fiche.departement, QStringLiteral("35"));
            QCOMPARE(a.resultat->fiche.ville, QStringLiteral("Rennes"));
            QCOMPARE(a.resultat->fiche.locator, QStringLiteral("IN98hc"));
            const Attente b = attends(client, QStringLiteral("F9NONE"));
            QCOMPARE(b.resultat->etat, Etat::Inconnu);
            QVERIFY(b.resultat->duCache);
            // The same callsign asked of the other service is that service's to answer.
            ServeurAnnuaire autre(Service::HamQth);
            // The account is valid but the server has no card, so Inconnu can only be this
            // service's own answer; a cache that ignored the service would have returned Paul's
            // card.
            autre.comptes.insert(kUtilisateur, kMotDePasse);
            client.regle(compte(Service::HamQth, autre));
            const Attente c = attends(client, QStringLiteral("F4XYZ"));
            QCOMPARE(c.resultat->etat, Etat::Inconnu);
            QVERIFY(!c.resultat->duCache);
        }
        // The requests sent to the other service were counted by its own server, so this number
        // must not have moved.
        QCOMPARE(serveur.requetes.size(), requetes);

        QFile fichier(fichierCache());
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QByteArray contenu = fichier.readAll();
        QVERIFY(contenu.contains("F4XYZ"));
        QVERIFY(!contenu.contains(kMotDePasse.toUtf8()));
        // The password travels in the query of an address, so its encoded form is searched for as
        // well: a stored address would hold that one and not the plain text.
        QVERIFY(!contenu.contains(QUrl::toPercentEncoding(kMotDePasse)));
        for (const QString& cle : std::as_const(serveur.sessions))
            QVERIFY(!contenu.contains(cle.toUtf8()));

        // Kept for one second only.
        Client client(fichierCache(), fabrique(), 3000, 1);
        client.regle(compte(Service::Qrz, serveur));
        // Lets the stored answers grow older than the one second this client accepts.
        QTest::qWait(1100);
        const Attente d = attends(client, QStringLiteral("F4XYZ"));
        QCOMPARE(d.resultat->etat, Etat::Trouve);
        QVERIFY(!d.resultat->duCache);
        // More requests and not an exact number: this client starts with no session key, so it has
        // to log in before it looks up.
        QVERIFY(serveur.requetes.size() > requetes);
    }
};

// Runs on a QCoreApplication, with no display needed: the sockets and timers used here ask for
// nothing more than an event loop.
QTEST_GUILESS_MAIN(TstAnnuaire)
#include "tst_annuaire.moc"
