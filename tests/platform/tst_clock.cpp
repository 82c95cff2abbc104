/*
 * Checks the date and time texts against instants whose UTC and Paris readings are known, then the
 * real clock against the system's zone. The zone is fixed once before the tests, since the
 * expected local texts depend on it. The text rows go through a clock built on the row's own
 * instant, so their result does not depend on when the test runs.
 */
#include "core/platform/Clock.h"
#include "support/TestSupport.h"

#include <QTest>
#include <QTimeZone>
#include <ctime>

class TstClock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Local time is that of Paris: one hour ahead of UTC in winter, two in summer.
        qputenv("TZ", "Europe/Paris");
        // Makes the C library take the new TZ before any conversion is asked of it.
        tzset();
    }

    void texts_data()
    {
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("heure");
        QTest::addColumn<QString>("locale");
        const auto utc = [](int a, int m, int j, int h, int mi, int s) {
            return QDateTime(QDate(a, m, j), QTime(h, mi, s), Qt::UTC);
        };
        // Paris already reads 00:59:59 on 25 December, yet the date text must stay 24/12/22: the
        // day follows UTC, not local time.
        QTest::newRow("last second of the UTC day") << utc(2022, 12, 24, 23, 59, 59) << "24/12/22"
                                                    << "23:59:59"
                                                    << "00:59:59";
        QTest::newRow("first second of the UTC day") << utc(2022, 12, 25, 0, 0, 0) << "25/12/22"
                                                     << "00:00:00"
                                                     << "01:00:00";
        QTest::newRow("summer time") << utc(2023, 7, 14, 21, 30, 5) << "14/07/23"
                                     << "21:30:05"
                                     << "23:30:05";
        QTest::newRow("local day already ahead in summer")
            << utc(2023, 7, 14, 22, 15, 0) << "14/07/23"
            << "22:15:00"
            << "00:15:00";
        QTest::newRow("year 2000") << utc(2000, 1, 2, 3, 4, 5) << "02/01/00"
                                   << "03:04:05"
                                   << "04:04:05";
    }
    void texts()
    {
        QFETCH(QDateTime, utc);
        QFETCH(QString, date);
        QFETCH(QString, heure);
        QFETCH(QString, locale);
        const HorlogeFixe horloge(utc);
        QCOMPARE(Date_UTC(horloge), date);
        QCOMPARE(Heure_UTC(horloge), heure);
        QCOMPARE(Heure_Locale(horloge), locale);
    }

    void systemClockGivesUtcAndLocalOfTheSameInstant()
    {
        const SystemClock horloge;
        const QDateTime utc = horloge.nowUtc();
        const QDateTime locale = horloge.nowLocal();
        QCOMPARE(utc.timeSpec(), Qt::UTC);
        // The clock is read twice, hence the few seconds allowed. secsTo compares instants, not
        // displayed hours, so the zone's offset adds nothing to the difference.
        QVERIFY(qAbs(utc.secsTo(locale)) < 5);
        QCOMPARE(locale.offsetFromUtc(), QTimeZone::systemTimeZone().offsetFromUtc(utc));
        // Fails if the Paris zone was not taken: in UTC the offset would be 0.
        QVERIFY(locale.offsetFromUtc() == 3600 || locale.offsetFromUtc() == 7200);
    }
};

QTEST_GUILESS_MAIN(TstClock)
#include "tst_clock.moc"
