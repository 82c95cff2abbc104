// The confirmation import from the main window: the menu item in three languages, the preview
// with its counts, "Confirmer" that marks the QSOs in one undoable rewrite and lists the log
// again, and a preview closed without writing anything.

#include "core/log/Sauvegardes.h"
#include "support/Fenetres.h"
#include "ui/log/FenetreImportConfirmations.h"

#include <QListView>
#include <QPushButton>

// Every test calls demarre first, since the environment and the window are empty until then, and
// cleanup drops both so that the next test starts from an unconfirmed log.
class TstImportConfirmations : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Built on the environment, so declared after it and destroyed before it.
    std::unique_ptr<Main> fenetre;

    // The settings and the log are in place before the window is made and started. The file
    // chooser is replaced by a function that returns the test file, so no dialog waits for a user.
    void demarre(Langues::Langue langue)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", langue);
        env->ecris("F6ABC_TKVL.log", lisDonnee("confirmations/log.log"));
        fenetre = nouvelleMain(*env);
        fenetre->setChoixFichierAdif(
            [](QWidget*) { return donnee("confirmations/confirmations.adi"); });
        QVERIFY(fenetre->demarre());
    }

    // Opens the preview, reads its counts and lines, and presses one of its two buttons.
    QString apercu(const char* bouton, QStringList* textes = nullptr)
    {
        QString comptes;
        // Set up before the menu click, because that click returns only once the modal preview is
        // closed. The handler fills comptes by reference and presses the button itself; without it
        // the test would stay blocked.
        surFenetreModale<FenetreImportConfirmations>([&](FenetreImportConfirmations* a) {
            comptes = texteDe(a, "Comptes_C");
            const QAbstractItemModel* modele = enfant<QListView>(a, "Liste_C")->model();
            for (int i = 0; textes && i < modele->rowCount(); ++i)
                textes->append(modele->index(i, 0).data().toString());
            enfant<QPushButton>(a, bouton)->click();
        });
        clique(fenetre.get(), "Mnu_Import_Confirmations");
        return comptes;
    }

private slots:
    void cleanup()
    {
        // The window goes first, while the environment it was given still exists.
        fenetre.reset();
        env.reset();
    }

    void menuItemInEachLanguage_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("bouton");
        QTest::newRow("fr") << Langues::Francais << "Importer des confirmations (ADIF)..."
                            << "Confirmer 3 QSO";
        QTest::newRow("it") << Langues::Italien << "Importare conferme (ADIF)..."
                            << "Confermare 3 QSO";
        QTest::newRow("es") << Langues::Espagnol << "Importar confirmaciones (ADIF)..."
                            << "Confirmar 3 QSO";
    }
    void menuItemInEachLanguage()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, menu);
        QFETCH(QString, bouton);
        demarre(langue);
        QCOMPARE(texteDe(fenetre.get(), "Mnu_Import_Confirmations"), menu);
        QString texteBouton;
        surFenetreModale<FenetreImportConfirmations>([&](FenetreImportConfirmations* a) {
            texteBouton = texteDe(a, "Confirmer_C");
            // Closing the preview lets the menu click return, and leaves the log unconfirmed.
            a->reject();
        });
        clique(fenetre.get(), "Mnu_Import_Confirmations");
        QCOMPARE(texteBouton, bouton);
    }

    void confirmRewritesAndListsTheLogAgain()
    {
        demarre(Langues::Francais);
        QStringList textes;
        QCOMPARE(apercu("Confirmer_C", &textes),
                 u"3 confirmés   2 déjà confirmés   3 sans QSO correspondant   1 ambigus   "
                 "1 sans QSL reçue"_qs);
        // One line for each record, whatever its outcome: 3 + 2 + 3 + 1 + 1 = 10.
        QCOMPARE(textes.size(), 10);
        // Two QSOs match this record, so it names both by number and counts as ambiguous instead
        // of marking either.
        QVERIFY2(textes[5].endsWith(u"ambigu : QSO 6, 7"), qPrintable(textes[5]));
        QCOMPARE(env->lis("F6ABC_TKVL.log"), lisDonnee("confirmations/log_apres.log"));
        QCOMPARE(env->dialogues.textes, QStringList{u"3 QSO confirmés."_qs});
        // The list shows the new marks.
        auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        QCOMPARE(liste->count(), 8);
        // The mark ends the row's text. Row 2 is checked to have none, so marking the whole log
        // would not pass.
        QVERIFY(liste->texte(0).endsWith(u'*'));
        QVERIFY(!liste->texte(2).endsWith(u'*'));
        QVERIFY(liste->texte(7).endsWith(u'*'));
        // The undo entry counts the 3 QSOs newly confirmed, not the 2 that already were.
        QCOMPARE(Sauvegardes::aAnnuler(env->cheminLog("F6ABC"))->nombre, 3);
    }

    void closedPreviewWritesNothing()
    {
        demarre(Langues::Francais);
        apercu("Fermer_C");
        QCOMPARE(env->lis("F6ABC_TKVL.log"), lisDonnee("confirmations/log.log"));
        QVERIFY(env->dialogues.textes.isEmpty());
        // No undo is offered either, which a rewrite with identical contents would not show in the
        // file comparison.
        QVERIFY(!Sauvegardes::peutAnnuler(env->cheminLog("F6ABC")));
    }
};

// The main window and its dialogs are widgets, so a full application object is needed.
QTEST_MAIN(TstImportConfirmations)
#include "tst_fenetreimportconfirmations.moc"
