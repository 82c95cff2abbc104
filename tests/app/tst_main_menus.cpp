// The main window once started: languages, clock, date-entry mode, help boxes, the list.

#include "core/log/LigneQso.h"
#include "core/log/TextesMain.h"
#include "support/Fenetres.h"
#include "ui/platform/Controles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <ctime>

// Drives a started main window through its menus, clock slot, list and buttons, then reads the
// result back from the captions, the window's etat() and the settings. Before each test, init
// builds an Environnement holding the callsign F6ABC and a two-line log, then a window on top of
// it; cleanup takes both down, so no test sees what another one stored. The settings are read
// under the same callsign, which ties the checks to the station set in init. The environment also
// stands between the window and the outside: tests move its clock by hand and read from it the box
// texts and the exit code.
class TstMainMenus : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Built from *env, so it is declared after it: members are destroyed in reverse order, and the
    // window goes before its environment even if cleanup has not run.
    std::unique_ptr<Main> fenetre;

private slots:
    // Runs once, before the first init, so the time zone is settled before a window shows a local
    // time.
    void initTestCase()
    {
        // The "Loc" times expected by clockTickAroundMidnight are Paris times, one hour ahead of
        // UTC in winter and two in summer. Without a fixed zone they would depend on the machine
        // running the test.
        qputenv("TZ", "Europe/Paris");
        // Makes the C library take up the TZ value just written.
        tzset();
    }

    // The callsign and the log are written before the window is made and started, since the start
    // works from them; the log's file name carries the same callsign. If the start fails here, Qt
    // Test records the failure and does not run the test function.
    void init()
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", logDe(2));
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
    }

    void cleanup()
    {
        // The window goes first, while the environment it was built from still exists.
        fenetre.reset();
        env.reset();
    }

    // Goes from the starting language to Italian, then to Spanish, within one window. The second
    // change shows what a language pass rewrites and what it leaves from the pass before.
    void italianTurnsEveryTextAndIsStored()
    {
        clique(fenetre.get(), "Mnu_Italien");
        QVERIFY(enfant<QAction>(fenetre.get(), "Mnu_Italien")->isChecked());
        QVERIFY(!enfant<QAction>(fenetre.get(), "Mnu_Francais")->isChecked());
        QVERIFY(!enfant<QAction>(fenetre.get(), "Mnu_Espagnol")->isChecked());
        QCOMPARE(fenetre->etat().Langue, Langues::Italien);
        // The choice is stored for the callsign, so this reads the setting back rather than the
        // window's own state.
        QCOMPARE(env->reglages.langue("F6ABC"), Langues::Italien);

        // Pairs of object name and expected Italian caption, covering menus, labels, a button and
        // the hint about the list. A mismatch ends the test at the first wrong pair.
        const QList<std::pair<const char*, QString>> attendus = {
            {"Mnu_Francais", "Francese"},
            {"Mnu_Italien", "Italiano"},
            {"Mnu_Espagnol", "Spagnolo"},
            {"Label2", "NOMINATIVO STAZIONE: "},
            {"Label6", "Nome (opzionale) "},
            {"Mnu_Fichier", "File"},
            {"Mnu_Date", "Inserimento di QSO"},
            {"Valide_A", "Convalida il QSO"},
            {"Mode_Aff", "Ingresso QSO"},
            {"L_Sites",
             "Un clic su un QSO per visualizzare o eliminarlo, doppio clic per modificarlo"},
            {"Label36", "Dpt"},
            {"Label41", "RST R"},
        };
        for (const auto& [nom, texte] : attendus)
            QCOMPARE(texteDe(fenetre.get(), nom), texte);
        QCOMPARE(texteDe(fenetre.get(), "Label_Liste_TKVL"),
                 TextesMain::enteteListe(Langues::Italien));
        QCOMPARE(fenetre->windowTitle(),
                 u"ZEP_TKVL si è laureato alle Chiese di San Ortelio   Revision  1.0.4"_qs);
        // Qt's own buttons speak the language too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes").remove(u'&'), u"Sì"_qs);

        // Spanish leaves the station caption as Italian left it.
        clique(fenetre.get(), "Mnu_Espagnol");
        QCOMPARE(texteDe(fenetre.get(), "Label2"), "NOMINATIVO STAZIONE: ");
        QCOMPARE(texteDe(fenetre.get(), "Mnu_Quitter"), "Licencia ZEP_TKVL");
        QCOMPARE(env->reglages.langue("F6ABC"), Langues::Espagnol);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes").remove(u'&'), u"Sí"_qs);

        // The history keeps the language it was built in.
        QVERIFY(fenetre->etat().Historique.contains(u"création"_qs));
    }

    // Choosing the language already ticked must still do the whole work, not return early because
    // nothing changed.
    void languageAlreadyInForceIsAppliedAgain()
    {
        // Spoils the stored language behind the window's back. Only a click that writes the
        // setting again can bring French back; without this line a click that did nothing would
        // pass too.
        env->store.setValue("TKVL", "Setup F6ABC", "Language", "stale");
        clique(fenetre.get(), "Mnu_Francais");
        QVERIFY(enfant<QAction>(fenetre.get(), "Mnu_Francais")->isChecked());
        QCOMPARE(env->reglages.langue("F6ABC"), Langues::Francais);
        QCOMPARE(texteDe(fenetre.get(), "Mnu_Francais"), "Francais");
    }

    // Moves the environment's clock and calls the tick slot directly, so the test need not wait
    // for real seconds to go by.
    void clockTickAroundMidnight()
    {
        auto* Label33 = enfant<QLabel>(fenetre.get(), "Label33");
        QCOMPARE(Label33->text(), "01/06/24"); // shown from the start, before the first tick
        // In winter 23:59:59 UTC is 00:59:59 in Paris, already the 25th there. Label33 must still
        // read 24/12/22: the date shown follows UTC, not local time.
        env->horloge.instant = QDateTime(QDate(2022, 12, 24), QTime(23, 59, 59), Qt::UTC);
        fenetre->Timer1_Timer();
        QCOMPARE(Label33->text(), "24/12/22");
        QCOMPARE(texteDe(fenetre.get(), "Label37"), "23:59 Utc");
        QCOMPARE(texteDe(fenetre.get(), "Label34"), "00:59 Loc");
        // One second more crosses midnight UTC: the date turns to the 25th and the local time goes
        // from 00:59 to 01:00.
        env->horloge.instant = env->horloge.instant.addSecs(1);
        fenetre->Timer1_Timer();
        QCOMPARE(Label33->text(), "25/12/22");
        QCOMPARE(texteDe(fenetre.get(), "Label37"), "00:00 Utc");
        QCOMPARE(texteDe(fenetre.get(), "Label34"), "01:00 Loc");
        // Summer time: two hours ahead.
        env->horloge.instant = QDateTime(QDate(2023, 7, 1), QTime(12, 30, 0), Qt::UTC);
        fenetre->Timer1_Timer();
        QCOMPARE(texteDe(fenetre.get(), "Label34"), "14:30 Loc");
        // The slot was called by hand above, so the timer's period, in milliseconds, and the fact
        // that it runs are checked separately.
        QCOMPARE(enfant<QTimer>(fenetre.get(), "Timer1")->interval(), 1000);
        QVERIFY(enfant<QTimer>(fenetre.get(), "Timer1")->isActive());
    }

    // Follows the date field, the caption, the two ticks and the stored setting through both
    // modes, as they have to change together.
    void dateEntryMenu()
    {
        auto* Date_A = enfant<QLineEdit>(fenetre.get(), "Date_A");
        auto* automatique = enfant<QAction>(fenetre.get(), "Mnu_Date_Auto");
        auto* differe = enfant<QAction>(fenetre.get(), "Mnu_Date_Man");

        // A date typed beforehand shows how the modes differ: going to manual entry keeps it,
        // going back to automatic empties the field.
        Date_A->setText("24/12/22");
        clique(fenetre.get(), "Mnu_Date_Man");
        QVERIFY(!automatique->isChecked());
        QVERIFY(differe->isChecked());
        QCOMPARE(texteDe(fenetre.get(), "Label5"), "Date manuelle");
        QCOMPARE(Date_A->text(), "24/12/22");
        // The setting is kept as the words "Oui" and "Non", not as a boolean, and is compared as
        // such.
        QCOMPARE(env->reglages.dateAuto("F6ABC"), "Non");

        clique(fenetre.get(), "Mnu_Date_Man"); // clicking the ticked item keeps it ticked
        QVERIFY(differe->isChecked());

        clique(fenetre.get(), "Mnu_Date_Auto");
        QVERIFY(automatique->isChecked());
        QVERIFY(!differe->isChecked());
        QCOMPARE(texteDe(fenetre.get(), "Label5"), "Date automatique");
        QVERIFY(Date_A->text().isEmpty());
        QCOMPARE(env->reglages.dateAuto("F6ABC"), "Oui");

        // The next language pass puts the plain word back.
        clique(fenetre.get(), "Mnu_Italien");
        QCOMPARE(texteDe(fenetre.get(), "Label5"), "Data");
    }

    // The separator items tick as a pair, and the choice is kept for the station.
    void separatorItemsTickAsAPair()
    {
        // "Non" then "Oui": both states are reached by a click, so the test does not depend on
        // which item was ticked at the start.
        clique(fenetre.get(), "Mnu_Sep_Non");
        QVERIFY(!enfant<QAction>(fenetre.get(), "Mnu_Sep_Oui")->isChecked());
        QVERIFY(enfant<QAction>(fenetre.get(), "Mnu_Sep_Non")->isChecked());
        QVERIFY(!env->reglages.separateurAuto("F6ABC"));
        clique(fenetre.get(), "Mnu_Sep_Oui");
        QVERIFY(enfant<QAction>(fenetre.get(), "Mnu_Sep_Oui")->isChecked());
        QVERIFY(!enfant<QAction>(fenetre.get(), "Mnu_Sep_Non")->isChecked());
        QVERIFY(env->reglages.separateurAuto("F6ABC"));
        QCOMPARE(texteDe(fenetre.get(), "Mnu_Sep_Auto"),
                 "'/' et ':' automatique pour Date et Heure");
    }

    // The box texts are gathered in the order the boxes were opened: index 0 is the about box,
    // index 1 the history.
    void aboutAndHistory()
    {
        clique(fenetre.get(), "Mnu_Apropos");
        clique(fenetre.get(), "Mnu_Historique");
        // Checked before the two texts are read by index, as a missing box would put the index out
        // of range.
        QCOMPARE(env->dialogues.textes.size(), 2);
        QVERIFY(env->dialogues.textes[0].startsWith(u"ZEP_TKVL  Révision  1.0.4\r\n\r\n"_qs));
        // The opening compared above already holds two line breaks, so a count of two means that
        // whatever follows stays on a single line.
        QCOMPARE(env->dialogues.textes[0].count(QStringLiteral("\r\n")), 2);
        // The history, one line a version, from the first to this one.
        const QStringList versions = env->dialogues.textes[1].split(u"\r\n"_qs, Qt::SkipEmptyParts);
        // The split drops empty parts, so a line break closing the text does not make last() an
        // empty string.
        QVERIFY(versions.first().startsWith(u"V1.0.0   21/03/21 création"_qs));
        QVERIFY(versions.last().startsWith(u"V1.0.4"_qs));
    }

    // Selecting a row stands for the click. The expected values are those of the first line that
    // logDe writes.
    void clickOnAQsoShowsItInTheEntryFields()
    {
        auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        liste->setCurrentRow(0);
        QCOMPARE(fenetre->etat().Ligne_Selectionnee, liste->texte(0));
        QCOMPARE(enfant<QLineEdit>(fenetre.get(), "Ind_A")->text(), "F1AB");
        // The callsign cannot be edited while a logged QSO is shown; clearing the entry with
        // Efface_A opens the field again.
        QVERIFY(!enfant<QLineEdit>(fenetre.get(), "Ind_A")->isEnabled());
        QCOMPARE(enfant<QLineEdit>(fenetre.get(), "Dpt_A")->text(), "75");
        QCOMPARE(enfant<QLineEdit>(fenetre.get(), "Ref_A")->text(), "RZ3274");
        QCOMPARE(enfant<QLineEdit>(fenetre.get(), "Date_A")->text(), "25/12/22");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->currentText(), "14 Mhz");
        QCOMPARE(enfant<QLineEdit>(fenetre.get(), "Rem_A")->text(), "EGLISE SAN ORTELIO");
        QVERIFY(enfant<QCheckBox>(fenetre.get(), "QSL_A")->isChecked());

        // "Annuler saisie en cours" brings the entry back to idle.
        enfant<QPushButton>(fenetre.get(), "Efface_A")->click();
        QVERIFY(enfant<QLineEdit>(fenetre.get(), "Ind_A")->isEnabled());
        QVERIFY(enfant<QLineEdit>(fenetre.get(), "Ind_A")->text().isEmpty());
        QVERIFY(!enfant<QCheckBox>(fenetre.get(), "QSL_A")->isChecked());

        // A locked list ignores clicks.
        fenetre->etat().Liste_Verrouillee = true;
        // Row 1 becomes current in the list, yet the state still holds the text of row 0: the lock
        // stops the handling of the click, not the selection itself.
        liste->setCurrentRow(1);
        QCOMPARE(fenetre->etat().Ligne_Selectionnee, liste->texte(0));
    }

    // Each title of the list's heading over the first character of its column, on the screen
    // too (the number's title ends over the number).
    void listHeadingSitsOverItsColumns_data()
    {
        // The menu item to click for the language; the titles beside it are given in the order
        // listed below. "N°", "Dpt", "Ref" and "QTR" read the same in the three languages and are
        // written in the test itself.
        QTest::addColumn<QString>("menu");
        // callsign, first name, date, mode, band, reports, church
        QTest::addColumn<QStringList>("titres");
        QTest::newRow("fr") << "Mnu_Francais"
                            << QStringList{"Indicatif", "Prénom",    "Date",           "Mode",
                                           "QRG",       "RSTR RSTE", "Mom de l'Eglise"};
        QTest::newRow("it") << "Mnu_Italien"
                            << QStringList{"Nominativo", "Nome", "Data",           "Modo",
                                           "Banda",      "RstR", "Nome del Chiesa"};
        QTest::newRow("es")
            << "Mnu_Espagnol"
            << QStringList{"Indicativo",          "Nombre", "Fecha", "Moda", "Banda", "RstR",
                           "Nombre de la Iglesia"};
    }
    void listHeadingSitsOverItsColumns()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, titres);
        // Replaces the log from init with one known line. The log has fixed columns: "IK2XYZ" is
        // padded to 12 characters and a space follows, so "75" starts at offset 13.
        env->ecris("F6ABC_TKVL.log", QByteArray("IK2XYZ").leftJustified(12) +
                                         " 75 JEAN            RZ3274 25/12/22 14:05 CW  14 Mhz  "
                                         "599 579 EGLISE SAN ORTELIO             *\r\n");
        // The window was started on the former log and has to load the new one before its list is
        // measured.
        QVERIFY(fenetre->Charge_Log());
        clique(fenetre.get(), qPrintable(menu));
        // Each pair is a title and the text expected under it in row 0. The result describes what
        // is out of place and is empty when the titles sit right; the third value, true, marks the
        // title compared by its end.
        const QString defaut = defautEntete(enfant<EnteteListe>(fenetre.get(), "Label_Liste_TKVL"),
                                            enfant<ListeQso>(fenetre.get(), "Liste_TKVL"), 0,
                                            {{"N°", "1", true},
                                             {titres[0], "IK2XYZ"},
                                             {"Dpt", "75"},
                                             {titres[1], "JEAN"},
                                             {"Ref", "RZ3274"},
                                             {titres[2], "25/12/22"},
                                             {"QTR", "14:05"},
                                             {titres[3], "CW"},
                                             {titres[4], "14 Mhz"},
                                             {titres[5], "599"},
                                             {titres[6], "EGLISE"}});
        QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    }

    // In a window too narrow for the whole line, the list scrolls sideways and its heading
    // with it: each title stays over its column, and the screen shows the heading of the
    // scroll, not the one before.
    void listHeadingScrollsSidewaysWithTheList()
    {
        env->ecris("F6ABC_TKVL.log", QByteArray("IK2XYZ").leftJustified(12) +
                                         " 75 JEAN            RZ3274 25/12/22 14:05 CW  14 Mhz  "
                                         "599 579 EGLISE SAN ORTELIO             *\r\n");
        QVERIFY(fenetre->Charge_Log());
        fenetre->resize(600, fenetre->height());
        // The screen is read back below, so the window must have been shown there first.
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        auto* entete = enfant<EnteteListe>(fenetre.get(), "Label_Liste_TKVL");
        QScrollBar* barre = liste->horizontalScrollBar();
        // Lets the new width reach the layout and the scroll bar before its range is read.
        QApplication::processEvents();
        QVERIFY(barre->maximum() > 0); // the list is narrower than its line

        // Tells whether the heading on the screen matches the heading as it would be drawn now. A
        // heading that took the new offset without being repainted would have the right positions
        // in memory and still show the old picture.
        const auto ecranAJour = [&] {
            QApplication::processEvents();
            const QImage ecran = fenetre->screen()
                                     ->grabWindow(fenetre->winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            // grab() renders the window afresh, whatever the screen shows. Both images are brought
            // to one format because images of different formats do not compare equal.
            const QImage neuve = fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal echelle = neuve.devicePixelRatio();
            // Widget positions are in logical pixels and the images in device pixels: at a ratio
            // of 1.5, a heading 100 down the window starts at 150 in the image. Only this strip is
            // compared, so changes elsewhere in the window do not count.
            const QRect bande(entete->mapTo(fenetre.get(), QPoint(0, 0)) * echelle,
                              entete->size() * echelle);
            return ecran.copy(bande) == neuve.copy(bande);
        };
        // The two pictures must agree before anything scrolls; otherwise a difference found later
        // would say nothing about scrolling.
        QVERIFY(ecranAJour());

        barre->setValue(barre->maximum());
        QVERIFY(ecranAJour());
        QString defaut = defautEntete(entete, liste, 0,
                                      {{"Indicatif", "IK2XYZ"},
                                       {"Dpt", "75"},
                                       {u"Prénom"_qs, "JEAN"},
                                       {"Ref", "RZ3274"},
                                       {"Date", "25/12/22"},
                                       {"QTR", "14:05"}});
        QVERIFY2(defaut.isEmpty(), qPrintable(defaut));

        // Back to the start: the heading has to follow in both directions, and the number's title
        // is checked again.
        barre->setValue(0);
        QVERIFY(ecranAJour());
        defaut = defautEntete(entete, liste, 0,
                              {{"N°", "1", true}, {"Indicatif", "IK2XYZ"}, {"Ref", "RZ3274"}});
        QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    }

    // The exit code is noted in the environment instead of ending the test program, so the closed
    // window can still be examined.
    void quitEndsTheProgram()
    {
        clique(fenetre.get(), "Mnu_Quitter");
        QCOMPARE(env->codeFin, 0);
        QVERIFY(!fenetre->isVisible());
    }

    // Every menu of the bar, and every item of a menu, has its own Alt+letter, in every
    // language; the captions read as before.
    void menusHaveMnemonics_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("fr") << Langues::Francais << "Fichier";
        QTest::newRow("it") << Langues::Italien << "File";
        QTest::newRow("es") << Langues::Espagnol << "Archivo";
    }
    void menusHaveMnemonics()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, fichier);
        clique(fenetre.get(), langue == Langues::Italien    ? "Mnu_Italien"
                              : langue == Langues::Espagnol ? "Mnu_Espagnol"
                                                            : "Mnu_Francais");
        // A std::function rather than a plain lambda, because it calls itself for submenus. A
        // failed check leaves only the current call, but the failure is recorded and the test
        // fails.
        const std::function<void(const QList<QAction*>&)> verifie =
            [&](const QList<QAction*>& actions) {
                // A new set for each menu: a letter may serve again in another menu, but not twice
                // in the same one.
                QSet<QChar> lettres;
                for (QAction* action : actions) {
                    if (action->isSeparator())
                        continue;
                    const QString texte = action->text();
                    const qsizetype marque = texte.indexOf(u'&');
                    // The mark must be there with a character after it, which also keeps the index
                    // on the next line within the text.
                    QVERIFY2(marque >= 0 && marque + 1 < texte.size(), qPrintable(texte));
                    // Alt+F and Alt+f are the same key, so letters are compared in lower case:
                    // "&Fichier" gives "f".
                    const QChar lettre = texte[marque + 1].toLower();
                    QVERIFY2(!lettres.contains(lettre), qPrintable(texte));
                    lettres.insert(lettre);
                    // Taking out the mark must give back the plain caption: "&Fichier" reads
                    // "Fichier".
                    QCOMPARE(Plateforme::texte(action), QString(texte).remove(marque, 1));
                    if (action->menu())
                        verifie(action->menu()->actions());
                }
            };
        verifie(fenetre->menuBar()->actions());
        QCOMPARE(texteDe(fenetre.get(), "Mnu_Fichier"), fichier);
    }

    void everyControlAndMenuExists()
    {
        // Goes through the table the captions are set from: a name in it that matches no object
        // would leave a text with nowhere to go. The search is for QObject, so it finds menu
        // actions as well as widgets.
        for (const auto& texte : TextesMain::controles())
            QVERIFY2(fenetre->findChild<QObject*>(QLatin1String(texte.objectName)),
                     texte.objectName);
        // Objects that other code looks up by name, among them the entry fields, the list, the
        // clock labels and the frames. Renaming one breaks those lookups without a compile error.
        for (const char* nom :
             {"I_Station", "Ind_A",      "Dpt_A",   "Prenom_A", "Ref_A",   "Date_A",
              "Heure_A",   "Rem_A",      "RST_A",   "RSTE_A",   "Mode_A",  "Bande_A",
              "QSL_A",     "Liste_TKVL", "Label33", "Label37",  "Label34", "Picture1",
              "Frame1",    "Frame2",     "Frame7",  "Line1"})
            QVERIFY2(fenetre->findChild<QObject*>(QLatin1String(nom)), nom);
        // Eleven bands, so index 10 is the last: the count and that entry together fix the end of
        // the list.
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->count(), 11);
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Bande_A")->itemText(10), "144 Mhz");
        QCOMPARE(enfant<QComboBox>(fenetre.get(), "Mode_A")->count(), 3);
    }
};

// Creates the QApplication that the widgets need, then runs the tests.
QTEST_MAIN(TstMainMenus)
#include "tst_main_menus.moc"
