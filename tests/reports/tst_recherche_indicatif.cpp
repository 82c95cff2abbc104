// The search window over the main list: the three modes, the field keys and their messages,
// the result lines, and the way back to the main list.

#include "support/Fenetres.h"
#include "ui/reports/Recherche_Indicatif.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds one log line of fixed columns, 106 characters before the line end. Callsign, departement,
// reference and band are padded to 12, 2, 6 and 7; leftJustified does not cut, so a longer value
// would shift the columns after it. The other fields are the same in each line, which leaves these
// four to tell the QSOs apart.
QByteArray ligneLog(const char* indicatif, const char* dpt, const char* ref, const char* bande)
{
    return QByteArray(indicatif).leftJustified(12) + ' ' + QByteArray(dpt).leftJustified(2) +
           " JEAN            " + QByteArray(ref).leftJustified(6) + " 25/12/22 14:05 CW  " +
           QByteArray(bande).leftJustified(7) + " 599 599 EGLISE SAN ORTELIO             *\r\n";
}

// Seven QSOs: F6ABC three times (as a whole, inside and at the end of other callsigns),
// RZ1025 twice, departement "2a" twice.
const QByteArray kLog =
    ligneLog("F6ABC", "75", "RZ1025", "14 Mhz") + ligneLog("EA3/F6ABC", "2a", "RZ3001", "7.0 Mhz") +
    ligneLog("F6ABCD", "13", "RZ1025", "144 Mhz") + ligneLog("I2XYZ", "2A", "RZ102", "21 Mhz") +
    ligneLog("F5ZZ", "2a", "RZ1026", "18 Mhz") + ligneLog("DL1AA", "", "RZ3002", "10 Mhz") +
    ligneLog("F6AB", "06", "RZ1", "14 Mhz");

} // namespace

class TstRechercheIndicatif : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Declared after env so that it is destroyed before it, the same order as in cleanup: the
    // window was built on that environment.
    std::unique_ptr<Main> principale;
    // This pointer and the four below are borrowed from the window tree and set by ouvre. They
    // must not be used once the search window has closed.
    Recherche_Indicatif* fenetre = nullptr;
    QLineEdit* Indica = nullptr;
    QLineEdit* Data = nullptr;
    QLineEdit* Depa = nullptr;
    QListWidget* QSO_Effectues = nullptr;

    void ouvre(const QByteArray& log, Langues::Langue langue = Langues::Francais)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6XYZ");
        env->reglages.setLangue("F6XYZ", langue);
        env->ecris("F6XYZ_TKVL.log", log);
        principale = nouvelleMain(*env);
        QVERIFY(principale->demarre());
        enfant<QPushButton>(principale.get(), "Rechercher")->click();
        fenetre = principale->findChild<Recherche_Indicatif*>();
        QVERIFY(fenetre && fenetre->isVisible());
        Indica = enfant<QLineEdit>(fenetre, "Indica");
        Data = enfant<QLineEdit>(fenetre, "Data");
        Depa = enfant<QLineEdit>(fenetre, "Depa");
        QSO_Effectues = enfant<QListWidget>(fenetre, "QSO_Effectues");
    }

    void choisit(int mode)
    {
        enfant<QRadioButton>(fenetre, qPrintable(QString("Option1_%1").arg(mode)))->click();
    }

    // Clears first, because a refused entry stays in its field: RZ10255 would otherwise be added
    // to RZ102. The keys go straight to the field without a mouse click, so the search mode does
    // not change.
    static void entre(QLineEdit* champ, const QString& texte)
    {
        champ->clear();
        QTest::keyClicks(champ, texte);
        QTest::keyClick(champ, Qt::Key_Return);
    }

    QStringList resultats() const
    {
        QStringList lignes;
        for (int i = 0; i < QSO_Effectues->count(); ++i)
            lignes.append(QSO_Effectues->item(i)->text());
        return lignes;
    }

    // The QSO's number is right-aligned in the first five columns. It is the QSO's place in the
    // log counted from 1, so it tells which lines of kLog were found.
    QStringList numeros() const
    {
        QStringList n;
        for (const QString& l : resultats())
            n.append(l.left(5).trimmed());
        return n;
    }

private slots:
    void cleanup()
    {
        principale.reset();
        env.reset();
    }

    void callsignSearchFindsFragmentsTypedInLowerCase()
    {
        ouvre(kLog);
        QCOMPARE(enfant<QButtonGroup>(fenetre, "Option1")->checkedId(), 1);
        entre(Indica, "f6abc");
        // F6AB, the seventh QSO, is left out: the typed text must lie inside the callsign, not the
        // other way round.
        QCOMPARE(numeros(), QStringList({"1", "2", "3"}));
        // Number, callsign, departement; date; band in 7 columns; reference; church and QSL.
        QCOMPARE(resultats()[0], "    1  F6ABC         75 "
                                 "  25/12/22"
                                 "  14 Mhz "
                                 "  RZ1025"
                                 "  EGLISE SAN ORTELIO              *");
        QVERIFY(Indica->text().isEmpty());
        QVERIFY(env->dialogues.textes.isEmpty());

        entre(Indica, "BC"); // at the end of the callsign, and inside "F6ABCD"
        QCOMPARE(numeros(), QStringList({"1", "2", "3"}));
    }

    void referenceAndDepartementSearchesMatchWholly()
    {
        ouvre(kLog);
        entre(Indica, "f6abc");
        // Kept now, since the next search replaces the list.
        const QString parIndicatif = resultats()[0];
        choisit(2);
        QCOMPARE(fenetre->focusWidget(), Data);
        entre(Data, "rz1025");
        QCOMPARE(numeros(), QStringList({"1", "3"}));
        // One more column for the band: the reference stands one column further right than in a
        // callsign search.
        QCOMPARE(resultats()[0], "    1  F6ABC         75 "
                                 "  25/12/22"
                                 "  14 Mhz  "
                                 "  RZ1025"
                                 "  EGLISE SAN ORTELIO              *");
        // The reference begins at column 45 in a callsign search and at 46 here, and the whole
        // line grows from 86 to 87 characters.
        QCOMPARE(resultats()[0].indexOf("RZ1025"), parIndicatif.indexOf("RZ1025") + 1);
        QCOMPARE(resultats()[0].size(), parIndicatif.size() + 1);

        choisit(3);
        entre(Depa, "2A");
        // QSO 4 is not expected: its departement is logged as 2A, while 2 and 5, logged as 2a, are
        // found by typing 2A.
        QCOMPARE(numeros(), QStringList({"2", "5"}));
        QVERIFY(Depa->text().isEmpty());
        QVERIFY(env->dialogues.textes.isEmpty());
    }

    void lengthRulesAndMessages()
    {
        ouvre(kLog);
        entre(Indica, "F6ABC");
        const QStringList avant = resultats();

        // References of 5 or 7 characters are refused, no search runs, the field keeps its text.
        choisit(2);
        entre(Data, "RZ102");
        entre(Data, "RZ10255");
        QCOMPARE(Data->text(), "RZ10255");
        // The list still shows the earlier callsign search, which is how the test sees that
        // neither refused reference started a new one.
        QCOMPARE(resultats(), avant);
        choisit(3);
        entre(Depa, "750");
        QCOMPARE(Depa->text(), "750");
        QCOMPARE(env->dialogues.textes, QStringList({"6 caracteres pour la reference  ex: RZ1025",
                                                     "6 caracteres pour la reference  ex: RZ1025",
                                                     "2 caracteres pour le Departement"}));
        env->dialogues.textes.clear();

        // Thirteen characters: the warning, then the search, which finds nothing.
        choisit(1);
        entre(Indica, "F6ABCDEFGHIJK");
        // Unlike the reference and the departement, a callsign that is too long does not stop the
        // search, so two messages come in this order.
        QCOMPARE(env->dialogues.textes,
                 QStringList({"12 caracteres maxi pour l'indicatif", u"Pas de QSO trouvé"_qs}));
        QVERIFY(resultats().isEmpty());
        env->dialogues.textes.clear();

        entre(Indica, "");
        QCOMPARE(env->dialogues.textes, QStringList({"Entrez un indicatif"}));
    }

    void enterInOneFieldSearchesInTheSelectedMode()
    {
        ouvre(kLog);
        // Typing in Data without clicking it keeps mode 1: Data's length is checked, then
        // Indica's text is searched as a callsign.
        QTest::keyClicks(Indica, "f5");
        entre(Data, "RZ1025");
        QCOMPARE(numeros(), QStringList({"5"}));
        // 86 characters is the callsign layout; a reference search would give 87. The width
        // confirms the mode, not just the QSO found.
        QCOMPARE(resultats()[0].size(), 86);
        QVERIFY(Data->text().isEmpty());

        // Mode 2 with Data empty, Enter in Depa: the reference's own message.
        choisit(2);
        entre(Depa, "75");
        // The selected mode decides which field is read, not the one where Enter was pressed, so
        // the valid 75 in Depa is left unused and stays there.
        QCOMPARE(env->dialogues.textes, QStringList({"Entrez une Reference"}));
        QVERIFY(resultats().isEmpty());
        QCOMPARE(Depa->text(), "75");
    }

    void clickInAFieldChoosesItsMode()
    {
        ouvre(kLog);
        QTest::mouseClick(Depa, Qt::LeftButton);
        QCOMPARE(enfant<QButtonGroup>(fenetre, "Option1")->checkedId(), 3);
        QTest::mouseClick(Data, Qt::LeftButton);
        QCOMPARE(enfant<QButtonGroup>(fenetre, "Option1")->checkedId(), 2);
    }

    void emptyMainListFindsNothing()
    {
        ouvre("");
        entre(Indica, "F6");
        choisit(2);
        entre(Data, "RZ1025");
        choisit(3);
        entre(Depa, "75");
        // Each entry meets its field's length rule, so the three messages come from the searches
        // themselves.
        QCOMPARE(env->dialogues.textes, QStringList(3, u"Pas de QSO trouvé"_qs));
    }

    void textsAndMessagesInEachLanguage_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("entete");
        QTest::addColumn<QString>("rien");
        QTest::newRow("fr") << Langues::Francais << "Rechercher un QSO"
                            << "   N° Indicatif          Dpt      Date       Bande  N° TKVL       "
                               "      Nom de l'Eglise             QSL"
                            << "Pas de QSO trouvé";
        QTest::newRow("it") << Langues::Italien << "Cerca un QSO"
                            << "  N° Indicativo        Dpt      Data      Banda  N° TKVL          "
                               "   Nome della Chiesa         QSL"
                            << "Nessun QSO trovato";
        QTest::newRow("es") << Langues::Espagnol << "Buscar un QSO"
                            << "  N°  Indicativo       Dpt     Fecha      Banda  N° TKVL          "
                               "Nombre de la Iglesia        QSL"
                            << "No se encontró QSO";
    }

    void textsAndMessagesInEachLanguage()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, titre);
        QFETCH(QString, entete);
        QFETCH(QString, rien);
        ouvre(kLog, langue);
        QCOMPARE(fenetre->windowTitle(), titre);
        QCOMPARE(texteDe(fenetre, "Label13"), entete);
        QCOMPARE(QSO_Effectues->toolTip(), "Double clique sur le QSO pour retour au log");
        entre(Indica, "W1");
        QCOMPARE(env->dialogues.textes, QStringList({rien}));
    }

    // The heading follows the columns of the lines shown, which move by one after the band in
    // a reference search.
    void headingSitsOverItsColumns_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("titres"); // callsign, date, band, church
        const QStringList fr{"Indicatif", "Date", "Bande", "Nom de l'Eglise"};
        const QStringList it{"Indicativo", "Data", "Banda", "Nome della Chiesa"};
        const QStringList es{"Indicativo", "Fecha", "Banda", "Nombre de la Iglesia"};
        QTest::newRow("fr, callsign") << Langues::Francais << 1 << fr;
        QTest::newRow("fr, reference") << Langues::Francais << 2 << fr;
        QTest::newRow("it, callsign") << Langues::Italien << 1 << it;
        QTest::newRow("it, reference") << Langues::Italien << 2 << it;
        QTest::newRow("es, callsign") << Langues::Espagnol << 1 << es;
        QTest::newRow("es, reference") << Langues::Espagnol << 2 << es;
    }
    void headingSitsOverItsColumns()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(int, mode);
        QFETCH(QStringList, titres);
        ouvre(ligneLog("IK2XYZ", "75", "RZ1025", "14 Mhz"), langue);
        choisit(mode);
        entre(mode == 1 ? Indica : Data, mode == 1 ? "IK2XYZ" : "RZ1025");
        QCOMPARE(QSO_Effectues->count(), 1);
        const QString defaut =
            defautEntete(enfant<EnteteListe>(fenetre, "Label13"), QSO_Effectues, 0,
                         {{"N°", "1", true},
                          {titres[0], "IK2XYZ"},
                          {"Dpt", "75"},
                          {titres[1], "25/12/22"},
                          {titres[2], "14 Mhz"},
                          {"N° TKVL", "RZ1025"},
                          {titres[3], "EGLISE"},
                          {"QSL", "*"}});
        QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    }

    void doubleClickSelectsTheQsoInTheMainList()
    {
        ouvre(kLog);
        auto* liste = enfant<ListeQso>(principale.get(), "Liste_TKVL");
        auto* Ind_A = enfant<QLineEdit>(principale.get(), "Ind_A");

        // No result selected: nothing happens.
        entre(Indica, "F6ABC");
        QSO_Effectues->setCurrentRow(-1);
        QTest::mouseDClick(QSO_Effectues->viewport(), Qt::LeftButton, {}, QPoint(5, 200));
        QVERIFY(fenetre->isVisible());

        // The rectangle is in viewport coordinates, so the mouse events must go to the viewport
        // and not to the list itself.
        const QRect rang = QSO_Effectues->visualItemRect(QSO_Effectues->item(1));
        QTest::mouseClick(QSO_Effectues->viewport(), Qt::LeftButton, {}, rang.center());
        QTest::mouseDClick(QSO_Effectues->viewport(), Qt::LeftButton, {}, rang.center());
        // The second result is QSO 2, which is row 1 of the main list counted from 0.
        QCOMPARE(liste->currentRow(), 1);
        QCOMPARE(principale->etat().Ligne_Selectionnee, liste->texte(1));
        QCOMPARE(Ind_A->text(), "EA3/F6ABC");
        QVERIFY(!Ind_A->isEnabled());
        // Waits for the window to go, as it may be deleted only after control returns to the event
        // loop.
        QTRY_VERIFY(principale->findChild<Recherche_Indicatif*>() == nullptr);

        // The QSO already selected: the click's effects run again.
        Ind_A->setText("changed");
        enfant<QPushButton>(principale.get(), "Rechercher")->click();
        // The first search window is gone, so its pointers are stale. The window and its list are
        // looked up again, and Indica is fetched directly instead of through the old member.
        fenetre = principale->findChild<Recherche_Indicatif*>();
        QSO_Effectues = enfant<QListWidget>(fenetre, "QSO_Effectues");
        entre(enfant<QLineEdit>(fenetre, "Indica"), "EA3");
        QSO_Effectues->setCurrentRow(0);
        emit QSO_Effectues->itemDoubleClicked(QSO_Effectues->item(0));
        // The main list already stood on this row, so its selection did not change; the callsign
        // must still be put back over the altered text.
        QCOMPARE(Ind_A->text(), "EA3/F6ABC");
    }
};

// Needs the full GUI application, because the tests create real widgets.
QTEST_MAIN(TstRechercheIndicatif)
#include "tst_recherche_indicatif.moc"
