// The churches behind the QSOs of the log, shown under the award levels.

#include "core/awards/ProgressionDiplome.h"
#include "core/log/LigneQso.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

QString item(int numero, const char* reference, char qsl)
{
    const QString ligne = QStringLiteral("F5XYZ        75 JEAN            %1 25/12/22 14:05 CW  "
                                         "14 Mhz  599 599 EGLISE SAN ORTELIO             %2")
                              .arg(QString::fromLatin1(reference).leftJustified(6))
                              .arg(QLatin1Char(qsl));
    return *LigneQso::ligneListe(numero, ligne);
}

} // namespace

class TstProgressionDiplome : public QObject
{
    Q_OBJECT

private slots:
    void churchesContactedAndConfirmed()
    {
        // RZ0001 three times, confirmed by its second QSO; RZ0002 never confirmed; RZ0003
        // confirmed; a blank line names no church.
        const QStringList items{item(1, "RZ0001", ' '), item(2, "RZ0002", ' '),
                                item(3, "RZ0001", '*'), item(4, "RZ0003", '*'),
                                item(5, "RZ0001", ' '), *LigneQso::ligneListe(6, u"")};
        const ProgressionDiplome::Eglises eglises = ProgressionDiplome::eglises(items);
        QCOMPARE(eglises.contactees, 3);
        QCOMPARE(eglises.confirmees, 2);
        QCOMPARE(ProgressionDiplome::texteEglises("Francais", eglises),
                 u"Eglises différentes contactées : 3, dont 2 confirmées (QSL reçue)"_qs);
        QCOMPARE(ProgressionDiplome::eglises({}).contactees, 0);
    }

    void unknownLanguageSetsNoText()
    {
        QVERIFY(!ProgressionDiplome::textes("English", 30));
        QVERIFY(ProgressionDiplome::texteEglises("", {}).isNull());
    }
};

QTEST_GUILESS_MAIN(TstProgressionDiplome)
#include "tst_progressiondiplome.moc"
