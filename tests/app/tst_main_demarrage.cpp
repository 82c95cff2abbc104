// Start-up of the main window: first installation, normal start and the two ways a log can
// fail to load.

#include "core/log/LigneQso.h"
#include "support/Fenetres.h"
#include "ui/station/Gestion_Erreur.h"
#include "ui/station/Station.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Each test builds its own Environnement, puts settings and log files in it, makes a Main over it
// and calls demarre. A handler for a modal window is handed to surFenetreModale before demarre,
// because the window opens and has to be closed while demarre is still running. The results are
// then read from widgets found by name, from the settings store, from the files and from the
// messages gathered in env.dialogues.textes. A start that goes on returns true; one that ends
// returns false, with codeFin set and programmeTermine true.
class TstMainDemarrage : public QObject
{
    Q_OBJECT

private slots:
    // Closing the Station window without a callsign does not end the program: demarre still
    // returns true and the main window has its default values.
    void firstInstallationWithoutCallsign()
    {
        Environnement env;
        auto fenetre = nouvelleMain(env);
        bool stationOuverte = false;
        // The flag proves that the window did open; without it, a start that never showed Station
        // could pass unnoticed.
        surFenetreModale<Station>([&](Station* station) {
            stationOuverte = true;
            station->close(); // closed without a valid callsign
        });
        QVERIFY(fenetre->demarre());

        QVERIFY(stationOuverte);
        // A single message holds the text in several languages, so its French start and its
        // Spanish end are checked apart.
        QCOMPARE(env.dialogues.textes.size(), 1);
        QVERIFY(env.dialogues.textes[0].startsWith(
            "Premiere installation, vous devez entrer votre Indicatif\r\nPour cela"));
        QVERIFY(env.dialogues.textes[0].endsWith(
            u"Para eso en la barra de menú vaya a 'Estación'."_qs));
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentText(), "1.8 Mhz");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Mode_A")->currentText(), "SSB");
        QVERIFY(enfant<QAction>(fenetre.get(), "Mnu_Date_Auto")->isChecked());
        QVERIFY(enfant<QAction>(fenetre.get(), "Mnu_Francais")->isChecked());
        QCOMPARE(texteDe(fenetre.get(), "Label8"), "Indicatif");
        QCOMPARE(enfant<ListeQso>(fenetre.get(), "Liste_TKVL")->count(), 0);
        QCOMPARE(env.store.value("TKVL", "Setup FXXXX", "Revision", {}), " 1.0.4");
        QCOMPARE(env.store.value("TKVL", "Setup ", "Chemin Repertoire", {}), env.repertoire());
        QVERIFY(!env.codeFin);

        // Without a station every key in the callsign field says so, and types as it is.
        auto* indicatif = enfant<QLineEdit>(fenetre.get(), "Ind_A");
        // The key arrives as a small "a" and has to stay one: the message does not swallow the
        // key, and no capital is made of it.
        QTest::keyClick(indicatif, Qt::Key_A);
        // The message is now in French alone, unlike the one shown at the start, hence the
        // comparison with the whole text.
        QCOMPARE(env.dialogues.textes.last(),
                 "Premiere installation, vous devez entrer votre Indicatif\r\n"
                 "Pour cela dans la barre des menus allez dans 'Station'.");
        QCOMPARE(indicatif->text(), "a");
    }

    void firstInstallationCreatesTheStationLog()
    {
        Environnement env;
        auto fenetre = nouvelleMain(env);
        surFenetreModale<Station>([](Station* station) {
            // Typed in small letters with a slash, the callsign is stored as F6ABC_P: capitals,
            // and "_" for the "/", which a file name cannot hold.
            QTest::keyClicks(enfant<QLineEdit>(station, "New_Indicatif"), "f6abc/p");
            enfant<QPushButton>(station, "Validation")->click();
        });
        QVERIFY(fenetre->demarre());

        QVERIFY(QFile::exists(env.cheminLog("F6ABC_P")));
        QCOMPARE(env.reglages.indicatifStation(), "F6ABC_P");
        // After a validation the callsign shows with its "/" again.
        QCOMPARE(texteDe(fenetre.get(), "I_Station"), "F6ABC/P");
        QCOMPARE(env.store.value("TKVL", "Setup F6ABC_P", "Revision", {}), " 1.0.4");
        // The entry can be used at once, without a second start.
        QVERIFY(enfant<QLineEdit>(fenetre.get(), "Ind_A")->isEnabled());
    }

    // The settings and the log are written before Main is made, so that demarre finds a station
    // already at work.
    void normalStartListsTheLogAndSelectsTheLastQso()
    {
        Environnement env;
        env.reglages.setIndicatifStation("F6ABC_P");
        // Indexes count from 0: band 4 has to show as "14 Mhz" and mode 1 as "CW" further down.
        env.reglages.setBandeUtilisee("F6ABC_P", 4);
        env.reglages.setModeUtilise("F6ABC_P", 1);
        // An older revision, which the start has to replace with " 1.0.4". The leading space is
        // part of the stored value.
        env.reglages.setRevision("F6ABC_P", " 0.9");
        env.ecris("F6ABC_P_TKVL.log", logDe(3));
        auto fenetre = nouvelleMain(env);
        QVERIFY(fenetre->demarre());

        QVERIFY(env.dialogues.textes.isEmpty());
        QVERIFY(fenetre->isVisible());
        QCOMPARE(texteDe(fenetre.get(), "I_Station"), "F6ABC_P");
        const auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        QCOMPARE(liste->count(), 3);
        // The line number is set to the right in five columns, followed by two spaces: "    1
        // F1AB".
        QVERIFY(liste->texte(0).startsWith("    1  F1AB"));
        // Rows count from 0, so the last of three QSOs is row 2.
        QCOMPARE(liste->currentRow(), 2);
        // The state has to hold the selected line as the list shows it, at its full fixed length.
        QCOMPARE(fenetre->etat().Ligne_Selectionnee, liste->texte(2));
        QCOMPARE(fenetre->etat().Ligne_Selectionnee.size(), LigneQso::LongueurLigneListe);

        // The entry is reset after the selection: ready for a new callsign.
        auto* Ind_A = enfant<QLineEdit>(fenetre.get(), "Ind_A");
        QVERIFY(Ind_A->isEnabled());
        QVERIFY(Ind_A->text().isEmpty());
        // With the callsign still empty, the reference field and the Valide_A button have to stay
        // disabled.
        QVERIFY(!enfant<QLineEdit>(fenetre.get(), "Ref_A")->isEnabled());
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentText(), "14 Mhz");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Mode_A")->currentText(), "CW");
        // A CW report has three digits, the third for the tone, so 599 follows from the mode
        // restored above.
        QCOMPARE(enfant<QLineEdit>(fenetre.get(), "RST_A")->text(), "599");
        QCOMPARE(texteDe(fenetre.get(), "Mode_Aff"), "Saisie QSO");
        QVERIFY(!enfant<QPushButton>(fenetre.get(), "Valide_A")->isEnabled());

        QCOMPARE(env.store.value("TKVL", "Setup F6ABC_P", "Revision", {}), " 1.0.4");
        QCOMPARE(env.store.value("TKVL", "Setup ", "Chemin Repertoire", {}), env.repertoire());
        QCOMPARE(fenetre->windowTitle(),
                 "ZEP_TKVL diplome des Eglises San Ortelio   Revision  1.0.4");
        QVERIFY(fenetre->etat().Historique.startsWith(u"V1.0.0   21/03/21 création"_qs));
    }

    // A log whose last line lost its line end (a stop while a QSO was being appended) is
    // listed whole; the operator is told once and may have the line ended, never dropped.
    void aLastLineWithoutLineEndIsToldAtStart_data()
    {
        // log is the file as found, complete says whether its last line is a whole QSO, and oui is
        // the operator's answer.
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("oui");
        // Taking off two bytes removes just the last CR LF and leaves three whole QSOs.
        QTest::newRow("a whole QSO, ended") << logDe(3).chopped(2) << true << true;
        QTest::newRow("a whole QSO, left") << logDe(3).chopped(2) << true << false;
        // Taking off 70 bytes cuts into the third line itself, so what is left of it is no longer
        // a full QSO.
        QTest::newRow("the start of a QSO, ended") << logDe(3).chopped(70) << false << true;
    }
    void aLastLineWithoutLineEndIsToldAtStart()
    {
        QFETCH(QByteArray, log);
        QFETCH(bool, complete);
        QFETCH(bool, oui);
        Environnement env;
        env.reglages.setIndicatifStation("F6ABC");
        env.ecris("F6ABC_TKVL.log", log);
        // The answer has to be in place before demarre, which puts the question while it runs.
        env.dialogues.reponses = {oui};
        auto fenetre = nouvelleMain(env);
        QVERIFY(fenetre->demarre());

        QCOMPARE(env.dialogues.textes.size(), 1);
        const QString& texte = env.dialogues.textes[0];
        QVERIFY2(texte.startsWith(u"La dernière ligne du log F6ABC_TKVL.log n'a pas de fin de "
                                  u"ligne"_qs),
                 qPrintable(texte));
        // The extra warning has to appear for the cut QSO and stay away for the two whole ones.
        QCOMPARE(texte.contains(u"Ce n'est pas un QSO complet"_qs), !complete);
        QVERIFY(texte.endsWith(u"Voulez vous la terminer ?"_qs));
        // Yes adds CR LF and nothing else, even after a cut QSO; no leaves the file byte for byte
        // as it was.
        QCOMPARE(env.lis("F6ABC_TKVL.log"), oui ? log + "\r\n" : log);
        const auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        // The cut line counts as a row too: three in each case.
        QCOMPARE(liste->count(), 3);
        QVERIFY(!env.codeFin);
    }

    void logBeyondTenThousandLinesIsListed()
    {
        Environnement env;
        env.reglages.setIndicatifStation("F6ABC");
        // One line past ten thousand, so that the last number has five digits.
        env.ecris("F6ABC_TKVL.log", logDe(10001));
        auto fenetre = nouvelleMain(env);
        QVERIFY(fenetre->demarre());
        QVERIFY(env.dialogues.textes.isEmpty());
        const auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        QCOMPARE(liste->count(), 10001);
        QCOMPARE(liste->currentRow(), 10000);
        // "10001" fills the five columns that "    1" pads with spaces, so the length checked next
        // is the same as for a short log.
        QVERIFY(fenetre->etat().Ligne_Selectionnee.startsWith("10001  F10001AB"));
        QCOMPARE(fenetre->etat().Ligne_Selectionnee.size(), LigneQso::LongueurLigneListe);
    }

    void emptyLogGivesAnEmptyListAndAResetEntry()
    {
        Environnement env;
        env.reglages.setIndicatifStation("F6ABC");
        env.reglages.setBandeUtilisee("F6ABC", 42); // out of the list: first band
        // The file exists with no bytes in it, which is a valid log and not a lost one: no
        // recovery window is expected.
        env.ecris("F6ABC_TKVL.log", {});
        auto fenetre = nouvelleMain(env);
        QVERIFY(fenetre->demarre());
        const auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        QCOMPARE(liste->count(), 0);
        // Row -1 is Qt's value for no current row, and it goes with the empty Ligne_Selectionnee.
        QCOMPARE(liste->currentRow(), -1);
        QVERIFY(fenetre->etat().Ligne_Selectionnee.isEmpty());
        QVERIFY(enfant<QLineEdit>(fenetre.get(), "Ind_A")->isEnabled());
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentIndex(), 0);
    }

    void storedDateModeAndLanguage_data()
    {
        // Two stored texts go in; the other columns are what the window has to show for them.
        QTest::addColumn<QString>("dateAuto");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<bool>("tempsReel");
        QTest::addColumn<QString>("label8");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<bool>("historiqueVide");
        // "Non" turns real time off, so Mnu_Date_Man has to be the checked one, and both labels
        // change to Italian.
        QTest::newRow("deferred, Italian") << "Non"
                                           << "Italien" << false << "Nominativo"
                                           << "NOMINATIVO STAZIONE: " << false;
        // Spanish changes Label8, while Label2 keeps its French caption.
        QTest::newRow("Spanish keeps the design caption") << "Oui"
                                                          << "Espagnol" << true << "Indicativo"
                                                          << "INDICATIF DE LA STATION  : " << false;
        // Neither text is known: real time and French stay in force, and the history stays empty.
        QTest::newRow("unknown values change nothing") << "Peut-être"
                                                       << "Deutsch" << true << "Indicatif"
                                                       << "INDICATIF DE LA STATION  : " << true;
    }
    void storedDateModeAndLanguage()
    {
        QFETCH(QString, dateAuto);
        QFETCH(QString, langue);
        QFETCH(bool, tempsReel);
        QFETCH(QString, label8);
        QFETCH(QString, label2);
        QFETCH(bool, historiqueVide);
        Environnement env;
        env.reglages.setIndicatifStation("F6ABC");
        // Written straight to the store under the station's section, so that even an unknown text
        // reaches the start as it is.
        env.store.setValue("TKVL", "Setup F6ABC", "Date Auto", dateAuto);
        env.store.setValue("TKVL", "Setup F6ABC", "Language", langue);
        env.ecris("F6ABC_TKVL.log", logDe(1));
        auto fenetre = nouvelleMain(env);
        QVERIFY(fenetre->demarre());
        QCOMPARE(enfant<QAction>(fenetre.get(), "Mnu_Date_Auto")->isChecked(), tempsReel);
        QCOMPARE(enfant<QAction>(fenetre.get(), "Mnu_Date_Man")->isChecked(), !tempsReel);
        QCOMPARE(texteDe(fenetre.get(), "Label8"), label8);
        QCOMPARE(texteDe(fenetre.get(), "Label2"), label2);
        QCOMPARE(fenetre->etat().Historique.isEmpty(), historiqueVide);
        // French is the checked language for whatever is neither Italian nor Spanish, "Deutsch"
        // included.
        QCOMPARE(enfant<QAction>(fenetre.get(), "Mnu_Francais")->isChecked(),
                 langue != "Italien" && langue != "Espagnol");
        // The start must not overwrite the stored language, even one it does not know.
        QCOMPARE(env.store.value("TKVL", "Setup F6ABC", "Language", {}), langue);
    }

    void missingLogOpensTheRecoveryWindow_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("indicatifApres");
        // Initialisation puts the callsign back to FXXXX; the Quitter button and the close box
        // both keep F6ABC_P.
        QTest::newRow("Initialiser") << "Initialisation"
                                     << "FXXXX";
        QTest::newRow("Quitter") << "Quitter"
                                 << "F6ABC_P";
        QTest::newRow("close box") << ""
                                   << "F6ABC_P";
    }
    void missingLogOpensTheRecoveryWindow()
    {
        QFETCH(QString, bouton);
        QFETCH(QString, indicatifApres);
        Environnement env;
        env.reglages.setIndicatifStation("F6ABC_P");
        auto fenetre = nouvelleMain(env);
        QStringList vus;
        // The texts are gathered here and compared after demarre: a QCOMPARE that fails inside the
        // lambda would leave the lambda, not the test.
        surFenetreModale<Gestion_Erreur>([&](Gestion_Erreur* recuperation) {
            for (const char* nom : {"Label2", "Indi_Station", "Indi_Station1", "Err_Departement"})
                vus.append(texteDe(recuperation, nom));
            vus.append(recuperation->windowTitle());
            // No copy kept: nothing to restore is offered.
            QVERIFY(!enfant<QWidget>(recuperation, "Frame3")->isVisibleTo(recuperation));
            if (bouton.isEmpty())
                recuperation->close();
            else
                enfant<QPushButton>(recuperation, qPrintable(bouton))->click();
        });
        // All three ways out end the start, and with the same exit code, 0.
        QVERIFY(!fenetre->demarre());

        QCOMPARE(vus, (QStringList{"ERREUR 53", "F6ABC_P", "F6ABC_P", "_TKVL.log", "Erreur"}));
        QCOMPARE(env.codeFin, 0);
        QVERIFY(fenetre->programmeTermine());
        QCOMPARE(env.reglages.indicatifStation(), indicatifApres);
        QVERIFY(!QFile::exists(env.cheminLog("F6ABC_P"))); // only the Station window creates it
        // The store gives back the default "none", which shows that no revision was written for
        // the station.
        QCOMPARE(env.store.value("TKVL", "Setup F6ABC_P", "Revision", "none"), "none");
    }

    // With the log gone but copies of it kept, the recovery window lists them (date, number of
    // QSOs), newest first, and the one chosen becomes the log: the program goes on with it.
    void missingLogCanBeRestoredFromACopy()
    {
        Environnement env;
        env.reglages.setIndicatifStation("F6ABC_P");
        QVERIFY(QDir(env.repertoire()).mkdir("Sauvegardes"));
        // The copies differ in length (3, 5, 2 and 7 QSOs), so a count in the list tells which
        // file it came from.
        env.ecris("Sauvegardes/F6ABC_P_TKVL_2024-05-01.log", logDe(3));
        env.ecris("Sauvegardes/F6ABC_P_TKVL_2024-05-03.log", logDe(5));
        env.ecris("Sauvegardes/F6ABC_P_TKVL.annuler.1.log", logDe(2).chopped(2)); // no last CR LF
        env.ecris("Sauvegardes/F1XYZ_TKVL_2024-05-02.log", logDe(7)); // another station's
        auto fenetre = nouvelleMain(env);
        QStringList copies;
        // Begins as true so that the check further down fails if the handler never ran.
        bool armeAvantChoix = true;
        surFenetreModale<Gestion_Erreur>([&](Gestion_Erreur* recuperation) {
            auto* liste = enfant<QListWidget>(recuperation, "Liste_Copies");
            for (int i = 0; i < liste->count(); ++i)
                copies.append(liste->item(i)->text());
            auto* restaurer = enfant<QPushButton>(recuperation, "Restaurer");
            armeAvantChoix = restaurer->isEnabled();
            // Row 1 is the copy of 3 May with 5 QSOs, neither the first row nor the last, so
            // restoring a fixed row would be noticed.
            liste->setCurrentRow(1);
            restaurer->click();
        });
        QVERIFY(fenetre->demarre());

        // Four files were written and three are listed: the one for F1XYZ is left out.
        QCOMPARE(copies.size(), 3);
        // Two QSOs are counted although the second has no line end. The name holds no day, so the
        // date shown is not compared.
        QVERIFY2(copies[0].contains("   2 QSO   F6ABC_P_TKVL.annuler.1.log"),
                 qPrintable(copies[0]));
        // The day comes from the file name, turned round: 2024-05-03 shows as 03/05/2024.
        QCOMPARE(copies[1], "03/05/2024   5 QSO   F6ABC_P_TKVL_2024-05-03.log");
        QCOMPARE(copies[2], "01/05/2024   3 QSO   F6ABC_P_TKVL_2024-05-01.log");
        QVERIFY(!armeAvantChoix);
        // The log has to equal the chosen copy byte for byte.
        QCOMPARE(env.lis("F6ABC_P_TKVL.log"), logDe(5));
        QCOMPARE(env.lis("Sauvegardes/F6ABC_P_TKVL_2024-05-03.log"), logDe(5)); // still there
        QVERIFY(!env.codeFin);
        QVERIFY(!fenetre->programmeTermine());
        QCOMPARE(enfant<ListeQso>(fenetre.get(), "Liste_TKVL")->count(), 5);
    }

    void otherLoadErrorShowsItsNumberAndEnds()
    {
        Environnement env;
        env.reglages.setIndicatifStation("F6ABC");
        // A folder with the log's name makes the path exist but not open as a file, which is an
        // error other than a lost log.
        QVERIFY(QDir(env.repertoire()).mkdir("F6ABC_TKVL.log"));
        auto fenetre = nouvelleMain(env);
        QVERIFY(!fenetre->demarre());
        // The whole list is compared, so this has to be the one message shown.
        QCOMPARE(env.dialogues.textes, QStringList{u"Erreur N° 75"_qs});
        // An exit code has to be set, but its value is not fixed here.
        QVERIFY(env.codeFin.has_value());
        QVERIFY(fenetre->programmeTermine());
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstMainDemarrage)
#include "tst_main_demarrage.moc"
