// The rig seen from the main window: hamlib's dummy rig moves, the entry area follows without
// disturbing the operator; the rig window stores its settings for the station.

#include "DemonPoste.h"
#include "core/radio/Poste.h"
#include "support/Fenetres.h"
#include "ui/platform/Controles.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

// Two QSOs; the second on 3.5 Mhz in CW.
const QByteArray kLog =
    "9A2AA           IVO             RZ0002 15/06/20 10:00 SSB 7.0 Mhz 59  59  EGLISE DEUX      "
    "              *\r\n"
    "F5DDD        83 ANNE            RZ0005 02/01/21 08:00 CW  3.5 Mhz 579 559 Eglise Cinq      "
    "               \r\n";

const QByteArray kListe = "Rev 012 01/02/24;x\r\n"
                          "RZ3274;a;b;c;d;e;f;g;h;EGLISE SAN ORTELIO DE LA VALLEE DU VAR;XIIe;"
                          "r;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";

constexpr int k14Mhz = 4; // places of the band list
constexpr int k7Mhz = 2;
constexpr int kSsb = 0; // places of the mode list
constexpr int kCw = 1;
constexpr int kFm = 2;

} // namespace

class TstPosteMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemonPoste> demon;
    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;

    // The program started with the rig ticked for connection at start, on the test's daemon.
    void demarre()
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", Langues::Francais);
        env->reglages.setBandeUtilisee("F6ABC", k14Mhz);
        env->reglages.setModeUtilise("F6ABC", kSsb);
        env->reglages.setPortPoste("F6ABC", demon->port());
        env->reglages.setPosteAuDemarrage("F6ABC", true);
        env->ecris("F6ABC_TKVL.log", kLog);
        env->ecris("Liste_TKVL.csv", kListe);
        env->horloge.instant = QDateTime(QDate(2024, 6, 1), QTime(12, 34, 56), Qt::UTC);
        fenetre = nouvelleMain(*env);
        Poste::Cadence cadence;
        cadence.lectureMs = 100;
        cadence.repriseMs = 100;
        cadence.repriseMaxMs = 400;
        fenetre->poste().setCadence(cadence);
        QVERIFY(fenetre->demarre());
        fenetre->Timer1_Timer();
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->poste().etat(), Poste::Etat::Connecte, 5000);
    }

    void regle(const QByteArray& commande)
    {
        QCOMPARE(demon->commande(commande), QByteArray("RPRT 0"));
    }
    // Waits for n more readings of the rig.
    void lectures(int n)
    {
        QSignalSpy spy(&fenetre->poste(), &Poste::frequenceLue);
        QTRY_VERIFY_WITH_TIMEOUT(spy.size() >= n, 5000);
    }

    template <typename T = QWidget> T* c(const char* nom) { return enfant<T>(fenetre.get(), nom); }
    QComboBox* bande() { return c<QComboBox>("Bande_A"); }
    QComboBox* mode() { return c<QComboBox>("Mode_A"); }
    QString nomFocus() const
    {
        return fenetre->focusWidget() ? fenetre->focusWidget()->objectName() : QString();
    }
    void entree() { QTest::keyClick(fenetre->focusWidget(), Qt::Key_Return); }
    QByteArray log() const { return env->lis("F6ABC_TKVL.log"); }

private slots:
    void init()
    {
        if (DemonPoste::programme().isEmpty())
            QSKIP("rigctld is not installed (Debian package libhamlib-utils)");
        demon = std::make_unique<DemonPoste>();
        QVERIFY(demon->demarre());
        regle("F 14250000");
        regle("M USB 2400");
    }

    void cleanup()
    {
        fenetre.reset();
        env.reset();
        demon.reset(); // kills the daemon
    }

    // The rig changes band and mode in the middle of a QSO: the boxes, the stored choice and the
    // reports follow, the keyboard stays where it was, and the logged line carries the rig's
    // band and mode.
    void changementEnCoursDeQso()
    {
        demarre();
        QCOMPARE(bande()->currentText(), "14 Mhz");
        QCOMPARE(nomFocus(), "Ind_A");
        QTest::keyClicks(fenetre->focusWidget(), "9a2xx");
        entree();
        entree(); // no first name
        QTest::keyClicks(fenetre->focusWidget(), "rz3274");
        entree();
        QCOMPARE(nomFocus(), "Mode_A");

        regle("F 7050000");
        regle("M CW 500");
        QTRY_COMPARE_WITH_TIMEOUT(bande()->currentText(), "7.0 Mhz", 5000);
        QTRY_COMPARE_WITH_TIMEOUT(mode()->currentText(), "CW", 5000);
        QCOMPARE(env->reglages.bandeUtilisee("F6ABC"), k7Mhz);
        QCOMPARE(env->reglages.modeUtilise("F6ABC"), kCw);
        QCOMPARE(c<QLineEdit>("RST_A")->text(), "599");
        QCOMPARE(c<QLineEdit>("RSTE_A")->text(), "599");
        QCOMPARE(nomFocus(), "Mode_A");
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "9A2XX");
        QCOMPARE(c<QLineEdit>("Ref_A")->text(), "RZ3274");

        for (const char* champ : {"Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A"}) {
            QCOMPARE(nomFocus(), champ);
            entree();
        }
        env->dialogues.reponses = {true};
        entree();
        const QList<QByteArray> lignes = log().split('\n');
        QCOMPARE(lignes.size(), 4);
        QVERIFY2(lignes[2].startsWith("9A2XX ") &&
                     lignes[2].contains(" RZ3274 01/06/24 12:34 CW  7.0 Mhz 599 599 EGLISE SAN"),
                 lignes[2].constData());
        QVERIFY(log().startsWith(kLog));
        // The next QSO starts on the rig's band and mode.
        QCOMPARE(bande()->currentText(), "7.0 Mhz");
        QCOMPARE(mode()->currentText(), "CW");
    }

    // A frequency outside every band leaves the band and says so; a mode the log does not know
    // leaves the mode; a rig that sits still does not undo the operator's own choice.
    void leChoixDeLOperateurTient()
    {
        demarre();
        regle("F 21074000");
        QTRY_COMPARE_WITH_TIMEOUT(bande()->currentText(), "21 Mhz", 5000);

        regle("F 15000000");
        regle("M AM 6000");
        QTRY_VERIFY_WITH_TIMEOUT(
            texteDe(fenetre.get(), "Ligne_Poste").contains("15000.0 kHz AM, hors bandes"), 5000);
        QCOMPARE(bande()->currentText(), "21 Mhz");
        QCOMPARE(mode()->currentText(), "SSB");

        regle("F 7050000");
        QTRY_COMPARE_WITH_TIMEOUT(bande()->currentText(), "7.0 Mhz", 5000);
        bande()->setCurrentIndex(k14Mhz); // the operator's pick, the rig still on 7 MHz
        lectures(3);
        QCOMPARE(bande()->currentText(), "14 Mhz");
        QCOMPARE(env->reglages.bandeUtilisee("F6ABC"), k14Mhz);
        // Within the same band the rig still does not undo it.
        regle("F 7074000");
        QTRY_VERIFY_WITH_TIMEOUT(texteDe(fenetre.get(), "Ligne_Poste").contains("7074.0 kHz"),
                                 5000);
        QCOMPARE(bande()->currentText(), "14 Mhz");
    }

    // A QSO of the log being edited keeps its band and mode; the rig's is the choice the entry
    // area comes back to.
    void unQsoEnModificationGardeSesValeurs()
    {
        demarre();
        auto* vue = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        const QRect ligne2 = vue->visualRect(vue->model()->index(1, 0));
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, ligne2.center());
        QTest::mouseDClick(vue->viewport(), Qt::LeftButton, {}, ligne2.center());
        QVERIFY(fenetre->etat().Mode_Edition);
        QCOMPARE(bande()->currentText(), "3.5 Mhz");

        regle("F 7050000");
        regle("M FM 12000");
        QTRY_COMPARE_WITH_TIMEOUT(env->reglages.bandeUtilisee("F6ABC"), k7Mhz, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(env->reglages.modeUtilise("F6ABC"), kFm, 5000);
        QCOMPARE(bande()->currentText(), "3.5 Mhz");
        QCOMPARE(mode()->currentText(), "CW");
        QCOMPARE(c<QLineEdit>("RST_A")->text(), "579");

        fenetre->Reinitialise_Saisie();
        QCOMPARE(bande()->currentText(), "7.0 Mhz");
        QCOMPARE(mode()->currentText(), "FM");
        QCOMPARE(log(), kLog);
    }

    // The daemon gone: the state line shows the drop with no message box, typing goes on; the
    // daemon back, the rig sets the band again.
    void chuteEtRetour()
    {
        demarre();
        QTRY_VERIFY_WITH_TIMEOUT(texteDe(fenetre.get(), "Ligne_Poste").contains("14250.0 kHz"),
                                 5000);
        const quint16 port = demon->port();
        demon.reset();
        QTRY_VERIFY_WITH_TIMEOUT(texteDe(fenetre.get(), "Ligne_Poste").contains("nouvel essai"),
                                 5000);
        QCOMPARE(fenetre->poste().etat(), Poste::Etat::Attente);
        QVERIFY(env->dialogues.textes.isEmpty());
        // A few words, shown whole; the address and the system's reason in the tooltip, and the
        // line on the accessibility tree.
        auto* ligne = enfant<QLabel>(fenetre.get(), "Ligne_Poste");
        QVERIFY2(ligne->text().startsWith("Poste : connexion perdue, nouvel essai dans ") ||
                     ligne->text().startsWith("Poste : injoignable, nouvel essai dans "),
                 qPrintable(ligne->text()));
        QVERIFY(ligne->toolTip().contains("127.0.0.1:" + QString::number(port)));
        QCOMPARE(ligne->accessibleDescription(), ligne->toolTip());
        QVERIFY(ligne->isVisible());
        QVERIFY(ligne->width() >= ligne->sizeHint().width());
        QVERIFY(ligne->isVisible());
        QCOMPARE(ligne->width(), ligne->sizeHint().width());
        QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(ligne);
        QVERIFY(lue && lue->parent());
        QCOMPARE(lue->parent()->object(), fenetre.get());
        QVERIFY(lue->parent()->indexOfChild(lue) >= 0);
        QTest::keyClicks(fenetre->focusWidget(), "f5abc");
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "F5ABC");

        demon = std::make_unique<DemonPoste>(port);
        QVERIFY(demon->demarre());
        regle("F 28500000");
        QTRY_COMPARE_WITH_TIMEOUT(bande()->currentText(), "28 Mhz", 10000);
        QTRY_VERIFY_WITH_TIMEOUT(texteDe(fenetre.get(), "Ligne_Poste").contains("28500.0 kHz"),
                                 5000);
        QCOMPARE(nomFocus(), "Ind_A");
        QCOMPARE(c<QLineEdit>("Ind_A")->text(), "F5ABC");
    }

    // The rig window: the station's settings shown, Connect and Disconnect act at once, OK
    // stores, Cancel does not.
    void laFenetreDuPoste()
    {
        demarre();
        clique(fenetre.get(), "Mnu_Poste");
        QCOMPARE(Plateforme::sansMnemonique(texteDe(fenetre.get(), "Mnu_Poste")), "Poste radio...");
        auto* dialogue = enfant<QDialog>(fenetre.get(), "Poste_Radio");
        QCOMPARE(enfant<QLineEdit>(dialogue, "Hote_Poste")->text(), "127.0.0.1");
        QCOMPARE(enfant<QSpinBox>(dialogue, "Port_Poste")->value(), int(demon->port()));
        QVERIFY(enfant<QCheckBox>(dialogue, "Connexion_Demarrage")->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(texteDe(dialogue, "Etat_Poste").contains("14250.0 kHz"), 5000);

        enfant<QPushButton>(dialogue, "Deconnecte_Poste")->click();
        QCOMPARE(texteDe(dialogue, "Etat_Poste"), "Poste non connecté");
        QCOMPARE(texteDe(fenetre.get(), "Ligne_Poste"), "Poste non connecté");

        // Another port, a daemon that is not there: the window says so and stays usable.
        const quint16 ailleurs = portLibre();
        enfant<QSpinBox>(dialogue, "Port_Poste")->setValue(ailleurs);
        enfant<QCheckBox>(dialogue, "Connexion_Demarrage")->setChecked(false);
        enfant<QPushButton>(dialogue, "Connecte_Poste")->click();
        QTRY_VERIFY_WITH_TIMEOUT(texteDe(dialogue, "Etat_Poste").contains("injoignable"), 5000);
        QVERIFY(env->dialogues.textes.isEmpty());

        QPointer<QDialog> ouverte = dialogue;
        enfant<QDialogButtonBox>(dialogue, "Boutons")->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(ouverte.isNull()); // closed and gone
        QCOMPARE(env->reglages.portPoste("F6ABC"), ailleurs);
        QVERIFY(!env->reglages.posteAuDemarrage("F6ABC"));
        QCOMPARE(env->reglages.hotePoste("F6ABC"), "127.0.0.1");

        clique(fenetre.get(), "Mnu_Poste");
        dialogue = enfant<QDialog>(fenetre.get(), "Poste_Radio");
        enfant<QSpinBox>(dialogue, "Port_Poste")->setValue(demon->port());
        enfant<QPushButton>(dialogue, "Connecte_Poste")->click();
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->poste().etat(), Poste::Etat::Connecte, 5000);
        enfant<QDialogButtonBox>(dialogue, "Boutons")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(env->reglages.portPoste("F6ABC"), ailleurs);
        QCOMPARE(env->reglages.hotePoste("F6ABC"), "127.0.0.1");
    }
};

QTEST_MAIN(TstPosteMain)
#include "tst_poste_main.moc"
