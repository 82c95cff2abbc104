// The contacted churches window: its sorted lines and counters, the saved file, printing.

#include "core/platform/TextFile.h"
#include "support/Fenetres.h"
#include "support/Modules.h"
#include "ui/platform/LinePrinterQt.h"
#include "ui/reports/Aff_Contacte.h"

#include <QDir>
#include <QListWidget>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <ctime>

// Opens the contacted churches window from the main window's menu, on logs written into a fresh
// test folder, and checks what it lists, saves and prints. ouvre() fixes the clock, station and
// language, writes the log, starts the main window, clicks the menu item and hands back the child
// window. The tests then read widgets by object name, click the buttons, and compare list texts,
// files and the messages recorded in env->dialogues. The environment and the main window are
// rebuilt for each test that opens one, and cleanup() takes them down in reverse order.
class TstAffContacte : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Declared after env, so it is destroyed first by default too: the window is built from *env.
    std::unique_ptr<Main> principale;

    // Null when startup fails or the menu item opens no window, so tests verify the pointer first.
    // Call it once per test: a second call would destroy the old env while principale still holds
    // the window built from it.
    Aff_Contacte* ouvre(const QByteArray& log, Langues::Langue langue = Langues::Francais)
    {
        env = std::make_unique<Environnement>();
        // The saved file's name and its title take their date from this clock: 14_05_22 in the
        // name, 14/05/2022 in the title.
        env->horloge.instant = QDateTime(QDate(2022, 5, 14), QTime(10, 0), Qt::UTC);
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", langue);
        env->ecris("F6ABC_TKVL.log", log);
        principale = nouvelleMain(*env);
        if (!principale->demarre())
            return nullptr;
        clique(principale.get(), "Mnu_L_Contacte");
        return principale->findChild<Aff_Contacte*>();
    }

    static QStringList lignes(const Aff_Contacte* fenetre)
    {
        const auto* liste = enfant<QListWidget>(fenetre, "Liste_TKVL_Contacte");
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte.append(liste->item(i)->text());
        return texte;
    }

private slots:
    void initTestCase()
    {
        // The C library may keep the old zone until tzset() reads the variable again. With the
        // zone at UTC, the clock's instant falls on the same day in local time on every machine.
        qputenv("TZ", "UTC");
        tzset();
    }

    void cleanup()
    {
        // The windows go before the environment they were built from.
        principale.reset();
        env.reset();
    }

    void linesInOrderOfReferenceWithTheirCounters()
    {
        // RZ3001, RZ1025, RZ3001; two of five confirmed.
        QByteArray log;
        // Adjacent literals join into one log line, split inside the band column. The I2XYZ line
        // stops right after the church name, with no padding and no QSL column; F5BBB and F5CCC
        // have a blank in that column.
        for (const char* ligne : {"F6ABC        75 JEAN            RZ3001 14/05/22 09:30 SSB 14 "
                                  "Mhz  59  59  SAN ORTELIO DI SOPRA           *",
                                  "I2XYZ           MARCO           RZ1025 01/01/23 23:59 CW  7.0 "
                                  "Mhz 599 579 CHIESA DI SAN ORTELIO",
                                  "F5AAA        13 PAUL            RZ3001 02/01/22 00:00 FM  10 "
                                  "Mhz  57  55  SAN ORTELIO DI SOPRA           *",
                                  "F5BBB        13 PAUL            RZ2000 02/01/22 00:00 FM  10 "
                                  "Mhz  57  55  NOTRE DAME                      ",
                                  "F5CCC        13 PAUL            RZ0001 02/01/22 00:00 FM  10 "
                                  "Mhz  57  55  NOTRE DAME                      "})
            log += QByteArray(ligne) + "\r\n";
        Aff_Contacte* fenetre = ouvre(log);
        QVERIFY(fenetre && fenetre->isVisible());
        // The main window stays usable while the list is open.
        QVERIFY(!fenetre->isModal());
        const QStringList texte = lignes(fenetre);
        QCOMPARE(texte.size(), 5);
        // The name has 21 characters and is not padded to 30, so the date starts nine columns
        // earlier than in a full line, and no flag follows the callsign.
        QCOMPARE(
            texte[1],
            " RZ1025  CHIESA DI SAN ORTELIO  01/01/23  I2XYZ         "); // short line ends early
        // The two RZ3001 lines do not keep the order of the log: F5AAA of 02/01/22 comes before
        // F6ABC of 14/05/22, although F6ABC was logged first.
        QCOMPARE(texte[3], " RZ3001  SAN ORTELIO DI SOPRA            02/01/22  F5AAA         *");
        QVERIFY(texte[4].startsWith(" RZ3001  SAN ORTELIO DI SOPRA            14/05/22  F6ABC"));
        QCOMPARE(texte[4].size(), texte[3].size()); // every confirmed line as wide, flag last
        QVERIFY(texte[4].endsWith(u'*'));
        // Compt_C counts the lines of the list, Compt_V those flagged with an asterisk.
        QCOMPARE(texteDe(fenetre, "Compt_C"), "5");
        QCOMPARE(texteDe(fenetre, "Compt_V"), "2");
        QVERIFY(enfant<QPushButton>(fenetre, "Enregistrer")->isEnabled());
        QVERIFY(enfant<QPushButton>(fenetre, "Imprimer")->isEnabled());
        QCOMPARE(fenetre->windowTitle(), u"Liste alphanumerique des Eglises contactées"_qs);
        QCOMPARE(texteDe(fenetre, "Label2"),
                 "   Ref                 Nom de l'Eglise                     Date      Indicatif   "
                 "       QSL");

        enfant<QPushButton>(fenetre, "Quitter")->click();
        // QTRY_VERIFY keeps the event loop running while it waits, so a window whose deletion is
        // deferred still passes.
        QTRY_VERIFY(!principale->findChild<Aff_Contacte*>());
    }

    // Each title of the heading over the first character of its column, on the screen too.
    void headingSitsOverItsColumns_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QStringList>("titres"); // reference, church, date, callsign
        QTest::newRow("fr") << Langues::Francais
                            << QStringList{"Ref", "Nom de l'Eglise", "Date", "Indicatif"};
        QTest::newRow("it") << Langues::Italien
                            << QStringList{"Ref", "Nome della chiesa", "Date", "Nominativo"};
        QTest::newRow("es") << Langues::Espagnol
                            << QStringList{"Ref", "Nombre de la Iglesia", "Data", "Indicativo"};
    }
    void headingSitsOverItsColumns()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QStringList, titres);
        // A full-length line with the QSL flag set, so that all five columns have a text to stand
        // under their title.
        Aff_Contacte* fenetre = ouvre("IK2XYZ          MARCO           RZ1025 01/01/23 23:59 CW  "
                                      "7.0 Mhz 599 579 CHIESA DI SAN ORTELIO          *\r\n",
                                      langue);
        QVERIFY(fenetre);
        // Each pair ties a title to the text that begins its column in row 0. An empty result
        // means the heading lines up; anything else becomes the failure message.
        const QString defaut = defautEntete(enfant<EnteteListe>(fenetre, "Label2"),
                                            enfant<QListWidget>(fenetre, "Liste_TKVL_Contacte"), 0,
                                            {{titres[0], "RZ1025"},
                                             {titres[1], "CHIESA"},
                                             {titres[2], "01/01/23"},
                                             {titres[3], "IK2XYZ"},
                                             {"QSL", "*"}});
        QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    }

    void savedFileMatchesGoldenFileAndIsReplacedTheSameDay()
    {
        Aff_Contacte* fenetre = ouvre(lisDonnee("contacte.log"));
        QVERIFY(fenetre);
        // With every field empty only the separators remain: one leading blank and four gaps of
        // two, nine characters in all.
        QCOMPARE(lignes(fenetre).first(), QString(9, u' ')); // the blank log line sorts first
        QCOMPARE(texteDe(fenetre, "Compt_C"), "11");
        QCOMPARE(texteDe(fenetre, "Compt_V"), "2");

        const QString nom = "F6ABC_Liste_Eglises_14_05_22.txt";
        env->ecris(nom, "an older list of the same day");
        enfant<QPushButton>(fenetre, "Enregistrer")->click();
        QCOMPARE(env->dialogues.textes,
                 QStringList({u"Fichier enregistré sous le nom : "_qs + nom}));
        QCOMPARE(env->lis(nom), lisDonnee("contacte_F6ABC_Liste_Eglises_14_05_22.txt"));

        // The window stays open over the change of day. The second save must take the date at the
        // click, not at the opening, and leave the first day's file alone.
        env->horloge.instant = env->horloge.instant.addDays(1);
        enfant<QPushButton>(fenetre, "Enregistrer")->click();
        QVERIFY(!env->lis("F6ABC_Liste_Eglises_15_05_22.txt").isEmpty());
        QCOMPARE(env->lis(nom), lisDonnee("contacte_F6ABC_Liste_Eglises_14_05_22.txt"));
        // Saving goes through a temporary file, which must not remain.
        QCOMPARE(QDir(env->repertoire()).entryList({"*.tmp"}, QDir::Files), QStringList());
    }

    void emptyLogStillSavesTitleAndHeader()
    {
        Aff_Contacte* fenetre = ouvre("", Langues::Italien);
        QVERIFY(fenetre);
        QVERIFY(lignes(fenetre).isEmpty());
        QCOMPARE(texteDe(fenetre, "Compt_C"), "0");
        QCOMPARE(texteDe(fenetre, "Compt_V"), "0");
        QCOMPARE(texteDe(fenetre, "Quitter"), "Chiudi");
        enfant<QPushButton>(fenetre, "Enregistrer")->click();
        QCOMPARE(env->dialogues.textes,
                 QStringList({"File salvato con il nome : F6ABC_Liste_Eglises_14_05_22.txt"}));
        // Title, heading and footer, with no numbered line between them. The bytes are decoded
        // first so that N° is compared as characters.
        QCOMPARE(TextFile::decode(env->lis("F6ABC_Liste_Eglises_14_05_22.txt")),
                 " F6ABC Elenco alfanumerico delle chiese contattate il 14/05/2022\r\n\r\n"
                 "   N°   Ref         Nome della Chiesa            Date    nominativo   QSL\r\n\r\n"
                 "\r\n                        Elenco redatto con ZEP_TKVL\r\n");
    }

    void failedSaveIsReported()
    {
        Aff_Contacte* fenetre = ouvre(logDe(2), Langues::Espagnol);
        QVERIFY(fenetre);
        // A folder under the temporary file's name makes the save fail without any change of
        // permissions.
        QVERIFY(QDir(env->repertoire()).mkdir("F6ABC_Liste_Eglises_14_05_22.txt.tmp"));
        enfant<QPushButton>(fenetre, "Enregistrer")->click();
        QCOMPARE(env->dialogues.textes.size(), 1);
        // Only the start is fixed: the cause after the colon comes from the system and varies.
        QVERIFY2(env->dialogues.textes[0].startsWith(
                     "El archivo F6ABC_Liste_Eglises_14_05_22.txt no se pudo guardar : "),
                 qPrintable(env->dialogues.textes[0]));
        QVERIFY(!QFileInfo::exists(env->repertoire() + "/F6ABC_Liste_Eglises_14_05_22.txt"));
    }

    void printsToPdfAndCancelPrintsNothing()
    {
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath("liste.pdf");
        LinePrinterQt imprimante(pdf);

        QByteArray log = logDe(12);
        // Repeats the steps of ouvre() in order to put the printer into env before the main window
        // is built from it. The cast gives both returns the same type, as a deduced return type
        // requires.
        Aff_Contacte* fenetre = [&] {
            env = std::make_unique<Environnement>();
            env->horloge.instant = QDateTime(QDate(2022, 5, 14), QTime(10, 0), Qt::UTC);
            env->reglages.setIndicatifStation("F6ABC");
            env->ecris("F6ABC_TKVL.log", log);
            env->imprimante = &imprimante;
            principale = nouvelleMain(*env);
            if (!principale->demarre())
                return static_cast<Aff_Contacte*>(nullptr);
            clique(principale.get(), "Mnu_L_Contacte");
            return principale->findChild<Aff_Contacte*>();
        }();
        QVERIFY(fenetre);

        // The answer is arranged before the call, because the modal dialog keeps Imprimer_Click()
        // from returning until it closes. Rejecting comes first, while no PDF exists, so that a
        // file printed in spite of the refusal would show.
        surFenetreModale<QPrintDialog>([](QPrintDialog* dialogue) { dialogue->reject(); });
        fenetre->Imprimer_Click();
        QVERIFY(!QFileInfo::exists(pdf));

        surFenetreModale<QPrintDialog>([](QPrintDialog* dialogue) { dialogue->accept(); });
        fenetre->Imprimer_Click();
        QVERIFY(QFileInfo::exists(pdf));
        QVERIFY(env->dialogues.textes.isEmpty());

        // The final dash sends the extracted text to standard output.
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(pdftotext.waitForFinished(30000));
        // The PDF's text, blank runs folded: its layout spacing is the reader's guess.
        const QString texte = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        for (const QString& attendu :
             {u"F6ABC Liste alphanumerique des Eglises contactées au 14/05/2022 N° Ref Nom de "
              u"l'Eglise Date Indicatif QSL 1 RZ3274 EGLISE SAN ORTELIO 25/12/22 F10AB * 2 "_qs,
              u"11 RZ3274 EGLISE SAN ORTELIO 25/12/22 F8AB * 12 RZ3274 EGLISE SAN ORTELIO "
              u"25/12/22 F9AB * Liste établie avec ZEP_TKVL"_qs})
            QVERIFY2(texte.contains(attendu), qPrintable(texte));
    }
};

// Widgets need a QApplication, which this macro creates when the widgets module is in use.
QTEST_MAIN(TstAffContacte)
#include "tst_aff_contacte.moc"
