// The one band table: what the ADIF import reads, the export writes and the cluster offers.

#include "core/log/Bandes.h"
#include "core/log/ImportAdif.h"
#include "core/reports/ExportAdif.h"
#include "core/reports/PagesCluster.h"

#include <QTest>

class TstBandes : public QObject
{
    Q_OBJECT

private slots:
    // Every band comes back from its ADIF name and from a frequency inside it, whatever the
    // case of the name, and the export writes the name the import reads.
    void everyBandGoesThroughAdifBothWays()
    {
        for (const Bandes::Bande& b : Bandes::Toutes) {
            const QString log(b.log);
            QCOMPARE(ExportAdif::bande(log), QString(b.adif));
            QCOMPARE(ImportAdif::bandeDuLog(QString(b.adif).toUpper()), log);
            QCOMPARE(ImportAdif::bandeDeFrequence(QString::number((b.basse + b.haute) / 2)), log);
        }
        QVERIFY(ExportAdif::bande(u"5 Mhz").isEmpty());
        QVERIFY(ImportAdif::bandeDuLog("60m").isEmpty());
    }

    // The cluster offers the bands of the entry list, between its two whole-range pages.
    void theClusterOffersTheEntryBands()
    {
        const QStringList& offertes = Bandes::offertes();
        QCOMPARE(offertes.size(), 11);
        QCOMPARE(offertes.first(), "1.8 Mhz");
        QCOMPARE(offertes.last(), "144 Mhz");
        QVERIFY(!offertes.contains("432 Mhz"));
        QCOMPARE(PagesCluster::bandes().mid(1, offertes.size()), offertes);
        QCOMPARE(PagesCluster::bandes().first(), "All HF");
        QCOMPARE(PagesCluster::bandes().last(), "All VHF");
    }
};

QTEST_GUILESS_MAIN(TstBandes)
#include "tst_bandes.moc"
