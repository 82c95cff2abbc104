// The certificate windows: the one of the interface language opens from the menu, once.

#include "support/Fenetres.h"
#include "ui/awards/Diplome.h"

#include <QApplication>

namespace {

QList<Diplome*> certificatsOuverts()
{
    // The application also lists hidden windows and windows of other types, so both are filtered
    // out. The order of the list is not fixed, and callers must not rely on it.
    QList<Diplome*> ouverts;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<Diplome*>(w); d && d->isVisible())
            ouverts.append(d);
    }
    return ouverts;
}

} // namespace

class TstDiplome : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> main;

private slots:
    void init()
    {
        // Runs before each test and each data row. The call sign and the log must be in place
        // before the start, since the log's name carries the call sign.
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", logDe(2));
        main = nouvelleMain(*env);
        QVERIFY(main->demarre());
    }
    void cleanup()
    {
        // The window was built on the environment, so it goes first; the reverse order would leave
        // it working on a destroyed object.
        main.reset();
        env.reset();
    }

    void windowOfTheLanguage_data()
    {
        // Italian and Spanish share the title "Diploma TKVL", so only the object name tells their
        // windows apart.
        QTest::addColumn<QString>("menuLangue");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("titre");
        QTest::newRow("fr") << "Mnu_Francais"
                            << "Diplome"
                            << "Diplome TKVL";
        QTest::newRow("it") << "Mnu_Italien"
                            << "Diplome_IT"
                            << "Diploma TKVL";
        QTest::newRow("es") << "Mnu_Espagnol"
                            << "Diplome_ES"
                            << "Diploma TKVL";
    }
    void windowOfTheLanguage()
    {
        QFETCH(QString, menuLangue);
        QFETCH(QString, nom);
        QFETCH(QString, titre);
        clique(main.get(), qPrintable(menuLangue));
        QVERIFY(enfant<QAction>(main.get(), "Mnu_Diplome_TKVL")->isEnabled());
        clique(main.get(), "Mnu_Diplome_TKVL");
        clique(main.get(), "Mnu_Diplome_TKVL"); // the open one is only brought to the front

        const QList<Diplome*> ouverts = certificatsOuverts();
        // Two clicks on the menu must leave one window; a count of 2 would mean that the second
        // click built another.
        QCOMPARE(ouverts.size(), 1);
        Diplome* fenetre = ouverts.first();
        QCOMPARE(fenetre->objectName(), nom);
        QCOMPARE(fenetre->windowTitle(), titre);
        QCOMPARE(texteDe(fenetre, "Label2"), titre);
        const QPixmap image = enfant<QLabel>(fenetre, "Picture1")->pixmap();
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > image.height()); // the landscape certificate, whole
    }

    // After a change of language the menu opens the other language's certificate; the one
    // already open stays as it is.
    void languageChangeOpensTheOtherCertificate()
    {
        clique(main.get(), "Mnu_Diplome_TKVL");
        clique(main.get(), "Mnu_Espagnol");
        clique(main.get(), "Mnu_Diplome_TKVL");
        QStringList noms;
        for (const Diplome* d : certificatsOuverts())
            noms.append(d->objectName() + u' ' + d->windowTitle());
        // Sorting makes the comparison independent of the order in which Qt lists the windows. The
        // space sorts before the underscore, so "Diplome Diplome TKVL" comes first.
        noms.sort();
        QCOMPARE(noms, (QStringList{"Diplome Diplome TKVL", "Diplome_ES Diploma TKVL"}));
    }

    // Each language has a picture of its own.
    void picturesDiffer()
    {
        // The windows are built directly, without the menu, and are not shown. The pictures are
        // turned into QImage because its comparison looks at the pixels.
        QImage images[3];
        int i = 0;
        for (Langues::Langue langue : {Langues::Francais, Langues::Italien, Langues::Espagnol}) {
            Diplome fenetre(langue);
            images[i++] = enfant<QLabel>(&fenetre, "Picture1")->pixmap().toImage();
        }
        // All three pairs are needed: the first and third could be equal while both differ from
        // the second.
        QVERIFY(images[0] != images[1]);
        QVERIFY(images[1] != images[2]);
        QVERIFY(images[0] != images[2]);
    }
};

QTEST_MAIN(TstDiplome)
#include "tst_diplome.moc"
