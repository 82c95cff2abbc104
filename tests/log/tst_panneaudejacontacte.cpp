// The panel beside the entry area of the real main window: it follows the callsign and the
// reference key by key, follows the log as QSOs are validated, switches language with the
// window, and never takes the keyboard.

#include "support/Fenetres.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// RZ0003 is worked on 14 Mhz and confirmed on 7.0 Mhz; the list names RZ3274 only.
const QByteArray kLog =
    "F5AAA        75 JEAN            RZ0001 31/12/98 23:59 CW  14 Mhz  599 599 EGLISE UNE       "
    "               \r\n"
    "F5BBB        13 MARIE           RZ0003 01/01/21 12:00 SSB 14 Mhz  59  57  EGLISE TROIS     "
    "               \r\n"
    "F5BBB        13                 RZ0003 03/01/21 12:00 SSB 7.0 Mhz 59  57  EGLISE TROIS     "
    "              *\r\n";

const QByteArray kListe = "Rev 012 01/02/24;x\r\n"
                          "RZ3274;a;b;c;d;e;f;g;h;EGLISE SAN ORTELIO;XIIe;"
                          "r;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";

} // namespace

class TstDejaContacte : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;

    void demarre()
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", Langues::Francais);
        env->reglages.setBandeUtilisee("F6ABC", 4); // 14 Mhz
        env->ecris("F6ABC_TKVL.log", kLog);
        env->ecris("Liste_TKVL.csv", kListe);
        env->horloge.instant = QDateTime(QDate(2024, 6, 1), QTime(12, 34, 56), Qt::UTC);
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        fenetre->Timer1_Timer();
    }

    template <typename T = QWidget> T* c(const char* nom) { return enfant<T>(fenetre.get(), nom); }
    QString nomFocus() const
    {
        return fenetre->focusWidget() ? fenetre->focusWidget()->objectName() : QString();
    }
    QString ligne(const char* nom) { return c<QLabel>(nom)->text(); }
    // The row of bands as the band table shows it: "x" worked, "*" confirmed, "." neither.
    QString rangee()
    {
        QString marques;
        for (int b = 0; b < 11; ++b) {
            const QString t = c<QLabel>(qPrintable(QStringLiteral("Deja_Bande_%1").arg(b)))->text();
            marques += t.isEmpty() ? QStringLiteral(".") : t;
        }
        return marques;
    }
    void tape(const QString& texte) { QTest::keyClicks(fenetre->focusWidget(), texte); }
    void entree() { QTest::keyClick(fenetre->focusWidget(), Qt::Key_Return); }

private slots:
    void cleanup()
    {
        fenetre.reset();
        env.reset();
    }

    void followsTheKeysTyped()
    {
        demarre();
        QCOMPARE(nomFocus(), "Ind_A");
        QCOMPARE(ligne("Deja_Indicatif"), "");
        tape("f5");
        QCOMPARE(ligne("Deja_Indicatif"), "F5 : jamais contacté");
        QCOMPARE(ligne("Deja_Autres"), "Aussi : F5AAA F5BBB");
        tape("bbb");
        QCOMPARE(ligne("Deja_Indicatif"), "F5BBB : 2 QSO, le dernier le 03/01/21");
        QCOMPARE(ligne("Deja_Details"), "Prénom : MARIE   Bandes : 7.0 Mhz, 14 Mhz");
        QCOMPARE(ligne("Deja_Autres"), "");
        QCOMPARE(nomFocus(), "Ind_A");
        QTest::keyClick(fenetre->focusWidget(), Qt::Key_Backspace);
        QCOMPARE(ligne("Deja_Indicatif"), "F5BB : jamais contacté");
        tape("b");

        entree();
        entree();
        QCOMPARE(nomFocus(), "Ref_A");
        tape("rz000");
        QCOMPARE(ligne("Deja_Eglise"), ""); // no church before the whole reference
        QCOMPARE(rangee(), "...........");
        tape("3");
        QCOMPARE(ligne("Deja_Eglise"), "RZ0003 : EGLISE TROIS"); // named by the log
        QCOMPARE(ligne("Deja_Etat_Eglise"), "");
        QCOMPARE(rangee(), "..*.x......");
        QCOMPARE(nomFocus(), "Ref_A");
        QTest::keyClick(fenetre->focusWidget(), Qt::Key_Backspace);
        QCOMPARE(rangee(), "...........");
        tape("1");
        QCOMPARE(rangee(), "....x......");
        // The callsign's lines are still there while the reference is typed.
        QCOMPARE(ligne("Deja_Indicatif"), "F5BBB : 2 QSO, le dernier le 03/01/21");
    }

    // A QSO validated in the window shows at once, from the log in memory; the list names a
    // church the log does not hold yet.
    void followsTheQsosValidated()
    {
        demarre();
        tape("ea3xyz");
        QCOMPARE(ligne("Deja_Indicatif"), "EA3XYZ : jamais contacté");
        entree();
        entree();
        tape("rz3274");
        QCOMPARE(ligne("Deja_Eglise"), "RZ3274 : EGLISE SAN ORTELIO");
        QCOMPARE(ligne("Deja_Etat_Eglise"), "Jamais contactée");
        entree();
        for (const char* champ : {"Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A"}) {
            QCOMPARE(nomFocus(), champ);
            entree();
        }
        QCOMPARE(nomFocus(), "Valide_A");
        env->dialogues.reponses = {true};
        entree();
        QVERIFY(env->lis("F6ABC_TKVL.log").contains("EA3XYZ"));
        // The entry area is idle again, and so is the panel.
        QCOMPARE(nomFocus(), "Ind_A");
        QCOMPARE(ligne("Deja_Indicatif"), "");
        QCOMPARE(ligne("Deja_Eglise"), "");

        tape("ea3xyz");
        QCOMPARE(ligne("Deja_Indicatif"), "EA3XYZ : 1 QSO, le dernier le 01/06/24");
        entree();
        entree();
        tape("rz3274");
        QCOMPARE(ligne("Deja_Etat_Eglise"), "");
        QCOMPARE(rangee(), "....x......");
    }

    void neverTakesTheKeyboard()
    {
        demarre();
        auto* panneau = c<QGroupBox>("Deja_Contacte");
        QVERIFY(panneau->isVisible());
        QList<QWidget*> parties = panneau->findChildren<QWidget*>();
        parties.append(panneau);
        for (const QWidget* w : parties)
            QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));

        tape("f5bbb");
        // A click anywhere on it leaves the keyboard in the field typed in.
        QTest::mouseClick(panneau, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(c("Deja_Bande_4"), Qt::LeftButton);
        QTest::mouseClick(c("Deja_Indicatif"), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(nomFocus(), "Ind_A");
        // Tab goes from field to field as it always did: never onto the panel.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(fenetre->focusWidget(), Qt::Key_Tab);
            QVERIFY(fenetre->focusWidget());
            QVERIFY2(!parties.contains(fenetre->focusWidget()), qPrintable(nomFocus()));
        }
    }

    void switchesLanguageWithTheWindow()
    {
        demarre();
        tape("f5aaa");
        QCOMPARE(c<QGroupBox>("Deja_Contacte")->title(), "Déjà contacté");
        clique(fenetre.get(), "Mnu_Italien");
        QCOMPARE(c<QGroupBox>("Deja_Contacte")->title(), "Già contattato");
        QCOMPARE(ligne("Deja_Indicatif"), "F5AAA: 1 QSO, l'ultimo il 31/12/98");
        clique(fenetre.get(), "Mnu_Espagnol");
        QCOMPARE(ligne("Deja_Details"), "Nombre: JEAN   Bandas: 14 Mhz");
    }
};

QTEST_MAIN(TstDejaContacte)
#include "tst_panneaudejacontacte.moc"
