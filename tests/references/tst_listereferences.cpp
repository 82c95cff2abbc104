#include "core/references/ListeReferences.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTest>
#include <cstdio>

// A row of the list: the reference, eight unread fields, the name, then the rest.
static QByteArray fiche(const QByteArray& reference, const QByteArray& nom,
                        const QByteArray& locator = "JN33AA")
{
    return reference + ";a;b;c;d;e;f;g;h;" + nom +
           ";XIIe;1 rue;06000;Nice;Nice;Alpes;PACA;France;x;" + locator + "\r\n";
}

class TestListeReferences final : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data()
    {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("nom");

        const QByteArray entete = "Rev 012 01/02/24;RZ0001;x\r\n";
        QTest::newRow("found") << entete + fiche("RZ0001", "A") + fiche("RZ3274", "SAN ORTELIO")
                               << "RZ3274"
                               << "SAN ORTELIO";
        QTest::newRow("upper row wins")
            << entete + fiche("RZ3274", "PREMIERE") + fiche("RZ3274", "SECONDE") << "RZ3274"
            << "PREMIERE";
        QTest::newRow("header is not a row") << entete + fiche("RZ0002", "B") << "RZ0001"
                                             << "";
        QTest::newRow("empty line hides what follows")
            << entete + fiche("RZ0001", "A") + "\r\n" + fiche("RZ3274", "X") << "RZ3274"
            << "";
        QTest::newRow("lower case is another key") << entete + fiche("RZ3274", "X") << "rz3274"
                                                   << "";
        QTest::newRow("trailing blank") << entete + fiche("RZ3274", "X") << "RZ3274 "
                                        << "";
        QTest::newRow("part of a key") << entete + fiche("RZ3274", "X") << "RZ32"
                                       << "";
        QTest::newRow("leading blanks") << entete + " " + fiche("RZ3274", "X") << "RZ3274"
                                        << "";
        QTest::newRow("accents") << entete + fiche("RZ0003", "\xC9GLISE SAINT-R\xC9MI") << "RZ0003"
                                 << QString::fromUtf8("ÉGLISE SAINT-RÉMI");
        QTest::newRow("header only") << entete << "RZ0001"
                                     << "";
        QTest::newRow("short row before the match")
            << entete + "RZ0001;a;b\r\n" + fiche("RZ3274", "X") << "RZ3274"
            << "X";
        QTest::newRow("short matching row has no name")
            << entete + "RZ3274;a;b\r\n" + fiche("RZ3274", "X") << "RZ3274"
            << "";
        QTest::newRow("key other than RZ and four digits")
            << entete + fiche("RZ12A4", "PREMIERE") + fiche("RZ12A4", "SECONDE") +
                   fiche("RZ1204", "X")
            << "RZ12A4"
            << "PREMIERE";
        QTest::newRow("lf line ends") << QByteArray("h;\n") + "RZ3274;1;2;3;4;5;6;7;8;NOM;\n"
                                      << "RZ3274"
                                      << "NOM";
    }

    void lookup()
    {
        QFETCH(QByteArray, liste);
        QFETCH(QString, reference);
        QFETCH(QString, nom);
        Environnement env;
        env.ecris(ListeReferences::NomFichier, liste);
        QCOMPARE(env.liste->Cherche_Nom_Eglise(reference), nom);

        // The index answers as the lookup does, for every key it holds.
        const auto index = ListeReferences::indexe(TextFile::decode(liste));
        QCOMPARE(index.nom(reference).value_or(QStringView()).toString(), nom);
    }

    void missingOrUnreadableListFindsNothing()
    {
        Environnement env;
        QCOMPARE(env.liste->Cherche_Nom_Eglise("RZ3274"), QString());
        QVERIFY(QDir(env.repertoire()).mkdir(ListeReferences::NomFichier)); // a folder
        QCOMPARE(env.liste->Cherche_Nom_Eglise("RZ3274"), QString());
    }

    // The index of the list is kept between lookups while the file is the same one; a list put
    // in its place, even of the same size, is read again.
    void aListPutInPlaceIsReadAgain()
    {
        Environnement env;
        env.ecris(ListeReferences::NomFichier, "h;\r\n" + fiche("RZ3274", "NOM1", "JN33AA"));
        QCOMPARE(env.liste->Cherche_Nom_Eglise("RZ3274"), "NOM1");
        env.ecris("nouvelle.csv", "h;\r\n" + fiche("RZ3274", "NOM2", "JN33AA"));
        const QByteArray de = QFile::encodeName(env.repertoire() + "/nouvelle.csv");
        const QByteArray vers = QFile::encodeName(ListeReferences::chemin(env.repertoire()));
        QCOMPARE(std::rename(de.constData(), vers.constData()), 0);
        QCOMPARE(env.liste->Cherche_Nom_Eglise("RZ3274"), "NOM2");
        QCOMPARE(env.liste->Cherche_Nom_Eglise("RZ9999"), QString());
    }

    void fieldsAndRevision()
    {
        const QByteArray ligne = fiche("RZ3274", "NOM", "JN33AA;suite").trimmed();
        const QString texte = TextFile::decode(ligne);
        QCOMPARE(ListeReferences::champ(texte, ListeReferences::Reference)->toString(), "RZ3274");
        QCOMPARE(ListeReferences::champ(texte, ListeReferences::Ville)->toString(), "Nice");
        QCOMPARE(ListeReferences::champ(texte, ListeReferences::Pays)->toString(), "France");
        QCOMPARE(ListeReferences::champ(texte, ListeReferences::Locator)->toString(),
                 "JN33AA;suite");
        QVERIFY(!ListeReferences::champ(u"RZ0001;a;b", ListeReferences::Nom_Eglise));
        QCOMPARE(ListeReferences::revision(u"Rev 012 01/02/24;x;y\r\nRZ0001;"), "Rev 012 01/02/24");
        QCOMPARE(ListeReferences::revision(u""), QString());
    }

    // Rows are cut where the log's reader cuts lines (CR LF, a lone CR, a lone LF), the header
    // left out, up to the first empty line; a line end may lie far from the other kind.
    void rowsAreCutAtEveryKindOfLineEnd_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("CR LF") << u"h\r\nA\r\nB\r\n"_qs << QStringList{"A", "B"};
        QTest::newRow("lone LF, no last end") << u"h\nA\nB"_qs << QStringList{"A", "B"};
        QTest::newRow("lone CR") << u"h\rA\rB\r"_qs << QStringList{"A", "B"};
        QTest::newRow("mixed") << u"h\r\nA\rB\nC\r\nD"_qs << QStringList{"A", "B", "C", "D"};
        QTest::newRow("CR CR LF ends at an empty line")
            << u"h\r\nA\r\r\nB\r\n"_qs << QStringList{"A"};
        QTest::newRow("LF CR ends at an empty line") << u"h\nA\n\rB\n"_qs << QStringList{"A"};
        QTest::newRow("empty line") << u"h\r\nA\r\n\r\nB\r\n"_qs << QStringList{"A"};
        QTest::newRow("LF far after CRs") << u"h\rA\rB\rC\n"_qs << QStringList{"A", "B", "C"};
        QTest::newRow("CR far after LFs") << u"h\nA\nB\nC\r"_qs << QStringList{"A", "B", "C"};
        QTest::newRow("header only") << u"h"_qs << QStringList{};
        QTest::newRow("header line only") << u"h\r\n"_qs << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void rowsAreCutAtEveryKindOfLineEnd()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, lignes);
        QStringList lues;
        ListeReferences::pourChaqueFiche(texte, [&](QStringView ligne) {
            lues.append(ligne.toString());
            return true;
        });
        QCOMPARE(lues, lignes);
    }

    // The fields of a row found in one pass are those the field-by-field reading finds, for
    // rows short of a field, exactly full, with empty fields and with a ";" too many.
    void allFieldsAtOnce_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::newRow("empty") << QString();
        QTest::newRow("key only") << u"RZ0001"_qs;
        QTest::newRow("one field") << u"RZ0001;"_qs;
        QTest::newRow("name, no end") << u"RZ0001;a;b;c;d;e;f;g;h;NOM"_qs;
        QTest::newRow("name") << u"RZ0001;a;b;c;d;e;f;g;h;NOM;"_qs;
        QTest::newRow("one short of the last") << u"RZ0001;;;;;;;;;;;;;;;;;;"_qs;
        QTest::newRow("full, empty fields") << u"RZ0001;;;;;;;;;;;;;;;;;;;"_qs;
        QTest::newRow("full") << TextFile::decode(fiche("RZ3274", "NOM", "JN33AA").trimmed());
        QTest::newRow("a field too many")
            << TextFile::decode(fiche("RZ3274", "NOM", "JN33AA;suite;;").trimmed());
    }
    void allFieldsAtOnce()
    {
        QFETCH(QString, ligne);
        QVERIFY(memeChamps(ligne));
    }

    // The same for rows whose ";" stand at every place, near and across each group of eight
    // characters, and when the row is read only up to a field.
    void allFieldsAtEveryPlace()
    {
        for (int longueur = 1; longueur <= 12; ++longueur) {
            for (int decalage = 0; decalage < 8; ++decalage) {
                QString ligne = QString(decalage, u'x');
                for (int k = 0; k < ListeReferences::NombreChamps + 1; ++k)
                    ligne +=
                        QString((k * 7 + longueur) % longueur, QChar(char16_t(u'a' + k))) + u';';
                QVERIFY2(memeChamps(ligne), qPrintable(ligne));
                QVERIFY2(memeChamps(ligne.chopped(1)), qPrintable(ligne));
            }
        }
    }

private:
    // Every field of the row read at once, whole or up to each field, as one by one.
    static bool memeChamps(const QString& ligne)
    {
        for (int dernier = 1; dernier <= ListeReferences::NombreChamps; ++dernier) {
            const ListeReferences::Champs champs(ligne, dernier);
            for (int k = 0; k <= ListeReferences::NombreChamps + 1; ++k) {
                const std::optional<QStringView> attendu =
                    k <= dernier ? ListeReferences::champ(ligne, k) : std::nullopt;
                if (champs[k].has_value() != attendu.has_value())
                    return false;
                // A view into the row, the same one.
                if (attendu &&
                    (champs[k]->data() != attendu->data() || champs[k]->size() != attendu->size()))
                    return false;
            }
        }
        return true;
    }
};

QTEST_GUILESS_MAIN(TestListeReferences)
#include "tst_listereferences.moc"
