// The log's lines kept as their bytes: read back as the decoding of the file gives them, for every
// kind of line end and for the codes where Windows-1252 is not Latin-1; changed on a copy while
// the original stays as it was; and a log rewritten through the journal keeps the bytes of every
// line it did not change.

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/LignesLog.h"
#include "core/log/PlaceChronologique.h"
#include "core/platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every way a line is read from the list: as a text, into a text used again, and in a range-for.
QStringList luesDeTouteFacon(const LignesLog& lignes)
{
    QStringList parAt;
    QStringList parLis;
    QStringList parBoucle;
    QString tampon = QStringLiteral("a text longer than any line, whose room is used again.....");
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        parAt.append(lignes.at(i));
        lignes.lis(i, tampon);
        parLis.append(tampon);
    }
    for (const QString& ligne : lignes)
        parBoucle.append(ligne);
    if (parLis != parAt || parBoucle != parAt || lignes.enTextes() != parAt)
        return {QStringLiteral("the ways of reading differ")};
    return parAt;
}

QString ligneQso(const QString& indicatif, const QString& date, const QString& heure)
{
    return LigneQso::construit({indicatif, "75", "Paul", "RZ0009", date, heure, "SSB", "14 Mhz",
                                "59", "59", "Eglise neuve", true});
}

} // namespace

class TstLignesLog : public QObject
{
    Q_OBJECT

private slots:
    void readAsTheFileDecodes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("CR LF") << QByteArray("F6ABC \xC9glise\r\nF5XYZ\r\n");
        QTest::newRow("lone CR and LF, empty lines") << QByteArray("a\rb\n\nc\r\r\n\r\n\n\r");
        QTest::newRow("last line open") << QByteArray("first\r\nlast, unended");
        QTest::newRow("only a line end") << QByteArray("\r\n");
        // 0x80-0x9F are where Windows-1252 is not Latin-1 (the euro sign, the undefined 0x81),
        // beside a Latin-1 line, a short one and one longer than sixteen bytes.
        QTest::newRow("C1 codes") << QByteArray("\x80 \x81\x8D\x8F\x90\x9D \x9F\r\n\xE9t\xE9\r\n"
                                                "x\r\n0123456789abcdef\x85z\r\n");
        QByteArray tous;
        for (int octet = 0; octet < 256; ++octet) {
            if (octet != '\r' && octet != '\n')
                tous.append(char(octet));
        }
        QTest::newRow("every byte, one line") << tous + "\r\n" + tous.mid(120, 20);
        QTest::newRow("NUL and high bytes")
            << QByteArray("\0\xFF\xA0 end", 8) + QByteArray("\r\n\xFE");
    }
    void readAsTheFileDecodes()
    {
        QFETCH(QByteArray, octets);
        const QStringList attendues = TextFile::decodeLines(octets);
        const LignesLog lignes(octets);
        QCOMPARE(lignes.size(), attendues.size());
        QCOMPARE(luesDeTouteFacon(lignes), attendues);
        for (qsizetype i = 0; i < lignes.size(); ++i)
            QCOMPARE(TextFile::decode(lignes.octets(i)), attendues[i]);
    }

    // A change made on a copy leaves the original, read meanwhile, as it was; each new line is
    // held as it is written, and a line end inside a line is cut as a read would cut it.
    void changesOnACopy()
    {
        const LignesLog original(QByteArray("one\r\ntwo\r\nthree\r\n"));
        LignesLog copie = original;
        QVERIFY(copie.memesLignes(original));
        copie.remplace(1, u"deux \u20AC \u4E2D");
        copie.insere(0, u"zero");
        copie.retire(3);
        copie.ajoute(u"cut\rhere\r\n");
        copie.ajoute(u"after");
        QCOMPARE(luesDeTouteFacon(original), (QStringList{"one", "two", "three"}));
        QVERIFY(!copie.memesLignes(original));
        QCOMPARE(luesDeTouteFacon(copie),
                 (QStringList{"zero", "one", "deux \u20AC ?", "cut\rhere\r\n", "after"}));
        QCOMPARE(copie.octets(2), QByteArrayView("deux \x80 ?"));
        const LignesLog relues = copie.commeRelues();
        QCOMPARE(luesDeTouteFacon(relues),
                 (QStringList{"zero", "one", "deux \u20AC ?", "cut", "here", "", "after"}));
        // Read back from what a write of the copy gives, the same lines.
        QByteArray ecrits;
        for (qsizetype i = 0; i < copie.size(); ++i)
            ecrits += copie.octets(i).toByteArray() + "\r\n";
        QCOMPARE(relues, LignesLog(ecrits));
        QCOMPARE(luesDeTouteFacon(original.commeRelues()), luesDeTouteFacon(original));
    }

    // Lines of another list taken in, its blocks shared or not; as texts, each as written.
    void linesOfAnotherList()
    {
        const LignesLog a(QByteArray("a1\r\na2\r\na3"));
        LignesLog b = LignesLog::deTextes({"b1", "b\u00E92"});
        b.ajoute(a, 1, 2);
        b.ajoute(u"b3");
        b.ajoute(a, 0, 1);
        QCOMPARE(luesDeTouteFacon(b), (QStringList{"b1", "b\u00E92", "a2", "a3", "b3", "a1"}));
        LignesLog c = a.sansLignes();
        QVERIFY(c.isEmpty());
        c.ajoute(a, 2, 1);
        c.ajoute(u"c");
        c.ajoute(a, 0, 2);
        QCOMPARE(luesDeTouteFacon(c), (QStringList{"a3", "c", "a1", "a2"}));
        QCOMPARE(luesDeTouteFacon(a), (QStringList{"a1", "a2", "a3"}));
    }

    // The ordered insert over the log's lines places them as over texts.
    void orderedInsertAsOverTexts()
    {
        const QStringList log{ligneQso("F1A", "01/01/24", "10:00"), "not a QSO line",
                              ligneQso("F1B", "03/01/24", "10:00"),
                              ligneQso("F1C", "03/01/24", "10:00")};
        const QStringList nouvelles{ligneQso("F2A", "02/01/24", "09:00"),
                                    ligneQso("F2B", "03/01/24", "10:00"), "no moment",
                                    ligneQso("F2C", "09/09/99", "23:59")};
        QStringList textes = log;
        PlaceChronologique::insere(textes, nouvelles);
        LignesLog lignes = LignesLog::deTextes(log);
        PlaceChronologique::insere(lignes, nouvelles);
        QCOMPARE(luesDeTouteFacon(lignes), textes);
    }

    // A line changed through the journal rewrites the log with CR LF after every line, and every
    // other line as the file held it, byte for byte, C1 codes and undefined codes included.
    void rewriteKeepsTheOtherLinesBytes()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("F6ABC_TKVL.log"));
        const QByteArray avant("\x80\x81\x8D\x8F\x90\x9D\x9F line one\rline two\n\xE9t\xE9\r\n"
                               "line four, last, open");
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write(avant) == avant.size());
        fichier.close();
        Journal journal;
        QCOMPARE(journal.ouvre(chemin), FichierLog::Lecture::Etat::Ok);
        const QString item2 = *LigneQso::ligneListe(2, journal.lignes().at(1));
        QVERIFY(journal.remplace(2, item2, QStringLiteral("line 2 \u4E2D")).ok());
        const QByteArray apres("\x80\x81\x8D\x8F\x90\x9D\x9F line one\r\nline 2 ?\r\n\xE9t\xE9\r\n"
                               "line four, last, open\r\n");
        QFile ecrit(chemin);
        QVERIFY(ecrit.open(QIODevice::ReadOnly));
        QCOMPARE(ecrit.readAll(), apres);
        QCOMPARE(journal.lignes().enTextes(), TextFile::decodeLines(apres));
        // And read again, the same lines.
        Journal relu;
        QCOMPARE(relu.ouvre(chemin), FichierLog::Lecture::Etat::Ok);
        QCOMPARE(relu.lignes(), journal.lignes());
    }
};

QTEST_GUILESS_MAIN(TstLignesLog)
#include "tst_ligneslog.moc"
