// The list behind an award level: its items, their order, and the saved and printed lines.

#include "core/awards/ListeDiplome.h"
#include "support/TestSupport.h"

#include <QTest>
#include <algorithm>

namespace {

// The items of the fixture log, in list order: references, then departement, then church name
// with letter case aside (lower-case "abbaye" before "EGLISE").
const QStringList kOrdre{
    "   RZ0012   MI   CHIESA SANT ORTELIO DI MILANO  26/12/22  09:00  I2ABC       ",
    "   RZ0500   13   NOTRE-DAME DE SAN ORTELIO      01/01/23  08:00  F1AAA       ",
    "   RZ1000   29   ÉGLISE SAINTE-ANNE             02/01/23  08:30  F2BBB_P     ",
    "   RZ3274   75   abbaye san ortelio             24/12/22  10:00  EA3XX       ",
    "   RZ3274   75   EGLISE SAN ORTELIO             25/12/22  14:05  F5XYZ       ",
};

} // namespace

class TstListeDiplome : public QObject
{
    Q_OBJECT

private slots:
    // The fixture holds a 30-character church name (shown as 29), two QSOs with the same
    // church, an accented name and a name in lower case.
    void itemsInReferenceOrder()
    {
        const ListeDiplome::Lecture lecture = ListeDiplome::lis(donnee("diplome.log"));
        QVERIFY(lecture.ok());
        QCOMPARE(lecture.items, kOrdre);
        for (const QString& item : lecture.items)
            QCOMPARE(item.size(), ListeDiplome::LongueurItem);
    }

    void itemsThatDifferOnlyInCaseKeepTheirOrder()
    {
        QStringList items{"   RZ0002 b", "   rz0001 B", "   RZ0001 b", "   RZ0001 A"};
        ListeDiplome::trie(items);
        QCOMPARE(items, (QStringList{"   RZ0001 A", "   rz0001 B", "   RZ0001 b", "   RZ0002 b"}));
    }

    // The order of texts letter case aside, where the sort's short keys could go wrong: items
    // that tie only once folded, far into long texts; a character that folds outside Latin-1
    // (µ) beside one the library folds (ε); a text that stops where another goes on with a
    // NUL; short and empty items; characters beyond Latin-1 (Œ, œ) among others.
    void sortOrder_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("ordre"); // the places of the items, once sorted

        QTest::newRow("case-only ties in long items")
            << QStringList{u"   RZ1234   75   EGLISE SAINT-PIERRE            01/01/23  10:00  F1AAA       "_qs,
                           u"   RZ0001   29   église sainte-anne             02/03/24  11:15  f2bbb/p     "_qs,
                           u"   RZ1234   75   eglise saint-pierre            01/01/23  10:00  f1aaa       "_qs,
                           u"   RZ0001   29   ÉGLISE SAINTE-ANNE             02/03/24  11:15  F2BBB/P     "_qs,
                           u"   RZ1234   75   EGLISE SAINT-PIERRE            01/01/23  09:59  F1AAA       "_qs,
                           u"   RZ0001   29   ÉGLISE SAINTE-ANNE             02/03/24  11:15  F2BBB       "_qs}
            << QList<int>{5, 1, 3, 4, 0, 2};
        QTest::newRow("folding beyond Latin-1")
            << QStringList{u"µ"_qs, u"ε"_qs, u"Μ"_qs, u"ü"_qs, u"Ü"_qs}
            << QList<int>{3, 4, 1, 0, 2};
        QTest::newRow("apart only once folded, by the high byte")
            << QStringList{u"µ"_qs, u"ε"_qs} << QList<int>{1, 0};
        QTest::newRow("a text that stops first")
            << QStringList{u"ab\0"_qs, u"ab"_qs, u"a"_qs, u"a\0b"_qs} << QList<int>{2, 3, 1, 0};
        QTest::newRow("short and empty items")
            << QStringList{u"   RZ0002"_qs, u""_qs, u"   RZ0001  75"_qs, u"   rz0001"_qs,
                           u"   RZ0001"_qs}
            << QList<int>{1, 3, 4, 2, 0};
        QTest::newRow("windows-1252 letters")
            << QStringList{u"   RZ0010   75   SACRÉ-CŒUR"_qs, u"   RZ0010   75   SACRÉ-CœUR"_qs,
                           u"   RZ0010   75   sacré-cœur"_qs, u"   RZ0010   75   SACRE-COEUR"_qs,
                           u"   RZ0010   75   SACRÉ-CŒUS"_qs, u"   RZ0010   75   SACRÉ-CŒU"_qs}
            << QList<int>{3, 5, 0, 1, 2, 4};
    }
    void sortOrder()
    {
        QFETCH(QStringList, items);
        QFETCH(QList<int>, ordre);
        QStringList attendu;
        for (int place : ordre)
            attendu << items[place];
        ListeDiplome::trie(items);
        QCOMPARE(items, attendu);
    }

    // A list long enough to be sorted two bytes at a time (tens of thousands of QSOs) orders as
    // the folded texts do, equal ones in the order they came: references, callsigns and names
    // in both cases, many QSOs per reference, the list and the window's order alike.
    void longListOrdersAsTheFoldedTexts()
    {
        QStringList lignes;
        quint32 hasard = 12345;
        const auto tire = [&hasard](quint32 etendue) {
            hasard = hasard * 1103515245u + 12345u;
            return (hasard >> 8) % etendue;
        };
        const QStringList noms{u"ÉGLISE SAN ORTELIO"_qs, u"église san ortelio"_qs, u"SACRÉ-CŒUR"_qs,
                               u"sacré-cœur"_qs, u"Abbaye"_qs};
        for (int i = 0; i < 40000; ++i) {
            const QString indicatif = (tire(2) ? u"F"_qs : u"f"_qs) + QString::number(tire(50)) +
                                      (tire(2) ? u"ABC"_qs : u"abc"_qs);
            const QString reference = (tire(4) ? u"RZ"_qs : u"rz"_qs) +
                                      QString::number(tire(3000)).rightJustified(4, u'0');
            lignes.append(indicatif.leftJustified(12) + u" 75 JEAN            "_qs + reference +
                          u" 25/12/22 14:0"_qs + QString::number(tire(10)) +
                          u" SSB 14 Mhz  59  59  "_qs + noms[tire(5)].leftJustified(31) + u'*');
        }
        QList<std::pair<QString, QString>> attendu; // folded, item
        for (const QString& ligne : lignes) {
            const QString item = ListeDiplome::item(ligne);
            attendu.append({item.toCaseFolded(), item});
        }
        std::stable_sort(attendu.begin(), attendu.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList items;
        for (const auto& [pliee, item] : attendu)
            items.append(item);
        QCOMPARE(ListeDiplome::lis(lignes).items, items);
        QCOMPARE(ListeDiplome::items(lignes, ListeDiplome::ordre(lignes)), items);
        QStringList melanges;
        for (const QString& ligne : lignes)
            melanges.append(ListeDiplome::item(ligne));
        ListeDiplome::trie(melanges);
        QCOMPARE(melanges, items);
    }

    // A log of every kind of key, read from the file and from lines in memory, against the
    // order kept in the golden file: references in lower and mixed case, departements and
    // church names that differ only in case or accents (É, Œ, Š, Ÿ, ß), equal items, short
    // and blank lines.
    void orderOfAVariedLogMatchesGoldenFile()
    {
        const QStringList attendu =
            QString::fromUtf8(lisDonnee("varie/varie_diplome.txt")).split(u'\n');
        const ListeDiplome::Lecture fichier = ListeDiplome::lis(donnee("varie/varie.log"));
        QVERIFY(fichier.ok());
        QCOMPARE(fichier.items, attendu.first(attendu.size() - 1));
        const QStringList lignes = TextFile::readLines(donnee("varie/varie.log")).lines;
        QCOMPARE(ListeDiplome::lis(lignes).items, fichier.items);
    }

    // Short, blank and over-long lines of a hand-edited log give items that end early or stop
    // at column 77; nothing is read past a line.
    void oddLinesGiveShortItems()
    {
        QCOMPARE(ListeDiplome::item(u""), QString(13, u' '));
        QCOMPARE(ListeDiplome::item(u"F5XYZ        75"), "     75        F5XYZ       ");
        const ListeDiplome::Lecture lecture = ListeDiplome::lis(donnee("log_formes.log"));
        QVERIFY(lecture.ok());
        QVERIFY(!lecture.items.isEmpty());
        for (const QString& item : lecture.items)
            QVERIFY(item.size() <= ListeDiplome::LongueurItem);
    }

    void missingLogIsAnError()
    {
        const ListeDiplome::Lecture lecture = ListeDiplome::lis(donnee("absent.log"));
        QCOMPARE(lecture.erreur, TextFile::FileError::NotFound);
        QVERIFY(lecture.items.isEmpty());
    }

    void fileNames_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("nom");
        QTest::newRow("fr") << Langues::Francais
                            << u"F6ABC_Diplome_TKVL_25 Références_19_12_21.txt"_qs;
        QTest::newRow("it") << Langues::Italien
                            << u"F6ABC_Diploma_TKVL_25 Referenze_19_12_21.txt"_qs;
        QTest::newRow("es") << Langues::Espagnol
                            << u"F6ABC_Diploma_TKVL_25 referencias_19_12_21.txt"_qs;
    }
    void fileNames()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, nom);
        QCOMPARE(ListeDiplome::nomFichier(langue, "F6ABC", ListeDiplome::niveau(langue, 25),
                                          QDate(2021, 12, 19)),
                 nom);
    }

    void savedLines()
    {
        const QDate jour(2021, 12, 19);
        // An empty log: the four heading lines and one empty line.
        QCOMPARE(
            ListeDiplome::lignesFichier(Langues::Francais, "F6ABC", {}, jour),
            (QStringList{
                u"   F6ABC Liste alphanumerique des Eglises contactées au 19/12/2021"_qs, "",
                u"   N°      Ref    Dpt    Nom de l'Eglise                Date    Heure  Indicatif"_qs,
                "", ""}));
        // Spanish: its own title over the French heading; numbers on five columns.
        const QStringList espagnol =
            ListeDiplome::lignesFichier(Langues::Espagnol, "F6ABC", kOrdre, jour);
        QCOMPARE(espagnol[0],
                 u"   F6ABC Lista alfanumérica de iglesias contactadas au 19/12/2021"_qs);
        QCOMPARE(espagnol[2], ListeDiplome::lignesFichier(Langues::Francais, "X", {}, jour)[2]);
        QCOMPARE(espagnol[4], "    1 " + kOrdre[0]);
        QCOMPARE(espagnol.size(), 4 + kOrdre.size() + 1);
        QCOMPARE(ListeDiplome::ligneNumerotee(12345, "x"), "12345 x");
        QCOMPARE(ListeDiplome::ligneNumerotee(123456, "x"), "123456 x");
    }

    // The heading of the print depends on the language and on the level, which is recognised
    // in any of the three languages.
    void printHeadings_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<QString>("entete");
        const QString fr =
            u"       N°      Ref    Dpt    Nom de l'Eglise                Date    Heure  Indicatif"_qs;
        const QString it25 =
            u"       N°      Ref    Dpt    Nome della Chiesa              Data    Ora    Indicativo"_qs;
        const QString it =
            u"       N°      Ref    Dpt    Nome della Chiesa              Data     Ora   Indicativo"_qs;
        const QString es =
            u"       N°      Ref    Dpt    Nombre de la Iglesia          Fecha     Hora   Indicativo"_qs;
        const QString es300 =
            u"       N°      Ref    Dpt    Nombre de la Iglesia          Fecha    Hora   Indicativo"_qs;
        QTest::newRow("fr 25") << Langues::Francais << u"25 Références"_qs << fr;
        QTest::newRow("fr 300") << Langues::Francais << u"300 Références"_qs << fr;
        QTest::newRow("it 25") << Langues::Italien << "25 Referenze" << it25;
        QTest::newRow("it 50") << Langues::Italien << "50 Referenze" << it;
        QTest::newRow("it 300") << Langues::Italien << "300 Referenze" << it;
        QTest::newRow("it, level named in French")
            << Langues::Italien << u"25 Références"_qs << it25;
        QTest::newRow("es 25") << Langues::Espagnol << "25 referencias" << es;
        QTest::newRow("es 200") << Langues::Espagnol << "200 referencias" << es;
        QTest::newRow("es 300") << Langues::Espagnol << "300 referencias" << es300;
        QTest::newRow("es, level named in Italian")
            << Langues::Espagnol << "300 Referenze" << es300;
    }
    void printHeadings()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, niveau);
        QFETCH(QString, entete);
        const QStringList lignes =
            ListeDiplome::lignesImpression(langue, "F6ABC", niveau, kOrdre, QDate(2024, 6, 1));
        QCOMPARE(lignes[2], entete);
    }

    void printedLines()
    {
        const QStringList lignes = ListeDiplome::lignesImpression(
            Langues::Italien, "F6ABC", "50 Referenze", kOrdre, QDate(2024, 6, 1));
        QCOMPARE(lignes[0],
                 "   F6ABC Elenco alfanumerico delle chiese contattate diploma TKVL 50 Referenze "
                 "au 01/06/2024");
        QCOMPARE(lignes[1], "");
        QCOMPARE(lignes[3], "");
        QCOMPARE(lignes[4], "        1 " + kOrdre[0]);
        QCOMPARE(lignes[8], "        5 " + kOrdre[4]);
        QCOMPARE(lignes.mid(9), (QStringList{"", ""}));
    }

    void windowTexts()
    {
        QCOMPARE(ListeDiplome::compte(Langues::Francais, 0), u" 0 Eglises contactées"_qs);
        QCOMPARE(ListeDiplome::compte(Langues::Espagnol, 40000), " 40000 Iglesias contactadas");
        QCOMPARE(ListeDiplome::titre(Langues::Italien, "50 Referenze"),
                 "Diploma TKVL 50 Referenze");
        QVERIFY(ListeDiplome::compte(Langues::Inconnue, 3).isNull());
        QVERIFY(ListeDiplome::niveau(Langues::Inconnue, 25).isNull());
    }
};

QTEST_GUILESS_MAIN(TstListeDiplome)
#include "tst_listediplome.moc"
