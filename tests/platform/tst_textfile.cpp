/*
 * Checks the text file layer: encoding to Windows-1252 and back, cutting into lines, reading with
 * its errors, and rewriting a file through a temporary one. The conversions are tested in memory
 * first, then through real files, where the bytes on disk are compared. A slot with a twin ending
 * in `_data` runs once for each row that twin adds, and fetches the columns by name and type.
 * Expected text and expected bytes are written separately, since encoding can lose characters.
 */
#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace TextFile;

// The slots share no state: each one that writes files makes its own temporary folder, removed as
// the slot ends, so they can run alone or in any order.
class TstTextFile : public QObject
{
    Q_OBJECT

private slots:
    void encodeDecode_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        // Kept apart from `texte` because a character without a Windows-1252 byte comes back as
        // "?", not as itself.
        QTest::addColumn<QString>("relu");
        QTest::newRow("ascii") << "F6ABC 59" << QByteArray("F6ABC 59") << "F6ABC 59";
        // A `\x` escape takes in every hexadecimal digit that follows. These literals work because
        // the next letters, G, r and s, are not such digits; a new row with a letter from a to f
        // there needs its literal cut in two.
        QTest::newRow("accents") << u"ÉGLISE Sainte-Thérèse"_qs
                                 << QByteArray("\xC9GLISE Sainte-Th\xE9r\xE8se")
                                 << u"ÉGLISE Sainte-Thérèse"_qs;
        QTest::newRow("euro and quotes")
            << u"€ “x” œ"_qs << QByteArray("\x80 \x93x\x94 \x9C") << u"€ “x” œ"_qs;
        QTest::newRow("outside the code page") << u"a中b"_qs << QByteArray("a?b") << "a?b";
        QTest::newRow("one ? for a surrogate pair") << u"a😀b"_qs << QByteArray("a?b") << "a?b";
    }
    void encodeDecode()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QFETCH(QString, relu);
        QCOMPARE(encode(texte), octets);
        QCOMPARE(decode(octets), relu);
    }

    // Lines are checked and converted several characters at a time: a character that is not
    // written as it is must be seen wherever it stands, in a block or in the tail after them.
    void oddCharacterSeenAtEveryPlace_data()
    {
        QTest::addColumn<char16_t>("caractere");
        QTest::addColumn<bool>("tel");  // written one byte, as it is
        QTest::addColumn<bool>("relu"); // and read back as itself within a line
        QTest::addColumn<QByteArray>("octet");
        QTest::newRow("DEL") << char16_t(0x7F) << true << true << QByteArray("\x7F");
        // Byte 0x80 means the euro sign in Windows-1252, so the character U+0080 cannot be written
        // as that byte and becomes "?".
        QTest::newRow("first C1") << char16_t(0x80) << false << false << QByteArray("?");
        QTest::newRow("last C1") << char16_t(0x9F) << false << false << QByteArray("?");
        QTest::newRow("no-break space") << char16_t(0xA0) << true << true << QByteArray("\xA0");
        QTest::newRow("y diaeresis") << char16_t(0xFF) << true << true << QByteArray("\xFF");
        QTest::newRow("beyond Latin-1") << char16_t(0x100) << false << false << QByteArray("?");
        // The one row with a byte of its own that differs from its code: `decode` does give the
        // euro back, yet both "as is" answers must be false, as 0x20AC is not the byte 0x80.
        QTest::newRow("euro sign") << char16_t(0x20AC) << false << false << QByteArray("\x80");
        // Written unchanged, but a reader would end the line there: "é\ré" comes back as two
        // lines. Hence true, then false.
        QTest::newRow("carriage return") << char16_t(u'\r') << true << false << QByteArray("\r");
        QTest::newRow("line feed") << char16_t(u'\n') << true << false << QByteArray("\n");
    }
    void oddCharacterSeenAtEveryPlace()
    {
        QFETCH(char16_t, caractere);
        QFETCH(bool, tel);
        QFETCH(bool, relu);
        QFETCH(QByteArray, octet);
        QTemporaryDir dossier;
        const QString cible = dossier.filePath(QStringLiteral("x.log"));
        QStringList lignes;
        QByteArray fichier;
        // Every place in every length up to 40 makes 820 texts a row, so the odd character falls
        // at the start, in the middle and at the end of blocks and tails alike.
        for (int longueur = 1; longueur <= 40; ++longueur) {
            for (int place = 0; place < longueur; ++place) {
                // The filler is not ASCII but has the same value as a character and as a byte, so
                // only the character put at `place` can turn an answer to false.
                QString texte(longueur, u'\xE9');
                texte[place] = QChar(caractere);
                QByteArray attendu(longueur, '\xE9');
                // `octet` is one byte in each row, so the length holds: the euro at place 1 of 3
                // gives E9 80 E9.
                attendu.replace(place, 1, octet);
                const QString ou = QStringLiteral("length %1, place %2").arg(longueur).arg(place);
                QVERIFY2(heldAsIs(texte) == tel, qPrintable(ou));
                QVERIFY2(readBackAsIs(texte) == relu, qPrintable(ou));
                QVERIFY2(encode(texte) == attendu, qPrintable(ou));
                {
                    // The writer tells the same as it narrows the line; never committed.
                    AtomicRewrite ecriture(cible, cible + QStringLiteral(".seule"));
                    QVERIFY(ecriture.open());
                    // A plain line first, so the odd one does not start the output; being plain,
                    // it leaves the answer to the second line.
                    ecriture.writeLine(u"ABC");
                    ecriture.writeLine(texte);
                    QVERIFY2(ecriture.linesReadBack() == relu, qPrintable(ou));
                }
                lignes.append(texte);
                fichier += attendu + "\r\n";
                QString texteRelu = texte;
                // Only a lost character changes on the way back; the others, the euro included,
                // must return as they were.
                if (octet == "?")
                    texteRelu[place] = u'?';
                QVERIFY2(decode(attendu) == texteRelu, qPrintable(ou));
            }
        }
        // Written into the file's buffer as the lines go, the same bytes.
        QVERIFY(rewrite(cible, cible + QStringLiteral(".tmp"), lignes).ok());
        // Compared as bytes, not lines: in the rows for CR and LF the texts themselves hold line
        // ends, and reading lines would cut them.
        QCOMPARE(readBytes(cible).bytes, fichier);
    }

    void splitLines_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("lignes");
        // No text gives no line at all, not one empty line. Likewise a final line end opens no
        // further line.
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone cr") << "a\rb\r" << QStringList{"a", "b"};
        QTest::newRow("last line without end") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("blank lines kept") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
        QTest::newRow("lone lf ends a line") << "a\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lf only") << "a\n\nb\n" << QStringList{"a", "", "b"};
        // The first CR ends "a", then CR LF together end an empty line.
        QTest::newRow("cr cr lf") << "a\r\r\nb" << QStringList{"a", "", "b"};
    }
    void splitLines()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, lignes);
        QCOMPARE(TextFile::splitLines(texte), lignes);
    }

    // Lines cut and decoded from the bytes, as the text decoded whole then cut gives them.
    void decodeLines_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("cr cr lf, blank lines")
            << QByteArray("a\r\r\n\r\nb\r") << QStringList{"a", "", "", "b"};
        // LF then CR is not a pair: the LF ends "d" and the CR ends an empty line, whereas CR LF
        // after "c" counts once.
        QTest::newRow("every kind of end")
            << QByteArray("a\rb\nc\r\nd\n\re\n") << QStringList{"a", "b", "c", "d", "", "e"};
        // Each kind of end searched for once: many lines of the other kind before the first.
        QTest::newRow("lf only, then cr") << QByteArray("x\n").repeated(300) + "y\rz"
                                          << QStringList(300, "x") + QStringList{"y", "z"};
        QTest::newRow("cr only, then lf") << QByteArray("x\r").repeated(300) + "y\nz"
                                          << QStringList(300, "x") + QStringList{"y", "z"};
        QTest::newRow("windows-1252 on some lines")
            << QByteArray("\x80 \xC9GLISE\r\nSAINT \xC9\r\n\x8C\x9C\x99\x85\r\n")
            << QStringList{QString::fromUtf8("\u20AC \u00C9GLISE"),
                           QString::fromUtf8("SAINT \u00C9"),
                           QString::fromUtf8("\u0152\u0153\u2122\u2026")};
        // The expected lines come from `decode` itself, so this row fixes where the cut falls, not
        // which characters such bytes become.
        QTest::newRow("bytes windows-1252 leaves undefined")
            << QByteArray("\x81\x8D\x8F\x90\x9D\r\nb")
            << decode("\x81\x8D\x8F\x90\x9D\r\nb").split(QStringLiteral("\r\n"));
    }
    void decodeLines()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        QCOMPARE(TextFile::decodeLines(octets), lignes);
        // Both routes must agree on every row, so a change to the line ends accepted by one has to
        // be made in the other.
        QCOMPARE(TextFile::decodeLines(octets), TextFile::splitLines(decode(octets)));
    }

    void readErrors()
    {
        QTemporaryDir dossier;
        QCOMPARE(readLines(dossier.filePath("absent.log")).error, FileError::NotFound);
        QCOMPARE(errorNumber(FileError::NotFound), 53);
        // A folder given as the file: an error distinct from both the absent file and the refused
        // one.
        QCOMPARE(readLines(dossier.path()).error, FileError::AccessError);
        QCOMPARE(errorNumber(FileError::AccessError), 75);

        // A file that is there but may not be read. The kernel's write-only settings refuse a
        // read to root too, where a file's mode would not stop it.
        const QString interdit = QStringLiteral("/proc/sys/vm/drop_caches");
        // Without this check, a system lacking the file would fail below with a misleading error.
        QVERIFY2(QFileInfo(interdit).isFile(), qPrintable(interdit));
        QCOMPARE(readLines(interdit).error, FileError::PermissionDenied);
        QCOMPARE(errorNumber(FileError::PermissionDenied), 70);
    }

    void rewriteWritesWindows1252WithCrLf()
    {
        QTemporaryDir dossier;
        const QString cible = dossier.filePath("F6ABC_TKVL.log");
        const QString temporaire = dossier.filePath("Temporaire.txt");
        QVERIFY(createIfMissing(cible));
        const WriteResult resultat = rewrite(cible, temporaire, {u"ÉGLISE"_qs, "", u"中"_qs});
        QVERIFY2(resultat.ok(), qPrintable(resultat.message));
        QFile fichier(cible);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        // Read with QFile rather than `readLines`, which would accept other line ends and hide a
        // wrong one.
        QCOMPARE(fichier.readAll(), QByteArray("\xC9GLISE\r\n\r\n?\r\n"));
        QVERIFY(!QFile::exists(temporaire));
        QCOMPARE(readLines(cible).lines, (QStringList{u"ÉGLISE"_qs, "", "?"}));
    }

    void failedRewriteLeavesTargetUntouched_data()
    {
        QTest::addColumn<bool>("temporaireImpossible");
        QTest::newRow("temporary file cannot be created") << true;
        QTest::newRow("target cannot be replaced") << false;
    }
    void failedRewriteLeavesTargetUntouched()
    {
        QFETCH(bool, temporaireImpossible);
        QTemporaryDir dossier;
        QString cible = dossier.filePath("F6ABC_TKVL.log");
        QString temporaire = dossier.filePath("Temporaire.txt");
        if (temporaireImpossible) {
            // The parent folders do not exist, so the failure comes before the target is touched.
            // The old content is put there through another temporary file, "t".
            temporaire = dossier.filePath("no/such/folder/Temporaire.txt");
            QVERIFY(rewrite(cible, dossier.filePath("t"), {"old"}).ok());
        } else {
            // A non-empty folder in the target's place cannot be replaced by a file.
            QVERIFY(QDir(dossier.path()).mkpath("F6ABC_TKVL.log/inside"));
        }
        const QByteArray avant = temporaireImpossible ? QByteArray("old\r\n") : QByteArray();

        const WriteResult resultat = rewrite(cible, temporaire, {"new"});
        QVERIFY(!resultat.ok());
        QVERIFY(!resultat.message.isEmpty());
        // Matters most when the replacement fails: by then the temporary file may have been
        // written, and it must not stay behind.
        QVERIFY(!QFile::exists(temporaire));
        if (temporaireImpossible) {
            QFile fichier(cible);
            QVERIFY(fichier.open(QIODevice::ReadOnly));
            QCOMPARE(fichier.readAll(), avant);
        } else {
            QVERIFY(QFileInfo(cible).isDir());
        }
    }

    void createIfMissingKeepsExistingContent()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("F6ABC_TKVL.log");
        QVERIFY(createIfMissing(chemin));
        QCOMPARE(QFileInfo(chemin).size(), 0);
        QVERIFY(rewrite(chemin, dossier.filePath("t"), {"line"}).ok());
        QVERIFY(createIfMissing(chemin));
        // "line" and its CR LF make 6 bytes; a size of 0 would mean the second call had emptied
        // the file.
        QCOMPARE(QFileInfo(chemin).size(), 6);
    }
};

// No display is needed: this main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
