// The cluster service's page for each band choice, and the settings taken as its address.

#include "core/reports/PagesCluster.h"

#include <QTest>

// Checks how a band's position in the list becomes a page path, and how that path is joined to the
// address from the settings. Addresses that cannot serve as a web base must give an invalid URL.
class TstPagesCluster : public QObject
{
    Q_OBJECT

private slots:
    void pagePathOfEachBand_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("chemin");
        const QStringList chemins{"/euhfcw.html", "/ww160cw.html", "/ww80cw.html", "/ww40cw.html",
                                  "/ww30cw.html", "/ww20cw.html",  "/ww17cw.html", "/ww15cw.html",
                                  "/ww12cw.html", "/ww10cw.html",  "/ww6cw.html",  "/ww2cw.html",
                                  "/euvhfcw.html"};
        for (int i = 0; i < chemins.size(); ++i)
            QTest::addRow("%s", qPrintable(PagesCluster::bandes().value(i))) << i << chemins[i];
        // The 13 bands take positions 0 to 12, so -1 and 13 are the first values outside on either
        // side; both fall back to the general page.
        QTest::newRow("no choice") << -1 << "/wwcw.html";
        QTest::newRow("past the list") << 13 << "/wwcw.html";
    }

    void pagePathOfEachBand()
    {
        QFETCH(int, index);
        QFETCH(QString, chemin);
        QCOMPARE(PagesCluster::chemin(index), chemin);
        // The setting ends with a slash and the path begins with one; the joined address must hold
        // just one.
        QCOMPARE(PagesCluster::adresse("http://host.example:8080/", index).toString(),
                 "http://host.example:8080" + chemin);
    }

    void onlyWebAddressesAreUsed()
    {
        for (const char* reglage : {"file:///etc/passwd", "javascript:alert(1)", "", "127.0.0.1",
                                    "http://", "http://host.example/?q=1"})
            QVERIFY2(!PagesCluster::adresse(reglage, 0).isValid(), reglage);
    }
};

QTEST_GUILESS_MAIN(TstPagesCluster)
#include "tst_pagescluster.moc"
