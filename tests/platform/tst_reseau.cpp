// The network is loaded at the first connection or download, never before: a program that makes
// none does not map QtNetwork. Without its module, the rig, the cluster and the download each
// fail as a network failure, said, and try again later; nothing crashes. This test links nothing
// of QtNetwork and starts no server: it connects only to a port of 127.0.0.1 nobody listens on.

#include "core/platform/Modules.h"
#include "core/platform/Reseau.h"
#include "core/radio/ClientCluster.h"
#include "core/radio/Poste.h"
#include "core/references/Download.h"
#include "support/ProcessusNeuf.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool reseauProjete()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6Network");
}

// Nobody listens there: a connection is refused at once.
const QString kHote = QStringLiteral("127.0.0.1");
constexpr quint16 kPortFerme = 9;

Poste::Cadence sansReprise()
{
    Poste::Cadence cadence;
    cadence.repriseMs = 60000;
    cadence.repriseMaxMs = 60000;
    return cadence;
}

} // namespace

class TstReseau : public QObject
{
    Q_OBJECT

private slots:
    void withoutTheModuleEveryUserFailsAsANetworkFailure()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QVERIFY(!reseauProjete());
        QTemporaryDir vide;
        Modules::setDossier(vide.path());

        Poste poste;
        poste.setCadence(sansReprise());
        poste.connecte(kHote, kPortFerme);
        QCOMPARE(poste.etat(), Poste::Etat::Attente);
        QCOMPARE(poste.panne(), Poste::Panne::Reseau);
        QVERIFY2(poste.raison().contains(vide.path() + "/tkvl_reseau"), qPrintable(poste.raison()));

        ClientCluster cluster;
        cluster.setDelais(60000, 60000, 60000);
        cluster.connecte({kHote, kPortFerme}, QStringLiteral("F6ABC"));
        QCOMPARE(cluster.etat(), ClientCluster::Etat::Attente);

        Download telechargement;
        QSignalSpy fin(&telechargement, &Download::termine);
        telechargement.lance(QUrl(QStringLiteral("http://127.0.0.1:9/Liste_TKVL.csv")));
        QCOMPARE(telechargement.attends().issue, Download::Issue::PasDeConnexion);
        QVERIFY(fin.wait(5000)); // told from the event loop, as any end is
        QVERIFY(telechargement.resultat().corps.isEmpty());

        QVERIFY(!reseauProjete());
    }

    void theFirstConnectionLoadsIt()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        Modules::setDossier(QStringLiteral(DOSSIER_MODULES));
        Poste poste;
        QVERIFY(!reseauProjete());
        poste.setCadence(sansReprise());
        poste.connecte(kHote, kPortFerme);
        QVERIFY(reseauProjete());
        QTRY_COMPARE(poste.etat(), Poste::Etat::Attente);
        // Refused by the system this time, not for want of the module.
        QCOMPARE(poste.panne(), Poste::Panne::Reseau);
        QVERIFY2(!poste.raison().contains(u"tkvl_reseau"), qPrintable(poste.raison()));

        Download telechargement;
        telechargement.lance(QUrl(QStringLiteral("http://127.0.0.1:9/Liste_TKVL.csv")));
        QCOMPARE(telechargement.attends().issue, Download::Issue::PasDeConnexion);
    }
};

QTEST_GUILESS_MAIN(TstReseau)
#include "tst_reseau.moc"
