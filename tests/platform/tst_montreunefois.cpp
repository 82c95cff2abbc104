// A window that stands alone is built once: opening it again brings the same one to the front.

#include "ui/platform/Fenetres.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

class TstMontreUneFois : public QObject
{
    Q_OBJECT

    int m_construites = 0;

    QWidget* construit()
    {
        ++m_construites;
        auto* fenetre = new QWidget;
        fenetre->setObjectName(QStringLiteral("Seule"));
        return fenetre;
    }

    static int ouvertes()
    {
        int nombre = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            nombre += w->objectName() == u"Seule" && w->isVisible();
        return nombre;
    }

private slots:
    void init() { m_construites = 0; }

    // Found by its name: the second opening raises the first window; once it is closed (hidden,
    // its deletion still waiting) the next opening builds a new one.
    void parSonNom()
    {
        auto ouvre = [this] {
            return Plateforme::montreUneFois<QWidget>(QStringLiteral("Seule"),
                                                      [this] { return construit(); });
        };
        QPointer<QWidget> premiere = ouvre();
        QVERIFY(premiere && premiere->isVisible());
        QVERIFY(premiere->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(ouvre(), premiere.data());
        QCOMPARE(m_construites, 1);
        QCOMPARE(ouvertes(), 1);

        premiere->close();
        QWidget* seconde = ouvre();
        QVERIFY(seconde != premiere.data());
        QCOMPARE(m_construites, 2);
        QTRY_VERIFY(!premiere);
        QCOMPARE(ouvertes(), 1);
        delete seconde;
    }

    // Kept by the window that opens it: the same, and the pointer is emptied by the deletion.
    void gardeeParLaFenetre()
    {
        QPointer<QWidget> gardee;
        QWidget* premiere = Plateforme::montreUneFois(gardee, [this] { return construit(); });
        QCOMPARE(gardee.data(), premiere);
        QVERIFY(premiere->isVisible());
        QCOMPARE(Plateforme::montreUneFois(gardee, [this] { return construit(); }), premiere);
        QCOMPARE(m_construites, 1);
        QCOMPARE(ouvertes(), 1);

        premiere->close();
        QTRY_VERIFY(!gardee);
        QWidget* seconde = Plateforme::montreUneFois(gardee, [this] { return construit(); });
        QVERIFY(seconde && seconde->isVisible());
        QCOMPARE(m_construites, 2);
        delete seconde;
    }
};

QTEST_MAIN(TstMontreUneFois)
#include "tst_montreunefois.moc"
