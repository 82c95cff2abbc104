// The update of the reference list from a web server the test runs on 127.0.0.1.

#include "ServeurHttp.h"
#include "core/references/MajListe.h"
#include "support/Fenetres.h"
#include "ui/references/MiseAJourListe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>

namespace {

using namespace std::chrono_literals;

// A row of the list: the reference, eight unread fields, the name, then the rest.
QByteArray fiche(const QByteArray& reference, const QByteArray& nom)
{
    // Only the reference and the name vary, so two lists built here differ just in what the update
    // counts: rows added, removed or renamed. The row has to keep its full number of fields, since
    // a list with a shorter row is refused.
    return reference + ";a;b;c;d;e;f;g;h;" + nom +
           ";XIIe;1 rue;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";
}

QByteArray liste(const QByteArray& revision, const QList<std::pair<QByteArray, QByteArray>>& rows)
{
    // The header line: what stands before its first ";" is the revision label that the update
    // stores and shows.
    QByteArray texte = revision + ";Liste des Eglises TKVL;\r\n";
    for (const auto& [reference, nom] : rows)
        texte += fiche(reference, nom);
    return texte;
}

// More than 2048 bytes, with accented letters in Windows-1252.
QByteArray grandeListe(const QByteArray& revision, int lignes)
{
    QByteArray texte = revision + ";Liste\r\n";
    // Numbers start at 1 and are padded to four digits, so 7 gives RZ0007 and the references stay
    // distinct up to 9999. In the names, a hex escape takes in all the hex digits that follow it:
    // "\xC9" ends properly because "g" is not one, which has to be kept in mind when changing the
    // text.
    for (int i = 1; i <= lignes; ++i)
        texte += fiche("RZ" + QByteArray::number(i).rightJustified(4, '0'),
                       "\xC9glise Saint-R\xE9mi n\xB0" + QByteArray::number(i));
    return texte;
}

// The list in place before an update that has to fail or be cancelled. Its label and name differ
// from those the server sends, so a replaced file cannot pass for the old one.
const QByteArray kAncienneListe = liste("Rev 000 01/01/12", {{"RZ0001", "ANCIENNE"}});
const QString kPasDeConnexion = QStringLiteral("Attention pas d'acces à Internet");

} // namespace

// Runs the whole update through MiseAJourListe::execute against a local server. Each test sets the
// answer in serveur->reponse, calls metAJour(), then looks at four traces: the messages gathered
// in env->dialogues.textes, the files in the folder, the stored revision and the requests the
// server received.
class TstMajListe : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<ServeurHttp> serveur;
    EtatProgramme etat;

    // Shortens or lengthens only the silence allowed; the other limits keep the defaults of
    // Download::Limites.
    bool metAJour(std::chrono::milliseconds delai = 10s)
    {
        Download::Limites limites;
        limites.silence = delai;
        return metAJour(limites);
    }

    // Blocks until the update is over. The result is true when a list was stored and also when the
    // list was already at the latest revision, so a test that must tell the two apart compares the
    // message.
    bool metAJour(const Download::Limites& limites)
    {
        Services services = env->services();
        return MiseAJourListe::execute(nullptr, etat, services, limites);
    }

    // The section name carries the call sign, so it has to match the Indicatif_Station set in
    // init(). "(rien)" is the fallback for a missing value: the failure tests expect it to show
    // that no revision was written.
    [[nodiscard]] QString revisionStockee() const
    {
        return env->store.value("TKVL", "Setup F6ABC", "Revision_Liste_TKVL", "(rien)");
    }

    // True for a folder as well as for a file of that name.
    [[nodiscard]] bool existe(const QString& nom) const
    {
        return QFileInfo::exists(env->repertoire() + u'/' + nom);
    }

private slots:
    void initTestCase()
    {
        // The test's requests go straight to its own server.
        qunsetenv("http_proxy");
        // Environment names are case-sensitive on Unix, so both spellings have to be removed.
        qunsetenv("HTTP_PROXY");
        qunsetenv("all_proxy");
    }

    // Qt Test calls this before each test function and again before each row of its table, so no
    // file, message or request is carried from one case to the next.
    void init()
    {
        env = std::make_unique<Environnement>();
        serveur = std::make_unique<ServeurHttp>();
        // The server has to be running by now, since its address includes the port it listens on.
        // Tests that need another address overwrite this setting afterwards.
        env->reglages.setServeurListe(serveur->adresse());
        etat = {};
        etat.Indicatif_Station = "F6ABC";
        etat.Langue = Langues::Francais;
    }

    // Also called after a row that failed, so its server does not stay up during the following
    // one.
    void cleanup()
    {
        serveur.reset();
        env.reset();
    }

    void longListIsStoredByteForByte()
    {
        const QByteArray recue = grandeListe("Rev 012 01/02/24", 60);
        // A row takes about a hundred bytes, so sixty make some 6000. This check keeps the test
        // meaningful should fiche() or the number of rows be cut down.
        QVERIFY(recue.size() > 2048);
        serveur->reponse.corps = recue;

        QVERIFY(metAJour());
        // The comparison is on raw bytes: a list decoded and written back as UTF-8 would fail
        // here, each accented letter then taking two bytes instead of one.
        QCOMPARE(env->lis("Liste_TKVL.csv"), recue);
        // With no earlier list to compare with, all sixty rows count as added.
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"La liste des Eglises à été mise à jour Rev 012 01/02/24\r\n"
                             u"Références ajoutées : 60, retirées : 0, renommées : 0"_qs});
        QCOMPARE(revisionStockee(), "Rev 012 01/02/24");
        QVERIFY(!existe("Liste_TKVL.bak")); // there was no list before
        QVERIFY(!existe(MajListe::NomTemporaire));

        QCOMPARE(serveur->requetes.size(), 1);
        // Header names may be sent in any case, so the request is lowered once and the expected
        // texts are written in lower case.
        const QByteArray requete = serveur->requetes.first().toLower();
        QVERIFY2(requete.startsWith("get /zep_tkvl/liste_tkvl.csv http/1.1\r\n"),
                 requete.constData());
        // The leading CR LF ties the match to the start of a header line, so the same words inside
        // another header's value do not count.
        QVERIFY2(requete.contains("\r\nuser-agent: zep_tkvl/1.0.4"), requete.constData());
        QVERIFY2(requete.contains("\r\ncache-control: no-cache"), requete.constData());
    }

    void revisions_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        // This text stops at the opening bracket; the test adds the label and the closing one.
        QTest::addColumn<QString>("aJour");
        QTest::addColumn<QString>("miseAJour");
        // %1, %2 and %3 are filled in the order added, removed, renamed.
        QTest::addColumn<QString>("bilan");
        QTest::newRow("fr") << Langues::Francais
                            << "La liste  des Eglises est à la derniere révision   ("
                            << "La liste des Eglises à été mise à jour "
                            << "Références ajoutées : %1, retirées : %2, renommées : %3";
        QTest::newRow("it") << Langues::Italien
                            << "L'elenco delle Chiese è all'ultima revisione   ("
                            << "L'elenco delle chiese è stato aggiornato "
                            << "Riferimenti aggiunti: %1, rimossi: %2, rinominati: %3";
        QTest::newRow("es") << Langues::Espagnol
                            << "La lista de iglesias está en la última revisión   ("
                            << "La lista de iglesias se ha actualizado "
                            << "Referencias añadidas: %1, eliminadas: %2, renombradas: %3";
    }

    // First update, the same list again, then a new revision over the previous list.
    void revisions()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, aJour);
        QFETCH(QString, miseAJour);
        QFETCH(QString, bilan);
        // Replaces the French set by init(); it has to be done before the first update, whose
        // message is already compared in this language.
        etat.Langue = langue;

        // The label is the text before the first ";", its blanks included.
        const QByteArray premiere =
            liste(" Rev 001 01/01/24 ", {{"RZ0001", "UNE"}, {"RZ0002", "DEUX"}});
        serveur->reponse.corps = premiere;
        // The first call finds no list and stores two rows, hence the counts 2, 0, 0. The second
        // receives the same bytes and only reports that the revision is the latest, without
        // counts.
        QVERIFY(metAJour());
        QVERIFY(metAJour());
        QCOMPARE(env->dialogues.textes,
                 (QStringList{miseAJour + " Rev 001 01/01/24 \r\n" + bilan.arg(2).arg(0).arg(0),
                              aJour + " Rev 001 01/01/24 )"}));
        QCOMPARE(revisionStockee(), " Rev 001 01/01/24 ");

        // The messages pile up from call to call, so they are emptied to compare the next one
        // alone.
        env->dialogues.textes.clear();
        // Against the previous list, RZ0003 is new, RZ0002 is gone and RZ0001 keeps its reference
        // under another name: one added, one removed, one renamed.
        const QByteArray seconde =
            liste("Rev 002 01/03/24", {{"RZ0001", "UNE BIS"}, {"RZ0003", "TROIS"}});
        serveur->reponse.corps = seconde;
        QVERIFY(metAJour());
        QCOMPARE(env->dialogues.textes,
                 QStringList{miseAJour + "Rev 002 01/03/24\r\n" + bilan.arg(1).arg(1).arg(1)});
        QCOMPARE(revisionStockee(), "Rev 002 01/03/24");
        QCOMPARE(env->lis("Liste_TKVL.csv"), seconde);
        // The copy is the list that was in place just before this update, byte for byte.
        QCOMPARE(env->lis("Liste_TKVL.bak"), premiere);
    }

    void failuresLeaveEverything_data()
    {
        QTest::addColumn<QByteArray>("statut");
        QTest::addColumn<QByteArray>("corps");
        // Holds a ServeurHttp::Comportement as an int; the test casts it back.
        QTest::addColumn<int>("comportement");
        QTest::addColumn<bool>("sansServeur");
        // The silence allowed, in milliseconds. It is long in the rows that must fail for another
        // reason, so that the time-out does not get in first.
        QTest::addColumn<int>("delaiMs");
        QTest::addColumn<QString>("message");

        using C = ServeurHttp::Comportement;
        // The page has a ";" and CR LF line ends as a list does, so neither is enough for it to be
        // accepted.
        const QByteArray page = "<!DOCTYPE html>\r\n<html><body><p>Identifiez-vous ; merci</p>"
                                "</body></html>\r\n";
        const QString pasUneListe = QStringLiteral(
            "Le serveur n'a pas envoyé une liste des Eglises. La liste n'a pas été changée.");
        // Built like the list that longListIsStoredByteForByte() sees accepted, so a row sending
        // it whole can fail only through its status or the server's behaviour.
        const QByteArray bonne = grandeListe("Rev 009 01/01/25", 60);
        const int ok = 10000;

        QTest::newRow("no server")
            << QByteArray() << QByteArray() << int(C::Repond) << true << ok << kPasDeConnexion;
        QTest::newRow("closed without a word")
            << QByteArray() << QByteArray() << int(C::FermeSansRien) << false << ok
            << kPasDeConnexion;
        QTest::newRow("404 with a page")
            << QByteArray("404 Not Found") << page << int(C::Repond) << false << ok
            << u"Le serveur de la liste des Eglises a répondu par "
               u"une erreur (HTTP 404). La liste n'a pas été changée."_qs;
        // The body alone would be accepted: the status has to be looked at before the content.
        QTest::newRow("500 with a list")
            << QByteArray("500 Internal Server Error") << bonne << int(C::Repond) << false << ok
            << u"Le serveur de la liste des Eglises a répondu par "
               u"une erreur (HTTP 500). La liste n'a pas été changée."_qs;
        QTest::newRow("200 with a login page")
            << QByteArray("200 OK") << page << int(C::Repond) << false << ok << pasUneListe;
        QTest::newRow("200 empty")
            << QByteArray("200 OK") << QByteArray() << int(C::Repond) << false << ok << pasUneListe;
        QTest::newRow("200 header only") << QByteArray("200 OK") << QByteArray("Rev 009;x\r\n")
                                         << int(C::Repond) << false << ok << pasUneListe;
        // mid() drops the first line of the good list, up to and including its LF, and a header
        // starting with ";" takes its place. The sixty rows are intact and only the label is
        // empty.
        QTest::newRow("200 header without a label")
            << QByteArray("200 OK") << QByteArray(";Liste\r\n") + bonne.mid(bonne.indexOf('\n') + 1)
            << int(C::Repond) << false << ok << pasUneListe;
        // One row that stops after its eleventh field, behind sixty full ones, is enough to refuse
        // the whole list.
        QTest::newRow("200 with a short row")
            << QByteArray("200 OK") << bonne + "RZ9999;a;b;c;d;e;f;g;h;NOM;XIIe\r\n"
            << int(C::Repond) << false << ok << pasUneListe;
        QTest::newRow("cut in the middle")
            << QByteArray("200 OK") << bonne << int(C::CoupeAuMilieu) << false << ok
            << u"Le téléchargement de la liste des Eglises a été interrompu. La liste n'a pas "
               u"été changée."_qs;
        // 300 ms of silence instead of ten seconds, as this row has to wait for the time-out to
        // run out.
        QTest::newRow("never answers")
            << QByteArray("200 OK") << bonne << int(C::Muet) << false << 300
            << u"Le serveur de la liste des Eglises ne répond pas. La liste n'a pas été "
               u"changée."_qs;
    }

    void failuresLeaveEverything()
    {
        QFETCH(QByteArray, statut);
        QFETCH(QByteArray, corps);
        QFETCH(int, comportement);
        QFETCH(bool, sansServeur);
        QFETCH(int, delaiMs);
        QFETCH(QString, message);

        env->ecris("Liste_TKVL.csv", kAncienneListe);
        // The type sent is text/html in all rows, for a list as for a page, so the messages
        // expected here do not depend on it.
        serveur->reponse = {statut, "text/html", corps,
                            static_cast<ServeurHttp::Comportement>(comportement)};
        if (sansServeur)
            env->reglages.setServeurListe(ServeurHttp::adresseSansServeur());

        QVERIFY(!metAJour(std::chrono::milliseconds(delaiMs)));
        // Exactly one message: a failure must neither pass in silence nor be reported twice.
        QCOMPARE(env->dialogues.textes, QStringList{message});
        QCOMPARE(env->lis("Liste_TKVL.csv"), kAncienneListe);
        QCOMPARE(revisionStockee(), "(rien)");
        // No copy may appear either: it is made only when a new list really takes the place of the
        // old one.
        QVERIFY(!existe("Liste_TKVL.bak"));
        QVERIFY(!existe(MajListe::NomTemporaire));
        // Qt asks once more when a connection closes before any answer.
        QCOMPARE(serveur->requetes.isEmpty(), sansServeur);
    }

    // Servers that would keep the download going for ever, fill the memory or send it
    // elsewhere: each is stopped, and the list and the copy of the previous one stay as they
    // were. Deadlines and sizes are shortened so that each case takes well under a second.
    void hostileServersLeaveEverything_data()
    {
        QTest::addColumn<QByteArray>("statut");
        QTest::addColumn<int>("comportement");
        QTest::addColumn<QByteArray>("location"); // %1: the server's port
        QTest::addColumn<int>("dureeMs");
        QTest::addColumn<qint64>("tailleMax");
        QTest::addColumn<int>("requetes"); // at most
        QTest::addColumn<QString>("message");

        using C = ServeurHttp::Comportement;
        const QString tropGros =
            QStringLiteral("Le serveur a envoyé un fichier bien trop gros pour "
                           "une liste des Eglises. La liste n'a pas été "
                           "changée.");
        // In bytes, far above the 6000 or so of the list sent, so the rows using it are not
        // stopped by their size.
        const qint64 large = 1000000;
        // Every byte comes well within the silence allowed, but the whole never ends in time.
        QTest::newRow("a byte at a time")
            << QByteArray("200 OK") << int(C::Goutte) << QByteArray() << 600 << large << 1
            << u"Le téléchargement de la liste des Eglises dure trop longtemps. La liste n'a "
               u"pas été changée."_qs;
        // The limit of 2000 bytes is about a third of the body. Here the length is known from the
        // headers; in the next row none is announced, so only the bytes received can show the
        // excess.
        QTest::newRow("a body announced too large")
            << QByteArray("200 OK") << int(C::Repond) << QByteArray() << 10000 << qint64(2000) << 1
            << tropGros;
        QTest::newRow("a body too large with no length announced")
            << QByteArray("200 OK") << int(C::SansLongueur) << QByteArray() << 10000 << qint64(2000)
            << 1 << tropGros;
        // The other name of this machine: the server would see a second request if it went.
        QTest::newRow("a redirect to another host")
            << QByteArray("302 Found") << int(C::Repond)
            << QByteArray("http://localhost:%1/ZEP_TKVL/Liste_TKVL.csv") << 10000 << large << 1
            << u"Le serveur de la liste des Eglises renvoie vers un autre serveur. La liste n'a "
               u"pas été changée."_qs;
        // Every answer sends the download where it already is. Qt asks some pages again, on a
        // connection the server closed: the requests are bounded, not counted one by one.
        QTest::newRow("a redirect loop")
            << QByteArray("302 Found") << int(C::Repond)
            << QByteArray("http://127.0.0.1:%1/ZEP_TKVL/Liste_TKVL.csv") << 10000 << large
            << 3 * (Download::RedirectionsMax + 1)
            << u"Le serveur de la liste des Eglises renvoie de page en page sans fin (trop de "
               u"redirections). La liste n'a pas été changée."_qs;
    }
    void hostileServersLeaveEverything()
    {
        QFETCH(QByteArray, statut);
        QFETCH(int, comportement);
        QFETCH(QByteArray, location);
        QFETCH(int, dureeMs);
        QFETCH(qint64, tailleMax);
        QFETCH(int, requetes);
        QFETCH(QString, message);

        // Differs from kAncienneListe, so that a copy made too early, before the download is known
        // to be good, would show.
        const QByteArray copie = liste("Rev 000 01/01/10", {{"RZ0001", "PLUS ANCIENNE"}});
        env->ecris("Liste_TKVL.csv", kAncienneListe);
        env->ecris("Liste_TKVL.bak", copie);
        serveur->reponse = {statut, "text/csv", grandeListe("Rev 009 01/01/25", 60),
                            static_cast<ServeurHttp::Comportement>(comportement)};
        // The port is known only once the server runs, so it is filled in here and not in the
        // table. A row without a location keeps it empty.
        serveur->reponse.location =
            QString::fromLatin1(location).arg(QUrl(serveur->adresse()).port()).toLatin1();
        // At 20 ms a byte, the 6000 or so bytes would need about two minutes, against the 600 ms
        // allowed in that row.
        serveur->intervalleGoutteMs = 20;

        Download::Limites limites;
        // Longer than both the 20 ms between two bytes and the 600 ms of the slow row, so there it
        // is the total duration that ends the download, not the silence.
        limites.silence = 5s;
        limites.duree = std::chrono::milliseconds(dureeMs);
        limites.tailleMax = tailleMax;
        QVERIFY(!metAJour(limites));
        QCOMPARE(env->dialogues.textes, QStringList{message});
        QCOMPARE(env->lis("Liste_TKVL.csv"), kAncienneListe);
        QCOMPARE(env->lis("Liste_TKVL.bak"), copie);
        QCOMPARE(revisionStockee(), "(rien)");
        QVERIFY(!existe(MajListe::NomTemporaire));
        QVERIFY(!serveur->requetes.isEmpty());
        // For the redirect to another host the bound is 1, so following it would fail here as well
        // as on the message.
        QVERIFY(serveur->requetes.size() <= requetes);
    }

    // A redirect on the same host is followed; the list it leads to replaces the old one,
    // which then becomes the copy.
    void redirectOnTheSameHostIsFollowed()
    {
        const QByteArray nouvelle = grandeListe("Rev 009 01/01/25", 60);
        env->ecris("Liste_TKVL.csv", kAncienneListe);
        env->ecris("Liste_TKVL.bak", "une copie plus ancienne");
        // The behaviour is left out and keeps its default. The body is no list, so storing it
        // instead of following the redirect would show.
        serveur->reponse = {"301 Moved Permanently", "text/html", "ailleurs"};
        // A path without a host, to be resolved against the address of the first request; the host
        // is thus the same by construction.
        serveur->reponse.location = "/ailleurs/Liste_TKVL.csv";
        serveur->parChemin.insert("/ailleurs/Liste_TKVL.csv", {"200 OK", "text/csv", nouvelle});

        QVERIFY(metAJour());
        QCOMPARE(env->lis("Liste_TKVL.csv"), nouvelle);
        // The older copy is overwritten: only one previous list is kept.
        QCOMPARE(env->lis("Liste_TKVL.bak"), kAncienneListe);
        QCOMPARE(serveur->requetes.size(), 2);
        QVERIFY(serveur->requetes.last().startsWith("GET /ailleurs/Liste_TKVL.csv "));
        QVERIFY(!existe(MajListe::NomTemporaire));
    }

    void cancelLeavesEverything()
    {
        env->ecris("Liste_TKVL.csv", kAncienneListe);
        // The server stays silent, which keeps the progress dialog open until the button is
        // clicked.
        serveur->reponse.comportement = ServeurHttp::Comportement::Muet;
        QString bouton;
        // Has to be set up before metAJour(), which returns only when the update is over. The
        // lambda writes to bouton by reference, so bouton has to outlive that call.
        surFenetreModale<QProgressDialog>([&bouton](QProgressDialog* dialogue) {
            // If there is no button, nothing is clicked, the update runs to its 30 s time-out and
            // the check on the elapsed time fails.
            auto* annuler = dialogue->findChild<QPushButton*>();
            if (!annuler)
                return;
            // The text is read before the click, which may close the dialog.
            bouton = annuler->text();
            annuler->click();
        });

        QElapsedTimer chrono;
        chrono.start();
        // The 30 s of silence lie well above the 20 s bound checked next, so the two ways of
        // ending cannot be confused.
        QVERIFY(!metAJour(30s));
        QVERIFY(chrono.elapsed() < 20000); // the cancel ended it, not the time-out
        QCOMPARE(bouton, "Annuler");
        // The user asked for the stop, so no message follows it.
        QCOMPARE(env->dialogues.textes, QStringList());
        QCOMPARE(env->lis("Liste_TKVL.csv"), kAncienneListe);
        QCOMPARE(revisionStockee(), "(rien)");
        QVERIFY(!existe("Liste_TKVL.bak"));
    }

    void unwritableFolderKeepsTheList()
    {
        env->ecris("Liste_TKVL.csv", kAncienneListe);
        QVERIFY(QDir(env->repertoire()).mkdir(MajListe::NomTemporaire)); // blocks the write
        // Three rows make a valid list, so the update gets as far as writing the file.
        serveur->reponse.corps = grandeListe("Rev 009 01/01/25", 3);

        QVERIFY(!metAJour());
        QCOMPARE(env->dialogues.textes.size(), 1);
        // Only the start is compared, up to the bracket: what follows it is left open.
        QVERIFY2(env->dialogues.textes.first().startsWith(
                     u"La nouvelle liste des Eglises n'a pas pu être enregistrée ("_qs),
                 qPrintable(env->dialogues.textes.first()));
        QCOMPARE(env->lis("Liste_TKVL.csv"), kAncienneListe);
        QCOMPARE(revisionStockee(), "(rien)");
    }

    void serverAddress_data()
    {
        QTest::addColumn<QString>("serveur");
        QTest::addColumn<QString>("url");
        QTest::newRow("host") << "http://tkvl.example"
                              << "http://tkvl.example/ZEP_TKVL/Liste_TKVL.csv";
        // The blanks around the address are dropped and the final slash is not doubled.
        QTest::newRow("port and slash") << " http://127.0.0.1:8080/ "
                                        << "http://127.0.0.1:8080/ZEP_TKVL/Liste_TKVL.csv";
        // A path in the setting is kept and the list's own path is added after it.
        QTest::newRow("base path") << "https://h.example/miroir/"
                                   << "https://h.example/miroir/ZEP_TKVL/Liste_TKVL.csv";
        // From here on, an empty url stands for an address that is refused.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no scheme") << "tkvl.example"
                                   << "";
        // This and the next are well-formed addresses, refused for their scheme.
        QTest::newRow("file") << "file:///etc"
                              << "";
        QTest::newRow("ftp") << "ftp://tkvl.example"
                             << "";
    }

    void serverAddress()
    {
        QFETCH(QString, serveur);
        QFETCH(QString, url);
        const std::optional<QUrl> adresse = MajListe::adresse(serveur);
        // A refusal comes back as an empty optional, turned here into the empty text of the table.
        QCOMPARE(adresse ? adresse->toString() : QString(), url);
    }

    void badServerSettingIsReported()
    {
        // Takes the place of the address set by init(). Without a scheme it is refused, and the
        // message quotes the setting as it was given.
        env->reglages.setServeurListe("tkvl.example");
        QVERIFY(!metAJour());
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"L'adresse du serveur de la liste des Eglises n'est pas valable : "
                             u"\"tkvl.example\""_qs});
        QCOMPARE(revisionStockee(), "(rien)");
    }

    void defaultServerIsAnHttpAddress()
    {
        // Reads back what init() stored through setServeurListe(). The blank at the end of "Setup
        // " is part of the section name: without it another section would be read.
        QCOMPARE(env->store.value("TKVL", "Setup ", "Serveur Liste TKVL", "(rien)"),
                 serveur->adresse());
        // The built-in address has to pass the same check as one typed by the user, or an
        // untouched setting would be reported as not valid.
        QVERIFY(MajListe::adresse(Reglages::ServeurListeParDefaut));
        QVERIFY(Reglages::ServeurListeParDefaut.startsWith("http://"));
    }
};

// Creates a full QApplication, which the progress dialog needs, as a widget.
QTEST_MAIN(TstMajListe)
#include "tst_majliste.moc"
