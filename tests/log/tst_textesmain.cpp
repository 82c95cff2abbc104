#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"
#include "core/log/TextesMain.h"
#include "core/station/Version.h"

#include <QSet>
#include <QTest>

class TstTextesMain : public QObject
{
    Q_OBJECT

private slots:
    void listHeadings()
    {
        QCOMPARE(
            TextesMain::enteteListe(Langues::Francais),
            u"         N°   Indicatif               Dpt      Prénom                      Ref           Date          QTR   Mode     QRG    RSTR RSTE        Mom de l'Eglise                               QSL"_qs);
        QCOMPARE(
            TextesMain::enteteListe(Langues::Italien),
            u"         N°   Nominativo          Dpt      Nome                        Ref           Data          QTR    Modo    Banda    RstR  RstT        Nome del Chiesa                              QSL"_qs);
        QCOMPARE(
            TextesMain::enteteListe(Langues::Espagnol),
            u"         N°   Indicativo           Dpt      Nombre                      Ref          Fecha         QTR   Moda    Banda    RstR  RstE        Nombre de la Iglesia                          QSL"_qs);
        QVERIFY(TextesMain::enteteListe(Langues::Inconnue).isNull());
    }

    // Each title of the heading stands over the first column of its field in the list items.
    void alignedHeadingPutsTitlesOverTheirColumns_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QStringList>("titres");
        QTest::newRow("fr") << Langues::Francais
                            << QStringList{"Indicatif", "Dpt",  u"Prénom"_qs,     "Ref",
                                           "Date",      "QTR",  "Mode",           "QRG",
                                           "RSTR",      "RSTE", "Mom de l'Eglise"};
        QTest::newRow("it") << Langues::Italien
                            << QStringList{"Nominativo", "Dpt",  "Nome",           "Ref",
                                           "Data",       "QTR",  "Modo",           "Banda",
                                           "RstR",       "RstT", "Nome del Chiesa"};
        QTest::newRow("es") << Langues::Espagnol << QStringList{"Indicativo",
                                                                "Dpt",
                                                                "Nombre",
                                                                "Ref",
                                                                "Fecha",
                                                                "QTR",
                                                                "Moda",
                                                                "Banda",
                                                                "RstR",
                                                                "RstE",
                                                                "Nombre de la Iglesia"};
    }
    void alignedHeadingPutsTitlesOverTheirColumns()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QStringList, titres);
        const QString aligne = TextesMain::enteteAligne(TextesMain::enteteListe(langue));
        QCOMPARE(titres.size(), int(LigneQso::Qsl));
        for (int c = 0; c < LigneQso::Qsl; ++c) {
            const int colonne = LigneQso::colonnesListe(LigneQso::Champ(c)).debut;
            QVERIFY2(aligne.mid(colonne).startsWith(titres[c] + u' ') &&
                         aligne[colonne - 1] == u' ',
                     qPrintable(QStringLiteral("%1 not at column %2 in [%3]")
                                    .arg(titres[c])
                                    .arg(colonne + 1)
                                    .arg(aligne)));
        }
        // The number's title ends over the number's last digit, QSL is centred on its flag.
        QCOMPARE(aligne.left(5), u"   N°"_qs);
        QCOMPARE(aligne.mid(LigneQso::LongueurLigneListe - 2, 3), "QSL");
    }

    void titles()
    {
        QCOMPARE(TextesMain::titre(Langues::Francais, Version),
                 "ZEP_TKVL diplome des Eglises San Ortelio   Revision  1.0.4");
        QCOMPARE(TextesMain::titre(Langues::Espagnol, Version),
                 u"ZEP_TKVL diploma de las Iglesias de San Ortelio   Revisión  1.0.4"_qs);
        QVERIFY(TextesMain::titre(Langues::Inconnue, Version).isNull());
    }

    // The table the language routines walk: each control named once, with its text at creation
    // (empty for a caption set later); each cell a text to show or null (left as it is, which the
    // window tests hold), never an empty text that would blank its control; French and Italian turn
    // every control; a language that is none of the three turns none.
    void controlTexts()
    {
        QSet<QByteArray> noms;
        for (const auto& texte : TextesMain::controles()) {
            const QByteArray nom(texte.objectName);
            QVERIFY2(!nom.isEmpty() && !noms.contains(nom), nom.constData());
            noms.insert(nom);
            QVERIFY2(texte.initial, nom.constData()); // empty for a caption set later
            for (Langues::Langue langue :
                 {Langues::Francais, Langues::Italien, Langues::Espagnol}) {
                const QString traduit = ::traduit(langue, texte.traduction);
                QVERIFY2(traduit.isNull() || !traduit.trimmed().isEmpty(),
                         qPrintable(nom + ' ' + Langues::nom(langue)));
                if (langue != Langues::Espagnol)
                    QVERIFY2(!traduit.isNull(), qPrintable(nom + ' ' + Langues::nom(langue)));
            }
            QVERIFY2(::traduit(Langues::Inconnue, texte.traduction).isNull(), nom.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TstTextesMain)
#include "tst_textesmain.moc"
