/*
 * Exercises the settings layer at two levels: Reglages, with its typed getters and setters, and
 * the SettingsStore beneath it, which takes application, section, key and text. The tests write at
 * one level and read at the other, or look at the file on disk, so that a wrong key, a lost write
 * or a needless rewrite shows up. Each test and data row builds its own temporary folder and
 * store, and shares no state with the rest. Tests about spared writes compare the bytes of the
 * file and its identity on disk, since a rewrite can leave the same bytes.
 */
#include "core/log/FichierLog.h"
#include "core/platform/SettingsStore.h"
#include "core/station/Reglages.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// What changes when the store rewrites a file: the rewrite puts a new file in the old one's place.
struct Empreinte
{
    // Zero stands for "no file": it is what empreinte() returns when stat fails.
    ino_t inode = 0;
    timespec temps{};
    // Both parts count: a file system may give a freed inode number to the new file, and the time
    // then tells them apart. Nanoseconds are needed because two writes of one test can fall within
    // the same second.
    bool operator==(const Empreinte& autre) const
    {
        return inode == autre.inode && temps.tv_sec == autre.temps.tv_sec &&
               temps.tv_nsec == autre.temps.tv_nsec;
    }
};

// Two missing files compare equal, so a caller must check that the inode is not zero before
// reading equality as "untouched".
Empreinte empreinte(const QString& fichier)
{
    struct stat etat
    {
    };
    // The path goes through encodeName because stat takes bytes in the file system's encoding, not
    // UTF-16.
    if (::stat(QFile::encodeName(fichier).constData(), &etat) != 0)
        return {};
    return {etat.st_ino, etat.st_mtim};
}

// A file that cannot be opened and an empty one both give an empty array. Without the Text flag
// the bytes come back as stored, CR LF included.
QByteArray contenu(const QString& fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The settings are read back by sections and keys that other installations already hold, so
// their exact spelling (the blank after "Setup" included) is part of the contract.
class TstReglages : public QObject
{
    Q_OBJECT

private slots:
    // Nothing has been written here, so each value comes from the fallback inside Reglages. The
    // separator choice is the one that defaults to true.
    void defaultsOfAnEmptyStore()
    {
        // Declared before the store, here and in the other tests, so that the folder is deleted
        // only after the store is gone.
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        const Reglages reglages(store);
        QCOMPARE(reglages.indicatifStation(), "FXXXX");
        QCOMPARE(reglages.bandeUtilisee("F6ABC"), 0);
        QCOMPARE(reglages.modeUtilise("F6ABC"), 0);
        QCOMPARE(reglages.dateAuto("F6ABC"), "Oui");
        QCOMPARE(reglages.langue("F6ABC"), Langues::Francais);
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
        // The only row where both columns agree, hence the only one where a log path is expected.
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
        // One character over the limit of twelve.
        QTest::newRow("13 characters") << "ABCDEFGHIJ123"
                                       << "FXXXX";
    }
    void handEditedCallsignCountsAsNone()
    {
        QFETCH(QString, stocke);
        QFETCH(QString, lu);
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        // Written through the store rather than through Reglages, to put the text in place as a
        // hand edit would.
        store.setValue("TKVL", "Setup ", "Indicatif Station", stocke);
        QCOMPARE(Reglages(store).indicatifStation(), lu);
        // The path builder gets the raw text, not the filtered callsign. For "A/B", lu is "FXXXX",
        // the two differ and the path must be empty; for "EA3_F6ABC" they are equal and a path
        // must come back.
        QCOMPARE(FichierLog::chemin("/data", stocke).isEmpty(), lu != stocke);
    }

    void separatorChoiceIsKeptPerStation()
    {
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        Reglages reglages(store);
        reglages.setSeparateurAuto("F6ABC", false);
        QVERIFY(!reglages.separateurAuto("F6ABC"));
        // F5XYZ has no entry of its own and must still read the default, true.
        QVERIFY(reglages.separateurAuto("F5XYZ"));
        // The stored form is "0", not "false" or the "Non" used for the automatic date.
        QCOMPARE(store.value("TKVL", "Setup F6ABC", "Separateur Auto", {}), "0");
    }

    void aWriteThatFailsIsTold()
    {
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        QStringList echecs;
        // The callback keeps only the file name, so the list shows both how often it was called
        // and for which file.
        store.setSurEchecEcriture(
            [&](const QString& fichier, const QString&) { echecs.append(fichier); });
        store.setValue("TKVL", "Setup ", "Indicatif Station", "F6ABC");
        QVERIFY(echecs.isEmpty());
        // The application's folder cannot be made: a file stands in its place.
        QFile bouchon(racine.path() + "/Sorel_Pavin");
        // Opening for writing creates the file, which then occupies the name the store needs for a
        // folder.
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        store.setValue("Sorel_Pavin", "Setup F6ABC", "bande Cluster", "3");
        // Comparing the whole list checks that the failure is told once, and that the earlier good
        // write to TKVL added nothing.
        QCOMPARE(echecs, QStringList{store.fileName("Sorel_Pavin")});
    }

    // Eleven setters are called: nine values belong in the TKVL file, and the two cluster ones in
    // that of Sorel_Pavin.
    void writesReachTheirSectionsAndKeys()
    {
        QTemporaryDir racine;
        {
            // The inner block destroys the store before the files are read, so nothing can be
            // answered from its memory.
            SettingsStore store(racine.path());
            Reglages reglages(store);
            reglages.setIndicatifStation("F6ABC_P");
            reglages.setCheminRepertoire("/home/op/ZEP_TKVL");
            reglages.setBandeUtilisee("F6ABC_P", 4);
            reglages.setModeUtilise("F6ABC_P", 1);
            reglages.setDateAuto("F6ABC_P", false);
            reglages.setLangue("F6ABC_P", Langues::Italien);
            reglages.setRevision("F6ABC_P", " 1.0.4");
            reglages.setRevisionListe("F6ABC_P", "Rev 012 03/04/24");
            reglages.setBandeCluster("F6ABC_P", "3");
            reglages.setServeurListe("http://127.0.0.1:8080/miroir");
            reglages.setServeurCluster("https://127.0.0.1:8443");
        }
        // Read back with a plain QSettings, as another program would, from the files where
        // the store promises them.
        QSettings tkvl(racine.filePath("TKVL/TKVL.conf"), QSettings::IniFormat);
        // Each name is the section and the key joined by a slash, so "Setup /Indicatif Station" is
        // a key in the section "Setup ", blank included. The booleans and languages appear in
        // their stored words: false is "Non" for Date Auto.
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
        // The loop finds only missing or wrong values; the count also catches a key written in
        // excess or under a second spelling.
        QCOMPARE(tkvl.allKeys().size(), attendus.size());

        QSettings cluster(racine.filePath("Sorel_Pavin/Sorel_Pavin.conf"), QSettings::IniFormat);
        // The list comparison depends on order: the slash after "Setup " sorts before the F of the
        // callsign.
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
        reglages.setLangue("F6ABC", Langues::Espagnol);
        reglages.setBandeUtilisee("F6ABC", 7);
        // F6XYZ was never written, so anything but the defaults would mean that one station's
        // choice leaked into another's section.
        QCOMPARE(reglages.langue("F6XYZ"), Langues::Francais);
        QCOMPARE(reglages.bandeUtilisee("F6XYZ"), 0);
        QCOMPARE(reglages.langue("F6ABC"), Langues::Espagnol);
    }

    // A hand-edited language the program does not speak reads as none of the three, and
    // storing "no language" leaves the operator's text as it is.
    void aLanguageNotSpokenIsKeptAsWritten()
    {
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        // Goes through the store because no Langues value stands for this text.
        store.setValue("TKVL", "Setup F6ABC", "Language", "Deutsch");
        Reglages reglages(store);
        QCOMPARE(reglages.langue("F6ABC"), Langues::Inconnue);
        // Must write nothing: storing a word for Inconnue would wipe out "Deutsch", which the next
        // line looks for.
        reglages.setLangue("F6ABC", Langues::Inconnue);
        QCOMPARE(store.value("TKVL", "Setup F6ABC", "Language", {}), "Deutsch");
        reglages.setLangue("F6ABC", Langues::Italien);
        QCOMPARE(store.value("TKVL", "Setup F6ABC", "Language", {}), "Italien");
    }

    // A start writes back the station, bands, path and revision it has just read: each write is
    // a durable rewrite, so one that changes nothing leaves the file alone. The file on disk is
    // what is compared, not what the store remembers.
    void aValueTheFileHoldsIsNotWrittenAgain_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("valeur");
        QTest::newRow("callsign") << "Setup "
                                  << "Indicatif Station"
                                  << "F6ABC_P";
        QTest::newRow("band index") << "Setup F6ABC"
                                    << "bande Utilisee"
                                    << "4";
        // Blanks, parentheses, slashes and a hyphen in one value: the store must recognise it in
        // the form the file gives it.
        QTest::newRow("path") << "Setup "
                              << "Chemin Repertoire"
                              << "/home/op/ZEP TKVL (2)/logs-1.0";
        QTest::newRow("revision, leading blank") << "Setup F6ABC"
                                                 << "Revision"
                                                 << " 1.0.4";
        // The blank at the end belongs to the value; a comparison that trims would take a
        // different text for this one.
        QTest::newRow("trailing blank") << "Setup F6ABC"
                                        << "Revision_Liste_TKVL"
                                        << "Rev 012 03/04/24 ";
        QTest::newRow("address") << "Setup "
                                 << "Serveur Liste TKVL"
                                 << "http://127.0.0.1:8080/miroir+x";
        QTest::newRow("window geometry") << "Setup "
                                         << "Geometrie Main"
                                         << "AdnQywADAAAAAAAAAAAAZAAAAx8AAAK/AAAAAgAAA+b==";
        // Spellings the store does not predict: written again, harmlessly.
        QTest::newRow("comma") << "Setup F6ABC"
                               << "Language"
                               << "a,b";
        QTest::newRow("accent") << "Setup F6ABC"
                                << "Language"
                                << "Français";
        // QSettings gives the name General a special meaning in INI files, where it also holds the
        // keys that have no section.
        QTest::newRow("general section") << "General"
                                         << "Language"
                                         << "Italien";
        // QSettings reads a slash within a key as a further level of grouping.
        QTest::newRow("nested key") << "Setup F6ABC"
                                    << "a/b"
                                    << "Italien";
        QTest::newRow("empty") << "Setup F6ABC"
                               << "Language"
                               << "";
    }
    // Writes the value three times: first to create it, then with nothing changed, and last after
    // another store has replaced it.
    void aValueTheFileHoldsIsNotWrittenAgain()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, valeur);
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        const QString fichier = store.fileName("TKVL");
        // Puts another station's section in the file as well, so the value under test is not alone
        // there.
        store.setValue("TKVL", "Setup F6XYZ", "Mode Utilise", "2");
        store.setValue("TKVL", section, key, valeur);
        const QByteArray ecrit = contenu(fichier);
        const Empreinte avant = empreinte(fichier);
        // Without this, two failed stat calls would compare equal below and pass for a spared
        // write.
        QVERIFY(avant.inode != 0);

        store.setValue("TKVL", section, key, valeur);
        // Holds for every row: where the store does write again, it must produce the same bytes.
        QCOMPARE(contenu(fichier), ecrit);
        const QString ligne = QTest::currentDataTag();
        // Rows are recognised by their tag. Renaming one of these five without changing this list
        // makes the test demand an untouched file for it.
        const bool previsible =
            !QStringList{"comma", "accent", "general section", "nested key", "empty"}.contains(
                ligne);
        if (previsible)
            QVERIFY(empreinte(fichier) == avant);

        // Another copy of the program writes another value behind this store's back: writing the
        // first value again must reach the disk although this store last wrote that very value.
        {
            SettingsStore autre(racine.path());
            autre.setValue("TKVL", section, key, QStringLiteral("autre"));
        }
        // Makes sure the other store's value did reach the disk, or the next write would prove
        // nothing.
        QVERIFY(contenu(fichier) != ecrit);
        store.setValue("TKVL", section, key, valeur);
        QCOMPARE(contenu(fichier), ecrit);
        // The fallback "absent" tells a lost key from a value read back.
        QCOMPARE(store.value("TKVL", section, key, "absent"), valeur);
    }

    void anotherValueIsWritten()
    {
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        Reglages reglages(store);
        reglages.setBandeUtilisee("F6ABC", 3);
        const Empreinte avant = empreinte(store.fileName("TKVL"));
        reglages.setBandeUtilisee("F6ABC", 4);
        // The counterpart of the spared write: going from 3 to 4 must replace the file.
        QVERIFY(!(empreinte(store.fileName("TKVL")) == avant));
        QCOMPARE(reglages.bandeUtilisee("F6ABC"), 4);
        // A fresh store has no memory of the write, so "4" can only come from the file.
        QCOMPARE(SettingsStore(racine.path()).value("TKVL", "Setup F6ABC", "bande Utilisee", {}),
                 "4");
    }

    // A file the operator edited by hand: only a line QSettings reads as the value being written
    // spares the write.
    void handEditedFileIsWrittenUnlessItHoldsTheValue_data()
    {
        // The second column says whether the store must change the file when asked to write
        // Italien for F6ABC. In the sections, %20 is how QSettings spells the blank.
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("holds it, CR LF")
            << QByteArray("[Setup%20F6ABC]\r\nLanguage = Italien\r\n") << false;
        // The wanted line is there, but under F6XYZ: a search that ignores sections would wrongly
        // spare the write.
        QTest::newRow("other section")
            << QByteArray("[Setup%20F6ABC]\nX=1\n[Setup%20F6XYZ]\nLanguage=Italien\n") << true;
        QTest::newRow("commented out")
            << QByteArray("[Setup%20F6ABC]\n;Language=Italien\n") << true;
        QTest::newRow("other value") << QByteArray("[Setup%20F6ABC]\nLanguage=Italiano\n") << true;
        // One matching line is not enough, since a later line gives the same key another value.
        QTest::newRow("given twice")
            << QByteArray("[Setup%20F6ABC]\nLanguage=Italien\nLanguage=Espagnol\n") << true;
    }
    void handEditedFileIsWrittenUnlessItHoldsTheValue()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(bool, ecrit);
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        // The store has written nothing yet, so the folder has to be made by hand.
        QVERIFY(QDir().mkpath(racine.filePath("TKVL")));
        QFile edite(store.fileName("TKVL"));
        QVERIFY(edite.open(QIODevice::WriteOnly));
        QCOMPARE(edite.write(fichier), fichier.size());
        // Closing flushes the text to disk before the store looks at the file.
        edite.close();

        store.setValue("TKVL", "Setup F6ABC", "Language", "Italien");
        // Any difference in bytes counts as a write, so a spared row must keep even its CR LF and
        // its blanks around the equals sign.
        QCOMPARE(contenu(store.fileName("TKVL")) != fichier, ecrit);
        QCOMPARE(Reglages(store).langue("F6ABC"), Langues::Italien);
    }

    void numericKeysReadTheNumberAtTheStart_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<int>("lu");
        QTest::newRow("plain") << "3" << 3;
        // Reading stops at the first character that cannot belong to the number: "10x" gives 10.
        QTest::newRow("trailing text") << "10x" << 10;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading blank") << " 2" << 2;
        QTest::newRow("fraction dropped") << "2.7" << 2;
        // A number too large for an int gives 0, not the largest int.
        QTest::newRow("beyond an int") << "1e300" << 0;
    }
    void numericKeysReadTheNumberAtTheStart()
    {
        QFETCH(QString, stocke);
        QFETCH(int, lu);
        QTemporaryDir racine;
        SettingsStore store(racine.path());
        // Stored as text through the store, because setModeUtilise takes a number and could not
        // produce these rows.
        store.setValue("TKVL", "Setup F6ABC", "Mode Utilise", stocke);
        QCOMPARE(Reglages(store).modeUtilise("F6ABC"), lu);
    }
};

// No window is involved, so a core application is enough and the test runs without a display. The
// moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstReglages)
#include "tst_reglages.moc"
