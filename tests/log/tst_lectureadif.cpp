// The ADIF reader: tags in any case, lengths in bytes, header, data types, the two encodings,
// and files that are not quite ADIF.

#include "core/log/LectureAdif.h"

#include <QTest>

namespace {

// Each record as its fields "NAME=value" sorted and joined by "|", "!" in front of an
// incomplete one; records one per line.
QString resume(const LectureAdif::Lecture& lecture)
{
    // Every record gives one line, even one with none of the known fields: its line is then empty,
    // so a record of unread fields before CALL=AB reads "\nCALL=AB".
    QStringList enregistrements;
    for (const LectureAdif::Enregistrement& e : lecture.enregistrements) {
        QStringList champs;
        for (const LectureAdif::Champ c : LectureAdif::TousLesChamps) {
            if (e.contient(c))
                champs.append(QString(LectureAdif::nom(c)) + u'=' + e.valeur(c).toString());
        }
        // Sorting makes the text independent of the order of TousLesChamps and of the fields in
        // the file.
        champs.sort();
        enregistrements.append((e.complet ? QString() : QStringLiteral("!")) + champs.join(u'|'));
    }
    return enregistrements.join(u'\n');
}

} // namespace

class TstLectureAdif : public QObject
{
    Q_OBJECT

private slots:
    void lis_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("lower-case tags, a data type, eor in any case")
            << QByteArray("<call:5:S>F5ABC <Qso_Date:8:D>20240510<eor><CALL:2>AB<EoR>")
            << "CALL=F5ABC|QSO_DATE=20240510\nCALL=AB" << true;
        QTest::newRow("a header with fields is not a record")
            << QByteArray("Exported\r\n<ADIF_VER:5>3.1.4 <PROGRAMID:3>XYZ\r\n<EOH>\r\n"
                          "<CALL:2>AB <eor>")
            << "CALL=AB" << true;
        QTest::newRow("no header") << QByteArray("<CALL:2>AB<eor>") << "CALL=AB" << true;
        QTest::newRow("text between fields is ignored")
            << QByteArray("<CALL:2>AB some notes <MODE:2>CW\r\n<eor>") << "CALL=AB|MODE=CW" << true;
        // Six letters but eight bytes, é and ô taking two each. Counted in characters, the 8 would
        // take "Jérôme<C" and swallow the start of the CALL tag.
        QTest::newRow("UTF-8: the length counts bytes")
            << QByteArray("<NAME:8>J\xC3\xA9r\xC3\xB4me<CALL:2>AB<eor>")
            << u"CALL=AB|NAME=Jérôme"_qs << true;
        QTest::newRow("Windows-1252 when not valid UTF-8")
            << QByteArray("<NAME:6>J\xE9r\xF4me<CALL:2>AB<eor>") << u"CALL=AB|NAME=Jérôme"_qs
            << false;
        // Bytes 0x80 to 0x9F are control characters in Latin-1 but mostly printable in
        // Windows-1252: 0x80 is €, 0x8C is Œ, 0x93 is “.
        QTest::newRow("Windows-1252 beyond Latin-1")
            << QByteArray("<NAME:5>\x80 \x8C\x93x<CALL:2>AB<eor>") << u"CALL=AB|NAME=€ Œ“x"_qs
            << false;
        // Two bytes take J and only the first half of é, which reads as U+FFFD. The rest is
        // skipped as text between fields, and the file still counts as UTF-8, its bytes as a whole
        // being valid.
        QTest::newRow("UTF-8: a length that cuts a character")
            << QByteArray("<NAME:2>J\xC3\xA9r\xC3\xB4me<CALL:2>AB<eor>")
            << u"CALL=AB|NAME=J\uFFFD"_qs << true;
        // 2 + 3 + 2 + 4 + 1 + 2 = 14 bytes for six characters.
        QTest::newRow("UTF-8: two-, three- and four-byte characters in one value")
            << QByteArray("<NAME:14>\xC3\xA9\xE2\x82\xAC\xC5\x93\xF0\x9F\x98\x80x\xC3\xBF<eor>")
            << u"NAME=é€œ😀xÿ"_qs << true;
        QTest::newRow("UTF-8: a length that cuts the second of two accented letters")
            << QByteArray("<NAME:3>\xC3\xA9\xC3\xA9<CALL:2>AB<eor>") << u"CALL=AB|NAME=é\uFFFD"_qs
            << true;
        QTest::newRow("UTF-8: a byte-order mark at the start of a value is dropped")
            << QByteArray("<NAME:5>\xEF\xBB\xBFJo<eor>") << "NAME=Jo" << true;
        QTest::newRow("the header's fields are none of the first record's")
            << QByteArray("<CALL:3>HDR <NAME:2>Jo <EOH><MODE:2>CW<eor><CALL:2>AB<eor>")
            << "MODE=CW\nCALL=AB" << true;
        QTest::newRow("a record of fields the program does not read")
            << QByteArray("<COMMENT:2>ok<eor><CALL:2>AB<eor>") << "\nCALL=AB" << true;
        // The length decides, not the text: the first "<eor>" is the five bytes of the value, the
        // second ends the record.
        QTest::newRow("a value may hold a tag")
            << QByteArray("<NAME:5><eor><eor>") << "NAME=<eor>" << true;
        QTest::newRow("a malformed tag is read over")
            << QByteArray("<CALL:x>junk <:3>abc <CALL:2>AB<eor>") << "CALL=AB" << true;
        QTest::newRow("the first of two fields of a name wins")
            << QByteArray("<CALL:2>AB<call:2>CD<eor>") << "CALL=AB" << true;
        QTest::newRow("empty records make nothing") << QByteArray("<eor> <EOR>") << "" << true;
        // Only two bytes are left of the 50 asked for, so the value is "Jo"; without an <eor> the
        // record is kept but marked incomplete.
        QTest::newRow("a length past the end takes what is there; no eor: incomplete")
            << QByteArray("<CALL:2>AB<eor><NAME:50>Jo") << "CALL=AB\n!NAME=Jo" << true;
        // Lengths beyond what a number holds are refused as tags, never computed.
        QTest::newRow("a huge length")
            << QByteArray("<CALL:99999999999999999999>AB<eor>") << "" << true;
        // The limit is 9223372036854775807. Kept modulo 2^64 this length would become
        // 4659767778871345152, still positive, so a check of the sign after the computation would
        // not catch it.
        QTest::newRow("a length past a signed 64-bit number")
            << QByteArray("<CALL:60000000000000000000>F5ABC <EOR>") << "" << true;
        QTest::newRow("a length with a type past a signed 64-bit number")
            << QByteArray("<CALL:60000000000000000000:S>F5ABC <EOR>") << "" << true;
        // Eighteen nines fit a signed 64-bit number with room to add a position in the file. The
        // value takes all eleven bytes left, the <EOR> among them, hence the incomplete record.
        QTest::newRow("eighteen digits: the largest length taken, cut to what remains")
            << QByteArray("<CALL:999999999999999999>F5ABC <EOR>") << "!CALL=F5ABC <EOR>" << true;
        // The number is only 5, but the tag is refused all the same; the <EOR> then closes a
        // record without fields, which gives nothing.
        QTest::newRow("a length of leading zeros")
            << QByteArray("<CALL:0000000000000000000000005>F5ABC<EOR>") << "" << true;
        QTest::newRow("a negative length") << QByteArray("<CALL:-5>F5ABC<EOR>") << "" << true;
        QTest::newRow("an unclosed tag ends the file")
            << QByteArray("<CALL:2>AB<eor><CALL:2") << "CALL=AB" << true;
        QTest::newRow("a \"<\" before the \">\" begins the next tag")
            << QByteArray("<a<CALL:2>AB<eor>") << "CALL=AB" << true;
        // A search for ">" started afresh from each "<" would run over the same bytes a thousand
        // times. The last "<a:x>" has no valid length, so it is read over and CALL is the first
        // field.
        QTest::newRow("tags opened over and over, closed once at the end")
            << QByteArray("<a:x").repeated(1000) + "><CALL:2>AB<eor>"
            << "CALL=AB" << true;
        QTest::newRow("empty file") << QByteArray() << "" << true;
    }
    void lis()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, attendu);
        QFETCH(bool, utf8);
        const LectureAdif::Lecture lecture = LectureAdif::lis(octets);
        QCOMPARE(resume(lecture), attendu);
        QCOMPARE(lecture.utf8, utf8);
    }

    // A large file tells how far it has been read as it goes, up to its end, and stops when told
    // to.
    void progressAndStop()
    {
        const QByteArray octets = QByteArray("<CALL:2>AB<eor>").repeated(300000); // 4.5 MB
        QList<qsizetype> etapes;
        const LectureAdif::Lecture entiere = LectureAdif::lis(octets, [&](qsizetype lus) {
            etapes.append(lus);
            return true;
        });
        QCOMPARE(entiere.enregistrements.size(), 300000);
        QVERIFY(!entiere.interrompue);
        QVERIFY(etapes.size() >= 3);
        QVERIFY(std::is_sorted(etapes.cbegin(), etapes.cend()));
        // With the steps in order, this makes every step but the last fall short of the end, so
        // the end is told exactly once.
        QVERIFY(etapes.at(etapes.size() - 2) < octets.size());
        QCOMPARE(etapes.last(), octets.size());

        // The first call returns true, the second false. A count still at 2 shows that the reader
        // does not call again once told to stop; the records read until then are not handed out.
        int appels = 0;
        const LectureAdif::Lecture arretee =
            LectureAdif::lis(octets, [&](qsizetype) { return ++appels < 2; });
        QVERIFY(arretee.interrompue);
        QVERIFY(arretee.enregistrements.isEmpty());
        QCOMPARE(appels, 2);
    }

    // A large file reads as a small one would, whatever stands in its middle: a value or a
    // header holding the text of an <eor>, a record left open at the end.
    void grandFichier_data()
    {
        QTest::addColumn<QByteArray>("milieu"); // between two runs of 20,000 records
        QTest::addColumn<QString>("attendu");   // what the middle reads as
        QTest::addColumn<QByteArray>("fin");    // after the second run
        QTest::addColumn<QString>("attenduFin");
        QTest::newRow("records only") << QByteArray() << QString() << QByteArray() << QString();
        // Each "x<EoR>" is six bytes, so 100,000 of them fill the 600,000 announced. The runs on
        // either side take about 650,000 bytes each, which puts the halfway point of the file
        // inside this value, where each <EoR> looks like the end of a record.
        QTest::newRow("a value holding <eor> across the middle")
            << "<CALL:3>MID <COMMENT:600000>" + QByteArray("x<EoR>").repeated(100000) + "<eor>"
            << "CALL=MID" << QByteArray() << QString();
        QTest::newRow("a record left open at the end")
            << QByteArray() << QString() << QByteArray("<CALL:3>END <NAME:3>Ann")
            << "!CALL=END|NAME=Ann";
    }
    void grandFichier()
    {
        QFETCH(QByteArray, milieu);
        QFETCH(QString, attendu);
        QFETCH(QByteArray, fin);
        QFETCH(QString, attenduFin);
        QByteArray octets = "Exported <ADIF_VER:5>3.1.4 <eoh>\r\n";
        QStringList resumes;
        // Adds 20,000 records to the bytes and, in step, the lines expected of them.
        const auto records = [&](int debut) {
            for (int k = debut; k < debut + 20000; ++k) {
                const QByteArray call = "F" + QByteArray::number(k);
                octets += "<CALL:" + QByteArray::number(call.size()) + ">" + call +
                          " <BAND:3>20m<EOR>\r\n";
                resumes.append(QStringLiteral("BAND=20m|CALL=") + QString::fromLatin1(call));
            }
        };
        records(0);
        octets += milieu;
        // An empty text stands for no record here; appending it would ask for an empty line, that
        // is a record without known fields.
        if (!attendu.isEmpty())
            resumes.append(attendu);
        // Numbering goes on at 20000, so each call is unique and a record lost, doubled or out of
        // order shows up.
        records(20000);
        octets += fin;
        if (!attenduFin.isEmpty())
            resumes.append(attenduFin);
        const LectureAdif::Lecture lecture = LectureAdif::lis(octets);
        QCOMPARE(resume(lecture), resumes.join(u'\n'));
    }

    // A header longer than the records, holding the text of an <eor> and a field past the
    // middle: still a header, none of its fields a record's.
    void grandEntete()
    {
        // The records take 20,000 x 18 = 360,000 bytes against more than 600,000 for the header,
        // so the middle of the file lies among the dashes. Only the <eoh> further on tells that
        // the <eor> and the CALL belong to the header.
        QByteArray octets = "Exported by a logger " + QByteArray("-").repeated(600000) +
                            " see <eor> there <CALL:6>HEADER <eoh>\r\n";
        QStringList resumes;
        for (int k = 0; k < 20000; ++k) {
            // 10000 + k stays between 10000 and 29999, five digits each time, as the fixed length
            // in the tag requires.
            octets += "<CALL:5>" + QByteArray::number(10000 + k) + "<eor>";
            resumes.append(QStringLiteral("CALL=") + QString::number(10000 + k));
        }
        QCOMPARE(resume(LectureAdif::lis(octets)), resumes.join(u'\n'));
    }
};

QTEST_GUILESS_MAIN(TstLectureAdif)
#include "tst_lectureadif.moc"
