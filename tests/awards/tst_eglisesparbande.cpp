// The churches band by band: each cell from the log, a church of the log the list lacks, the
// totals, and the latest QSO of a church.

#include "core/awards/EglisesParBande.h"
#include "core/awards/TextesDiplomes.h"
#include "core/log/Bandes.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QTest>
#include <optional>

using EglisesParBande::Etat;

namespace {

const QStringList kBandes{"7.0 Mhz", "14 Mhz", "21 Mhz"};

const QString kListe =
    QStringLiteral("Rev 001 01/06/24;x\r\n"
                   "RZ0002;2;3;4;5;6;7;8;9;Eglise deux;XV;a;1;Bville;d;Bprov;r;p;x;L\r\n"
                   "RZ0001;2;3;4;5;6;7;8;9;Eglise une;XV;a;1;Aville;d;Aprov;r;p;x;L\r\n"
                   "RZ0001;2;3;4;5;6;7;8;9;Doublon;XV;a;1;Zville;d;Zprov;r;p;x;L\r\n"
                   "RZ0003;2;3;4;5;6;7;8;9;Eglise trois;XV;a;1;Cville;d;Cprov;r;p;x;L\r\n");

QString qso(const QString& reference, const QString& date, const QString& bande, bool qsl,
            const QString& nom = {})
{
    return LigneQso::construit(
        {"F5ABC", "75", "", reference, date, "10:00", "SSB", bande, "59", "59", nom, qsl});
}

// A row as text: its four texts, then the state of each band of the table.
QStringList rangee(const EglisesParBande::Eglise& e, qsizetype nombreBandes)
{
    QStringList cellules{e.reference.toString(), e.nom.toString(), e.ville.toString(),
                         e.province.toString()};
    for (qsizetype b = 0; b < nombreBandes; ++b)
        cellules.append(QString::number(int(e.bandes[std::size_t(b)])));
    return cellules;
}

} // namespace

class TstEglisesParBande : public QObject
{
    Q_OBJECT

private slots:
    void cellsAndTotals()
    {
        const QStringList log{
            qso("RZ0001", "01/05/24", "14 Mhz", false),
            qso("RZ0001", "02/05/24", "14 Mhz", true), // a later QSL confirms the band
            qso("RZ0001", "03/05/24", "7.0 Mhz", false),
            qso("RZ0003", "04/05/24", "432 Mhz", true), // a band with no column
            qso("RZ0077", "04/05/24", "21 Mhz", false), // its first QSO gives no name
            qso("RZ0077", "05/05/24", "21 Mhz", true, "Chapelle hors liste"),
        };
        const EglisesParBande::Tableau t =
            EglisesParBande::calcule(kListe, TableEglises(log), kBandes);
        QCOMPARE(t.eglises.size(), 4);
        const QStringList attendu{
            "RZ0001|Eglise une|Aville|Aprov|1|2|0|in list",
            "RZ0002|Eglise deux|Bville|Bprov|0|0|0|in list",
            "RZ0003|Eglise trois|Cville|Cprov|0|0|0|in list",
            "RZ0077|CHAPELLE HORS LISTE|||0|0|2|log only",
        };
        for (int i = 0; i < t.eglises.size(); ++i) {
            const EglisesParBande::Eglise& e = t.eglises[i];
            QStringList cellules = rangee(e, t.bandes.size());
            cellules.append(e.dansListe ? "in list" : "log only");
            QCOMPARE(cellules.join(u'|'), attendu[i]);
        }

        QList<const EglisesParBande::Eglise*> toutes;
        for (const auto& e : t.eglises)
            toutes.append(&e);
        const EglisesParBande::Totaux tout = EglisesParBande::totaux(toutes, kBandes.size());
        QCOMPARE(tout.contactees, (QList<int>{1, 1, 1}));
        QCOMPARE(tout.confirmees, (QList<int>{0, 1, 1}));
        QCOMPARE(tout.manquantes, (QList<int>{3, 3, 3}));
        QCOMPARE(tout.totalContactees, 2);
        QCOMPARE(tout.totalConfirmees, 2);
        QCOMPARE(tout.totalManquantes, 2);
        QCOMPARE(TextesDiplomes::Bandes::totaux(Langues::Francais, kBandes, tout),
                 u"                 7.0      14      21   Total\n"
                 "Contactées         1       1       1       2\n"
                 "Confirmées         0       1       1       2\n"
                 "Manquantes         3       3       3       2"_qs);

        // Over the rows a filter shows.
        const EglisesParBande::Totaux une = EglisesParBande::totaux({&t.eglises[1]}, 3);
        QCOMPARE(une.totalManquantes, 1);
        QCOMPARE(une.manquantes, (QList<int>{1, 1, 1}));
    }

    // A list with a doubled key, a row too short for its fields, one with a field too many and
    // rows after its empty line; a log with references in lower case, unknown bands, short and
    // blank lines: every row against the golden file.
    void variedListAndLogMatchGoldenFile()
    {
        const QString liste = TextFile::readText(donnee("varie/varie_liste.csv")).text;
        const QStringList log = TextFile::readLines(donnee("varie/varie.log")).lines;
        const EglisesParBande::Tableau t =
            EglisesParBande::calcule(liste, TableEglises(log), Bandes::offertes());
        QStringList rangees;
        for (const EglisesParBande::Eglise& e : t.eglises) {
            QStringList cellules = rangee(e, t.bandes.size());
            cellules.append(e.dansListe ? "1" : "0");
            rangees.append(cellules.join(u'|'));
        }
        QCOMPARE(rangees.join(u'\n') + u'\n',
                 QString::fromUtf8(lisDonnee("varie/varie_bandes.txt")));
    }

    // The rows point into the list and the log lines the table keeps: they still read the
    // same once the caller has changed or dropped its own texts, and in a moved table.
    void rowsOutliveTheCallersTexts()
    {
        QString liste = kListe + QString(); // a text of its own, not the literal's
        liste.detach();
        QStringList log{qso("RZ0003", "01/05/24", "21 Mhz", true),
                        qso("RZ0088", "01/05/24", "14 Mhz", false, "Chapelle du log")};
        std::optional<EglisesParBande::Tableau> t =
            EglisesParBande::calcule(liste, TableEglises(log), kBandes);
        liste.fill(u'#');
        log[1] = QString(106, u'#');
        log.clear();
        const EglisesParBande::Tableau garde = std::move(*t);
        t.reset();
        QStringList rangees;
        for (const EglisesParBande::Eglise& e : garde.eglises)
            rangees.append(rangee(e, garde.bandes.size()).join(u'|'));
        QCOMPARE(rangees, (QStringList{"RZ0001|Eglise une|Aville|Aprov|0|0|0",
                                       "RZ0002|Eglise deux|Bville|Bprov|0|0|0",
                                       "RZ0003|Eglise trois|Cville|Cprov|0|0|2",
                                       "RZ0088|CHAPELLE DU LOG|||0|1|0"}));
    }

    void noListNoLog()
    {
        const EglisesParBande::Tableau t = EglisesParBande::calcule({}, {}, kBandes);
        QVERIFY(t.eglises.isEmpty());
        const EglisesParBande::Totaux z = EglisesParBande::totaux({}, 3);
        QCOMPARE(z.manquantes, (QList<int>{0, 0, 0}));
    }

    void latestQso_data()
    {
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("ligne");
        const QString a = qso("RZ0001", "01/05/24", "14 Mhz", false);
        const QString b = qso("RZ0001", "02/05/99", "14 Mhz", false); // 1999
        const QString c = qso("RZ0001", "31/02/24", "14 Mhz", false); // no real date
        const QString autre = qso("RZ0002", "01/06/24", "14 Mhz", false);
        QTest::newRow("by date, not by place") << QStringList{a, b, autre} << 0;
        QTest::newRow("a tie goes to the later line") << QStringList{a, autre, a} << 2;
        QTest::newRow("an undated line loses to a dated one") << QStringList{a, c} << 0;
        QTest::newRow("undated lines only: the last") << QStringList{c, autre, c} << 2;
        QTest::newRow("none") << QStringList{autre} << -1;
    }
    void latestQso()
    {
        QFETCH(QStringList, log);
        QFETCH(int, ligne);
        QCOMPARE(EglisesParBande::derniereLigne(LignesLog::deTextes(log), u"RZ0001"), ligne);
    }
};

QTEST_GUILESS_MAIN(TstEglisesParBande)
#include "tst_eglisesparbande.moc"
