// A text in the interface language, and none for a language the program does not speak.

#include "core/languages/Langue.h"

#include <QTest>

class TstLangue : public QObject
{
    Q_OBJECT

private slots:
    void unknownLanguageGivesNoText()
    {
        const Traduction t{"oui", "sì", "sí"};
        QCOMPARE(traduit("Francais", t), "oui");
        QCOMPARE(traduit("Italien", t), u"sì"_qs);
        QCOMPARE(traduit("Espagnol", t), u"sí"_qs);
        QVERIFY(traduit("francais", t).isNull());
        QVERIFY(traduit("", t).isNull());
    }
};

QTEST_GUILESS_MAIN(TstLangue)
#include "tst_langue.moc"
