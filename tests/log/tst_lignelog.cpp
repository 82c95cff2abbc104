/*
 * Checks how the lines of a log file become the numbered items of a list, and how fields and
 * numbers are read back out of those items. Tests that go through a file first put it into an
 * Environnement, then open a Journal on its path and call lisPourListe(), whose Lecture carries
 * the state, the items and an error number. Others build items straight from
 * LigneQso::ligneListe(). Both ways share one layout: the number right-aligned, two spaces, then
 * the file line at fixed columns, so a wider number shifts every field after it.
 */
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTest>

using FichierLog::Lecture;

class TstLigneLog : public QObject
{
    Q_OBJECT

private slots:
    // Full, accented (Windows-1252), short, blank and over-long lines, a lone CR line end and
    // a last line without one, against items built by hand from the column table.
    void listItemsMatchGoldenFile()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("log_formes.log"));
        Journal journal;
        journal.ouvre(env.cheminLog("F6ABC"));
        const Lecture lecture = journal.lisPourListe();
        QCOMPARE(lecture.etat, Lecture::Etat::Ok);
        const QStringList attendus =
            QString::fromUtf8(lisDonnee("log_formes.liste")).split(u'\n', Qt::SkipEmptyParts);
        // Compared before the loop: a failed QCOMPARE leaves the test, so the indexes below stay
        // within the list.
        QCOMPARE(lecture.lignesListe.size(), attendus.size());
        for (int i = 0; i < attendus.size(); ++i)
            QCOMPARE(lecture.lignesListe[i], attendus[i]);
        // A blank line is listed by its number alone: each of its fields reads back empty.
        QCOMPARE(LigneQso::numeroListe(lecture.lignesListe[3]), 4);
        for (int c = 0; c < LigneQso::NombreChamps; ++c)
            QVERIFY(LigneQso::champListe(lecture.lignesListe[3], LigneQso::Champ(c))
                        .trimmed()
                        .isEmpty());
    }

    // In a list numbered five columns wide and in one numbered wider alike.
    void itemColumnsGiveBackTheFileLine_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("largeur");
        QTest::newRow("five columns") << 1 << 5;
        QTest::newRow("six columns") << 1 << 6;
        // Seven digits in a width of 5: the width is a minimum, so the fields must be found from
        // the item's own number, not from the width asked for.
        QTest::newRow("seven digits") << 1000000 << 5;
    }
    void itemColumnsGiveBackTheFileLine()
    {
        QFETCH(int, numero);
        QFETCH(int, largeur);
        const QString ligne =
            QString::fromUtf8(lisDonnee("log_formes.log")).left(LigneQso::Longueur);
        const QString item = *LigneQso::ligneListe(numero, ligne, largeur);
        QStringList champs;
        for (int c = 0; c < LigneQso::NombreChamps; ++c)
            champs.append(LigneQso::champListe(item, LigneQso::Champ(c)).toString());
        // The fields keep their padding and one space stands between columns, so joining them must
        // restore the line to the character.
        QCOMPARE(champs.join(u' '), ligne);
        QCOMPARE(LigneQso::numeroListe(item), numero);
    }

    void numbersStayInFiveColumns_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QString>("debut");
        QTest::newRow("1") << 1 << 5 << "    1  ";
        QTest::newRow("42") << 42 << 5 << "   42  ";
        QTest::newRow("9999") << 9999 << 5 << " 9999  ";
        QTest::newRow("10000") << 10000 << 5 << "10000  ";
        QTest::newRow("99999") << 99999 << 5 << "99999  ";
        // Past five digits the number widens, and so does every number of its list.
        QTest::newRow("100000") << 100000 << 5 << "100000  ";
        QTest::newRow("1 of a wider list") << 1 << 6 << "     1  ";
        QTest::newRow("1000000") << 1000000 << 6 << "1000000  ";
    }
    void numbersStayInFiveColumns()
    {
        QFETCH(int, numero);
        QFETCH(int, largeur);
        QFETCH(QString, debut);
        const QString ligne(LigneQso::Longueur, u'x');
        const std::optional<QString> item = LigneQso::ligneListe(numero, ligne, largeur);
        QVERIFY(item);
        QVERIFY2(item->startsWith(debut), qPrintable(*item));
        // LongueurLigneListe counts a seven-character prefix, five for the number and two spaces.
        // "100000  " has eight, so that item is one longer and its number width is 8 - 2 = 6.
        QCOMPARE(item->size(), LigneQso::LongueurLigneListe + debut.size() - 7);
        QCOMPARE(LigneQso::largeurNumero(*item), debut.size() - 2);
        // Numbers start at 1, so 0 gives no item.
        QVERIFY(!LigneQso::ligneListe(0, ligne));
    }

    void tenThousandLinesAreListed()
    {
        Environnement env;
        QByteArray contenu;
        const QByteArray ligne =
            "F6ABC        75 JEAN            RZ3274 25/12/22 14:05 SSB 14 Mhz  59  59  "
            "EGLISE                         *\r\n";
        // Guards the hand-typed line: full length plus CR LF. A blank too few would shift the
        // fields and change the item sizes checked below.
        QCOMPARE(ligne.size(), LigneQso::Longueur + 2);
        // 10001 lines cross from four to five digits at index 9999, and all still fit the width of
        // five.
        for (int i = 0; i < 10001; ++i)
            contenu += ligne;
        env.ecris("F6ABC_TKVL.log", contenu);
        Journal journal;
        journal.ouvre(env.cheminLog("F6ABC"));
        const Lecture lecture = journal.lisPourListe();
        QCOMPARE(lecture.etat, Lecture::Etat::Ok);
        QCOMPARE(lecture.lignesListe.size(), 10001);
        QVERIFY(lecture.lignesListe[9998].startsWith(" 9999  F6ABC"));
        QVERIFY(lecture.lignesListe[9999].startsWith("10000  F6ABC"));
        for (const QString& item : lecture.lignesListe)
            QCOMPARE(item.size(), LigneQso::LongueurLigneListe);
    }

    // The log that once could no longer be listed: one number width for the whole list.
    void aLogPastFiveDigitsIsListedWider()
    {
        Environnement env;
        const QByteArray ligne =
            "F6ABC        75 JEAN            RZ3274 25/12/22 14:05 SSB 14 Mhz  59  59  "
            "EGLISE                         *\r\n";
        env.ecris("F6ABC_TKVL.log", ligne.repeated(100000));
        Journal journal;
        journal.ouvre(env.cheminLog("F6ABC"));
        const Lecture lecture = journal.lisPourListe();
        QCOMPARE(lecture.etat, Lecture::Etat::Ok);
        QCOMPARE(lecture.lignesListe.size(), 100000);
        QVERIFY(lecture.lignesListe.first().startsWith("     1  F6ABC"));
        QVERIFY(lecture.lignesListe[99998].startsWith(" 99999  F6ABC"));
        QVERIFY(lecture.lignesListe.last().startsWith("100000  F6ABC"));
        for (const QString& item : {lecture.lignesListe.first(), lecture.lignesListe.last()}) {
            QCOMPARE(item.size(), LigneQso::LongueurLigneListe + 1);
            // No width is passed: champListe() has to find the columns from the item itself, here
            // one place further right than in a shorter log.
            QCOMPARE(LigneQso::champListe(item, LigneQso::Reference), u"RZ3274");
            QCOMPARE(LigneQso::champListe(item, LigneQso::Qsl), u"*");
        }
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<Lecture::Etat>("etat");
        QTest::addColumn<int>("numero");
        QTest::newRow("missing") << "missing" << Lecture::Etat::Absent << 0;
        // An absent file is told by its state alone, with error number 0; a folder of that name is
        // an error with number 75.
        QTest::newRow("a folder in its place") << "folder" << Lecture::Etat::Erreur << 75;
        QTest::newRow("empty file") << "empty" << Lecture::Etat::Ok << 0;
    }
    void readFailures()
    {
        QFETCH(QString, cas);
        QFETCH(Lecture::Etat, etat);
        QFETCH(int, numero);
        Environnement env;
        // The "missing" case matches neither condition and leaves the folder without the log.
        if (cas == "folder")
            QVERIFY(QDir(env.repertoire()).mkdir("F6ABC_TKVL.log"));
        if (cas == "empty")
            env.ecris("F6ABC_TKVL.log", {});
        Journal journal;
        journal.ouvre(env.cheminLog("F6ABC"));
        const Lecture lecture = journal.lisPourListe();
        QCOMPARE(lecture.etat, etat);
        QCOMPARE(lecture.numeroErreur, numero);
        QVERIFY(lecture.lignesListe.isEmpty());
    }

    void fileNameCarriesTheStoredCallsign()
    {
        // The underscore form of the callsign goes into the name as it is, between the folder and
        // "_TKVL.log".
        QCOMPARE(FichierLog::chemin("/data", "F6ABC_P"), "/data/F6ABC_P_TKVL.log");
    }
};

QTEST_GUILESS_MAIN(TstLigneLog)
#include "tst_lignelog.moc"
