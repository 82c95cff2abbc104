#include "core/languages/Langue.h"
#include "core/languages/TextesFichiers.h"

#include <QTest>

namespace {
const Traduction kDeux{"Fichier %1 : %2", "File %1: %2", "Archivo %1: %2"};
const Traduction kSansItalien{"Fichier %1 : %2", nullptr, "Archivo %1: %2"};
const Traduction kPiece{"Enregistré sous : ", "Salvato come : ", "Guardado como : "};
const Traduction kLog{"Le log %1 (Erreur N° %2)", "Il log %1 (Errore N° %2)",
                      "El registro %1 (Error N° %2)"};
} // namespace

class TstTraduit : public QObject
{
    Q_OBJECT

private slots:
    // The setting names a language exactly as the program writes it; any other text, even in
    // another case, is a language the program does not speak, which has no text.
    void nomsDesLangues_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("oui");
        QTest::newRow("Francais") << u"Francais"_qs << Langues::Francais << u"oui"_qs;
        QTest::newRow("Italien") << u"Italien"_qs << Langues::Italien << u"sì"_qs;
        QTest::newRow("Espagnol") << u"Espagnol"_qs << Langues::Espagnol << u"sí"_qs;
        QTest::newRow("other case") << u"francais"_qs << Langues::Inconnue << QString();
        QTest::newRow("trailing blank") << u"Italien "_qs << Langues::Inconnue << QString();
        QTest::newRow("another language") << u"Deutsch"_qs << Langues::Inconnue << QString();
        QTest::newRow("empty") << u""_qs << Langues::Inconnue << QString();
    }
    void nomsDesLangues()
    {
        QFETCH(QString, texte);
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, oui);
        QCOMPARE(Langues::depuisNom(texte), langue);
        QCOMPARE(langueConnue(langue), !oui.isNull());
        // A known language is written back as it was read; the unknown one has no name.
        if (langueConnue(langue))
            QCOMPARE(Langues::nom(langue), texte);
        else
            QVERIFY(Langues::nom(langue).isNull());
        QCOMPARE(Langues::depuisNom(Langues::nom(langue)), langue);
        const QString obtenu = traduit(langue, {"oui", "sì", "sí"});
        QCOMPARE(obtenu.isNull(), oui.isNull());
        QCOMPARE(obtenu, oui);
    }

    // A text is shown only in a known language and when the table has it; the placeholders are
    // filled in one pass, so that what an argument holds is never taken for a placeholder.
    void textesEtArguments()
    {
        struct Cas
        {
            const char* nom;
            QString obtenu;
            QString attendu; // null: nothing to show
        };
        const Cas cas[] = {
            {"francais", traduit(Langues::Francais, kDeux, u"a.log"_qs, u"disque plein"_qs),
             u"Fichier a.log : disque plein"_qs},
            {"italien", traduit(Langues::Italien, kDeux, u"a.log"_qs, u"pieno"_qs),
             u"File a.log: pieno"_qs},
            {"espagnol, nombres", traduit(Langues::Espagnol, kDeux, 3, qsizetype(12)),
             u"Archivo 3: 12"_qs},
            {"un seul argument", traduit(Langues::Francais, kDeux, u"a.log"_qs),
             u"Fichier a.log : %2"_qs},
            {"langue inconnue", traduit(Langues::Inconnue, kDeux, u"a.log"_qs, u"x"_qs), QString()},
            {"langue inconnue, nombres", traduit(Langues::Inconnue, kDeux, 1, 2), QString()},
            {"texte absent", traduit(Langues::Italien, kSansItalien, u"a.log"_qs, u"x"_qs),
             QString()},
            {"%1 dans un argument", traduit(Langues::Francais, kDeux, u"x%1y"_qs, u"z"_qs),
             u"Fichier x%1y : z"_qs},
            {"%2 dans un argument", traduit(Langues::Francais, kDeux, u"x%2y"_qs, u"z"_qs),
             u"Fichier x%2y : z"_qs},
            // Argument after argument, a placeholder brought in is filled by the next one.
            {"un à un", traduitArgParArg(Langues::Francais, kLog, u"F6ABC.log"_qs, 53),
             u"Le log F6ABC.log (Erreur N° 53)"_qs},
            {"un à un, %1 dans un argument",
             traduitArgParArg(Langues::Francais, kLog, u"x%1.log"_qs, 53),
             u"Le log x53.log (Erreur N° %2)"_qs},
            {"un à un, langue inconnue", traduitArgParArg(Langues::Inconnue, kLog, u"a"_qs, 1),
             QString()},
            {"suivi", traduitSuivi(Langues::Espagnol, kPiece, u"a.txt"_qs, u')', u"%1"_qs),
             u"Guardado como : a.txt)%1"_qs},
            {"suivi, langue inconnue", traduitSuivi(Langues::Inconnue, kPiece, u"a.txt"_qs),
             QString()},
            {"suivi, texte absent", traduitSuivi(Langues::Italien, kSansItalien, u"a"_qs),
             QString()},
            // What is shown whatever the setting falls back to French, and only then.
            {"ou francais, langue inconnue",
             traduitOuFrancais(Langues::Inconnue, kDeux, u"a.log"_qs, u"x%1"_qs),
             u"Fichier a.log : x%1"_qs},
            {"ou francais, langue connue", traduitOuFrancais(Langues::Italien, kDeux, 1, 2),
             u"File 1: 2"_qs},
            {"ou francais, sans arguments", traduitOuFrancais(Langues::Inconnue, kPiece),
             u"Enregistré sous : "_qs},
        };
        for (const Cas& c : cas) {
            QVERIFY2(c.obtenu.isNull() == c.attendu.isNull(), c.nom);
            QVERIFY2(c.obtenu == c.attendu,
                     qPrintable(QString::fromUtf8(c.nom) + u": "_qs + c.obtenu));
        }
    }

    // A failed write names the file the result blames, else the one being written, and the
    // system's reason; nothing in an unknown language.
    void ecritureImpossible()
    {
        const TextFile::WriteResult cible(false, u"disque plein"_qs);
        const TextFile::WriteResult dossier(false, u"pas un dossier"_qs, 20, u"/l/Copies"_qs);
        QCOMPARE(
            TextesFichiers::ecritureImpossible(Langues::Francais, kDeux, u"/l/a.log"_qs, cible),
            u"Fichier /l/a.log : disque plein"_qs);
        QCOMPARE(
            TextesFichiers::ecritureImpossible(Langues::Italien, kDeux, u"/l/a.log"_qs, dossier),
            u"File /l/Copies: pas un dossier"_qs);
        QVERIFY(TextesFichiers::ecritureImpossible(Langues::Inconnue, kDeux, u"/l/a.log"_qs, cible)
                    .isNull());
        QCOMPARE(TextesFichiers::ecritureImpossible(Langues::Espagnol, kDeux, u"b%1"_qs, u"r%2"_qs),
                 u"Archivo b%1: r%2"_qs);
    }
};

QTEST_GUILESS_MAIN(TstTraduit)
#include "tst_traduit.moc"
