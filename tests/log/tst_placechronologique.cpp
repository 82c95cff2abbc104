// Many QSOs placed in one pass land exactly where one ordered insert after another puts them,
// in a log in order or not, with unreadable dates and QSOs of the same minute.

#include "core/log/LigneQso.h"
#include "core/log/PlaceChronologique.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The ordered insert of one line, as the entry does it: before the first readable line of the
// same moment or later, else at the end.
void insereUne(QStringList& lignes, const QString& nouvelle)
{
    const std::optional<qint64> m = LigneQso::moment(nouvelle);
    qsizetype place = lignes.size();
    for (qsizetype i = 0; m && i < lignes.size(); ++i) {
        const std::optional<qint64> ancien = LigneQso::moment(lignes[i]);
        if (ancien && *ancien >= *m) {
            place = i;
            break;
        }
    }
    lignes.insert(place, nouvelle);
}

QString qso(QRandomGenerator& hasard, int numero, bool illisible)
{
    // Few distinct moments, so that ties are common; years on both sides of 2000.
    const QString annees[] = {"98", "99", "00", "24"};
    const QString date = illisible ? QStringLiteral("32/13/21")
                                   : QStringLiteral("%1/0%2/%3")
                                         .arg(hasard.bounded(1, 4), 2, 10, QChar(u'0'))
                                         .arg(hasard.bounded(1, 3))
                                         .arg(annees[hasard.bounded(4)]);
    return LigneQso::construit({"F" + QString::number(numero), "75", "", "RZ0001", date,
                                QStringLiteral("1%1:00").arg(hasard.bounded(2)), "SSB", "14 Mhz",
                                "59", "59", "", false});
}

} // namespace

class TstPlaceChronologique : public QObject
{
    Q_OBJECT

private slots:
    void memeResultatQueLesInsertionsUneAUne_data()
    {
        QTest::addColumn<int>("anciennes");
        QTest::addColumn<int>("nouvelles");
        QTest::addColumn<bool>("enOrdre");
        QTest::newRow("empty log") << 0 << 40 << true;
        QTest::newRow("log in order") << 60 << 60 << true;
        QTest::newRow("log in no order, unreadable lines") << 60 << 60 << false;
        QTest::newRow("one new line") << 30 << 1 << false;
        QTest::newRow("nothing new") << 10 << 0 << false;
    }
    void memeResultatQueLesInsertionsUneAUne()
    {
        QFETCH(int, anciennes);
        QFETCH(int, nouvelles);
        QFETCH(bool, enOrdre);
        for (quint32 graine = 1; graine <= 20; ++graine) {
            QRandomGenerator hasard(graine);
            QStringList log;
            for (int i = 0; i < anciennes; ++i) {
                const QString ligne = qso(hasard, i, !enOrdre && hasard.bounded(8) == 0);
                if (enOrdre)
                    insereUne(log, ligne);
                else
                    log.append(ligne);
            }
            QStringList aPlacer;
            for (int i = 0; i < nouvelles; ++i)
                aPlacer.append(qso(hasard, 1000 + i, false));

            QStringList attendu = log;
            for (const QString& ligne : aPlacer)
                insereUne(attendu, ligne);
            PlaceChronologique::insere(log, aPlacer);
            QCOMPARE(log, attendu);
        }
    }
};

QTEST_GUILESS_MAIN(TstPlaceChronologique)
#include "tst_placechronologique.moc"
