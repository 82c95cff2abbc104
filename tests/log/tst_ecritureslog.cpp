// The log's writers, as the program calls them through the journal that holds the log: where a
// new QSO goes, which line an edit or a deletion touches, and what is left when a write fails.

#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTest>

namespace {

// Only the date and the time vary between the lines built here, so a test that compares places
// depends on those two fields alone. The callsign F6NEW marks the added line.
QString nouvelle(const QString& date, const QString& heure)
{
    return LigneQso::construit({"F6NEW", "75", "Paul", "RZ0009", date, heure, "SSB", "14 Mhz", "59",
                                "59", "Eglise neuve", true});
}

// Each line gets its own CR LF, the last one included, and an empty list gives no bytes. Comparing
// a file with this result therefore checks the encoding and the line ends as well as the text.
QByteArray enOctets(const QStringList& lignes)
{
    QByteArray octets;
    for (const QString& ligne : lignes)
        octets += TextFile::encode(ligne) + "\r\n";
    return octets;
}

// The expected lines start from the same data file that the tests write as the log, decoded and
// split, so they can be edited by index. Indexes here start at 0, while the numbers given to the
// journal start at 1.
QStringList fixture()
{
    return TextFile::splitLines(TextFile::decode(lisDonnee("ecritures/log.log")));
}

// The fixture as the station's log, and the journal that holds it.
class LogOuvert
{
public:
    // The file has to be written before the journal opens it. The outcome is kept in etat rather
    // than checked here, since a test macro belongs in the test that wants to fail.
    explicit LogOuvert(const QByteArray& octets)
    {
        env.ecris("F6ABC_TKVL.log", octets);
        etat = journal.ouvre(env.cheminLog("F6ABC"));
    }
    // Declared before the journal, so it is built first and destroyed last: the journal never
    // outlives the environment that its file was written in.
    Environnement env;
    Journal journal;
    FichierLog::Lecture::Etat etat;
};

} // namespace

// Each test builds its own LogOuvert, changes the log through the journal, then compares the file
// byte for byte, and often the journal's lines in memory too. No state passes from one test to the
// next.
class TstEcrituresLog : public QObject
{
    Q_OBJECT

private slots:
    // The fixture: 31/12/98, 15/06/20 (9A2AA), 01/01/21 12:00, an unreadable 32/13/21, then
    // 02/01/21 08:00.
    void newQso_data()
    {
        QTest::addColumn<bool>("chronologique");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("heure");
        // The index, from 0, that the new line has in the log afterwards; 5 means after the fifth
        // and last line of the fixture.
        QTest::addColumn<int>("place");
        QTest::newRow("real time goes last, whatever the callsigns") << false << "01/01/21"
                                                                     << "12:00" << 5;
        // An equal time is not earlier, so the new line goes before the 12:00 line at index 2
        // rather than after it.
        QTest::newRow("same minute goes first") << true << "01/01/21"
                                                << "12:00" << 2;
        QTest::newRow("one minute before") << true << "01/01/21"
                                           << "11:59" << 2;
        // With 232 and 236 this row would differ if two-digit years were read otherwise: 99 falls
        // just after 31/12/98, at index 1.
        QTest::newRow("99 is 1999") << true << "15/06/99"
                                    << "00:00" << 1;
        // The century turns between 49 and 50: 49 is later than 2021 and goes to the end, while
        // 50, in the last row, is 1950 and goes before 1998.
        QTest::newRow("49 is 2049") << true << "01/01/49"
                                    << "00:00" << 5;
        // 12:30 comes after the 12:00 line at index 2. The unreadable line at index 3 is passed
        // over, and the line of 02/01/21 at index 4 is the first later one.
        QTest::newRow("an unreadable date is never the place") << true << "01/01/21"
                                                               << "12:30" << 4;
        QTest::newRow("before everything") << true << "01/01/50"
                                           << "00:00" << 0;
    }
    void newQso()
    {
        QFETCH(bool, chronologique);
        QFETCH(QString, date);
        QFETCH(QString, heure);
        QFETCH(int, place);
        LogOuvert log(lisDonnee("ecritures/log.log"));
        QCOMPARE(log.etat, FichierLog::Lecture::Etat::Ok);
        Environnement& env = log.env;
        const QString ligne = nouvelle(date, heure);
        // The plain append ignores the date: 01/01/21 12:00 ends at index 5 this way, while the
        // ordered insert puts the same line at index 2.
        const auto resultat =
            chronologique ? log.journal.insereChronologique(ligne) : log.journal.ajoute(ligne);
        QVERIFY(resultat.ok());
        QStringList attendu = fixture();
        attendu.insert(place, ligne);
        QCOMPARE(env.lis("F6ABC_TKVL.log"), enOctets(attendu));
        // The lines handed back, the lines the journal holds and the file must all agree;
        // otherwise the next change by number would be aimed at a line other than the one on disk.
        QCOMPARE(resultat.lignes.enTextes(), attendu);
        QCOMPARE(log.journal.lignes().enTextes(), attendu);
        QVERIFY(!QFile::exists(env.repertoire() + "/Temporaire.txt"));
        QVERIFY(!QFile::exists(env.repertoire() + "/Temporaire6.txt"));
    }

    void emptyLogTakesTheLineWithEveryWriter()
    {
        const QString ligne = nouvelle("01/01/21", "12:00");
        // A fresh log for each writer, so the second does not find the line left by the first. A
        // file of zero bytes opens as Ok, unlike a file that does not exist.
        for (bool chronologique : {false, true}) {
            LogOuvert log({});
            QCOMPARE(log.etat, FichierLog::Lecture::Etat::Ok);
            QVERIFY(chronologique ? log.journal.insereChronologique(ligne).ok()
                                  : log.journal.ajoute(ligne).ok());
            QCOMPARE(log.env.lis("F6ABC_TKVL.log"), TextFile::encode(ligne) + "\r\n");
        }
    }

    // Two identical lines: the one chosen by its number is edited or deleted, the other stays.
    void editAndDeleteTouchTheChosenLineOnly()
    {
        QStringList lignes = fixture();
        lignes.insert(1, lignes[0]);
        LogOuvert log(enOctets(lignes));
        Environnement& env = log.env;
        Journal& journal = log.journal;
        // The list's text of a line goes with its number: the number chooses between identical
        // lines, and the text lets the journal check that the line is still the one that was
        // shown.
        const QString item2 = *LigneQso::ligneListe(2, lignes[1]);

        const QString remplacante = nouvelle("31/12/98", "23:59");
        QVERIFY(journal.remplace(2, item2, remplacante).ok());
        QStringList attendu = lignes;
        attendu[1] = remplacante;
        QCOMPARE(env.lis("F6ABC_TKVL.log"), enOctets(attendu));

        // Mixed-case church name (line 6): replaced in place, not appended.
        const QString item6 = *LigneQso::ligneListe(6, attendu[5]);
        QVERIFY(journal.remplace(6, item6, remplacante).ok());
        attendu[5] = remplacante;
        QCOMPARE(env.lis("F6ABC_TKVL.log"), enOctets(attendu));

        const QString item1 = *LigneQso::ligneListe(1, attendu[0]);
        QVERIFY(journal.supprime(1, item1).ok());
        attendu.removeFirst();
        QCOMPARE(env.lis("F6ABC_TKVL.log"), enOctets(attendu));
        // Both replacements survive the deletion, now at indexes 0 and 4: only the untouched twin
        // at number 1 went.
        QCOMPARE(attendu.count(remplacante), 2);
    }

    void aLineThatChangedIsLeftAlone_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("ligneDeLItem");
        QTest::newRow("another line stands there") << 2 << 3;
        QTest::newRow("past the end") << 6 << 5;
        QTest::newRow("no number") << 0 << 1;
    }
    void aLineThatChangedIsLeftAlone()
    {
        QFETCH(int, numero);
        QFETCH(int, ligneDeLItem);
        const QByteArray avant = lisDonnee("ecritures/log.log");
        LogOuvert log(avant);
        Environnement& env = log.env;
        Journal& journal = log.journal;
        const QString item =
            *LigneQso::ligneListe(numero > 0 ? numero : 1, fixture()[ligneDeLItem - 1]);
        using Echec = EcrituresLog::Resultat::Echec;
        // The deletion is refused first, so the replacement that follows meets the same unchanged
        // log and is judged on the same grounds.
        QCOMPARE(journal.supprime(numero, item).echec, Echec::LigneChangee);
        QCOMPARE(journal.remplace(numero, item, nouvelle("01/01/21", "12:00")).echec,
                 Echec::LigneChangee);
        QCOMPARE(env.lis("F6ABC_TKVL.log"), avant);
        QCOMPARE(journal.lignes().enTextes(), fixture());
    }

    void lfOnlyLogIsRewrittenLineByLineWithCrLf()
    {
        QByteArray lf = lisDonnee("ecritures/log.log");
        // The new line is the latest of all and goes last, so any difference from the CR LF
        // fixture before it would be an old line end left as it was.
        lf.replace("\r\n", "\n");
        LogOuvert log(lf);
        const QString ligne = nouvelle("03/01/21", "00:00");
        QVERIFY(log.journal.insereChronologique(ligne).ok());
        QCOMPARE(log.env.lis("F6ABC_TKVL.log"),
                 lisDonnee("ecritures/log.log") + TextFile::encode(ligne) + "\r\n");
    }

    void aFailedWriteLeavesTheLogWhole()
    {
        const QByteArray avant = lisDonnee("ecritures/log.log");
        LogOuvert log(avant);
        Environnement& env = log.env;
        // The temporary file cannot be created: a folder holds its name.
        // (An ordered insert before the last line: an append would need no temporary file.)
        QVERIFY(QDir(env.repertoire()).mkdir("Temporaire6.txt"));
        // Its place is index 2, in the middle of the log, which calls for a rewrite through the
        // blocked temporary file.
        const auto resultat = log.journal.insereChronologique(nouvelle("01/01/21", "12:00"));
        QCOMPARE(resultat.echec, EcrituresLog::Resultat::Echec::Ecriture);
        QVERIFY(resultat.fichier.endsWith("/Temporaire6.txt"));
        QVERIFY(!resultat.raison.isEmpty());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), avant);
        QCOMPARE(log.journal.lignes().enTextes(), fixture());

        // A log that is not there is not made by a change.
        Journal absent;
        QCOMPARE(absent.ouvre(env.cheminLog("F6XYZ")), FichierLog::Lecture::Etat::Absent);
        // The failure is one of reading, not of writing: the change stops before anything is
        // created under the log's name.
        QCOMPARE(absent.ajoute("x").echec, EcrituresLog::Resultat::Echec::Lecture);
        QVERIFY(!QFile::exists(env.cheminLog("F6XYZ")));
    }

    void churchAlreadyContacted_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("bande");
        // The date of the first QSO expected; left empty, it means that no QSO should be found.
        QTest::addColumn<QString>("date");
        QTest::newRow("same band") << "RZ0003"
                                   << "14 Mhz"
                                   << "01/01/21";
        QTest::newRow("other band") << "RZ0003"
                                    << "7.0 Mhz"
                                    << "";
        QTest::newRow("band compared without blanks") << "RZ0005"
                                                      << "3.5 Mhz"
                                                      << "02/01/21";
        QTest::newRow("case counts") << "rz0003"
                                     << "14 Mhz"
                                     << "";
        QTest::newRow("first QSO of the church") << "RZ0001"
                                                 << "14 Mhz"
                                                 << "31/12/98";
    }
    void churchAlreadyContacted()
    {
        QFETCH(QString, reference);
        QFETCH(QString, bande);
        QFETCH(QString, date);
        LogOuvert log(lisDonnee("ecritures/log.log"));
        // What the entry asks before it takes a reference: the first QSO with the church on
        // the band.
        const IndexEglises eglises(log.journal);
        // An index from 0 into the journal's lines, negative when the church was not contacted on
        // that band. Presence is compared first, so the date is read only from a line that exists.
        const qsizetype premiere = eglises.table().premiereLigne(reference, bande);
        QCOMPARE(premiere >= 0, !date.isEmpty());
        if (premiere >= 0)
            QCOMPARE(LigneQso::champ(log.journal.lignes()[premiere], LigneQso::Date), date);
    }
};

// No widget is used here, so the tests run with a core application and need no display.
QTEST_GUILESS_MAIN(TstEcrituresLog)
#include "tst_ecritureslog.moc"
