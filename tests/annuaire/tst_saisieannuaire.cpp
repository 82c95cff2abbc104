// A callsign with no remembered first name, looked up in the callbook chosen in the preferences
// while the operator types on: through the real main window, against a stand-in of the service
// on 127.0.0.1, on a desktop with no keyring.

#include "annuaire/ServeurAnnuaire.h"
#include "support/BureauTrousseau.h"
#include "support/Fenetres.h"
#include "support/ProcessusNeuf.h"
#include "ui/station/Preferences.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// No session bus: the desktop of the test has no keyring, and none of the machine's is asked
// (the test with a keyring makes one of its own, in a process of its own).
const bool kSansBus =
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zep_tkvl_test_bus");

const QByteArray kMotDePasse = "Mot2Passe-Secret";

} // namespace

class TstSaisieAnnuaire : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;
    std::unique_ptr<ServeurAnnuaire> service;
    std::unique_ptr<BureauTrousseau::Bureau> bureau;

    template <typename T = QWidget> T* c(const char* nom) { return enfant<T>(fenetre.get(), nom); }
    QWidget* focus() const { return fenetre->focusWidget(); }
    void tape(const QString& texte) { QTest::keyClicks(focus(), texte); }
    void entree() { QTest::keyClick(focus(), Qt::Key_Return); }
    QString prenom() { return c<QLineEdit>("Prenom_A")->text(); }
    QString ligne() { return c<QLabel>("Deja_Annuaire")->text(); }

    // Every file the program may have written: the data folder and the settings.
    [[nodiscard]] QStringList fichiersAvec(const QByteArray& texte) const
    {
        QStringList trouves;
        for (const QString& dossier : {env->m_donnees.path(), env->m_config.path()}) {
            QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texte))
                    trouves.append(f.fileName());
            }
        }
        return trouves;
    }

private slots:
    void init()
    {
        QVERIFY(kSansBus);
        const bool avecTrousseau = QTest::currentTestFunction() == QByteArray("withAKeyring");
        if (avecTrousseau) {
            // Its window is made in the new process alone, on a desktop with a keyring.
            if (!ProcessusNeuf::dedans())
                return;
            bureau =
                std::make_unique<BureauTrousseau::Bureau>(BureauTrousseau::Bureau::AvecTrousseau);
        }
        service = std::make_unique<ServeurAnnuaire>(Annuaire::Service::HamQth);
        service->comptes.insert("F6ABC", QString::fromLatin1(kMotDePasse));
        service->fiches.insert("F4XYZ", "<nick>Pierre</nick><qth>Paris</qth>"
                                        "<country>France</country><adif>227</adif>"
                                        "<grid>JN18EU</grid><adr_zip>75011</adr_zip>");
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setDateAuto("F6ABC", true);
        env->ecris("F6ABC_TKVL.log", logDe(2));
        env->ecris("Liste_Prenom.txt", "F5ABC        75 JEAN\r\n");
        const QString test = QString::fromLatin1(QTest::currentTestFunction());
        env->reglages.setServiceAnnuaire(test.startsWith(u"noCallbook") ? "" : "HamQTH");
        env->reglages.setUtilisateurAnnuaire("F6ABC");
        env->store.setValue(Reglages::Application, Reglages::SectionInstallation,
                            "Annuaire Adresse", service->adresse().toString());
        // The password box comes at start, before any typing; cancelled in the last tests.
        if (!test.startsWith(u"thePassword") && !test.startsWith(u"noCallbook"))
            env->dialogues.motsDePasse = {QString::fromLatin1(kMotDePasse)};
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        fenetre->Timer1_Timer();
        QTRY_COMPARE_WITH_TIMEOUT(env->dialogues.demandesMotDePasse.size(),
                                  test.startsWith(u"noCallbook") || avecTrousseau ? 0 : 1, 3000);
        c("Ind_A")->setFocus();
    }

    void cleanup()
    {
        fenetre.reset();
        env.reset();
        service.reset();
        bureau.reset();
    }

    // Opens the preferences, types the password there and presses OK.
    void regleMotDePasse(const QString& mot)
    {
        surFenetreModale<Preferences>([mot](Preferences* p) {
            enfant<QLineEdit>(p, "MotDePasse_Annuaire")->setText(mot);
            QCOMPARE(enfant<QLineEdit>(p, "MotDePasse_Annuaire")->echoMode(), QLineEdit::Password);
            QCOMPARE(enfant<QLineEdit>(p, "Utilisateur_Annuaire")->text(), "F6ABC");
            QCOMPARE(enfant<QComboBox>(p, "Service_Annuaire")->currentText(), "HamQTH");
            p->accept();
        });
        clique(fenetre.get(), "Mnu_Preferences");
    }

    // With no keyring the password is asked once in the run, at start; the answer fills the
    // empty first name and departement and tells the town and locator in the panel; a
    // remembered callsign asks nothing; the password is in no file.
    void anUnknownCallsignIsLookedUpOnceThePasswordIsGiven()
    {
        QVERIFY(c("Deja_Annuaire")->isVisibleTo(fenetre.get()));
        tape("F4XYZ");
        entree();
        QCOMPARE(focus()->objectName(), "Prenom_A");
        QTRY_COMPARE_WITH_TIMEOUT(prenom(), "PIERRE", 5000);
        QCOMPARE(c<QLineEdit>("Dpt_A")->text(), "75");
        QCOMPARE(ligne(), "HamQTH : Paris, JN18EU");
        QVERIFY(env->dialogues.demandesMotDePasse[0].contains("F6ABC"));
        QVERIFY(env->dialogues.textes.isEmpty()); // no message box

        // Another QSO: the same run, the password not asked again; a remembered callsign is
        // not looked up.
        c<QPushButton>("Efface_A")->click();
        QCOMPARE(ligne(), "");
        c("Ind_A")->setFocus();
        const int recherches = service->recherches;
        tape("F5ABC");
        entree();
        QCOMPARE(prenom(), "JEAN");
        QTest::qWait(200);
        QCOMPARE(service->recherches, recherches);
        QCOMPARE(env->dialogues.demandesMotDePasse.size(), 1);

        QCOMPARE(fichiersAvec(kMotDePasse), QStringList());
    }

    // What the operator typed before the answer stays; a callsign changed before it drops the
    // look-up; a service that does not answer leaves the entry as it is, with its line.
    void theAnswerNeverTakesWhatTheOperatorTyped()
    {
        tape("F4XYZ");
        entree();
        tape("JACQUES"); // before the event loop runs again: before any answer
        QTRY_COMPARE_WITH_TIMEOUT(ligne(), "HamQTH : Paris, JN18EU", 5000);
        QCOMPARE(prenom(), "JACQUES");
        QCOMPARE(c<QLineEdit>("Dpt_A")->text(), "75"); // still empty: filled

        c<QPushButton>("Efface_A")->click();
        service->muet = true;
        c("Ind_A")->setFocus();
        tape("F4MUT"); // not in the cache: asked
        entree();
        QTRY_VERIFY_WITH_TIMEOUT(ligne().startsWith("HamQTH : recherche de F4MUT"), 2000);
        // The operator goes back and types another callsign: the line goes, nothing comes.
        c("Ind_A")->setFocus();
        c<QLineEdit>("Ind_A")->setText("F4MU");
        QCOMPARE(ligne(), "");
        QTest::qWait(3500); // past the look-up's delay
        QCOMPARE(prenom(), "");
        QCOMPARE(ligne(), "");

        // Looked up again and unanswered: given up after its delay, told in the line.
        c<QLineEdit>("Ind_A")->setText("F4MUT");
        c("Ind_A")->setFocus();
        entree();
        QTRY_COMPARE_WITH_TIMEOUT(ligne(), "HamQTH : service injoignable", 6000);
        QCOMPARE(prenom(), "");
        QVERIFY(env->dialogues.textes.isEmpty());
    }

    // The box cancelled at start: a look-up says there is no password, and opens no box while
    // the QSO is typed. A password typed in the preferences then serves the run without any
    // box, goes to no file, and the line says it is kept only until the program ends; a wrong
    // one is told in the line.
    void thePasswordOfThePreferencesIsKeptForTheRunOnly()
    {
        tape("F4XYZ");
        entree();
        QTRY_COMPARE_WITH_TIMEOUT(ligne(), "HamQTH : pas de mot de passe (Préférences)", 3000);
        QCOMPARE(env->dialogues.demandesMotDePasse.size(), 1);
        QCOMPARE(service->requetes.size(), 0);
        c<QPushButton>("Efface_A")->click();

        regleMotDePasse("faux");
        QTRY_VERIFY_WITH_TIMEOUT(ligne().contains("gardé jusqu'à la fermeture"), 3000);
        c("Ind_A")->setFocus();
        tape("F4XYZ");
        entree();
        QTRY_COMPARE_WITH_TIMEOUT(
            ligne(), "HamQTH : nom d'utilisateur ou mot de passe refusé (Préférences)", 5000);
        QCOMPARE(prenom(), "");

        c<QPushButton>("Efface_A")->click();
        regleMotDePasse(QString::fromLatin1(kMotDePasse));
        c("Ind_A")->setFocus();
        tape("F4XYZ");
        entree();
        QTRY_COMPARE_WITH_TIMEOUT(prenom(), "PIERRE", 5000);
        QCOMPARE(env->dialogues.demandesMotDePasse.size(), 1); // the one at start
        QCOMPARE(fichiersAvec(kMotDePasse), QStringList());
        QCOMPARE(fichiersAvec("faux"), QStringList());
    }

    // With a keyring on the desktop: nothing asked at start; the password typed in the
    // preferences goes into the keyring, under the program's service and the account, and into
    // no file; the next start reads it there, asks nothing, and the look-up works.
    void withAKeyring()
    {
        if (!ProcessusNeuf::dedans()) {
            const ProcessusNeuf::Issue issue = ProcessusNeuf::relance();
            QVERIFY2(issue.passee, issue.sortie.constData());
            QVERIFY2(!issue.sortie.contains(kMotDePasse), "the password in the output");
            return;
        }
        QVERIFY(bureau);
        QTest::qWait(200); // the keyring read at start has answered: nothing kept
        QVERIFY(env->dialogues.demandesMotDePasse.isEmpty());
        regleMotDePasse(QString::fromLatin1(kMotDePasse));
        const QString cle = QStringLiteral("HamQTH:F6ABC");
        QTRY_VERIFY_WITH_TIMEOUT(BureauTrousseau::chercheAilleurs(cle).first, 10000);
        QCOMPARE(BureauTrousseau::chercheAilleurs(cle).second, kMotDePasse);
        QCOMPARE(ligne(), ""); // kept, so nothing to say
        QCOMPARE(fichiersAvec(kMotDePasse), QStringList());
        QCOMPARE(BureauTrousseau::tenantEnClair(*bureau, QString::fromLatin1(kMotDePasse)),
                 QStringList());

        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        c("Ind_A")->setFocus();
        tape("F4XYZ");
        entree();
        QTRY_COMPARE_WITH_TIMEOUT(prenom(), "PIERRE", 5000);
        QVERIFY(env->dialogues.demandesMotDePasse.isEmpty());
        QCOMPARE(fichiersAvec(kMotDePasse), QStringList());
    }

    // The default: no look-up, no line, no request.
    void noCallbookChosenNothingIsAsked()
    {
        QVERIFY(!c("Deja_Annuaire")->isVisibleTo(fenetre.get()));
        c("Ind_A")->setFocus();
        tape("F4XYZ");
        entree();
        QTest::qWait(200);
        QVERIFY(service->requetes.isEmpty());
        QCOMPARE(prenom(), "");
        QVERIFY(env->dialogues.demandesMotDePasse.isEmpty());
    }
};

QTEST_MAIN(TstSaisieAnnuaire)
#include "tst_saisieannuaire.moc"
