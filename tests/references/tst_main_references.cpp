// The reference list's menu items of the main window: the list reloads after each.

#include "ServeurHttp.h"
#include "support/Fenetres.h"

#include <QLineEdit>

// Every test prepares its files and settings in env first, then calls demarre(), then triggers a
// menu item by its object name and checks messages, files and the list shown.
class TstMainReferences : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;

    // Call it last in the preparation: the window is built and started here. Startup messages are
    // dropped so that only those of the menu item are compared.
    void demarre(const QByteArray& log)
    {
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", log);
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        env->dialogues.textes.clear();
    }

    [[nodiscard]] ListeQso* liste() const { return enfant<ListeQso>(fenetre.get(), "Liste_TKVL"); }

private slots:
    void initTestCase()
    {
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        qunsetenv("all_proxy");
    }

    // The window is not built here, because each test needs its own log and files in place first.
    void init() { env = std::make_unique<Environnement>(); }

    // The window was built from *env, so it goes first.
    void cleanup()
    {
        fenetre.reset();
        env.reset();
    }

    void refreshRewritesAndReloads()
    {
        env->ecris("Liste_TKVL.csv", lisDonnee("maj_noms_liste.csv"));
        demarre(lisDonnee("maj_noms_avant.log"));
        // Starting from the first row makes the move to the last one visible after the reload.
        liste()->setCurrentRow(0);

        clique(fenetre.get(), "Mnu_Maj_Nom_TKVL");
        QCOMPARE(
            env->dialogues.textes,
            QStringList{u"Mise à jour du nom des Eglises terminée\r\nLignes modifiées : 2"_qs});
        // The whole file is compared, so the rows left alone must keep their bytes too.
        QCOMPARE(env->lis("F6ABC_TKVL.log"), lisDonnee("maj_noms_apres.log"));
        QCOMPARE(liste()->count(), 7);
        QVERIFY(liste()->texte(1).contains(u"Chapelle San Ortelio"));
        // Last of the seven rows, counted from 0.
        QCOMPARE(liste()->currentRow(), 6);
        // The entry area is ready for the next QSO: the keyboard types a callsign at once.
        QVERIFY(enfant<QLineEdit>(fenetre.get(), "Rem_A")->text().isEmpty());
        QVERIFY(enfant<QLineEdit>(fenetre.get(), "Ind_A")->isEnabled());
        QCOMPARE(fenetre->focusWidget(), enfant<QLineEdit>(fenetre.get(), "Ind_A"));
    }

    void refreshOfAnEmptyLog()
    {
        env->ecris("Liste_TKVL.csv", lisDonnee("maj_noms_liste.csv"));
        demarre({});
        clique(fenetre.get(), "Mnu_Maj_Nom_TKVL");
        QCOMPARE(
            env->dialogues.textes,
            QStringList{u"Mise à jour du nom des Eglises terminée\r\nLignes modifiées : 0"_qs});
        QCOMPARE(liste()->count(), 0);
        // Qt's value for no current row: an empty list has nothing to select.
        QCOMPARE(liste()->currentRow(), -1);
        QVERIFY(!env->codeFin);
    }

    void refreshWithoutListChangesNothing()
    {
        // Liste_TKVL.csv is not written, so the refresh has no names to work from and must leave
        // the log as it was.
        demarre(lisDonnee("maj_noms_avant.log"));
        clique(fenetre.get(), "Mnu_Maj_Nom_TKVL");
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"La liste des Eglises (Liste_TKVL.csv) est absente ou illisible : "
                             u"le log n'a pas été modifié."_qs});
        QCOMPARE(env->lis("F6ABC_TKVL.log"), lisDonnee("maj_noms_avant.log"));
    }

    void downloadThenReload()
    {
        ServeurHttp serveur;
        serveur.reponse.corps = lisDonnee("maj_noms_liste.csv");
        env->reglages.setServeurListe(serveur.adresse());
        demarre(logDe(2));
        liste()->setCurrentRow(0);
        env->ecris("F6ABC_TKVL.log", logDe(3)); // written meanwhile: the reload shows it

        // The checks follow with no wait, so the download and the reload must be over when this
        // returns.
        clique(fenetre.get(), "Mnu_Maj_TKVL");
        // There was no list before, so its four rows all count as added.
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"La liste des Eglises à été mise à jour Rev 004 01/06/24\r\n"
                             u"Références ajoutées : 4, retirées : 0, renommées : 0"_qs});
        QCOMPARE(env->lis("Liste_TKVL.csv"), lisDonnee("maj_noms_liste.csv"));
        QCOMPARE(liste()->count(), 3);
        // The reload selects the last of the three rows, not the row 0 chosen before.
        QCOMPARE(liste()->currentRow(), 2);
    }
};

QTEST_MAIN(TstMainReferences)
#include "tst_main_references.moc"
