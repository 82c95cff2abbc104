// Windows on a small screen (run at scale 1 and 1.5): a kept size and place brought back whole
// onto the screen, extra width given to the list and the church name, the certificate whole
// in its own proportions.

#include "support/Fenetres.h"
#include "ui/awards/Diplome.h"
#include "ui/reports/Aff_Contacte.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// A geometry as a window of that place and size would have saved it.
QByteArray geometrieDe(const QRect& place)
{
    QWidget temoin;
    temoin.setGeometry(place);
    return temoin.saveGeometry();
}

QString decrit(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void ferme(QWidget* fenetre)
{
    fenetre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstEcran : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> principale;

    void demarre()
    {
        principale = nouvelleMain(*env);
        QVERIFY(principale->demarre());
        QVERIFY(principale->isVisible());
    }

    QWidget* ouvre(const QString& nom)
    {
        if (nom == u"Main")
            return principale.get();
        if (nom == u"Recherche_Indicatif")
            enfant<QPushButton>(principale.get(), "Rechercher")->click();
        else
            clique(principale.get(), nom == u"Diplome"        ? "Mnu_Diplome_TKVL"
                                     : nom == u"Diplome_TKVL" ? "Mnu_Dip_Obtenu"
                                                              : "Mnu_L_Contacte");
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == nom && w->isVisible())
                return w;
        }
        return nullptr;
    }

    static QString horsEcran(const QWidget* fenetre)
    {
        const QRect zone = fenetre->screen()->availableGeometry();
        if (zone.contains(fenetre->frameGeometry()))
            return {};
        return QStringLiteral("%1 at %2, the screen's area %3")
            .arg(fenetre->objectName(), decrit(fenetre->frameGeometry()), decrit(zone));
    }

private slots:
    void initTestCase()
    {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const QSize pixels = ecran->geometry().size() * ecran->devicePixelRatio();
        QVERIFY(qAbs(pixels.width() - 1366) <= 1 && qAbs(pixels.height() - 768) <= 1);
        qInfo() << "screen" << ecran->availableGeometry() << "dpi" << ecran->logicalDotsPerInch();
    }

    void init()
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", logDe(3));
    }

    void cleanup()
    {
        principale.reset();
        env.reset();
    }

    // Whatever was kept (another screen, a smaller scale factor), the window opens whole.
    void keptGeometryIsBroughtOnScreen_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QRect>("gardee");
        for (const char* nom :
             {"Main", "Aff_Contacte", "Recherche_Indicatif", "Diplome_TKVL", "Diplome"}) {
            QTest::addRow("%s off the screen", nom) << nom << QRect(3000, 2000, 500, 400);
            QTest::addRow("%s larger than the screen", nom) << nom << QRect(-80, -60, 2600, 1500);
            QTest::addRow("%s across the corner", nom) << nom << QRect(1200, 600, 700, 500);
        }
        // Nothing kept: centred, and whole even when larger than the screen.
        QTest::addRow("Main, nothing kept") << "Main" << QRect();
    }
    void keptGeometryIsBroughtOnScreen()
    {
        QFETCH(QString, fenetre);
        QFETCH(QRect, gardee);
        if (gardee.isValid())
            env->reglages.setGeometrie(fenetre, geometrieDe(gardee));
        demarre();
        QWidget* w = ouvre(fenetre);
        QVERIFY(w);
        const QString defaut = horsEcran(w);
        QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    }

    // A window opens where it was left, and the place is kept across runs.
    void windowOpensWhereItWasLeft()
    {
        demarre();
        QWidget* liste = ouvre("Aff_Contacte");
        QVERIFY(liste);
        liste->resize(liste->minimumSizeHint()); // small enough for any place on the screen
        liste->move(60, 50);
        QApplication::processEvents();
        const QRect place = liste->geometry();
        ferme(liste);
        QVERIFY(!env->reglages.geometrie("Aff_Contacte").isEmpty());

        principale->resize(600, 400); // likewise
        principale->move(30, 40);
        QApplication::processEvents();
        const QRect placePrincipale = principale->geometry();
        principale.reset(); // the program ends
        demarre();
        QCOMPARE(principale->geometry(), placePrincipale);
        liste = ouvre("Aff_Contacte");
        QVERIFY(liste);
        QCOMPARE(liste->geometry(), place);
    }

    // A wider main window gives its extra width to the church name and the list; the first name
    // keeps its own.
    void extraWidthGoesToTheListAndTheChurchName()
    {
        demarre();
        // From a window wide enough for every field at its preferred width.
        principale->resize(2000, principale->height());
        QApplication::processEvents();
        auto* Prenom_A = enfant<QWidget>(principale.get(), "Prenom_A");
        auto* Rem_A = enfant<QWidget>(principale.get(), "Rem_A");
        auto* liste = enfant<QWidget>(principale.get(), "Liste_TKVL");
        const int prenom = Prenom_A->width();
        const int rem = Rem_A->width();
        const int largeurListe = liste->width();

        principale->resize(principale->width() + 300, principale->height());
        QApplication::processEvents();
        QCOMPARE(Prenom_A->width(), prenom);
        QVERIFY2(Rem_A->width() >= rem + 250, qPrintable(QString::number(Rem_A->width() - rem)));
        QCOMPARE(liste->width(), largeurListe + 300);
    }

    // The certificate opens whole, its picture as large as it fits and in its proportions, and
    // follows the window when it is resized.
    void certificateFitsTheScreenInItsProportions()
    {
        demarre();
        QWidget* certificat = ouvre("Diplome");
        QVERIFY(certificat);
        const QString defaut = horsEcran(certificat);
        QVERIFY2(defaut.isEmpty(), qPrintable(defaut));

        auto* Picture1 = enfant<QLabel>(certificat, "Picture1");
        const QSize original = QPixmap(":/assets/diplome_fr.jpg").size();
        const auto proportionne = [&original](const QSize& s) {
            // Within a pixel of the picture's own proportions, on the smaller side.
            return qAbs(s.width() * original.height() - s.height() * original.width()) <=
                   std::max(original.width(), original.height());
        };
        QSize image = Picture1->pixmap().size();
        QVERIFY2(proportionne(image), qPrintable(decrit(QRect({}, image))));
        QVERIFY(Picture1->size().width() >= image.width() &&
                Picture1->size().height() >= image.height());
        // The screen is used: the picture fills the height left or the width.
        const QRect zone = certificat->screen()->availableGeometry();
        QVERIFY2(image.height() >= zone.height() * 6 / 10 || image.width() >= zone.width() * 8 / 10,
                 qPrintable(decrit(QRect({}, image))));

        // Wide and low, then narrow and high: the picture fits, in its proportions.
        for (const QSize& taille : {QSize(zone.width() - 40, zone.height() / 2),
                                    QSize(zone.width() / 3, zone.height() - 60)}) {
            certificat->resize(taille);
            QApplication::processEvents();
            image = Picture1->pixmap().size();
            QVERIFY2(proportionne(image), qPrintable(decrit(QRect({}, image))));
            QVERIFY(image.width() <= Picture1->width() && image.height() <= Picture1->height());
            QVERIFY(image.width() == Picture1->width() || image.height() == Picture1->height());
        }
    }
};

QTEST_MAIN(TstEcran)
#include "tst_ecran.moc"
