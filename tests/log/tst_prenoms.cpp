// The first-name file: what a lookup finds and what a validation leaves in the file.

#include "core/log/Prenoms.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QMap>
#include <QTest>

namespace {

// What a lookup finds for every callsign of the file.
QMap<QString, QString> souvenirs(const Environnement& env)
{
    // The result is keyed by callsign, with values such as "75|JEAN". The first name is put in
    // capitals so that case makes no difference when two files are compared.
    QMap<QString, QString> tous;
    // The decoded text must stay in a variable of its own: the index holds views into it, which is
    // why keys and values are copied out with toString().
    const QString texte = TextFile::decode(env.lis(Prenoms::NomFichier));
    const auto index = Prenoms::indexeVues(texte);
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        tous.insert(it.key().toString(),
                    it->departement.toString() + u'|' + it->prenom.toString().toUpper());
    return tous;
}

} // namespace

// Each test works on a first-name file in an Environnement of its own, written as raw bytes.
// Lookups are judged by what Cherche_Prenom returns, and validations mostly by the exact bytes
// left in the file, since the fixed columns matter: callsign, departement from column 14, first
// name from column 17.
class TstPrenoms : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<bool>("trouve");
        QTest::addColumn<QString>("departement");
        QTest::addColumn<QString>("prenom");
        const QByteArray f5abc = "F5ABC        75 JEAN\r\n";
        QTest::newRow("found") << f5abc << "F5ABC" << true << "75"
                               << "JEAN";
        // The callsign must match whole: neither a shorter one nor, in the next row, a longer one
        // finds the line.
        QTest::newRow("prefix of a callsign") << f5abc << "F5AB" << false << ""
                                              << "";
        QTest::newRow("longer callsign")
            << QByteArray("F5AB         13 LUC\r\n") << "F5ABC" << false << ""
            << "";
        QTest::newRow("case counts") << f5abc << "f5abc" << false << ""
                                     << "";
        // The later line wins as a whole: its blank departement is returned as two spaces, and the
        // 75 of the earlier line does not fill it in.
        QTest::newRow("last line wins")
            << f5abc + "F6XYZ        06 MARC\r\nF5ABC           JEANNE\r\n"
            << "F5ABC" << true << "  "
            << "JEANNE";
        // A line without a first name still counts as found, which differs from a callsign absent
        // from the file.
        QTest::newRow("no first name")
            << QByteArray("EA3XYZ          \r\n") << "EA3XYZ" << true << "  "
            << "";
        // The accents are single bytes in the file, C9 and D4, and must come back as É and Ô.
        QTest::newRow("accents") << QByteArray("F5ABC        75 J\xC9R\xD4ME\r\n") << "F5ABC"
                                 << true << "75" << QString::fromUtf8("JÉRÔME");
    }
    void lookup()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, indicatif);
        QFETCH(bool, trouve);
        QFETCH(QString, departement);
        QFETCH(QString, prenom);
        Environnement env;
        env.ecris(Prenoms::NomFichier, fichier);
        const auto souvenir = env.prenoms->Cherche_Prenom(indicatif);
        QCOMPARE(souvenir.has_value(), trouve);
        // The two fields exist only when something was found, so they are compared under this
        // condition.
        if (souvenir) {
            QCOMPARE(souvenir->departement, departement);
            QCOMPARE(souvenir->prenom, prenom);
        }
    }

    void missingFileRemembersNothingUntilTheFirstValidation()
    {
        Environnement env;
        QVERIFY(!env.prenoms->Cherche_Prenom("F5ABC"));
        // With no file yet, the first memorisation creates it, and "Jean" is stored in capitals.
        const auto memo =
            env.prenoms->Memorise_Prenom(Prenoms::Ligne_Prenom("F5ABC", "75", "Jean"));
        QVERIFY(memo.resultat.ok());
        QCOMPARE(env.lis(Prenoms::NomFichier), QByteArray("F5ABC        75 JEAN\r\n"));
        QVERIFY(!QFile::exists(env.repertoire() + "/Temporaire.txt"));
    }

    // A validation replaces every line of the callsign where it stands, as the rewrite of many
    // does; a callsign that only begins the same is another one.
    void validationReplacesEveryLineOfTheCallsign()
    {
        Environnement env;
        // F5ABC stands on two lines around another callsign, and F5ABCD begins with the same
        // letters.
        const QByteArray avant = "F5ABC        75 JEAN\r\nF6XYZ        06 MARC\r\n"
                                 "F5ABC        13 PAUL\r\nF5ABCD          \r\n";
        const QByteArray apres = "F5ABC           \r\nF6XYZ        06 MARC\r\n"
                                 "F5ABC           \r\nF5ABCD          \r\n";
        env.ecris(Prenoms::NomFichier, avant);
        // Blank values are remembered too. Both F5ABC lines must be blanked, or a lookup could
        // still bring back an old name.
        const QString vide = Prenoms::Ligne_Prenom("F5ABC", "", "");
        QVERIFY(env.prenoms->Memorise_Prenom(vide).resultat.ok());
        QCOMPARE(env.lis(Prenoms::NomFichier), apres);
        const auto souvenir = env.prenoms->Cherche_Prenom("F5ABC");
        QVERIFY(souvenir);
        QCOMPARE(souvenir->departement, "  ");
        QVERIFY(souvenir->prenom.isEmpty());

        // The file is put back as it was, so that the batch call starts from the same bytes and
        // must end with the same ones.
        env.ecris(Prenoms::NomFichier, avant);
        QVERIFY(env.prenoms->Memorise_Prenoms({vide}).resultat.ok());
        QCOMPARE(env.lis(Prenoms::NomFichier), apres);
    }

    void unreadableFileIsNotOverwritten()
    {
        Environnement env;
        // A folder bearing the file's name makes it impossible to open as a file, without relying
        // on permissions. It must still be there after the failed memorisation.
        QVERIFY(QDir(env.repertoire()).mkdir(Prenoms::NomFichier));
        const auto memo =
            env.prenoms->Memorise_Prenom(Prenoms::Ligne_Prenom("F5ABC", "75", "JEAN"));
        QVERIFY(!memo.resultat.ok());
        QVERIFY(QFileInfo(env.repertoire() + u'/' + Prenoms::NomFichier).isDir());
    }

    // Many callsigns in one rewrite remember what one memorisation per line would: replaced in
    // place (every line of the callsign), new ones at the end, the last line of a callsign
    // given twice winning.
    void batchLeavesWhatOneByOneWould_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QStringList>("lignes");
        const QString jean = Prenoms::Ligne_Prenom("F5ABC", "75", "JEAN");
        const QString luigi = Prenoms::Ligne_Prenom("I2XYZ", "", "LUIGI");
        const QString paul = Prenoms::Ligne_Prenom("F5ABC", "", "PAUL");
        const QString pepe = Prenoms::Ligne_Prenom("EA3X", "", "PEPE");
        // F5ABC comes twice in the batch, first with JEAN and then with PAUL, and PAUL must win.
        QTest::newRow("no file") << QByteArray() << QStringList{jean, luigi, paul};
        QTest::newRow("replaced in place, twice-stored callsign")
            << QByteArray("F5ABC        13 MARC\r\nEA3X            JOSE\r\nF5ABC        13 "
                          "MARC\r\nF5AB            X\r\n")
            << QStringList{pepe, luigi, jean, paul};
        // An empty batch must succeed and leave MARC remembered.
        QTest::newRow("nothing to remember")
            << QByteArray("F5ABC        13 MARC\r\n") << QStringList{};
    }
    void batchLeavesWhatOneByOneWould()
    {
        QFETCH(QByteArray, avant);
        QFETCH(QStringList, lignes);
        // Two separate folders start from the same content: one takes the lines one at a time, the
        // other takes them in one call.
        Environnement uneParUne;
        Environnement ensemble;
        // An empty column stands for no file at all, so none is written, not even an empty one.
        if (!avant.isEmpty()) {
            uneParUne.ecris(Prenoms::NomFichier, avant);
            ensemble.ecris(Prenoms::NomFichier, avant);
        }
        for (const QString& ligne : lignes)
            QVERIFY(uneParUne.prenoms->Memorise_Prenom(ligne).resultat.ok());
        QVERIFY(ensemble.prenoms->Memorise_Prenoms(lignes).resultat.ok());
        // What lookups find is compared rather than the bytes, so the order of the lines does not
        // count here.
        QCOMPARE(souvenirs(ensemble), souvenirs(uneParUne));
        // The empty batch is left out, as it brings no PAUL to look for. In the others PAUL has a
        // blank departement, which must replace JEAN's 75 and the 13 already stored.
        if (!lignes.isEmpty()) {
            // The later PAUL of F5ABC, never the earlier JEAN.
            QVERIFY(ensemble.lis(Prenoms::NomFichier).contains("F5ABC           PAUL\r\n"));
            QVERIFY(!ensemble.lis(Prenoms::NomFichier).contains("JEAN"));
        }
    }
};

QTEST_GUILESS_MAIN(TstPrenoms)
#include "tst_prenoms.moc"
