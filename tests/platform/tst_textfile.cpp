#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTest>
#include <unistd.h>

using namespace TextFile;

class TstTextFile : public QObject
{
    Q_OBJECT

private slots:
    void encodeDecode_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("relu");
        QTest::newRow("ascii") << "F6ABC 59" << QByteArray("F6ABC 59") << "F6ABC 59";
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

    void splitLines_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone cr") << "a\rb\r" << QStringList{"a", "b"};
        QTest::newRow("last line without end") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("blank lines kept") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
        QTest::newRow("lone lf ends a line") << "a\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lf only") << "a\n\nb\n" << QStringList{"a", "", "b"};
        QTest::newRow("cr cr lf") << "a\r\r\nb" << QStringList{"a", "", "b"};
    }
    void splitLines()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, lignes);
        QCOMPARE(TextFile::splitLines(texte), lignes);
    }

    void readErrors()
    {
        QTemporaryDir dossier;
        QCOMPARE(readLines(dossier.filePath("absent.log")).error, FileError::NotFound);
        QCOMPARE(errorNumber(FileError::NotFound), 53);
        QCOMPARE(readLines(dossier.path()).error, FileError::AccessError);
        QCOMPARE(errorNumber(FileError::AccessError), 75);

        const QString interdit = dossier.filePath("interdit.log");
        QVERIFY(createIfMissing(interdit));
        QFile::setPermissions(interdit, QFileDevice::WriteOwner);
        if (::geteuid() == 0)
            QSKIP("root reads every file; the permission case needs an ordinary user");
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
        QVERIFY2(resultat.ok, qPrintable(resultat.message));
        QFile fichier(cible);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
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
            temporaire = dossier.filePath("no/such/folder/Temporaire.txt");
            QVERIFY(rewrite(cible, dossier.filePath("t"), {"old"}).ok);
        } else {
            // A non-empty folder in the target's place cannot be replaced by a file.
            QVERIFY(QDir(dossier.path()).mkpath("F6ABC_TKVL.log/inside"));
        }
        const QByteArray avant = temporaireImpossible ? QByteArray("old\r\n") : QByteArray();

        const WriteResult resultat = rewrite(cible, temporaire, {"new"});
        QVERIFY(!resultat.ok);
        QVERIFY(!resultat.message.isEmpty());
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
        QVERIFY(rewrite(chemin, dossier.filePath("t"), {"line"}).ok);
        QVERIFY(createIfMissing(chemin));
        QCOMPARE(QFileInfo(chemin).size(), 6);
    }
};

QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
