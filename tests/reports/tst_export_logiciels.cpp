// The ADIF export for other programs from the main window: the menu item in three languages,
// right after the award's export, the file chooser's proposal, the file and the message; no
// choice, no file; a failure shown as one.

#include "core/platform/TextFile.h"
#include "support/Fenetres.h"

#include <QDir>
#include <QMenu>

class TstExportLogicielsFenetre : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;
    QString propose; // what the file chooser was offered
    QString reponse; // what it answers

    void demarre(Langues::Langue langue)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F_ABC");
        env->reglages.setLangue("F_ABC", langue);
        env->ecris("F_ABC_TKVL.log", lisDonnee("adif_logiciels.log"));
        fenetre = nouvelleMain(*env);
        fenetre->setChoixFichierExport([this](QWidget*, const QString& chemin) {
            propose = chemin;
            return reponse;
        });
        QVERIFY(fenetre->demarre());
    }

private slots:
    void cleanup()
    {
        fenetre.reset();
        env.reset();
        propose.clear();
        reponse.clear();
    }

    void menuItemWritesTheChosenFile_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("titre"); // first line of the file
        QTest::addColumn<QString>("message");
        QTest::newRow("fr") << Langues::Francais << "Exporter pour un autre logiciel (ADIF)..."
                            << "Exportation du log de la station F/ABC au format ADIF"
                            << "4 QSO exportés dans le fichier :\r\n";
        QTest::newRow("it") << Langues::Italien << "Esportare per un altro programma (ADIF)..."
                            << "Esportare il Log della stazione F/ABC in formato ADIF"
                            << "4 QSO esportati nel file:\r\n";
        QTest::newRow("es") << Langues::Espagnol << "Exportar para otro programa (ADIF)..."
                            << u"Exportación del registro de la estación F/ABC en formato ADIF"_qs
                            << "4 QSO exportados en el archivo:\r\n";
    }
    void menuItemWritesTheChosenFile()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, menu);
        QFETCH(QString, titre);
        QFETCH(QString, message);
        demarre(langue);
        QCOMPARE(texteDe(fenetre.get(), "Mnu_Adif_Logiciels"), menu);
        const QList<QAction*> fichier = enfant<QMenu>(fenetre.get(), "Mnu_Fichier")->actions();
        QCOMPARE(fichier.indexOf(enfant<QAction>(fenetre.get(), "Mnu_Adif")) + 1,
                 fichier.indexOf(enfant<QAction>(fenetre.get(), "Mnu_Adif_Logiciels")));

        reponse = env->repertoire() + "/choisi.adi";
        clique(fenetre.get(), "Mnu_Adif_Logiciels");
        // Named after the station and the UTC day of the test's clock, in the data folder.
        QCOMPARE(propose, env->repertoire() + "/F_ABC_TKVL_2024-06-01.adi");
        const QByteArray golden = lisDonnee("adif_logiciels.adi");
        QCOMPARE(env->lis("choisi.adi"),
                 TextFile::encode(titre) + golden.mid(golden.indexOf("\r\n")));
        QCOMPARE(env->dialogues.textes, QStringList{message + QDir::toNativeSeparators(reponse)});
        QCOMPARE(env->dialogues.genres, QList<Dialogues::Genre>{Dialogues::Genre::Information});
    }

    void noChoiceWritesNothingAndAFailureIsShown()
    {
        demarre(Langues::Francais);
        const QStringList avant = QDir(env->repertoire()).entryList(QDir::Files);
        clique(fenetre.get(), "Mnu_Adif_Logiciels");
        QVERIFY(!propose.isEmpty());
        QCOMPARE(QDir(env->repertoire()).entryList(QDir::Files), avant);
        QVERIFY(env->dialogues.textes.isEmpty());

        // A file in a folder that does not exist: the file and the system's cause.
        reponse = env->repertoire() + "/absent/choisi.adi";
        clique(fenetre.get(), "Mnu_Adif_Logiciels");
        QCOMPARE(env->dialogues.genres, QList<Dialogues::Genre>{Dialogues::Genre::Erreur});
        const QString debut = u"Le fichier %1 n'a pas pu être enregistré : "_qs.arg(
            QDir::toNativeSeparators(reponse));
        QVERIFY2(env->dialogues.textes.value(0).startsWith(debut) &&
                     env->dialogues.textes.value(0).size() > debut.size(),
                 qPrintable(env->dialogues.textes.value(0)));
    }
};

QTEST_MAIN(TstExportLogicielsFenetre)
#include "tst_export_logiciels.moc"
