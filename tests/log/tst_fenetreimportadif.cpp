// The ADIF import from the main window: the menu item in three languages, the preview with
// its counts, the import that lists the log again, and a preview closed without importing.

#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/Fenetres.h"
#include "ui/log/FenetreImportAdif.h"

#include <QListView>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <sys/stat.h>

class TstImportAdifFenetre : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;

    void demarre(Langues::Langue langue)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", langue);
        for (const char* nom : {"Liste_TKVL.csv", "Liste_Prenom.txt"})
            env->ecris(QLatin1String(nom), lisDonnee(u"import/"_qs + QLatin1String(nom)));
        env->ecris("F6ABC_TKVL.log", lisDonnee("import/log.log"));
        fenetre = nouvelleMain(*env);
        fenetre->setChoixFichierAdif([](QWidget*) { return donnee("import/logger.adi"); });
        QVERIFY(fenetre->demarre());
    }

    // Opens the preview, reads it, and presses one of its two buttons.
    QString apercu(const char* bouton, int* lignes = nullptr, QStringList* textes = nullptr)
    {
        QString comptes;
        surFenetreModale<FenetreImportAdif>([&](FenetreImportAdif* a) {
            comptes = texteDe(a, "Comptes_I");
            const QAbstractItemModel* modele = enfant<QListView>(a, "Liste_I")->model();
            if (lignes)
                *lignes = modele->rowCount();
            for (int i = 0; textes && i < modele->rowCount(); ++i)
                textes->append(modele->index(i, 0).data().toString());
            enfant<QPushButton>(a, bouton)->click();
        });
        clique(fenetre.get(), "Mnu_Import_Adif");
        return comptes;
    }

private slots:
    void cleanup()
    {
        fenetre.reset();
        env.reset();
    }

    void menuItemInEachLanguage_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("bouton");
        QTest::newRow("fr") << Langues::Francais << "Importer un fichier ADIF..."
                            << "Importer 4 QSO";
        QTest::newRow("it") << Langues::Italien << "Importare un file ADIF..."
                            << "Importare 4 QSO";
        QTest::newRow("es") << Langues::Espagnol << "Importar un archivo ADIF..."
                            << "Importar 4 QSO";
    }
    void menuItemInEachLanguage()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, menu);
        QFETCH(QString, bouton);
        demarre(langue);
        QCOMPARE(texteDe(fenetre.get(), "Mnu_Import_Adif"), menu);
        // Above the confirmations and the export, in the file menu.
        const QList<QAction*> fichier = enfant<QMenu>(fenetre.get(), "Mnu_Fichier")->actions();
        QCOMPARE(fichier.indexOf(enfant<QAction>(fenetre.get(), "Mnu_Import_Adif")) + 1,
                 fichier.indexOf(enfant<QAction>(fenetre.get(), "Mnu_Import_Confirmations")));
        QCOMPARE(fichier.indexOf(enfant<QAction>(fenetre.get(), "Mnu_Import_Confirmations")) + 1,
                 fichier.indexOf(enfant<QAction>(fenetre.get(), "Mnu_Adif")));
        QString texteBouton;
        surFenetreModale<FenetreImportAdif>([&](FenetreImportAdif* a) {
            texteBouton = texteDe(a, "Importer_I");
            a->reject();
        });
        clique(fenetre.get(), "Mnu_Import_Adif");
        QCOMPARE(texteBouton, bouton);
    }

    void importListsTheLogAgain()
    {
        demarre(Langues::Francais);
        int lignes = 0;
        QStringList textes;
        QCOMPARE(apercu("Importer_I", &lignes, &textes),
                 u"4 à importer   2 déjà dans le log   1 Eglises déjà contactées sur la bande   "
                 "6 écartés"_qs);
        QCOMPARE(lignes, 13);
        // A record without a name shows the first name it will be logged with.
        const QStringList i2xyz = textes.filter(u"I2XYZ");
        QCOMPARE(i2xyz.size(), 1);
        QVERIFY2(i2xyz[0].contains(u"I2XYZ         LUIGI "), qPrintable(i2xyz[0]));
        QCOMPARE(env->lis("F6ABC_TKVL.log"), lisDonnee("import/log_importe.log"));
        QCOMPARE(env->dialogues.textes, QStringList{u"4 QSO importés dans le log."_qs});
        auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        QCOMPARE(liste->count(), 7);
        QCOMPARE(liste->currentRow(), 6);
        QVERIFY(liste->texte(0).contains(u"PA0ABC"));
    }

    void closedPreviewImportsNothing()
    {
        demarre(Langues::Francais);
        apercu("Fermer_I");
        QCOMPARE(env->lis("F6ABC_TKVL.log"), lisDonnee("import/log.log"));
        QCOMPARE(env->lis("Liste_Prenom.txt"), lisDonnee("import/Liste_Prenom.txt"));
        QVERIFY(env->dialogues.textes.isEmpty());

        // No file chosen: nothing at all; a file without records: said so.
        fenetre->setChoixFichierAdif([](QWidget*) { return QString(); });
        clique(fenetre.get(), "Mnu_Import_Adif");
        QVERIFY(env->dialogues.textes.isEmpty());
        env->ecris("vide.adi", "Just a header <eoh>\r\n");
        const QString vide = env->repertoire() + u"/vide.adi"_qs;
        fenetre->setChoixFichierAdif([vide](QWidget*) { return vide; });
        clique(fenetre.get(), "Mnu_Import_Adif");
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"Aucun QSO trouvé dans le fichier vide.adi."_qs});
    }

    // A file that is long to read is read on a thread of its own while a progress window
    // shows; its Cancel stops the reading: no preview, nothing imported. The file is a pipe
    // whose bytes come only once Cancel is pressed, so that the reading lasts, however fast.
    void largeFileReadingCanBeCancelled()
    {
        demarre(Langues::Francais);
        const QString grand = env->repertoire() + u"/grand.adi"_qs;
        QVERIFY(::mkfifo(QFile::encodeName(grand).constData(), 0600) == 0);
        fenetre->setChoixFichierAdif([grand](QWidget*) { return grand; });

        struct Vu
        {
            bool actif = true;
            QString texte;
            bool annule = false;
            bool apercu = false;
        };
        const auto vu = std::make_shared<Vu>();
        surFenetreModale<QProgressDialog>([vu, grand](QProgressDialog* p) {
            vu->texte = p->labelText();
            if (auto* annuler = p->findChild<QPushButton*>(); annuler && vu->actif && !vu->annule) {
                annuler->click();
                vu->annule = true;
                // The reading, waiting on the pipe, now gets a record and the end of the file.
                QFile tuyau(grand);
                if (tuyau.open(QIODevice::WriteOnly))
                    tuyau.write("<CALL:2>AB <SIG_INFO:6>RZ0001 <eor>");
            }
        });
        // Should the reading end first, the preview is closed rather than left waiting.
        surFenetreModale<FenetreImportAdif>([vu](FenetreImportAdif* a) {
            if (!vu->actif)
                return;
            vu->apercu = true;
            enfant<QPushButton>(a, "Fermer_I")->click();
        });
        clique(fenetre.get(), "Mnu_Import_Adif");
        vu->actif = false;

        QVERIFY(vu->annule);
        QVERIFY(!vu->apercu);
        QCOMPARE(vu->texte, "Lecture du fichier ADIF...");
        QCOMPARE(env->lis("F6ABC_TKVL.log"), lisDonnee("import/log.log"));
        QVERIFY(env->dialogues.textes.isEmpty());
    }
    // The import works away from the interface while the list goes on painting, scrolling and
    // reading its rows: every row read meanwhile is one of the log before or after, never a
    // torn one, and the log the journal then holds is the file's.
    void listKeepsPaintingDuringTheImport()
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", Langues::Francais);
        constexpr int avant = 20000;
        constexpr int nouveaux = 20000;
        env->ecris("F6ABC_TKVL.log", logDe(avant));
        QByteArray adif = "<eoh>\r\n";
        for (int i = 1; i <= nouveaux; ++i) {
            const QByteArray indicatif = "G" + QByteArray::number(i) + "XY";
            adif += "<call:" + QByteArray::number(indicatif.size()) + ">" + indicatif +
                    " <qso_date:8>20230115 <time_on:4>1000 <band:3>" + (i > 10000 ? "80m" : "40m") +
                    " <mode:2>CW"
                    " <sig_info:6>RZ" +
                    QByteArray::number(i % 10000).rightJustified(4, '0') + " <eor>\r\n";
        }
        env->ecris("grand.adi", adif);
        fenetre = nouvelleMain(*env);
        const QString grand = env->repertoire() + u"/grand.adi"_qs;
        fenetre->setChoixFichierAdif([grand](QWidget*) { return grand; });
        QVERIFY(fenetre->demarre());
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        QCOMPARE(liste->count(), avant);
        QSet<QString> connues; // the rows of the log before and after
        for (int i = 0; i < liste->count(); ++i)
            connues.insert(liste->texte(i));

        bool accepte = false;
        int pendant = 0; // rounds of painting between the preview's Import and the import's end
        QStringList vues;
        QTimer peintre;
        peintre.setInterval(1);
        QObject::connect(&peintre, &QTimer::timeout, liste, [&] {
            const int n = liste->count();
            const int rangee = QRandomGenerator::global()->bounded(n);
            liste->scrollTo(liste->model()->index(rangee, 0));
            liste->viewport()->repaint();
            vues.append(liste->texte(rangee));
            if (accepte && env->dialogues.textes.isEmpty())
                ++pendant;
        });
        peintre.start();
        surFenetreModale<FenetreImportAdif>([&](FenetreImportAdif* a) {
            accepte = true;
            enfant<QPushButton>(a, "Importer_I")->click();
        });
        clique(fenetre.get(), "Mnu_Import_Adif");
        peintre.stop();

        QCOMPARE(env->dialogues.textes,
                 QStringList{u"%1 QSO importés dans le log."_qs.arg(nouveaux)});
        QVERIFY2(pendant > 0, "the list never painted while the import ran");
        QCOMPARE(liste->count(), avant + nouveaux);
        const QStringList lignes = TextFile::decodeLines(env->lis("F6ABC_TKVL.log"));
        QCOMPARE(lignes.size(), avant + nouveaux);
        const int largeur = LigneQso::largeurNumeros(lignes.size());
        for (int i = 0; i < liste->count(); ++i) {
            QCOMPARE(liste->texte(i), *LigneQso::ligneListe(i + 1, lignes[i], largeur));
            connues.insert(liste->texte(i));
        }
        for (const QString& vue : std::as_const(vues))
            QVERIFY2(connues.contains(vue), qPrintable(vue));
    }
};

QTEST_MAIN(TstImportAdifFenetre)
#include "tst_fenetreimportadif.moc"
