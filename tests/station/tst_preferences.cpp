// "Options > Préférences...": the list server and the cluster's web host, checked as they are
// typed, stored on OK where the download and the cluster read them.

#include "core/references/MajListe.h"
#include "core/reports/PagesCluster.h"
#include "references/ServeurHttp.h"
#include "support/Fenetres.h"
#include "ui/platform/Controles.h"
#include "ui/station/Preferences.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

QByteArray contenu(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

QPushButton* bouton(const Preferences* fenetre, QDialogButtonBox::StandardButton quel)
{
    return enfant<QDialogButtonBox>(fenetre, "Boutons")->button(quel);
}

} // namespace

class TstPreferences : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;

    // Opens the window from its menu item and runs the action on it; the action closes it.
    void ouvre(std::function<void(Preferences*)> action)
    {
        bool vue = false;
        surFenetreModale<Preferences>([&](Preferences* p) {
            vue = true;
            action(p);
            // A check that failed half-way must not leave the window blocking the test.
            if (p->isVisible())
                p->reject();
        });
        clique(fenetre.get(), "Mnu_Preferences");
        QVERIFY(vue);
        QVERIFY(!fenetre->findChild<Preferences*>());
    }

    [[nodiscard]] QByteArray fichierListe() const
    {
        return contenu(env->store.fileName(Reglages::Application));
    }
    [[nodiscard]] QByteArray fichierCluster() const
    {
        return contenu(env->store.fileName(Reglages::ApplicationCluster));
    }

private slots:
    void init()
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", logDe(1));
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
    }

    void cleanup()
    {
        fenetre.reset();
        env.reset();
    }

    // Each field accepts exactly what its reader accepts, and says why it refuses.
    void valuesAreCheckedAsTyped_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("erreur"); // empty when valid

        const QString vide = "Entrez l'adresse du serveur";
        const QString malFormee = u"Adresse mal formée (caractère ou port invalide)"_qs;
        const QString schema = "L'adresse doit commencer par http:// ou https://";
        const QString hote = "Il manque le nom du serveur : http://serveur[:port]";
        const QString requete = u"L'adresse ne doit contenir ni « ? » ni « # »"_qs;
        for (const char* champ : {"Serveur_Liste", "Serveur_Cluster"}) {
            const bool liste = qstrcmp(champ, "Serveur_Liste") == 0;
            auto ligne = [&](const char* cas, const QString& valeur, const QString& erreur) {
                QTest::addRow("%s %s", champ, cas) << champ << valeur << erreur;
            };
            ligne("http with port and folder", "http://127.0.0.1:8080/miroir/", {});
            ligne("https, upper-case scheme", "HTTPS://127.0.0.1", {});
            ligne("blanks around", "  http://127.0.0.1:8080  ", {});
            ligne("empty", "", vide);
            ligne("blanks only", "   ", vide);
            ligne("other scheme", "ftp://127.0.0.1", schema);
            ligne("no scheme", "serveur.local", schema);
            ligne("no host", "http://", hote);
            ligne("no host, a path", "http:///ZEP_TKVL", hote);
            ligne("port out of range", "http://127.0.0.1:99999", malFormee);
            ligne("blank in the host", "http://127.0.0 .1", malFormee);
            // The download keeps a query; the cluster's page address cannot carry one.
            ligne("query", "http://127.0.0.1/?liste=1", liste ? QString() : requete);
            ligne("fragment", "http://127.0.0.1/#haut", liste ? QString() : requete);
        }
    }
    void valuesAreCheckedAsTyped()
    {
        QFETCH(QString, champ);
        QFETCH(QString, valeur);
        QFETCH(QString, erreur);

        const bool liste = champ == u"Serveur_Liste";
        const bool acceptee = liste ? MajListe::adresse(valeur).has_value()
                                    : PagesCluster::adresse(valeur, 0).isValid();
        QCOMPARE(acceptee, erreur.isEmpty());

        ouvre([&](Preferences* p) {
            auto* ok = bouton(p, QDialogButtonBox::Ok);
            QVERIFY(ok->isEnabled()); // the stored values (defaults here) are valid
            auto* saisie = enfant<QLineEdit>(p, qPrintable(champ));
            auto* message = enfant<QLabel>(p, liste ? "Erreur_Liste" : "Erreur_Cluster");
            auto* autre = enfant<QLabel>(p, liste ? "Erreur_Cluster" : "Erreur_Liste");
            saisie->clear();
            QTest::keyClicks(saisie, valeur);
            QCOMPARE(saisie->text(), valeur);
            QCOMPARE(message->text(), erreur);
            QCOMPARE(message->isVisibleTo(p), !erreur.isEmpty());
            QCOMPARE(saisie->accessibleDescription(), erreur);
            QVERIFY(autre->text().isEmpty());
            QCOMPARE(ok->isEnabled(), erreur.isEmpty());

            // Enter does not get past a wrong value.
            QTest::keyClick(saisie, Qt::Key_Return);
            QCOMPARE(p->isVisible(), !erreur.isEmpty());
            if (p->isVisible())
                bouton(p, QDialogButtonBox::Cancel)->click();
        });
        // What OK stored is what the reader takes, without the blanks.
        const QString stocke =
            liste ? env->reglages.serveurListe() : env->reglages.serveurCluster();
        if (erreur.isEmpty())
            QCOMPARE(stocke, valeur.trimmed());
        else
            QCOMPARE(stocke,
                     liste ? Reglages::ServeurListeParDefaut : Reglages::ServeurClusterParDefaut);
    }

    // The map's tile server: an http or https address with the three coordinates, nothing else.
    void tileAddressIsCheckedAsTyped_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("erreur"); // empty when valid

        const QString coordonnees = u"L'adresse des tuiles doit contenir {z}, {x} et {y}"_qs;
        const QString schema = "L'adresse doit commencer par http:// ou https://";
        const QString malFormee = u"Adresse mal formée (caractère ou port invalide)"_qs;
        QTest::newRow("default") << Reglages::ServeurTuilesParDefaut << "";
        QTest::newRow("http, port, subdomains")
            << "http://{s}.tuiles.local:8080/tuiles/{z}/{x}/{y}.png?cle=1"
            << "";
        QTest::newRow("blanks around") << "  http://127.0.0.1:8080/{z}/{x}/{y}.png "
                                       << "";
        QTest::newRow("empty") << ""
                               << "Entrez l'adresse du serveur";
        QTest::newRow("no y") << "https://127.0.0.1/{z}/{x}.png" << coordonnees;
        QTest::newRow("plain server") << "https://127.0.0.1" << coordonnees;
        QTest::newRow("file scheme") << "file:///tmp/{z}/{x}/{y}.png" << schema;
        QTest::newRow("javascript") << "javascript:alert({z}{x}{y})" << schema;
        QTest::newRow("unknown placeholder") << "https://127.0.0.1/{z}/{x}/{y}{r}.png" << malFormee;
        QTest::newRow("quote in the path") << "https://127.0.0.1/{z}/{x}/{y}\".png" << malFormee;
        QTest::newRow("credentials") << "https://moi:secret@127.0.0.1/{z}/{x}/{y}.png" << malFormee;
    }
    void tileAddressIsCheckedAsTyped()
    {
        QFETCH(QString, valeur);
        QFETCH(QString, erreur);
        QCOMPARE(AdresseServeur::modeleTuiles(valeur).isEmpty(), !erreur.isEmpty());

        ouvre([&](Preferences* p) {
            auto* saisie = enfant<QLineEdit>(p, "Serveur_Tuiles");
            QCOMPARE(saisie->text(), Reglages::ServeurTuilesParDefaut);
            saisie->setText(valeur);
            QCOMPARE(enfant<QLabel>(p, "Erreur_Tuiles")->text(), erreur);
            QCOMPARE(bouton(p, QDialogButtonBox::Ok)->isEnabled(), erreur.isEmpty());
            bouton(p, QDialogButtonBox::Ok)->click();
            QCOMPARE(p->isVisible(), !erreur.isEmpty());
        });
        QCOMPARE(env->reglages.serveurTuiles(),
                 erreur.isEmpty() ? valeur.trimmed() : Reglages::ServeurTuilesParDefaut);
    }

    // After OK the download asks the new server for the list, and the cluster's pages are built
    // on the new host; a value left alone is not written, so its file stays as it was.
    void okStoresWhatChangedWhereItIsRead()
    {
        ServeurHttp serveur;
        serveur.reponse = {"404 Not Found", "text/html", "<html>absente</html>"};
        env->reglages.setServeurListe(ServeurHttp::adresseSansServeur());
        const QByteArray cluster = fichierCluster();
        QVERIFY(cluster.isEmpty()); // never written: the default applies
        ouvre([&](Preferences* p) {
            QCOMPARE(enfant<QLineEdit>(p, "Serveur_Liste")->text(), env->reglages.serveurListe());
            QCOMPARE(enfant<QLineEdit>(p, "Serveur_Cluster")->text(),
                     Reglages::ServeurClusterParDefaut);
            enfant<QLineEdit>(p, "Serveur_Liste")->setText(serveur.adresse() + "/miroir/");
            bouton(p, QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(env->store.value("TKVL", "Setup ", "Serveur Liste TKVL", {}),
                 serveur.adresse() + "/miroir/");
        QCOMPARE(fichierCluster(), cluster);

        clique(fenetre.get(), "Mnu_Maj_TKVL");
        QCOMPARE(serveur.requetes.size(), 1);
        QVERIFY2(serveur.requetes[0].startsWith("GET /miroir/ZEP_TKVL/Liste_TKVL.csv HTTP/"),
                 serveur.requetes[0].constData());

        const QByteArray tkvl = fichierListe();
        ouvre([](Preferences* p) {
            enfant<QLineEdit>(p, "Serveur_Cluster")->setText("https://127.0.0.1:8443/dx");
            bouton(p, QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(env->store.value("Sorel_Pavin", "Setup ", "Serveur Cluster", {}),
                 "https://127.0.0.1:8443/dx");
        // "14 Mhz" is the sixth band choice.
        QCOMPARE(PagesCluster::adresse(env->reglages.serveurCluster(), 5),
                 QUrl("https://127.0.0.1:8443/dx/ww20cw.html"));
        QCOMPARE(fichierListe(), tkvl);
    }

    // The alerts of the spots: new churches on, new bands and the sound off until the operator
    // says otherwise; OK keeps the boxes, for the next opening and for the spots page, Cancel
    // leaves the file as it was. A sound needs an alert to go with.
    void alertsAreSetAndKept()
    {
        ouvre([](Preferences* p) {
            QVERIFY(enfant<QCheckBox>(p, "Alerte_Eglises")->isChecked());
            QVERIFY(!enfant<QCheckBox>(p, "Alerte_Bandes")->isChecked());
            QVERIFY(!enfant<QCheckBox>(p, "Alerte_Son")->isChecked());
            QVERIFY(enfant<QCheckBox>(p, "Alerte_Son")->isEnabled());
            enfant<QCheckBox>(p, "Alerte_Bandes")->click();
            enfant<QCheckBox>(p, "Alerte_Son")->click();
            bouton(p, QDialogButtonBox::Ok)->click();
        });
        QVERIFY(env->reglages.alerteNouvellesEglises());
        QVERIFY(env->reglages.alerteNouvellesBandes());
        QVERIFY(env->reglages.alerteSon());
        QCOMPARE(env->store.value("TKVL", "Setup ", "Alerte Nouvelle Bande", {}), "1");

        ouvre([](Preferences* p) {
            QVERIFY(enfant<QCheckBox>(p, "Alerte_Bandes")->isChecked());
            QVERIFY(enfant<QCheckBox>(p, "Alerte_Son")->isChecked());
            enfant<QCheckBox>(p, "Alerte_Eglises")->click();
            enfant<QCheckBox>(p, "Alerte_Bandes")->click();
            QVERIFY(!enfant<QCheckBox>(p, "Alerte_Son")->isEnabled());
            bouton(p, QDialogButtonBox::Ok)->click();
        });
        QVERIFY(!env->reglages.alerteNouvellesEglises());
        QVERIFY(!env->reglages.alerteNouvellesBandes());

        const QByteArray tkvl = fichierListe();
        ouvre([](Preferences* p) {
            QVERIFY(!enfant<QCheckBox>(p, "Alerte_Son")->isEnabled());
            enfant<QCheckBox>(p, "Alerte_Eglises")->click();
            QVERIFY(enfant<QCheckBox>(p, "Alerte_Son")->isEnabled());
            bouton(p, QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(fichierListe(), tkvl);
        QVERIFY(!env->reglages.alerteNouvellesEglises());
    }

    // Cancel, Escape and closing the window store nothing, valid or not.
    void cancelLeavesTheFilesAsTheyWere_data()
    {
        QTest::addColumn<int>("sortie");
        QTest::addColumn<QString>("liste");
        QTest::newRow("Cancel, valid values") << 0 << "http://127.0.0.1:8080";
        QTest::newRow("Escape, valid values") << 1 << "http://127.0.0.1:8080";
        QTest::newRow("Escape, a wrong value") << 1 << "http//127.0.0.1";
        QTest::newRow("window closed") << 2 << "http://127.0.0.1:8080";
    }
    void cancelLeavesTheFilesAsTheyWere()
    {
        QFETCH(int, sortie);
        QFETCH(QString, liste);
        env->reglages.setServeurListe("http://127.0.0.1:9000");
        env->reglages.setServeurCluster("http://127.0.0.1:9001");
        // The main window keeps its place in the same file half a second after it settles; on a
        // busy machine that write would land while the dialog is open. Compare after it.
        QTRY_VERIFY(!env->reglages.geometrie("Main").isEmpty());
        const QByteArray tkvl = fichierListe();
        const QByteArray cluster = fichierCluster();
        ouvre([&](Preferences* p) {
            auto* saisie = enfant<QLineEdit>(p, "Serveur_Liste");
            saisie->setText(liste);
            enfant<QLineEdit>(p, "Serveur_Cluster")->setText("http://127.0.0.1:9002");
            if (sortie == 0)
                bouton(p, QDialogButtonBox::Cancel)->click();
            else if (sortie == 1)
                QTest::keyClick(saisie, Qt::Key_Escape);
            else
                p->close();
        });
        QCOMPARE(fichierListe(), tkvl);
        QCOMPARE(fichierCluster(), cluster);
        QCOMPARE(env->reglages.serveurListe(), "http://127.0.0.1:9000");
        QCOMPARE(env->reglages.serveurCluster(), "http://127.0.0.1:9001");
    }

    // The labels name their fields and every text follows the interface language.
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("vide");
        QTest::newRow("French") << "Mnu_Francais" << u"Préférences..."_qs
                                << u"Serveur de la &liste des références TKVL"_qs
                                << "Entrez l'adresse du serveur";
        QTest::newRow("Italian") << "Mnu_Italien"
                                 << "Preferenze..."
                                 << "Server dell'&elenco di riferimenti TKVL"
                                 << "Immettere l'indirizzo del server";
        QTest::newRow("Spanish") << "Mnu_Espagnol"
                                 << "Preferencias..."
                                 << "Servidor de la &lista de referencias TKVL"
                                 << u"Ingrese la dirección del servidor"_qs;
    }
    void textsFollowTheLanguage()
    {
        QFETCH(QString, menu);
        QFETCH(QString, article);
        QFETCH(QString, label);
        QFETCH(QString, vide);
        clique(fenetre.get(), qPrintable(menu));
        QCOMPARE(Plateforme::sansMnemonique(texteDe(fenetre.get(), "Mnu_Preferences")), article);
        ouvre([&](Preferences* p) {
            // Titled as its menu item names it, not as a message box is.
            QCOMPARE(p->windowTitle(), article.chopped(3));
            QCOMPARE(enfant<QLabel>(p, "Label_Liste")->text(), label);
            QCOMPARE(enfant<QLabel>(p, "Label_Liste")->buddy(),
                     enfant<QLineEdit>(p, "Serveur_Liste"));
            QCOMPARE(enfant<QLabel>(p, "Label_Cluster")->buddy(),
                     enfant<QLineEdit>(p, "Serveur_Cluster"));
            enfant<QLineEdit>(p, "Serveur_Cluster")->clear();
            QCOMPARE(enfant<QLabel>(p, "Erreur_Cluster")->text(), vide);
            // Each box's caption is its own language's, with a key to tick it.
            const QString eglises = enfant<QCheckBox>(p, "Alerte_Eglises")->text();
            QVERIFY2(eglises.startsWith(u'&'), qPrintable(eglises));
            QCOMPARE(eglises.contains(u"église"_qs), menu == u"Mnu_Francais");
            p->reject();
        });
    }
};

QTEST_MAIN(TstPreferences)
#include "tst_preferences.moc"
