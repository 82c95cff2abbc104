// The level list window: filled from the log, saved byte for byte, printed on a real PDF.

#include "support/Fenetres.h"
#include "support/Modules.h"
#include "support/Pdf.h"
#include "ui/awards/Liste_Dip_TKVL.h"
#include "ui/platform/LinePrinterQt.h"

#include <QDir>
#include <QPrintDialog>
#include <QPushButton>
#include <ctime>

namespace {

// The name expected for station F6ABC, the French level 25 and a clock standing on 1 June 2024:
// the level text goes in unchanged, blank and accent included, and the date is written
// day_month_year.
const QString kFichier25 = u"F6ABC_Diplome_TKVL_25 Références_01_06_24.txt"_qs;

} // namespace

// Each test opens the real window on a fresh folder, log and program state, clicks its buttons,
// then reads the outcome from the labels, the files written, the PDF or the message texts gathered
// in env->dialogues. Nothing carries over from one test to the next, so a test changes the log,
// the state or the printer before it calls ouvre, unless the change while the window is open is
// the point.
class TstListeDipTkvl : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Shared with the open window: fillsAndSaves changes the level here after opening and expects
    // the next save to follow it.
    EtatProgramme etat;

    // The caller declares services before the window, so the window is destroyed first and never
    // outlives what it was given.
    std::unique_ptr<Liste_Dip_TKVL> ouvre(Services& services)
    {
        return std::make_unique<Liste_Dip_TKVL>(etat, services);
    }

private slots:
    void initTestCase()
    {
        // The expected dates are written out in local time, so the zone is fixed for every
        // machine; tzset makes the C library take the new value.
        qputenv("TZ", "Europe/Paris");
        tzset();
    }

    void init()
    {
        env = std::make_unique<Environnement>();
        env->ecris("F6ABC_TKVL.log", lisDonnee("diplome.log"));
        // Back to the defaults first, otherwise the language and level set by one test would leak
        // into the next.
        etat = {};
        etat.Indicatif_Station = "F6ABC";
        etat.Langue = Langues::Francais;
        etat.Niveau_Diplome = u"25 Références"_qs;
    }
    // Qt Test calls this after a failed test too, so the next init starts without the old
    // environment.
    void cleanup() { env.reset(); }

    // The log's QSOs sorted by reference, saved as the golden file with the date of the clock.
    // The level clicked after the window opened names the file; the title keeps the old one.
    void fillsAndSaves()
    {
        Services services = env->services();
        auto fenetre = ouvre(services);
        QCOMPARE(fenetre->windowTitle(), "Diplome TKVL");
        QCOMPARE(texteDe(fenetre.get(), "Label4"), u"Diplome TKVL 25 Références"_qs);
        QCOMPARE(texteDe(fenetre.get(), "Label2"),
                 "   Ref     Dpt   Nom de l'Eglise                 Date    Heure Indicatif");
        QCOMPARE(texteDe(fenetre.get(), "Label3"), u" 5 Eglises contactées"_qs);
        auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL_Contacte");
        QCOMPARE(liste->count(), 5);
        // Rows count from 0, so this is the fourth. Two contacts share RZ3274, and the lower-case
        // "abbaye" comes before "EGLISE" because case is ignored in the order.
        QCOMPARE(liste->texte(3),
                 "   RZ3274   75   abbaye san ortelio             24/12/22  10:00  EA3XX       ");
        QVERIFY(enfant<QPushButton>(fenetre.get(), "Imprimer")->isEnabled());

        QTest::mouseClick(enfant<QPushButton>(fenetre.get(), "Enregistrer"), Qt::LeftButton);
        QCOMPARE(env->lis(kFichier25), lisDonnee("diplome_fr.txt"));
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"Fichier enregistré sous le nom : "_qs + kFichier25});

        // The next day, for level 50: a new file; the first one stays.
        env->horloge.instant = env->horloge.instant.addDays(1);
        etat.Niveau_Diplome = u"50 Références"_qs;
        QTest::mouseClick(enfant<QPushButton>(fenetre.get(), "Enregistrer"), Qt::LeftButton);
        const QByteArray suivant = env->lis(u"F6ABC_Diplome_TKVL_50 Références_02_06_24.txt"_qs);
        // The accent is the single byte E9 in the file. The literal is cut right after it because
        // the "e" that follows is a hexadecimal digit and would be read as part of the escape.
        QVERIFY(suivant.startsWith("   F6ABC Liste alphanumerique des Eglises contact\xe9"
                                   "es au 02/06/2024\r\n"));
        QCOMPARE(env->lis(kFichier25), lisDonnee("diplome_fr.txt"));
        QCOMPARE(texteDe(fenetre.get(), "Label4"), u"Diplome TKVL 25 Références"_qs);
        // No temporary file may remain beside the saved one.
        QVERIFY(!QFileInfo::exists(env->repertoire() + u'/' + kFichier25 + u".tmp"_qs));
    }

    void languages_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QStringList>("textes"); // caption, Label4, Label3, three buttons
        QTest::newRow("it") << Langues::Italien << QStringList{"Diploma TKVL",
                                                               "Diploma TKVL 25 Referenze",
                                                               " 5 Chiese contattate",
                                                               "registrare",
                                                               "Stampare",
                                                               "Chiudi"};
        QTest::newRow("es") << Langues::Espagnol << QStringList{"Diploma TKVL",
                                                                "Diploma TKVL 25 referencias",
                                                                " 5 Iglesias contactadas",
                                                                "Registro",
                                                                "Imprimir",
                                                                "Salir"};
    }
    void languages()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QStringList, textes);
        etat.Langue = langue;
        // "Diploma TKVL " is 13 characters long, so "Diploma TKVL 25 Referenze" leaves "25
        // Referenze". It must be set before the window opens, since Label4 takes the level at that
        // moment.
        etat.Niveau_Diplome = textes[1].mid(13);
        Services services = env->services();
        auto fenetre = ouvre(services);
        QCOMPARE(
            (QStringList{fenetre->windowTitle(), texteDe(fenetre.get(), "Label4"),
                         texteDe(fenetre.get(), "Label3"), texteDe(fenetre.get(), "Enregistrer"),
                         texteDe(fenetre.get(), "Imprimer"), texteDe(fenetre.get(), "Quitter")}),
            textes);
    }

    // Each title of the heading over the first character of its column, on the screen too.
    void headingSitsOverItsColumns_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QStringList>("titres"); // church, date, time, callsign
        QTest::newRow("fr") << Langues::Francais
                            << QStringList{"Nom de l'Eglise", "Date", "Heure", "Indicatif"};
        QTest::newRow("it") << Langues::Italien
                            << QStringList{"Nome della Chiesa", "Data", "Ora", "Indicativo"};
        QTest::newRow("es") << Langues::Espagnol
                            << QStringList{"Nombre de la Iglesia", "Data", "Hora", "Indicativo"};
    }
    void headingSitsOverItsColumns()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QStringList, titres);
        etat.Langue = langue;
        Services services = env->services();
        auto fenetre = ouvre(services);
        // The comparison is about positions on the screen, so the window is shown before they are
        // measured.
        fenetre->show();
        auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL_Contacte");
        // Makes sure row 3 is the contact whose texts are paired with the titles below; with
        // another row the check would mean nothing.
        QVERIFY(liste->texte(3).contains(u"EA3XX"_qs));
        // Each title is paired with the text that starts its column in row 3. The first word of
        // the church name is enough, as only its first character has to line up. An empty result
        // means no misplaced title.
        const QString defaut = defautEntete(enfant<EnteteListe>(fenetre.get(), "Label2"), liste, 3,
                                            {{"Ref", "RZ3274"},
                                             {"Dpt", "75"},
                                             {titres[0], "abbaye"},
                                             {titres[1], "24/12/22"},
                                             {titres[2], "10:00"},
                                             {titres[3], "EA3XX"}});
        QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    }

    void emptyLog()
    {
        // Replaces the log written by init with one that exists but has no lines: unlike a missing
        // log, it can still be saved.
        env->ecris("F6ABC_TKVL.log", "");
        Services services = env->services();
        auto fenetre = ouvre(services);
        QCOMPARE(texteDe(fenetre.get(), "Label3"), u" 0 Eglises contactées"_qs);
        QTest::mouseClick(enfant<QPushButton>(fenetre.get(), "Enregistrer"), Qt::LeftButton);
        // The four heading lines of the golden file, then one empty line.
        const QList<QByteArray> dore = lisDonnee("diplome_fr.txt").split('\n');
        // Splitting at the line feed leaves the carriage return on each piece, so joining the
        // first four and adding a line feed gives back their exact bytes; the last "\r\n" is the
        // empty line.
        QCOMPARE(env->lis(kFichier25), dore.mid(0, 4).join('\n') + "\n\r\n");
    }

    // Neither a missing log nor a file that cannot be written stops the program, and neither
    // is reported as done.
    void failuresAreReported()
    {
        QDir(env->repertoire()).mkdir(kFichier25); // a folder stands where the file would go
        {
            Services services = env->services();
            auto fenetre = ouvre(services);
            QTest::mouseClick(enfant<QPushButton>(fenetre.get(), "Enregistrer"), Qt::LeftButton);
            QCOMPARE(env->dialogues.textes.size(), 1);
            // Only the start is compared, because the text after the line break is not fixed by
            // this test.
            QVERIFY2(env->dialogues.textes[0].startsWith(
                         u"Le fichier n'a pas pu être enregistré : "_qs + kFichier25 + u"\r\n"_qs),
                     qPrintable(env->dialogues.textes[0]));
            QVERIFY(QFileInfo(env->repertoire() + u'/' + kFichier25).isDir());
            // The log is still the only file, so the failed save left no partial or temporary one
            // behind.
            QCOMPARE(QDir(env->repertoire()).entryList(QDir::Files), QStringList{"F6ABC_TKVL.log"});
        }
        // Emptied so that the list compared next holds only what the second window reports.
        env->dialogues.textes.clear();
        QFile::remove(env->cheminLog("F6ABC"));
        Services services = env->services();
        auto fenetre = ouvre(services);
        // The message is there before any click: the log is read while the window opens.
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"Le journal ne peut pas être lu : Erreur N° 53"_qs});
        QVERIFY(!enfant<QPushButton>(fenetre.get(), "Enregistrer")->isEnabled());
        QVERIFY(!enfant<QPushButton>(fenetre.get(), "Imprimer")->isEnabled());
    }

    // Through the print dialog to a PDF file: the title, the heading and every numbered line,
    // blanks included. Cancel prints nothing.
    void printsOnTheRealPrinter()
    {
        const QString pdf = env->repertoire() + u"/liste.pdf"_qs;
        LinePrinterQt imprimante(pdf);
        // Takes the place of the scripted printer that printerFailureIsReported relies on.
        env->imprimante = &imprimante;
        Services services = env->services();
        auto fenetre = ouvre(services);

        // Arranged before the click, because the modal dialog holds mouseClick until something
        // closes it.
        surFenetreModale<QPrintDialog>([](QPrintDialog* dialogue) { dialogue->reject(); });
        QTest::mouseClick(enfant<QPushButton>(fenetre.get(), "Imprimer"), Qt::LeftButton);
        QVERIFY(!QFile::exists(pdf));

        surFenetreModale<QPrintDialog>([](QPrintDialog* dialogue) { dialogue->accept(); });
        QTest::mouseClick(enfant<QPushButton>(fenetre.get(), "Imprimer"), Qt::LeftButton);
        // Neither the cancelled print nor the successful one shows a message.
        QVERIFY(env->dialogues.textes.isEmpty());

        QStringList attendu{
            u"   F6ABC Liste alphanumerique des Eglises contactées diplome TKVL 25 Références au "
            "01/06/2024"_qs,
            "",
            u"       N°      Ref    Dpt    Nom de l'Eglise                Date    Heure  Indicatif"_qs,
            ""};
        const QStringList enregistre =
            QString::fromLatin1(lisDonnee("diplome_fr.txt")).split(u"\r\n"_qs);
        // The print indents the numbered lines by four more blanks than the file: "    1 " becomes
        // "        1 ".
        for (const QString& numerotee : enregistre.mid(4, 5))
            attendu.append(u"    "_qs + numerotee);
        const QList<QStringList> pages = pagesPdf(pdf);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0], commeImprime(attendu));
    }

    void printerFailureIsReported()
    {
        // The scripted printer answers with a failure, so no dialog or real printer is involved.
        env->imprimanteScriptee.reponse = {LinePrinter::Issue::Impossible, "no printer"};
        Services services = env->services();
        auto fenetre = ouvre(services);
        QTest::mouseClick(enfant<QPushButton>(fenetre.get(), "Imprimer"), Qt::LeftButton);
        // The document was sent once, under the same title as Label4.
        QCOMPARE(env->imprimanteScriptee.documents, QStringList{u"Diplome TKVL 25 Références"_qs});
        // The user sees a fixed sentence; the printer's own "no printer" is not part of it.
        QCOMPARE(env->dialogues.textes, QStringList{"L'impression n'a pas pu se faire."});
    }
};

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TstListeDipTkvl)
#include "tst_liste_dip_tkvl.moc"
