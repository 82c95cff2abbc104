// Confirmations read from an ADIF file: the fate of each record against a small log (time
// window edges, midnight, a reference that differs, two QSOs for one record, a QSO confirmed
// twice), the log after the rewrite against a golden file, undo, and no rewrite for nothing.

#include "core/log/Confirmations.h"
#include "core/log/LectureAdif.h"
#include "core/log/Sauvegardes.h"
#include "core/log/TextesConfirmations.h"
#include "core/log/TextesImportAdif.h"
#include "core/log/TextesSaisie.h"
#include "support/TestSupport.h"

#include <QTest>

using Confirmations::Sort;

namespace {

// Must name the same file that cheminLog("F6ABC") returns: rewriteThenUndo writes and reads it
// under this name, while the journal opens it by that path.
const QString kLog = QStringLiteral("F6ABC_TKVL.log");

QList<LectureAdif::Enregistrement> enregistrements()
{
    return LectureAdif::lis(lisDonnee("confirmations/confirmations.adi")).enregistrements;
}

// Skipping empty parts drops the empty string that split would give after a final CRLF. An empty
// line inside the log would vanish too and shift the position of those after it.
QStringList lignesDuLog()
{
    return TextFile::decode(lisDonnee("confirmations/log.log"))
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

// Needed for Sort to travel as a test data column through addColumn and QFETCH. The macro has to
// stand at global scope, hence outside the namespace above.
Q_DECLARE_METATYPE(Sort)

class TstConfirmations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with fateOfEachRecord by the _data suffix, and QFETCH finds each column
    // by its name, so a rename must be made in both. Record numbers count from 1 in file order.
    // The rows hold the time window between 14 minutes, which matches, and 16, which does not.
    void fateOfEachRecord_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<Sort>("sort");
        QTest::addColumn<QList<int>>("lignes");
        const auto cas = [](const char* nom, int n, Sort s, QList<int> l) {
            QTest::newRow(nom) << n << s << l;
        };
        cas("14 minutes later, reference in SIG_INFO", 1, Sort::Confirme, {1});
        cas("QSO already confirmed in the log", 2, Sort::DejaConfirme, {2});
        cas("16 minutes later", 3, Sort::SansQso, {});
        cas("10 minutes later, past midnight", 4, Sort::Confirme, {4});
        cas("another reference", 5, Sort::SansQso, {});
        cas("two QSOs within the window", 6, Sort::Ambigu, {6, 7});
        cas("QSL_RCVD N", 7, Sort::SansQsl, {});
        cas("lower case, FREQ without BAND, reference in SIG", 8, Sort::Confirme, {8});
        cas("same QSO as record 1", 9, Sort::DejaConfirme, {1});
        cas("another band", 10, Sort::SansQso, {});
    }

    void fateOfEachRecord()
    {
        QFETCH(int, numero);
        QFETCH(Sort, sort);
        QFETCH(QList<int>, lignes);
        // The whole file is prepared for each row, not just the record under test, because the
        // fate of record 9 comes from record 1.
        const Confirmations::Apercu apercu =
            Confirmations::prepare(enregistrements(), LignesLog::deTextes(lignesDuLog()));
        // Records that match nothing get an entry too. A failed comparison leaves the function, so
        // the at() below stays within range.
        QCOMPARE(apercu.fiches.size(), 10);
        const Confirmations::Fiche& fiche = apercu.fiches.at(numero - 1);
        QCOMPARE(fiche.numero, numero);
        QCOMPARE(fiche.sort, sort);
        QCOMPARE(fiche.lignes, lignes);
    }

    void countsAndPreviewTexts()
    {
        const Confirmations::Apercu apercu =
            Confirmations::prepare(enregistrements(), LignesLog::deTextes(lignesDuLog()));
        // Records 1, 4 and 8 are confirmed, 2 and 9 already were, 3, 5 and 10 have no QSO, 6 is
        // ambiguous and 7 has no QSL: ten in all. The outer parentheses keep the macro from
        // splitting its arguments at the commas in the braces.
        QCOMPARE(apercu.comptes, (std::array<int, Confirmations::NombreSorts>{3, 2, 3, 1, 1}));
        QCOMPARE(Confirmations::Textes::comptes(Langues::Francais, apercu),
                 u"3 confirmés   2 déjà confirmés   3 sans QSO correspondant   1 ambigus   "
                 "1 sans QSL reçue"_qs);
        // The ambiguous record names both QSOs; the midnight one shows the record's own date.
        QCOMPARE(Confirmations::Textes::ligne(Langues::Francais, apercu.fiches.at(5)),
                 u"    6  F5FFF                 11/05/24  13:02  14 Mhz   ambigu : QSO 6, 7"_qs);
        QCOMPARE(Confirmations::Textes::ligne(Langues::Francais, apercu.fiches.at(3)),
                 u"    4  F5DDD                 11/05/24  00:05  21 Mhz   confirmé"_qs);
    }

    // A date or a time the file holds but that cannot be read is said so, and shown as the
    // file has it; one that is missing matches nothing, as before.
    void anUnreadableDateOrTimeIsSaidAndShownAsItIs()
    {
        // The bad values have the length their tags declare, 8 for "2023-5-5" and 4 for "25h0", so
        // they are read whole and fail only as a date or a time. The third record has no QSO_DATE
        // at all.
        const QList<LectureAdif::Enregistrement> lus =
            LectureAdif::lis("<CALL:5>F5AAA <QSO_DATE:8>2023-5-5 <TIME_ON:4>1000 <BAND:3>20m "
                             "<QSL_RCVD:1>Y <eor>\n"
                             "<CALL:5>F5AAA <QSO_DATE:8>20230505 <TIME_ON:4>25h0 <BAND:3>20m "
                             "<QSL_RCVD:1>Y <eor>\n"
                             "<CALL:5>F5AAA <TIME_ON:4>1000 <BAND:3>20m <QSL_RCVD:1>Y <eor>\n")
                .enregistrements;
        const Confirmations::Apercu apercu =
            Confirmations::prepare(lus, LignesLog::deTextes(lignesDuLog()));
        QCOMPARE(apercu.fiches.size(), 3);
        QCOMPARE(apercu.fiches[0].sort, Sort::Illisible);
        QCOMPARE(apercu.fiches[1].sort, Sort::Illisible);
        QCOMPARE(apercu.fiches[2].sort, Sort::SansQso);
        // Only the unreadable field stays raw: 1000 still becomes 10:00, and 20m becomes 14 Mhz.
        QCOMPARE(
            Confirmations::Textes::ligne(Langues::Francais, apercu.fiches[0]),
            u"    1  F5AAA                 2023-5-5  10:00  14 Mhz   date ou heure illisible"_qs);
        QCOMPARE(
            Confirmations::Textes::ligne(Langues::Italien, apercu.fiches[1]),
            u"    2  F5AAA                 05/05/23  25h0   14 Mhz   data o ora illeggibile"_qs);
        // The first five counts appear even at zero. The unreadable one is added at the end when
        // there are some, and is absent from the French text tested above.
        QCOMPARE(Confirmations::Textes::comptes(Langues::Espagnol, apercu),
                 u"0 confirmados   0 ya confirmados   1 sin QSO correspondiente   0 ambiguos   "
                 "0 sin QSL recibida   2 fecha u hora ilegible"_qs);
    }

    void rewriteThenUndo()
    {
        Environnement env;
        const QByteArray avant = lisDonnee("confirmations/log.log");
        env.ecris(kLog, avant);
        const QString log = env.cheminLog("F6ABC");

        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        const Confirmations::Confirmation faite =
            Confirmations::confirme(journal, enregistrements());
        QVERIFY(faite.ecrit.ok());
        QVERIFY(!faite.rien);
        // Record 9 falls on the same line as record 1 and is not counted again.
        QCOMPARE(faite.confirmes, 3);
        QCOMPARE(env.lis(kLog), lisDonnee("confirmations/log_apres.log"));
        // The whole batch is one change, with no callsign and the number of QSOs confirmed.
        QCOMPARE(*Sauvegardes::aAnnuler(log),
                 (Sauvegardes::Changement{Sauvegardes::Changement::Genre::Confirmations, {}, 3}));
        QCOMPARE(TextesSaisie::changement(Langues::Francais, *Sauvegardes::aAnnuler(log)),
                 "confirmation de 3 QSO");
        QCOMPARE(TextesSaisie::changement(Langues::Espagnol, *Sauvegardes::aAnnuler(log)),
                 u"confirmación de 3 QSO"_qs);

        // The same file again finds nothing new: the log is not rewritten.
        const Confirmations::Confirmation encore =
            Confirmations::confirme(journal, enregistrements());
        QVERIFY(encore.rien);
        QCOMPARE(encore.confirmes, 0);
        QCOMPARE(env.lis(kLog), lisDonnee("confirmations/log_apres.log"));
        // The run that found nothing must not add an undo level, or the undo below would not bring
        // back the first bytes.
        QCOMPARE(Sauvegardes::aAnnuler(log)->genre, Sauvegardes::Changement::Genre::Confirmations);

        // One undo takes back all three confirmations.
        QVERIFY(Sauvegardes::annule(log).ok());
        QCOMPARE(env.lis(kLog), avant);
    }
};

QTEST_GUILESS_MAIN(TstConfirmations)
#include "tst_confirmations.moc"
