// The Station window opened from the menu of a running program.

#include "support/Fenetres.h"
#include "ui/station/Station.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Most tests call demarre() to bring up a main window for station F6ABC, then ouvre() to open the
// Station window from its menu, and check the outcome in the window, the stored settings and the
// log. The environment and the main window are members so that these helpers can share them;
// cleanup() drops both after each test.
class TstStation : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Built on *env, so it must go first. Being declared after env gives that order on destruction
    // too.
    std::unique_ptr<Main> fenetre;

    // Needs demarre() first. The window is looked up as a child of the main window, which
    // therefore owns it. A failure aborts through qFatal because QVERIFY, which returns without a
    // value, cannot be used in a function that returns a pointer.
    Station* ouvre()
    {
        clique(fenetre.get(), "Mnu_Station");
        auto* station = fenetre->findChild<Station*>();
        if (!station || !station->isVisible())
            qFatal("the Station window did not open");
        return station;
    }

    // Settings and log are put in place before the main window is made, so that start-up finds a
    // known station. Band 4 and the log made by logDe(3) are the starting point that later checks
    // compare against.
    void demarre(Langues::Langue langue = Langues::Francais)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        if (langueConnue(langue))
            env->reglages.setLangue("F6ABC", langue);
        else // a name the program does not speak, as a hand edit leaves it
            env->store.setValue("TKVL", "Setup F6ABC", "Language", "Deutsch");
        env->reglages.setBandeUtilisee("F6ABC", 4);
        env->ecris("F6ABC_TKVL.log", logDe(3));
        fenetre = nouvelleMain(*env);
        if (!fenetre->demarre())
            qFatal("start-up failed");
    }

private slots:
    // Qt Test calls this after each test function and each data row, failed ones included. In a
    // test that never called demarre() both pointers are null and the resets do nothing.
    void cleanup()
    {
        fenetre.reset();
        env.reset();
    }

    void keysAreUpperCasedAndSlashBecomesUnderscore()
    {
        demarre();
        Station* station = ouvre();
        QCOMPARE(station->windowTitle(), "Selection Indicatif");
        // Opened from the menu it leaves the main window usable; at a first installation the same
        // window is modal.
        QVERIFY(!station->isModal());
        auto* champ = enfant<QLineEdit>(station, "New_Indicatif");
        QVERIFY(champ->text().isEmpty());
        // Sent as key presses, not with setText, so that the conversion done while typing takes
        // place: "ea3/f6abc" becomes "EA3_F6ABC".
        QTest::keyClicks(champ, "ea3/f6abc");
        QCOMPARE(champ->text(), "EA3_F6ABC");

        // Enter only moves on to the button.
        station->activateWindow();
        champ->setFocus();
        QTest::keyClick(champ, Qt::Key_Return);
        QCOMPARE(champ->text(), "EA3_F6ABC");
        QVERIFY(station->isVisible());
        // The focus must have moved to the button, or the operator's second Enter would not
        // validate.
        QCOMPARE(station->focusWidget(), enfant<QPushButton>(station, "Validation"));

        // A second Enter, on the button, validates.
        QTest::keyClick(enfant<QPushButton>(station, "Validation"), Qt::Key_Return);
        QCOMPARE(env->reglages.indicatifStation(), "EA3_F6ABC");
    }

    void refusals_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("champApres");
        QTest::newRow("empty") << Langues::Francais << ""
                               << "Entrez un indicatif"
                               << "";
        // Too long and ill-formed differ in what stays in the field: a long callsign is kept to be
        // shortened, while one with a forbidden character is cleared.
        QTest::newRow("13 characters keep their text") << Langues::Francais << "ABCDEFGHIJ123"
                                                       << "12 caracteres maxi pour l'indicatif"
                                                       << "ABCDEFGHIJ123";
        QTest::newRow("hyphen empties the field")
            << Langues::Francais << "F6-ABC"
            << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' "
            << "";
        QTest::newRow("blank, in Italian")
            << Langues::Italien << "F6 ABC"
            << "Il nominativo ammette solo lettere, cifre, ed il signo '_'"
            << "";
        QTest::newRow("too long, in Spanish")
            << Langues::Espagnol << "ABCDEFGHIJ123"
            << u"12 caracteres como máximo para el indicativo"_qs << "ABCDEFGHIJ123";
        // The refusal still applies, but there is no text to show in a language the program does
        // not speak.
        QTest::newRow("unknown language: silent") << Langues::Inconnue << "F6-ABC"
                                                  << ""
                                                  << "";
    }
    void refusals()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, saisie);
        QFETCH(QString, message);
        QFETCH(QString, champApres);
        demarre(langue);
        Station* station = ouvre();
        auto* champ = enfant<QLineEdit>(station, "New_Indicatif");
        // All thirteen characters must get into the field, so the length is checked on validation
        // and not while typing.
        QTest::keyClicks(champ, saisie);
        enfant<QPushButton>(station, "Validation")->click();

        // For the silent row the list must be empty: no message at all, rather than a blank one.
        QCOMPARE(env->dialogues.textes, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(champ->text(), champApres);
        QCOMPARE(station->focusWidget(), champ); // the next keys correct the callsign
        QVERIFY(station->isVisible());
        // A refusal must change nothing: the running state, the stored callsign and the three
        // contacts of F6ABC all stay.
        QCOMPARE(fenetre->etat().Indicatif_Station, "F6ABC");
        QCOMPARE(env->reglages.indicatifStation(), "F6ABC");
        QCOMPARE(enfant<ListeQso>(fenetre.get(), "Liste_TKVL")->count(), 3);
    }

    void twelveCharactersMakeANewStation()
    {
        demarre();
        Station* station = ouvre();
        // Exactly twelve characters counting both slashes, the longest callsign accepted.
        QTest::keyClicks(enfant<QLineEdit>(station, "New_Indicatif"), "ea3/f6abcd/p");
        enfant<QPushButton>(station, "Validation")->click();

        QVERIFY(env->dialogues.textes.isEmpty());
        // Waits for the window to be destroyed, which may need a few turns of the event loop after
        // the click.
        QTRY_VERIFY(!fenetre->findChild<Station*>());
        QCOMPARE(env->reglages.indicatifStation(), "EA3_F6ABCD_P");
        QCOMPARE(fenetre->etat().Indicatif_Station, "EA3_F6ABCD_P");
        QCOMPARE(QFileInfo(env->cheminLog("EA3_F6ABCD_P")).size(), 0);
        // The slash is stored as an underscore, which suits a file name, and is turned back into a
        // slash for display.
        QCOMPARE(texteDe(fenetre.get(), "I_Station"), "EA3/F6ABCD/P");
        const auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        QCOMPARE(liste->count(), 0);
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentIndex(), 0);
        QCOMPARE(env->reglages.bandeUtilisee("EA3_F6ABCD_P"), 0);
        // Read from the store because modeUtilise() also gives 0 for a missing key; only the text
        // "0" shows that the value was written.
        QCOMPARE(env->store.value("TKVL", "Setup EA3_F6ABCD_P", "Mode Utilise", {}), "0");
        // The old station keeps its settings.
        QCOMPARE(env->reglages.bandeUtilisee("F6ABC"), 4);
    }

    void existingLogKeepsItsBandAndMode()
    {
        demarre();
        // Band 6, mode 2 and five contacts all differ from what demarre() gave F6ABC, so nothing
        // left over from the old station can pass for the new one's values.
        env->reglages.setBandeUtilisee("F5XYZ", 6);
        env->reglages.setModeUtilise("F5XYZ", 2);
        env->ecris("F5XYZ_TKVL.log", logDe(5));
        Station* station = ouvre();
        QTest::keyClicks(enfant<QLineEdit>(station, "New_Indicatif"), "f5xyz");
        enfant<QPushButton>(station, "Validation")->click();

        const auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        QCOMPARE(liste->count(), 5);
        QCOMPARE(liste->currentRow(), -1); // no item selected after a change of station
        // The stored index 6 selects "21 Mhz" in the band list, as mode 2 selects "FM" below.
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentText(), "21 Mhz");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Mode_A")->currentText(), "FM");
        QCOMPARE(env->reglages.bandeUtilisee("F5XYZ"), 6);
        QCOMPARE(env->reglages.indicatifStation(), "F5XYZ");
    }

    void firstInstallationKeepsAnExistingLogButResetsBandAndMode()
    {
        // Local objects hide the members of the same name: demarre() would store a callsign, and
        // this test needs a start without one. The environment comes first so that it outlives the
        // window.
        Environnement env;
        env.ecris("F6ABC_TKVL.log", logDe(4));
        const QByteArray avant = env.lis("F6ABC_TKVL.log");
        env.reglages.setBandeUtilisee("F6ABC", 5);
        env.reglages.setModeUtilise("F6ABC", 1);
        auto fenetre = nouvelleMain(env);
        // Set up before demarre(), because the modal window opens during that call and has to be
        // answered from within it. A failed QVERIFY here leaves only the lambda, not the test.
        surFenetreModale<Station>([](Station* station) {
            QVERIFY(station->isModal());
            QTest::keyClicks(enfant<QLineEdit>(station, "New_Indicatif"), "F6ABC");
            enfant<QPushButton>(station, "Validation")->click();
        });
        QVERIFY(fenetre->demarre());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), avant);
        // Band 5 and mode 1 go back to 0 although the log exists, whereas a change of station from
        // the menu keeps them.
        QCOMPARE(env.reglages.bandeUtilisee("F6ABC"), 0);
        QCOMPARE(env.reglages.modeUtilise("F6ABC"), 0);
        QCOMPARE(enfant<ListeQso>(fenetre.get(), "Liste_TKVL")->count(), 4);
    }

    void stationTextsFollowTheLanguage()
    {
        demarre(Langues::Espagnol);
        Station* station = ouvre();
        QCOMPARE(station->windowTitle(), u"Selección indicativa"_qs);
        QCOMPARE(texteDe(station, "Label2"), u"Indicativo de la estación"_qs);
        QCOMPARE(texteDe(station, "Validation"), "Validar");
        // Closed without validating, so the callsign must still be F6ABC.
        station->close();
        QTRY_VERIFY(!fenetre->findChild<Station*>());
        QCOMPARE(env->reglages.indicatifStation(), "F6ABC");
    }
};

// Widgets need a full QApplication, hence this macro and not the one without a GUI.
QTEST_MAIN(TstStation)
#include "tst_station.moc"
