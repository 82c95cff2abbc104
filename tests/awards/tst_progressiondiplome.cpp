// The churches behind the QSOs of the log, shown under the award levels.

#include "core/awards/ProgressionDiplome.h"
#include "core/log/LigneQso.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

QString ligne(const char* reference, const char* bande, char qsl)
{
    return QStringLiteral("F5XYZ        75 JEAN            %1 25/12/22 14:05 CW  "
                          "%2 599 599 EGLISE SAN ORTELIO             %3")
        .arg(QString::fromLatin1(reference).leftJustified(6))
        .arg(QString::fromLatin1(bande).leftJustified(7))
        .arg(QLatin1Char(qsl));
}

} // namespace

class TstProgressionDiplome : public QObject
{
    Q_OBJECT

private slots:
    void churchesContactedAndConfirmed()
    {
        // RZ0001 three times on two bands, confirmed by its second QSO; RZ0002 never confirmed;
        // RZ0003 confirmed; a blank line names no church.
        const TableEglises table({ligne("RZ0001", "14 Mhz", ' '), ligne("RZ0002", "14 Mhz", ' '),
                                  ligne("RZ0001", "7.0 Mhz", '*'), ligne("RZ0003", "14 Mhz", '*'),
                                  ligne("RZ0001", "14 Mhz", ' '), QString()});
        const ProgressionDiplome::Eglises eglises = table.compte();
        QCOMPARE(eglises.contactees, 3);
        QCOMPARE(eglises.confirmees, 2);
        QCOMPARE(ProgressionDiplome::texteEglises(Langues::Francais, eglises),
                 u"Eglises différentes contactées : 3, dont 2 confirmées (QSL reçue)"_qs);
        QCOMPARE(TableEglises().compte().contactees, 0);
    }

    void unknownLanguageSetsNoText()
    {
        QVERIFY(!ProgressionDiplome::textes(Langues::Inconnue, 30));
        QVERIFY(ProgressionDiplome::texteEglises(Langues::Inconnue, {}).isNull());
    }
};

QTEST_GUILESS_MAIN(TstProgressionDiplome)
#include "tst_progressiondiplome.moc"
