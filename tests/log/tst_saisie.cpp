// The QSO entry area of the real main window, driven key by key as an operator drives it.

#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/CompteAcces.h"
#include "support/Fenetres.h"
#include "support/Pannes.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <optional>

namespace {

// Four QSOs in date order; RZ0003 is worked on 14 Mhz.
const QByteArray kLog =
    "F5AAA        75 JEAN            RZ0001 31/12/98 23:59 CW  14 Mhz  599 599 EGLISE UNE       "
    "               \r\n"
    "9A2AA           IVO             RZ0002 15/06/20 10:00 SSB 7.0 Mhz 59  59  EGLISE DEUX      "
    "              *\r\n"
    "F5BBB        13 MARIE           RZ0003 01/01/21 12:00 SSB 14 Mhz  59  57  EGLISE TROIS     "
    "               \r\n"
    "F5DDD        83 ANNE            RZ0005 02/01/21 08:00 CW  3.5 Mhz 579 559 Eglise Cinq      "
    "               \r\n";

const QByteArray kListe = "Rev 012 01/02/24;x\r\n"
                          "RZ3274;a;b;c;d;e;f;g;h;EGLISE SAN ORTELIO DE LA VALLEE DU VAR;XIIe;"
                          "r;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";

} // namespace

class TstSaisie : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;

    void demarre(Langues::Langue langue = Langues::Francais, bool tempsReel = true, bool tic = true)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        if (langueConnue(langue))
            env->reglages.setLangue("F6ABC", langue);
        else // a name the program does not speak, as a hand edit leaves it
            env->store.setValue("TKVL", "Setup F6ABC", "Language", "Deutsch");
        env->reglages.setDateAuto("F6ABC", tempsReel);
        env->reglages.setBandeUtilisee("F6ABC", 4); // 14 Mhz
        env->ecris("F6ABC_TKVL.log", kLog);
        env->ecris("Liste_TKVL.csv", kListe);
        env->ecris("Liste_Prenom.txt", "F5ABC        75 JEAN\r\n");
        env->horloge.instant = QDateTime(QDate(2024, 6, 1), QTime(12, 34, 56), Qt::UTC);
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        if (tic)
            fenetre->Timer1_Timer();
    }

    // A foreign station's QSO in real time from the idle entry area, Yes answered.
    void qsoEtranger(const QString& indicatif, const QString& reference)
    {
        c("Ind_A")->setFocus();
        tape(indicatif);
        entree(); // first name
        entree(); // reference
        tape(reference);
        entree(); // mode
        for (const char* champ : {"Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A"}) {
            QCOMPARE(nomFocus(), champ);
            entree();
        }
        QCOMPARE(nomFocus(), "Valide_A");
        env->dialogues.reponses = {true};
        entree();
    }

    QByteArray derniereLigne() const
    {
        const QList<QByteArray> lignes = log().split('\n');
        return lignes.size() >= 2 ? lignes[lignes.size() - 2] : QByteArray();
    }

    template <typename T = QWidget> T* c(const char* nom) { return enfant<T>(fenetre.get(), nom); }
    QWidget* focus() const { return fenetre->focusWidget(); }
    QString nomFocus() const { return focus() ? focus()->objectName() : QString(); }
    void tape(const QString& texte) { QTest::keyClicks(focus(), texte); }
    void entree() { QTest::keyClick(focus(), Qt::Key_Return); }
    QByteArray log() const { return env->lis("F6ABC_TKVL.log"); }
    ListeQso* liste() { return c<ListeQso>("Liste_TKVL"); }

private slots:
    void cleanup()
    {
        fenetre.reset();
        env.reset();
    }

    // A French station in real time: the departement is asked, date and time come from the
    // clock, the QSO is appended, and the first name is remembered.
    void frenchStationInRealTime()
    {
        demarre();
        QCOMPARE(nomFocus(), "Ind_A");
        tape("f5abc");
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "F5ABC");
        entree();
        QCOMPARE(nomFocus(), "Prenom_A");
        QCOMPARE(c<QLineEdit>("Prenom_A")->text(), "JEAN"); // remembered
        QCOMPARE(c<QLineEdit>("Dpt_A")->text(), "75");      // with its departement
        entree();
        QCOMPARE(nomFocus(), "Ref_A");
        tape("rz3274");
        entree();
        QCOMPARE(c<QLineEdit>("Rem_A")->text(), "EGLISE SAN ORTELIO DE LA VALLE"); // cut to 30
        QCOMPARE(nomFocus(), "Dpt_A");
        tape("2A"); // replaces the remembered one
        entree();
        QCOMPARE(c<QLineEdit>("Dpt_A")->text(), "2a");
        QCOMPARE(nomFocus(), "Mode_A");
        QCOMPARE(c<QLineEdit>("Date_A")->text(), "01/06/24");
        QCOMPARE(c<QLineEdit>("Heure_A")->text(), "12:34");
        QVERIFY(!c("Date_A")->isEnabled());
        tape("cw");
        entree();
        QCOMPARE(nomFocus(), "RST_A");
        QCOMPARE(c<QLineEdit>("RST_A")->text(), "599");
        QCOMPARE(c<QLineEdit>("RSTE_A")->text(), "599");
        tape("579");
        entree();
        entree();
        QCOMPARE(nomFocus(), "Rem_A");
        entree();
        QCOMPARE(nomFocus(), "QSL_A");
        QTest::keyClick(focus(), Qt::Key_Space);
        entree();
        QCOMPARE(nomFocus(), "Valide_A");
        QVERIFY(c("Valide_A")->isEnabled());

        env->dialogues.reponses = {true};
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(env->dialogues.textes.last(), u"Voulez vous enregistrer ces données ?"_qs);
        const QByteArray ligne =
            "F5ABC        2a JEAN            RZ3274 01/06/24 12:34 CW  14 Mhz  "
            "579 599 EGLISE SAN ORTELIO DE LA VALLE *\r\n";
        QCOMPARE(log(), kLog + ligne);
        // The changed departement replaces the callsign's line.
        QCOMPARE(env->lis("Liste_Prenom.txt"), QByteArray("F5ABC        2a JEAN\r\n"));
        QCOMPARE(liste()->count(), 5);
        QCOMPARE(liste()->currentRow(), 4);
        // Idle again, the last QSO armed for deletion.
        QCOMPARE(nomFocus(), "Ind_A");
        QVERIFY(c<QLineEdit>("Ind_A")->text().isEmpty());
        QVERIFY(c<QLineEdit>("Date_A")->text().isEmpty());
        QVERIFY(c("Annule_Saisie")->isEnabled());
        QVERIFY(!c("Valide_A")->isEnabled());
        QCOMPARE(c<QComboBox>("Mode_A")->currentText(), "CW");
        QCOMPARE(env->reglages.modeUtilise("F6ABC"), 1);
    }

    // One validation reads the log file at most once (the copy kept for undo) and writes it
    // once: the checks of Enter in Ref_A and of the validation, and the list, answer from
    // memory.
    void aValidationReadsTheLogOnceAndWritesItOnce()
    {
        demarre();
        const CompteAcces compte(env->cheminLog("F6ABC"));
        qsoEtranger("EA3XYZ", "RZ3274");
        QVERIFY(derniereLigne().startsWith("EA3XYZ "));
        QCOMPARE(liste()->count(), 5);
        QCOMPARE(liste()->currentRow(), 4);
        QVERIFY2(compte.lectures <= 1, qPrintable(QString::number(compte.lectures)));
        QCOMPARE(compte.ecritures, 1);
    }

    // Another program appended a QSO while the program ran: the next validation keeps it, and
    // the list shows both, the new QSO selected.
    void aQsoAppendedOutsideIsKeptByTheNextValidation()
    {
        demarre();
        const QByteArray dehors =
            "F5ZZZ        75 PAUL            RZ0007 02/01/21 09:00 CW  14 Mhz  "
            "599 599 EGLISE SEPT                     \r\n";
        env->ecris("F6ABC_TKVL.log", kLog + dehors);
        qsoEtranger("EA3XYZ", "RZ3274");
        QVERIFY(log().startsWith(kLog + dehors));
        QVERIFY(derniereLigne().startsWith("EA3XYZ "));
        QCOMPARE(liste()->count(), 6);
        QCOMPARE(liste()->currentRow(), 5);
        QVERIFY(liste()->texte(4).contains("F5ZZZ"));
    }

    // A foreign station with a typed date: no departement, the date and time are typed with
    // their separators, and the QSO goes in date order.
    void foreignStationWithTypedDateInItalian()
    {
        demarre(Langues::Italien, false);
        tape("ea3xyz");
        entree();
        QVERIFY(c<QLineEdit>("Prenom_A")->text().isEmpty());
        tape("pere");
        entree();
        tape("RZ0009");
        entree();
        QCOMPARE(nomFocus(), "Date_A");
        QVERIFY(c<QLineEdit>("Dpt_A")->text().isEmpty());
        tape("311220");
        QCOMPARE(c<QLineEdit>("Date_A")->text(), "31/12/20");
        entree();
        QCOMPARE(nomFocus(), "Heure_A");
        tape("0845");
        QCOMPARE(c<QLineEdit>("Heure_A")->text(), "08:45");
        entree();
        QCOMPARE(nomFocus(), "Mode_A");
        entree(); // SSB as proposed
        QCOMPARE(c<QLineEdit>("RST_A")->text(), "59");
        entree();
        entree();
        entree();
        entree();
        env->dialogues.reponses = {true};
        c<QPushButton>("Valide_A")->click();
        QCOMPARE(env->dialogues.textes, QStringList{"Vuoi registrare questi dati?"});
        QList<QByteArray> lignes = kLog.split('\n');
        lignes.insert(2, "EA3XYZ          PERE            RZ0009 31/12/20 08:45 SSB 14 Mhz  59  59 "
                         "                                 \r");
        QCOMPARE(log(), lignes.join('\n'));
        // The typed date stays for the next QSO, though the list now selects a later QSO.
        QCOMPARE(liste()->currentRow(), 4);
        QCOMPARE(c<QLineEdit>("Date_A")->text(), "31/12/20");
        QCOMPARE(texteDe(fenetre.get(), "Mode_Aff"), "Ingresso QSO");
    }

    // Where Enter on the reference leads, for a French and a foreign station, in real time and
    // with a typed date, and where each QSO lands in the log.
    void chainAcrossModes_data()
    {
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<bool>("tempsReel");
        QTest::addColumn<QStringList>("chemin"); // the fields Enter leads to, from Ref_A on
        QTest::addColumn<QString>("dateHeure");
        QTest::addColumn<int>("place");
        QTest::newRow("French, real time")
            << "TM5X" << true << QStringList{"Dpt_A", "Mode_A", "RST_A"} << "01/06/24 12:34" << 4;
        QTest::newRow("French, typed date")
            << "F5XYZ" << false << QStringList{"Dpt_A", "Date_A", "Heure_A", "Mode_A", "RST_A"}
            << "01/01/21 11:00" << 2;
        QTest::newRow("foreign, real time")
            << "EA3XYZ" << true << QStringList{"Mode_A", "RST_A"} << "01/06/24 12:34" << 4;
        QTest::newRow("foreign, typed date")
            << "OK1AB" << false << QStringList{"Date_A", "Heure_A", "Mode_A", "RST_A"}
            << "01/01/21 11:00" << 2;
    }
    void chainAcrossModes()
    {
        QFETCH(QString, indicatif);
        QFETCH(bool, tempsReel);
        QFETCH(QStringList, chemin);
        QFETCH(QString, dateHeure);
        QFETCH(int, place);
        demarre(Langues::Espagnol, tempsReel);
        tape(indicatif);
        entree();
        entree();
        tape("RZ7777");
        const QMap<QString, QString> saisies{
            {"Dpt_A", "13"}, {"Date_A", "010121"}, {"Heure_A", "1100"}};
        for (const QString& champ : chemin) {
            entree();
            QCOMPARE(nomFocus(), champ);
            if (saisies.contains(champ))
                tape(saisies[champ]);
        }
        for (int i = 0; i < 4; ++i)
            entree();
        QCOMPARE(nomFocus(), "Valide_A");
        env->dialogues.reponses = {true};
        entree();
        QCOMPARE(env->dialogues.textes, QStringList{u"¿Desea guardar estos datos?"_qs});
        const QList<QByteArray> lignes = log().split('\n');
        QCOMPARE(lignes.size(), 6);
        const QByteArray ligne = lignes[place];
        QVERIFY2(ligne.startsWith(indicatif.toLatin1().leftJustified(12) + ' ' +
                                  (chemin.first() == "Dpt_A" ? "13" : "  ")),
                 ligne.constData());
        QCOMPARE(ligne.mid(39, 14), dateHeure.toLatin1());
        QCOMPARE(ligne.size(), 107); // 106 columns and the CR
    }

    void fieldRefusals_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        auto row = [](const char* nom, Langues::Langue langue, const char* champ,
                      const QString& texte, const QString& message) {
            QTest::newRow(nom) << langue << QString::fromLatin1(champ) << texte << message;
        };
        row("callsign empty fr", Langues::Francais, "Ind_A", "", "Entrez un indicatif");
        row("callsign 13 es", Langues::Espagnol, "Ind_A", "EA3XYZABCDEFG",
            u"12 caracteres como máximo para el indicativo"_qs);
        row("first name 16 it", Langues::Italien, "Prenom_A", "JEAN-CHRISTOPHES",
            "Massimo 15 caratteri per il nome");
        row("reference empty fr", Langues::Francais, "Ref_A", "", u"Entrez une reférence"_qs);
        row("reference 5 it", Langues::Italien, "Ref_A", "RZ327",
            "6 caratteri per riferimento ex: RZ3274");
        row("reference prefix es", Langues::Espagnol, "Ref_A", "AB3274",
            "La referencia debe comenzar con RZ, ex: RZ3274");
        row("departement fr", Langues::Francais, "Dpt_A", "123",
            "2 caracteres pour le Departement");
        row("date empty es", Langues::Espagnol, "Date_A", "", "Ingrese una fecha");
        row("date 7 fr", Langues::Francais, "Date_A", "1/05/21", "8 caracteres pour la date");
        row("date format it", Langues::Italien, "Date_A", "30/02/21",
            "Il formato della data dev'essere GG/MM/AA");
        row("time 4 es", Langues::Espagnol, "Heure_A", "0845", "5 caracteres por hora ej : 08:45");
        row("time format fr", Langues::Francais, "Heure_A", "24:00",
            "Le format de l'heure doit etre HH:MM");
        row("mode AM fr", Langues::Francais, "Mode_A", "AM", "Seulement CW,SSB ou FM ");
        row("mode empty it", Langues::Italien, "Mode_A", "", "Entra in Modo");
        row("band 8 es", Langues::Espagnol, "Bande_A", "144.3MHZ", "Introduzca una banda");
        row("report range fr", Langues::Francais, "RST_A", "69",
            "R (de RST)doit etre compris entre 0 et 5");
        row("report X9 it", Langues::Italien, "RSTE_A", "X9",
            "R (di RST) : solo valori tra 0 e 5)");
        row("report 4 es", Langues::Espagnol, "RST_A", "5999",
            u"3 caracteres como máximo para el informe"_qs);
        row("name 31 fr", Langues::Francais, "Rem_A", QString(31, u'A'),
            "30 caracteres maxi pour le nom du Chateau");
        row("unknown language is silent", Langues::Inconnue, "Ref_A", "AB3274", "");
    }
    void fieldRefusals()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, champ);
        QFETCH(QString, texte);
        QFETCH(QString, message);
        demarre(langue);
        QWidget* controle = c(champ.toLatin1().constData());
        controle->setEnabled(true);
        controle->setFocus();
        if (auto* liste = qobject_cast<QComboBox*>(controle))
            liste->setCurrentText(texte);
        else
            static_cast<QLineEdit*>(controle)->setText(texte);
        env->dialogues.textes.clear();
        QTest::keyClick(controle, Qt::Key_Return);
        QCOMPARE(env->dialogues.textes, message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) // a refusal: the information icon
            QCOMPARE(env->dialogues.genres.last(), Dialogues::Genre::Information);
        QCOMPARE(focus(), controle); // the field keeps its text and the focus
        auto* liste = qobject_cast<QComboBox*>(controle);
        const QString reste =
            liste ? liste->currentText() : static_cast<QLineEdit*>(controle)->text();
        QCOMPARE(reste, champ == "Dpt_A" ? texte.toLower() : texte);
        QCOMPARE(log(), kLog);
    }

    void churchAlreadyWorkedOnTheBand_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("message");
        QTest::newRow("fr") << Langues::Francais
                            << u"RZ0003  Eglise déja contactée le 01/01/21 sur 14 Mhz"_qs;
        QTest::newRow("it") << Langues::Italien
                            << u"  Chiesa già contattata in data 01/01/21 su 14 Mhz"_qs;
        QTest::newRow("es") << Langues::Espagnol
                            << "RZ0003  Iglesia ya contactada el 01/01/21 el 14 Mhz";
    }
    void churchAlreadyWorkedOnTheBand()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, message);
        demarre(langue);
        tape("ea3xyz");
        entree();
        entree();
        tape("rz0003");
        entree();
        QCOMPARE(env->dialogues.textes, QStringList{message});
        QVERIFY(c<QLineEdit>("Ref_A")->text().isEmpty());
        QVERIFY(c<QLineEdit>("Ind_A")->text().isEmpty()); // the whole entry is reset
        QCOMPARE(nomFocus(), "Ind_A");

        // Accepted on another band.
        c<QComboBox>("Bande_A")->setCurrentText("7.0 Mhz");
        tape("ea3xyz");
        entree();
        entree();
        tape("rz0003");
        entree();
        QCOMPARE(env->dialogues.textes.size(), 1);
        QCOMPARE(nomFocus(), "Mode_A");
    }

    void dateAndTimeSeparators()
    {
        demarre(Langues::Francais, false);
        auto* date = c<QLineEdit>("Date_A");
        date->setEnabled(true);
        QTest::keyClicks(date, "12/");
        QCOMPARE(date->text(), "12//"); // the separator comes before the typed "/"
        date->clear();
        QTest::keyClicks(date, "120521");
        QCOMPARE(date->text(), "12/05/21");
        date->setText("12/05/2");
        date->setCursorPosition(2);
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(date->text(), "12/05/"); // the last character goes, wherever the caret was

        // Without the automatic separators, the keys are typed as they come.
        clique(fenetre.get(), "Mnu_Sep_Non");
        QVERIFY(enfant<QAction>(fenetre.get(), "Mnu_Sep_Non")->isChecked());
        QVERIFY(!enfant<QAction>(fenetre.get(), "Mnu_Sep_Oui")->isChecked());
        QVERIFY(!env->reglages.separateurAuto("F6ABC"));
        date->clear();
        QTest::keyClicks(date, "120521");
        QCOMPARE(date->text(), "120521");
        auto* heure = c<QLineEdit>("Heure_A");
        heure->setEnabled(true);
        QTest::keyClicks(heure, "0845");
        QCOMPARE(heure->text(), "0845");

        // Kept for the station.
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        QVERIFY(enfant<QAction>(fenetre.get(), "Mnu_Sep_Non")->isChecked());
    }

    // A changed field is checked again at validation: nothing is written, nothing is asked.
    void validationChecksTheWholeQsoAgain()
    {
        demarre();
        tape("ea3xyz");
        entree();
        entree();
        tape("rz3274");
        entree();
        c<QLineEdit>("Date_A")->setText("29/02/23");
        c<QLineEdit>("RST_A")->setEnabled(true);
        c<QPushButton>("Valide_A")->setEnabled(true);
        c<QPushButton>("Valide_A")->click();
        QCOMPARE(env->dialogues.textes, QStringList{"Le format de la date doit etre JJ/MM/AA"});
        QCOMPARE(nomFocus(), "Date_A");
        QCOMPARE(log(), kLog);
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "EA3XYZ");
    }

    void editReplacesTheChosenLineInPlace()
    {
        demarre();
        auto* vue = liste();
        const QRect ligne4 = vue->visualRect(vue->model()->index(3, 0));
        QSignalSpy deplacements(vue, &ListeQso::currentRowChanged);
        QSignalSpy clics(vue, &ListeQso::itemClicked);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, ligne4.center());
        QCOMPARE(deplacements.count() + clics.count(), 1); // one click, one run
        QTest::mouseDClick(vue->viewport(), Qt::LeftButton, {}, ligne4.center());
        QVERIFY(fenetre->etat().Mode_Edition);
        QCOMPARE(texteDe(fenetre.get(), "Mode_Aff"), "Modification QSO");
        QCOMPARE(c<QLineEdit>("Rem_A")->text(), "Eglise Cinq");
        QCOMPARE(nomFocus(), "Ind_A");
        for (const char* nom : {"Dpt_A", "Date_A", "Mode_A", "QSL_A", "Valide_A"})
            QVERIFY(c(nom)->isEnabled());

        // The stored name is not in capitals: the line is still replaced where it stands.
        c<QCheckBox>("QSL_A")->setChecked(true);
        env->dialogues.reponses = {true};
        c<QPushButton>("Valide_A")->click();
        QList<QByteArray> lignes = kLog.split('\n');
        lignes[3] = "F5DDD        83 ANNE            RZ0005 02/01/21 08:00 CW  3.5 Mhz 579 559 "
                    "EGLISE CINQ                    *\r";
        QCOMPARE(log(), lignes.join('\n'));
        QVERIFY(!fenetre->etat().Mode_Edition);
        QVERIFY(!fenetre->etat().Liste_Verrouillee);
    }

    void deleteRemovesTheChosenLineOnly()
    {
        demarre();
        QByteArray double_ = kLog;
        double_.insert(0, kLog.left(kLog.indexOf('\n') + 1)); // line 1 twice
        env->ecris("F6ABC_TKVL.log", double_);
        QVERIFY(fenetre->rechargeLog());
        liste()->setCurrentRow(1);
        env->dialogues.reponses = {true};
        c<QPushButton>("Annule_Saisie")->click();
        // The question names the QSO, and Enter alone would answer No.
        QCOMPARE(env->dialogues.textes.last(),
                 "Voulez vous Supprimer ce QSO ?\r\n\r\nF5AAA  31/12/98  RZ0001");
        QCOMPARE(env->dialogues.defauts.last(), Dialogues::Reponse::Non);
        QCOMPARE(log(), kLog);
        QCOMPARE(liste()->count(), 4);
        QVERIFY(!c("Annule_Saisie")->isEnabled());

        // Answering No keeps the log.
        liste()->setCurrentRow(0);
        c<QPushButton>("Annule_Saisie")->click();
        QCOMPARE(log(), kLog);
    }

    // The Edition menu brings the deleted QSO back, and the undo can be undone.
    void undoFromTheMenu()
    {
        demarre();
        QTRY_COMPARE(env->lis("Sauvegardes/F6ABC_TKVL_2024-06-01.log"), kLog); // copy of the day
        clique(fenetre.get(), "Mnu_Annuler");
        QCOMPARE(env->dialogues.textes.last(), "Aucune modification du log à annuler.");

        liste()->setCurrentRow(1);
        env->dialogues.reponses = {true};
        c<QPushButton>("Annule_Saisie")->click();
        const QByteArray sansLaLigne2 = log();
        QCOMPARE(liste()->count(), 3);

        env->dialogues.reponses = {false};
        clique(fenetre.get(), "Mnu_Annuler");
        QCOMPARE(log(), sansLaLigne2); // No keeps the log as it is
        env->dialogues.reponses = {true};
        clique(fenetre.get(), "Mnu_Annuler");
        QCOMPARE(env->dialogues.textes.last(),
                 u"Voulez vous annuler la dernière modification du log ?\r\n\r\n"
                 "suppression du QSO avec 9A2AA"_qs);
        QCOMPARE(env->dialogues.defauts.last(), Dialogues::Reponse::Non);
        QCOMPARE(log(), kLog);
        QCOMPARE(liste()->count(), 4);
        QCOMPARE(nomFocus(), "Ind_A");

        // The redo names the same change, after a restart too.
        fenetre.reset();
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        env->dialogues.reponses = {true};
        clique(fenetre.get(), "Mnu_Retablir");
        QCOMPARE(env->dialogues.textes.last(),
                 u"Voulez vous rétablir la modification annulée ?\r\n\r\n"
                 "suppression du QSO avec 9A2AA"_qs);
        QCOMPARE(log(), sansLaLigne2);
        QCOMPARE(liste()->count(), 3);
    }

    void aLineChangedMeanwhileIsNotTouched()
    {
        demarre();
        liste()->setCurrentRow(2);
        env->ecris("F6ABC_TKVL.log", kLog.mid(kLog.indexOf('\n') + 1)); // another program
        env->dialogues.reponses = {true};
        c<QPushButton>("Annule_Saisie")->click();
        QCOMPARE(
            env->dialogues.textes.last(),
            u"Ce QSO n'est plus dans le log tel qu'il a été choisi : rien n'a été modifié."_qs);
        QCOMPARE(log(), kLog.mid(kLog.indexOf('\n') + 1));
    }

    // A click on the QSO already selected shows it again, as the first click did: right after
    // it, once the fields were cleared, and on the QSO a validation left selected.
    void aSecondClickOnTheSelectedQsoShowsItAgain()
    {
        demarre();
        auto* vue = liste();
        const auto clic = [vue](int rang) {
            const QRect ligne = vue->visualRect(vue->model()->index(rang, 0));
            QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, ligne.center());
        };
        // The callsign and church shown, whether the callsign is open for typing, and whether
        // the QSO shown can be deleted.
        const auto affichage = [this] {
            return QStringList{c<QLineEdit>("Ind_A")->text(), c<QLineEdit>("Rem_A")->text(),
                               c("Ind_A")->isEnabled() ? "typing" : "shown",
                               c("Annule_Saisie")->isEnabled() ? "deletable" : "-"}
                .join(" | ");
        };
        const QString deuxieme = "9A2AA | EGLISE DEUX | shown | deletable";

        clic(1);
        QCOMPARE(affichage(), deuxieme);
        clic(1);
        QCOMPARE(affichage(), deuxieme);
        QCOMPARE(fenetre->etat().Ligne_Selectionnee, liste()->texte(1));

        c<QPushButton>("Efface_A")->click();
        QCOMPARE(affichage(), " |  | typing | -");
        QCOMPARE(vue->currentRow(), 1); // the list keeps its row
        clic(1);
        QCOMPARE(affichage(), deuxieme);

        // The QSO just validated is selected, the fields are ready for the next one.
        c<QPushButton>("Efface_A")->click();
        qsoEtranger("ea3xyz", "rz3274");
        QCOMPARE(vue->currentRow(), 4);
        QCOMPARE(affichage(), " |  | typing | deletable");
        clic(4);
        QCOMPARE(affichage(), "EA3XYZ | EGLISE SAN ORTELIO DE LA VALLE | shown | deletable");
        // And what the second click shows is what the deletion takes.
        env->dialogues.reponses = {true};
        c<QPushButton>("Annule_Saisie")->click();
        QCOMPARE(env->dialogues.textes.last(),
                 "Voulez vous Supprimer ce QSO ?\r\n\r\nEA3XYZ  01/06/24  RZ3274");
        QCOMPARE(log(), kLog);
        QCOMPARE(env->dialogues.textes.size(), 2); // the validation's question, the deletion's
    }

    // Ctrl+Z in an empty field of the entry area takes back the log's last change, as the
    // Edition menu does, and the redo key brings it again; a QSO being typed stays in its
    // fields. In a field holding text, Ctrl+Z takes back the typing and leaves the log alone.
    void ctrlZInAnEmptyFieldUndoesTheLog()
    {
        demarre();
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
        // The key as a keyboard sends it: Ctrl with a letter types a control character.
        const auto touche = [this](QKeyCombination combinaison) {
            const int lettre = combinaison.key() - Qt::Key_A + 1;
            QTest::sendKeyEvent(QTest::Click, focus(), combinaison.key(),
                                QString(QChar(char16_t(lettre))), combinaison.keyboardModifiers());
        };
        const QKeyCombination annuler(Qt::ControlModifier, Qt::Key_Z);
        const QKeyCombination retablir = QKeySequence(QKeySequence::Redo)[0];
        liste()->setCurrentRow(1);
        env->dialogues.reponses = {true};
        c<QPushButton>("Annule_Saisie")->click();
        const QByteArray sansLaLigne2 = log();
        QCOMPARE(liste()->count(), 3);
        QCOMPARE(nomFocus(), "Ind_A");

        tape("ea3");
        const qsizetype messages = env->dialogues.textes.size();
        touche(annuler);
        QVERIFY(c<QLineEdit>("Ind_A")->text().isEmpty());
        QCOMPARE(env->dialogues.textes.size(), messages);
        QCOMPARE(log(), sansLaLigne2);

        tape("ea3xyz");
        entree();
        QCOMPARE(nomFocus(), "Prenom_A");
        env->dialogues.reponses = {true};
        touche(annuler);
        QCOMPARE(env->dialogues.textes.last(),
                 u"Voulez vous annuler la dernière modification du log ?\r\n\r\n"
                 "suppression du QSO avec 9A2AA"_qs);
        QCOMPARE(log(), kLog);
        QCOMPARE(liste()->count(), 4);
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "EA3XYZ");
        QCOMPARE(nomFocus(), "Prenom_A");

        env->dialogues.reponses = {true};
        touche(retablir);
        QCOMPARE(env->dialogues.textes.last(),
                 u"Voulez vous rétablir la modification annulée ?\r\n\r\n"
                 "suppression du QSO avec 9A2AA"_qs);
        QCOMPARE(log(), sansLaLigne2);
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "EA3XYZ");
    }

    // The log cannot be written: the operator is told which file and why, the log and the
    // first names stay as they were, and the QSO stays in the fields to be validated again.
    // A QSO after the last line is appended to the log, one dated before it is inserted through
    // a rewrite: either write failing keeps the QSO in the fields to be validated again.
    void aFailedWriteKeepsTheQsoInTheFields_data()
    {
        QTest::addColumn<QString>("tapee");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("enFin");
        QTest::newRow("appended") << "010124"
                                  << "01/01/24" << true;
        QTest::newRow("inserted before the end") << "010120"
                                                 << "01/01/20" << false;
    }
    void aFailedWriteKeepsTheQsoInTheFields()
    {
        QFETCH(QString, tapee);
        QFETCH(QString, date);
        QFETCH(bool, enFin);
        demarre(Langues::Francais, false);
        tape("f5abc");
        entree();
        entree();
        tape("rz3274");
        entree();
        entree();
        tape(tapee);
        entree();
        tape("1000");
        entree();
        env->dialogues.reponses = {true};
        c<QPushButton>("Valide_A")->setEnabled(true);
        {
            // The log may not grow (an append fails part way), or its temporary name is taken.
            std::optional<DisquePlein> plein;
            if (enFin) {
                plein.emplace(rlim_t(kLog.size() + 5));
                QVERIFY(plein->pose());
            } else {
                QVERIFY(QDir(env->repertoire()).mkdir("Temporaire6.txt"));
            }
            c<QPushButton>("Valide_A")->click();
        }
        const QString fichier =
            enFin ? env->repertoire() + "/F6ABC_TKVL.log" : env->repertoire() + "/Temporaire6.txt";
        QVERIFY2(env->dialogues.textes.last().startsWith("Le fichier " + fichier +
                                                         u" n'a pas pu être écrit : "_qs),
                 qPrintable(env->dialogues.textes.last()));
        QCOMPARE(env->dialogues.genres.last(), Dialogues::Genre::Erreur); // the warning icon
        QCOMPARE(log(), kLog);
        QCOMPARE(env->lis("Liste_Prenom.txt"), QByteArray("F5ABC        75 JEAN\r\n"));
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "F5ABC");
        QCOMPARE(c<QLineEdit>("Date_A")->text(), date);
        QVERIFY(c("Valide_A")->isEnabled());

        // Once the cause is gone the same QSO is validated.
        if (!enFin)
            QVERIFY(QDir(env->repertoire()).rmdir("Temporaire6.txt"));
        env->dialogues.reponses = {true};
        c<QPushButton>("Valide_A")->click();
        QCOMPARE(liste()->count(), 5);
        const QByteArray fin =
            date.toLatin1() + " 10:00 SSB 14 Mhz  59  59  EGLISE SAN ORTELIO DE LA VALLE  \r\n";
        QVERIFY(log().contains(fin));
        QCOMPARE(log().endsWith(fin), enFin);
    }

    // However the band is chosen, the QSO is logged on it, and the next QSO too.
    void theBandChosenSticks_data()
    {
        QTest::addColumn<QString>("moyen");
        QTest::newRow("typed, then Enter") << "entree";
        QTest::newRow("arrows") << "fleches";
        QTest::newRow("mouse on the item") << "souris";
        QTest::newRow("typed, then Tab") << "tab";
    }
    void theBandChosenSticks()
    {
        QFETCH(QString, moyen);
        demarre();
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
        auto* bande = c<QComboBox>("Bande_A");
        QCOMPARE(bande->currentText(), "14 Mhz");
        bande->setFocus();
        if (moyen == "entree" || moyen == "tab") {
            bande->lineEdit()->selectAll();
            QTest::keyClicks(bande, "7.0 mhz"); // the key rule types "7.0 MHZ"
            QTest::keyClick(bande, moyen == "tab" ? Qt::Key_Tab : Qt::Key_Return);
        } else if (moyen == "fleches") {
            QTest::keyClick(bande, Qt::Key_Up);
            QTest::keyClick(bande, Qt::Key_Up);
        } else {
            bande->showPopup();
            QAbstractItemView* vue = bande->view();
            QVERIFY(QTest::qWaitForWindowExposed(vue->window()));
            const QRect item = vue->visualRect(bande->model()->index(2, 0));
            QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, item.center());
        }
        QCOMPARE(bande->currentText(), "7.0 Mhz");
        QCOMPARE(env->reglages.bandeUtilisee("F6ABC"), 2);

        qsoEtranger("ea3xyz", "rz3274");
        QVERIFY(derniereLigne().startsWith("EA3XYZ"));
        QCOMPARE(derniereLigne().mid(58, 8), "7.0 Mhz ");
        QCOMPARE(bande->currentText(), "7.0 Mhz"); // after the reset
        qsoEtranger("ea3xyy", "rz0009");
        QVERIFY(derniereLigne().startsWith("EA3XYY"));
        QCOMPARE(derniereLigne().mid(58, 8), "7.0 Mhz ");
        QCOMPARE(env->reglages.bandeUtilisee("F6ABC"), 2);

        // Showing a QSO of the log on another band does not change the operator's band.
        liste()->setCurrentRow(0);
        QCOMPARE(bande->currentText(), "14 Mhz");
        c<QPushButton>("Efface_A")->click();
        QCOMPARE(bande->currentText(), "7.0 Mhz");
    }

    // A refused mode leaves the remembered one as it was.
    void aRefusedModeKeepsTheRememberedMode()
    {
        demarre();
        env->reglages.setModeUtilise("F6ABC", 1);
        c<QPushButton>("Efface_A")->click();
        QCOMPARE(c<QComboBox>("Mode_A")->currentText(), "CW");
        tape("ea3xyz");
        entree();
        entree();
        tape("rz3274");
        entree();
        QCOMPARE(nomFocus(), "Mode_A");
        tape("am");
        entree();
        QCOMPARE(env->dialogues.textes.size(), 1); // refused
        QCOMPARE(env->reglages.modeUtilise("F6ABC"), 1);
        c<QPushButton>("Efface_A")->click();
        QCOMPARE(c<QComboBox>("Mode_A")->currentText(), "CW");
    }

    // The clock's date and time are there from the start, before its first tick.
    void aQsoInTheFirstSecondHasTheClocksDate()
    {
        demarre(Langues::Francais, true, false);
        qsoEtranger("ea3xyz", "rz3274");
        QVERIFY(derniereLigne().startsWith("EA3XYZ"));
        QCOMPARE(derniereLigne().mid(39, 14), "01/06/24 12:34");
    }

    // Tab and Shift+Tab go from field to field of the entry chain, never to the list or the
    // buttons beside it.
    void tabFollowsTheEntryChain()
    {
        demarre();
        const QRect ligne = liste()->visualRect(liste()->model()->index(3, 0));
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, ligne.center());
        QTest::mouseDClick(liste()->viewport(), Qt::LeftButton, {}, ligne.center());
        QVERIFY(fenetre->etat().Mode_Edition); // every field open
        const QStringList chaine{"Ind_A",  "Prenom_A", "Ref_A",  "Dpt_A", "Date_A", "Heure_A",
                                 "Mode_A", "RST_A",    "RSTE_A", "Rem_A", "QSL_A",  "Valide_A"};
        c("Ind_A")->setFocus();
        for (qsizetype i = 1; i < chaine.size(); ++i) {
            QTest::keyClick(focus(), Qt::Key_Tab);
            QCOMPARE(nomFocus(), chaine[i]);
        }
        for (qsizetype i = chaine.size() - 2; i >= 0; --i) {
            QTest::keyClick(focus(), Qt::Key_Backtab);
            QCOMPARE(nomFocus(), chaine[i]);
        }
        QTest::keyClick(focus(), Qt::Key_Backtab);
        QCOMPARE(nomFocus(), "Bande_A");
    }

    // After a menu's change of the log, the keyboard still types into the entry area: an idle
    // area is ready for a new QSO, a QSO being typed stays as it was.
    void theEntryWorksAfterARefreshOfTheNames()
    {
        demarre();
        clique(fenetre.get(), "Mnu_Maj_Nom_TKVL");
        QCOMPARE(env->dialogues.textes.size(), 1);
        QCOMPARE(nomFocus(), "Ind_A");
        QVERIFY(c("Ind_A")->isEnabled());
        tape("f5xyz");
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "F5XYZ");
        entree();
        QCOMPARE(nomFocus(), "Prenom_A");

        clique(fenetre.get(), "Mnu_Maj_Nom_TKVL");
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "F5XYZ");
        QCOMPARE(nomFocus(), "Prenom_A");
        entree();
        QCOMPARE(nomFocus(), "Ref_A");
    }

    // A click on "Detail de la référence" leaves the keyboard in the field; once the window is
    // closed with Escape, Enter goes on with the chain.
    void theEntryWorksAfterTheDetailWindow()
    {
        demarre();
        tape("ea3xyz");
        entree();
        entree();
        tape("rz3274");
        QTest::mouseClick(c("Detail_Ref"), Qt::LeftButton);
        QWidget* detail = Plateforme::fenetreOuverte("Detail");
        QVERIFY(detail);
        QCOMPARE(nomFocus(), "Ref_A");
        QVERIFY(QTest::qWaitForWindowActive(detail));
        QTest::keyClick(detail, Qt::Key_Escape);
        QTRY_VERIFY(!Plateforme::fenetreOuverte("Detail"));
        QCOMPARE(nomFocus(), "Ref_A");
        entree();
        QCOMPARE(c<QLineEdit>("Rem_A")->text(), "EGLISE SAN ORTELIO DE LA VALLE");
        QCOMPARE(nomFocus(), "Mode_A");
    }

    // Escape in the entry area clears the QSO being typed, as "Effacer saisie en cours" does.
    void escapeClearsTheQsoBeingTyped()
    {
        demarre();
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
        tape("ea3xyz");
        entree();
        QCOMPARE(nomFocus(), "Prenom_A");
        QTest::keyClick(focus(), Qt::Key_Escape);
        QVERIFY(c<QLineEdit>("Ind_A")->text().isEmpty());
        QVERIFY(!c("Prenom_A")->isEnabled());
        QCOMPARE(nomFocus(), "Ind_A");
    }

    // Entry colours carry their own dark text, so that a dark palette keeps them readable;
    // a disabled button keeps the palette's disabled look.
    void entryColoursUnderADarkPalette()
    {
        const QPalette avant = QApplication::palette();
        QPalette sombre;
        sombre.setColor(QPalette::Base, Qt::black);
        sombre.setColor(QPalette::Text, Qt::white);
        sombre.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
        sombre.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(sombre);
        demarre();
        for (const char* nom : {"Ind_A", "Prenom_A", "Rem_A"}) {
            const QPalette p = c(nom)->palette();
            for (auto groupe : {QPalette::Active, QPalette::Disabled})
                QVERIFY2(qAbs(p.color(groupe, QPalette::Base).lightness() -
                              p.color(groupe, QPalette::Text).lightness()) > 120,
                         nom);
        }
        auto* valider = c<QPushButton>("Valide_A");
        QVERIFY(!valider->isEnabled());
        QCOMPARE(valider->palette().color(QPalette::Disabled, QPalette::Button),
                 sombre.color(QPalette::Disabled, QPalette::Button));
        QApplication::setPalette(avant);
    }

    // A screen reader names each field by its caption: the caption labels the field.
    void fieldsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("callsign") << "Ind_A"
                                  << "Label8";
        QTest::newRow("reference") << "Ref_A"
                                   << "Label1";
        QTest::newRow("date") << "Date_A"
                              << "Label5";
        QTest::newRow("band") << "Bande_A"
                              << "Label26";
        QTest::newRow("QSL") << "QSL_A"
                             << "Label3";
    }
    void fieldsAreNamedByTheirCaptions()
    {
        QFETCH(QString, champ);
        QFETCH(QString, libelle);
        demarre();
        QWidget* controle = c(champ.toLatin1().constData());
        QWidget* titre = c(libelle.toLatin1().constData());
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(controle);
        QVERIFY(interface);
        bool etiquete = false;
        for (const auto& [autre, relation] : interface->relations(QAccessible::Label))
            etiquete = etiquete || autre->object() == titre;
        QVERIFY(etiquete);
        // A text field is named by it; a drop-down list is read out by its value.
        if (qobject_cast<QLineEdit*>(controle))
            QCOMPARE(interface->text(QAccessible::Name), Plateforme::texte(titre));
    }

    // The QSO that takes the log to 100,000 lines is listed with a wider number, the program
    // starts again on that log, and its writers still find the line the operator chose.
    void theHundredThousandthQsoAndTheNextStart()
    {
        demarre();
        const QByteArray plein = logDe(99999).replace("RZ3274", "RZ0009");
        env->ecris("F6ABC_TKVL.log", plein);
        QVERIFY(fenetre->rechargeLog());
        QCOMPARE(liste()->count(), 99999);
        fenetre->Reinitialise_Saisie();

        tape("ea3xyz");
        entree();
        tape("pere");
        entree();
        tape("RZ3274");
        for (int i = 0; i < 6; ++i)
            entree();
        QCOMPARE(nomFocus(), "Valide_A");
        env->dialogues.reponses = {true};
        entree();
        const QByteArray ligne =
            "EA3XYZ          PERE            RZ3274 01/06/24 12:34 SSB 14 Mhz  "
            "59  59  EGLISE SAN ORTELIO DE LA VALLE  \r\n";
        QCOMPARE(log(), plein + ligne);
        QCOMPARE(liste()->count(), 100000);
        QVERIFY(liste()->texte(0).startsWith("     1  F1AB"));
        QVERIFY(fenetre->etat().Ligne_Selectionnee.startsWith("100000  EA3XYZ"));

        fenetre.reset();
        env->dialogues.textes.clear();
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        QVERIFY2(env->dialogues.textes.isEmpty(), qPrintable(env->dialogues.textes.join(u'|')));
        QVERIFY(!env->codeFin);
        QCOMPARE(liste()->count(), 100000);
        QCOMPARE(liste()->currentRow(), 99999);

        // Deleting the last QSO, chosen in the list, gives back the log of 99,999 lines,
        // numbered in five columns.
        liste()->setCurrentRow(0);
        liste()->setCurrentRow(99999);
        env->dialogues.reponses = {true};
        c<QPushButton>("Annule_Saisie")->click();
        QCOMPARE(env->dialogues.textes.last(),
                 "Voulez vous Supprimer ce QSO ?\r\n\r\nEA3XYZ  01/06/24  RZ3274");
        QCOMPARE(log(), plein);
        QCOMPARE(liste()->count(), 99999);
        QVERIFY(liste()->texte(0).startsWith("    1  F1AB"));
    }

    void bandAndModeListsNeverGainItems()
    {
        demarre();
        auto* bande = c<QComboBox>("Bande_A");
        bande->setFocus();
        bande->lineEdit()->selectAll();
        QTest::keyClicks(bande, "xyz");
        QTest::keyClick(bande, Qt::Key_Return);
        QCOMPARE(bande->count(), 11);
        QCOMPARE(bande->currentText(), "XYZ");
        QCOMPARE(env->reglages.bandeUtilisee("F6ABC"), 4); // the last good choice stays
        QCOMPARE(nomFocus(), "Ind_A");
    }

    void settingsThatCannotBeWrittenAreToldOnce()
    {
        demarre();
        const QString dossier = QFileInfo(env->store.fileName("TKVL")).absolutePath();
        QVERIFY(QDir(dossier).removeRecursively());
        QFile bouchon(dossier);
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        clique(fenetre.get(), "Mnu_Sep_Non");
        clique(fenetre.get(), "Mnu_Sep_Oui");
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"Les réglages n'ont pas pu être enregistrés dans "_qs +
                             env->store.fileName("TKVL") + " : N'est pas un dossier."});
    }
};

QTEST_MAIN(TstSaisie)
#include "tst_saisie.moc"
