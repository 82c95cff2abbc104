// The ADIF exports read back by an ADIF parser written elsewhere (run with node): every QSO
// comes back as one record with the same fields and values.

#include "core/platform/TextFile.h"
#include "core/reports/ExportAdif.h"
#include "core/reports/ExportLogiciels.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

// Generates a log from numbered contacts, exports it, and checks what an external parser run under
// node finds in the resulting file. The number alone determines a contact, so one generator feeds
// both the fixed-width log line and the expected record. Expected and parsed fields meet as maps
// from lower-case ADIF names to text with one character per byte. A second test sends a stored log
// through the other exporter and compares the result with a hand-written list. The parser helper
// reports failure through QtTest's state, which both tests check before using its JSON.
struct Qso
{
    QString indicatif, departement, prenom, reference;
    QDate jour;
    QTime heure;
    QString mode, bande, rstRecu, rstEnvoye, eglise;
    bool qsl;
};

// Band labels of the log and the ADIF bands they stand for.
const QList<std::pair<QString, QString>> kBandes = {
    {"1.8 Mhz", "160m"}, {"3.5 Mhz", "80m"}, {"7.0 Mhz", "40m"}, {"10 Mhz", "30m"},
    {"14 Mhz", "20m"},   {"18 Mhz", "17m"},  {"21 Mhz", "15m"},  {"24 Mhz", "12m"},
    {"28 Mhz", "10m"},   {"50 Mhz", "6m"},   {"144 Mhz", "2m"},  {"432 Mhz", "70cm"}};

// The lists are walked by remainders of i. Departments and first names both have five entries and
// so stay paired: i % 5 == 3 gives an empty department with the long name, i % 5 == 2 gives 06
// with an empty name. QSO 1 is F1AB, 2a, MARIE-ANNE, RZ0001, 3 January 1995, 00:07, CW, 3.5 Mhz.
Qso qso(int i)
{
    static const QStringList departements{"75", "2a", "06", "", "9"};
    static const QStringList prenoms{"JÉRÔME", "MARIE-ANNE", "", "BARTHÉLÉMY-FRANÇ", "LUC"};
    static const QStringList modes{"SSB", "CW", "FM"};
    static const QString nom = u"ÉGLISE SAINT ORTELIO DE L'ÎLES"_qs; // 30 characters
    Qso q;
    // The longest callsign, EA3/F9996AB, has 11 characters and fits the 12-character column.
    q.indicatif = (i % 7 == 0 ? "EA3/F" : "F") + QString::number(i) + "AB";
    q.departement = departements[i % departements.size()];
    // The long name has 16 characters; the cut to the column's 15 drops its final Ç.
    q.prenom = prenoms[i % prenoms.size()].left(15);
    q.reference = QStringLiteral("RZ%1").arg(i, 4, 10, QLatin1Char('0'));
    // QSO 9999 falls 19998 days on, on 2 October 2049. Going past 2049 would reach years that two
    // digits cannot tell from 1950 onwards.
    q.jour = QDate(1995, 1, 1).addDays(i * 2); // 1995 to 2049: two-digit years stay apart
    // QTime wraps at midnight: QSO 205 is at 23:55 and QSO 206 at 00:02.
    q.heure = QTime(0, 0).addSecs(i * 60 * 7);
    q.mode = modes[i % modes.size()];
    q.bande = kBandes[i % kBandes.size()].first;
    q.rstRecu = i % 2 ? "599" : "59";
    q.rstEnvoye = i % 3 ? "579" : "5";
    // Lengths run from 1 to 30. A cut just after a word, such as 7 characters at i = 6, leaves a
    // trailing blank that a padded column cannot preserve, hence the trim.
    q.eglise = nom.left(1 + i % nom.size()).trimmed();
    q.qsl = i % 4 == 0;
    return q;
}

// The fields take 95 characters and the 11 blanks between them bring the line to 106.
// leftJustified pads but does not cut, so a longer value would push the later columns to the
// right.
QString ligneLog(const Qso& q)
{
    return QStringList{q.indicatif.leftJustified(12), q.departement.leftJustified(2),
                       q.prenom.leftJustified(15),    q.reference,
                       q.jour.toString("dd/MM/yy"),   q.heure.toString("hh:mm"),
                       q.mode.leftJustified(3),       q.bande.leftJustified(7),
                       q.rstRecu.leftJustified(3),    q.rstEnvoye.leftJustified(3),
                       q.eglise.leftJustified(30),    q.qsl ? "*" : " "}
        .join(u' ');
}

// What the record should carry, as the parser reads it: one character per byte of the file.
QMap<QString, QString> attendu(const Qso& q)
{
    QString bande;
    for (const auto& [libelle, adif] : kBandes) {
        if (libelle == q.bande)
            bande = adif;
    }
    const QMap<QString, QString> champs{
        {"call", q.indicatif},
        {"state", q.departement},
        {"name", q.prenom},
        {"sig", q.reference},
        {"qso_date", q.jour.toString("yyyyMMdd")},
        {"time_on", q.heure.toString("hhmm")},
        {"mode", q.mode},
        {"band", bande},
        {"rst_rcvd", q.rstRecu},
        {"rst_sent", q.rstEnvoye},
        {"sig_info", q.eglise},
        {"qsl_rcvd", q.qsl ? "Y" : "N"},
    };
    QMap<QString, QString> octets;
    // Reading the encoded bytes as Latin-1 turns each byte into one character. Empty values stay
    // in the map, so a field such as state must be in the record even when it is blank.
    for (auto it = champs.begin(); it != champs.end(); ++it)
        octets.insert(it.key(), QString::fromLatin1(TextFile::encode(it.value())));
    return octets;
}

// What the parser reads in the file: { "header": {...}, "records": [{...}, ...] }.
void litAvecLeParseur(const QString& fichier, QJsonObject& lu)
{
    // The QtTest macros return from this helper only, not from the test. That is why the result
    // goes out through a reference and callers must ask currentTestFailed().
    QProcess node;
    node.start(NODE, {LIT_ADIF, PARSEUR_ADIF, fichier});
    // False after two minutes, and also when node cannot be started.
    QVERIFY(node.waitForFinished(120000));
    QVERIFY2(node.exitCode() == 0, node.readAllStandardError().constData());
    QJsonParseError erreur;
    lu = QJsonDocument::fromJson(node.readAllStandardOutput(), &erreur).object();
    QCOMPARE(erreur.error, QJsonParseError::NoError);
}

// The map sorts by key, so comparisons ignore the order of the fields in a record. A JSON value
// that is not a string becomes an empty one.
QMap<QString, QString> champsDe(const QJsonObject& record)
{
    QMap<QString, QString> champs;
    for (auto it = record.begin(); it != record.end(); ++it)
        champs.insert(it.key(), it.value().toString());
    return champs;
}

} // namespace

class TstAdifLecteur : public QObject
{
    Q_OBJECT

private slots:
    void parserReadsBackEveryQso()
    {
        // The reference column has room for RZ and four digits, so this is the largest usable
        // count.
        constexpr int n = 9999;
        Environnement env;
        QStringList lignes;
        for (int i = 1; i <= n; ++i) {
            lignes.append(ligneLog(qso(i)));
            // Another length would mean that a value overflowed its column, and the export would
            // then be judged on a malformed log.
            QCOMPARE(lignes.last().size(), 106);
        }
        QVERIFY(TextFile::rewrite(env.cheminLog("F6ABC"), env.cheminLog("F6ABC") + ".tmp", lignes)
                    .ok());

        // The version goes in with a leading blank; the header must carry it without.
        const ExportAdif::Resultat resultat =
            exporteAdif(env.repertoire(), "F6ABC", Langues::Francais, " 1.0.4");
        QVERIFY2(resultat.ok, qPrintable(resultat.message));

        QJsonObject lu;
        litAvecLeParseur(env.repertoire() + "/F6ABC_TKVL.adi", lu);
        // Going on with an empty object would add a second, misleading failure.
        if (QTest::currentTestFailed())
            return;

        const QJsonObject entete = lu["header"].toObject();
        QCOMPARE(entete["adif_ver"].toString(), "3.1.4");
        QCOMPARE(entete["programid"].toString(), "ZEP_TKVL");
        QCOMPARE(entete["programversion"].toString(), "1.0.4");
        QVERIFY(entete["text"].toString().startsWith(
            "Exportation du log de la station F6ABC au format ADIF"));

        const QJsonArray records = lu["records"].toArray();
        QCOMPARE(records.size(), n);
        for (int i = 1; i <= n; ++i) {
            const QMap<QString, QString> champs = champsDe(records[i - 1].toObject());
            const QMap<QString, QString> voulu = attendu(qso(i));
            // Whole maps are compared first. Only a mismatch pays for the pass field by field,
            // whose text carries the QSO number so that the culprit can be found among 9999.
            if (champs != voulu) {
                QCOMPARE(champs.keys(), voulu.keys());
                for (const QString& cle : voulu.keys())
                    QCOMPARE(champs[cle] + " (QSO " + QString::number(i) + ")",
                             voulu[cle] + " (QSO " + QString::number(i) + ")");
            }
        }
    }

    // The export for other programs: header fields, and each record with the fields it has
    // and no other, accented values counted in bytes.
    void parserReadsTheExportForOtherPrograms()
    {
        Environnement env;
        env.ecris("F_ABC_TKVL.log", lisDonnee("adif_logiciels.log"));
        const QString fichier = env.repertoire() + "/F_ABC_TKVL_2024-06-01.adi";
        // The time is passed in, so created_timestamp can be checked to the second.
        const ExportLogiciels::Resultat resultat =
            ExportLogiciels::exporte(env.repertoire(), "F_ABC", fichier, Langues::Francais,
                                     " 1.0.4", QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC));
        QVERIFY2(resultat.ok, qPrintable(resultat.message));

        QJsonObject lu;
        litAvecLeParseur(fichier, lu);
        if (QTest::currentTestFailed())
            return;
        const QJsonObject entete = lu["header"].toObject();
        QCOMPARE(entete["adif_ver"].toString(), "3.1.4");
        QCOMPARE(entete["programid"].toString(), "ZEP_TKVL");
        QCOMPARE(entete["programversion"].toString(), "1.0.4");
        QCOMPARE(entete["created_timestamp"].toString(), "20240601 120000");

        // Hides the namespace's qso() within this test. The sent report comes before the received
        // one in the arguments. Unlike the award's export, sig is a fixed text, the reference goes
        // to sig_info and the church name to comment. The station F_ABC is expected as F/ABC.
        const auto qso = [](const QString& call, const QString& date, const QString& heure,
                            const QString& bande, const QString& mode, const QString& rstEnvoye,
                            const QString& rstRecu, const QString& qsl, const QString& reference) {
            return QMap<QString, QString>{{"call", call},
                                          {"qso_date", date},
                                          {"time_on", heure},
                                          {"band", bande},
                                          {"mode", mode},
                                          {"rst_sent", rstEnvoye},
                                          {"rst_rcvd", rstRecu},
                                          {"qsl_rcvd", qsl},
                                          {"sig", "TKVL"},
                                          {"sig_info", reference},
                                          {"station_callsign", "F/ABC"}};
        };
        QList<QMap<QString, QString>> voulus{
            qso("F6ABC", "20220514", "0930", "20m", "SSB", "57", "59", "Y", "RZ3274"),
            qso("EA3XYZ", "20240512", "0930", "40m", "CW", "579", "599", "N", "RZ0002"),
            qso("F5AAA", "20240229", "1205", "2m", "FM", "59", "59", "Y", "RZ3001"),
            qso("EA3/F5ZZ", "19981231", "0000", "70cm", "SSB", "57", "55", "N", "RZ0001"),
        };
        // Optional fields are added where they are expected. The fourth QSO gets neither state nor
        // comment, and the exact comparison below fails if the export writes an empty one.
        voulus[0].insert("name", "JEAN");
        voulus[0].insert("state", "75");
        voulus[0].insert("comment", "EGLISE SAN ORTELIO");
        voulus[1].insert("name", u"JOSÉ"_qs);
        voulus[1].insert("comment", u"ÉGLISE SAINTE-CÉCILE"_qs);
        voulus[2].insert("state", "2A");
        voulus[2].insert("comment", "NOTRE DAME");
        voulus[3].insert("name", "PEPE");

        const QJsonArray records = lu["records"].toArray();
        QCOMPARE(records.size(), voulus.size());
        for (qsizetype i = 0; i < voulus.size(); ++i) {
            QMap<QString, QString> voulu;
            // The parser reads one character per byte of the file.
            for (auto it = voulus[i].begin(); it != voulus[i].end(); ++it)
                voulu.insert(it.key(), QString::fromLatin1(TextFile::encode(it.value())));
            QCOMPARE(champsDe(records[i].toObject()), voulu);
        }
    }
};

// No window is opened, so a core application is enough.
QTEST_GUILESS_MAIN(TstAdifLecteur)
#include "tst_adif_lecteur.moc"
