#include "core/log/FichierLog.h"
#include "core/platform/SettingsStore.h"
#include "core/station/Reglages.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The settings are read back by sections and keys that other installations already hold, so
// their exact spelling (the blank after "Setup" included) is part of the contract.
class TstReglages : public QObject
{
    Q_OBJECT

private slots:
    void defaultsOfAnEmptyStore()
    {
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        const Reglages reglages(store);
        QCOMPARE(reglages.indicatifStation(), "FXXXX");
        QCOMPARE(reglages.bandeUtilisee("F6ABC"), 0);
        QCOMPARE(reglages.modeUtilise("F6ABC"), 0);
        QCOMPARE(reglages.dateAuto("F6ABC"), "Oui");
        QCOMPARE(reglages.langue("F6ABC"), "Francais");
        QCOMPARE(reglages.revisionListe("F6ABC"), "Rev 000 01/01/12");
        QCOMPARE(reglages.bandeCluster("F6ABC"), "0");
        QVERIFY(reglages.separateurAuto("F6ABC"));
    }

    // The stored callsign names the log file and a section: one the Station window would refuse
    // counts as none, and the log path builder refuses it too.
    void handEditedCallsignCountsAsNone_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("lu");
        QTest::newRow("valid") << "EA3_F6ABC"
                               << "EA3_F6ABC";
        QTest::newRow("path") << "../../X"
                              << "FXXXX";
        QTest::newRow("slash") << "A/B"
                               << "FXXXX";
        QTest::newRow("empty") << ""
                               << "FXXXX";
        QTest::newRow("lower case") << "f6abc"
                                    << "FXXXX";
        QTest::newRow("13 characters") << "ABCDEFGHIJ123"
                                       << "FXXXX";
    }
    void handEditedCallsignCountsAsNone()
    {
        QFETCH(QString, stocke);
        QFETCH(QString, lu);
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        store.setValue("TKVL", "Setup ", "Indicatif Station", stocke);
        QCOMPARE(Reglages(store).indicatifStation(), lu);
        QCOMPARE(FichierLog::chemin("/data", stocke).isEmpty(), lu != stocke);
    }

    void separatorChoiceIsKeptPerStation()
    {
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        Reglages reglages(store);
        reglages.setSeparateurAuto("F6ABC", false);
        QVERIFY(!reglages.separateurAuto("F6ABC"));
        QVERIFY(reglages.separateurAuto("F5XYZ"));
        QCOMPARE(store.value("TKVL", "Setup F6ABC", "Separateur Auto", {}), "0");
    }

    void aWriteThatFailsIsTold()
    {
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        QStringList echecs;
        store.setSurEchecEcriture(
            [&](const QString& fichier, const QString&) { echecs.append(fichier); });
        store.setValue("TKVL", "Setup ", "Indicatif Station", "F6ABC");
        QVERIFY(echecs.isEmpty());
        // The application's folder cannot be made: a file stands in its place.
        QFile bouchon(racine.path() + "/Sorel_Pavin");
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        store.setValue("Sorel_Pavin", "Setup F6ABC", "bande Cluster", "3");
        QCOMPARE(echecs, QStringList{store.fileName("Sorel_Pavin")});
    }

    void writesReachTheirSectionsAndKeys()
    {
        QTemporaryDir racine;
        {
            SettingsStore store(racine.path());
            Reglages reglages(store);
            reglages.setIndicatifStation("F6ABC_P");
            reglages.setCheminRepertoire("/home/op/ZEP_TKVL");
            reglages.setBandeUtilisee("F6ABC_P", 4);
            reglages.setModeUtilise("F6ABC_P", 1);
            reglages.setDateAuto("F6ABC_P", false);
            reglages.setLangue("F6ABC_P", "Italien");
            reglages.setRevision("F6ABC_P", " 1.0.4");
            reglages.setRevisionListe("F6ABC_P", "Rev 012 03/04/24");
            reglages.setBandeCluster("F6ABC_P", "3");
            reglages.setServeurListe("http://127.0.0.1:8080/miroir");
            reglages.setServeurCluster("https://127.0.0.1:8443");
        }
        // Read back with a plain QSettings, as another program would, from the files where
        // the store promises them.
        QSettings tkvl(racine.filePath("TKVL/TKVL.conf"), QSettings::IniFormat);
        const QList<std::pair<QString, QString>> attendus = {
            {"Setup /Indicatif Station", "F6ABC_P"},
            {"Setup /Chemin Repertoire", "/home/op/ZEP_TKVL"},
            {"Setup F6ABC_P/bande Utilisee", "4"},
            {"Setup F6ABC_P/Mode Utilise", "1"},
            {"Setup F6ABC_P/Date Auto", "Non"},
            {"Setup F6ABC_P/Language", "Italien"},
            {"Setup F6ABC_P/Revision", " 1.0.4"},
            {"Setup F6ABC_P/Revision_Liste_TKVL", "Rev 012 03/04/24"},
            {"Setup /Serveur Liste TKVL", "http://127.0.0.1:8080/miroir"},
        };
        for (const auto& [cle, valeur] : attendus)
            QCOMPARE(tkvl.value(cle).toString(), valeur);
        QCOMPARE(tkvl.allKeys().size(), attendus.size());

        QSettings cluster(racine.filePath("Sorel_Pavin/Sorel_Pavin.conf"), QSettings::IniFormat);
        QCOMPARE(cluster.allKeys(),
                 (QStringList{"Setup /Serveur Cluster", "Setup F6ABC_P/bande Cluster"}));
        QCOMPARE(cluster.value("Setup F6ABC_P/bande Cluster").toString(), "3");
        QCOMPARE(cluster.value("Setup /Serveur Cluster").toString(), "https://127.0.0.1:8443");
    }

    void eachStationKeepsItsOwnSection()
    {
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        Reglages reglages(store);
        reglages.setLangue("F6ABC", "Espagnol");
        reglages.setBandeUtilisee("F6ABC", 7);
        QCOMPARE(reglages.langue("F6XYZ"), "Francais");
        QCOMPARE(reglages.bandeUtilisee("F6XYZ"), 0);
        QCOMPARE(reglages.langue("F6ABC"), "Espagnol");
    }

    void numericKeysReadTheNumberAtTheStart_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<int>("lu");
        QTest::newRow("plain") << "3" << 3;
        QTest::newRow("trailing text") << "10x" << 10;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading blank") << " 2" << 2;
        QTest::newRow("fraction dropped") << "2.7" << 2;
        QTest::newRow("beyond an int") << "1e300" << 0;
    }
    void numericKeysReadTheNumberAtTheStart()
    {
        QFETCH(QString, stocke);
        QFETCH(int, lu);
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        store.setValue("TKVL", "Setup F6ABC", "Mode Utilise", stocke);
        QCOMPARE(Reglages(store).modeUtilise("F6ABC"), lu);
    }
};

QTEST_GUILESS_MAIN(TstReglages)
#include "tst_reglages.moc"
