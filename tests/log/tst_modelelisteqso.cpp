// The list model over the journal: after every kind of change its rows are the items built from
// the new lines, reached by removing and inserting the rows that changed rather than by starting
// over, the rows renumbered after them told changed; a change of the numbers' width redraws
// every row.

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/ModeleListeQso.h"
#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Every field but the callsign and, where given, the date is fixed, so lines differ by n alone: n
// = 7 gives F7AB. The shared default date and time make all the lines of a log ties for an ordered
// insert.
QString ligneQso(int n, const QString& date = QStringLiteral("25/12/22"))
{
    return LigneQso::construit({QStringLiteral("F%1AB").arg(n), "75", "JEAN", "RZ3274", date,
                                "14:05", "CW", "14 Mhz", "599", "599", "Eglise San Ortelio", true});
}

QByteArray logDe(int n)
{
    QByteArray octets;
    // A line is 106 columns plus CR and LF, 108 bytes, so 99,999 lines reserve 10,799,892 bytes
    // once. The cast makes the product a qsizetype before it can outgrow an int.
    octets.reserve(qsizetype(n) * 108);
    for (int i = 1; i <= n; ++i)
        octets += TextFile::encode(ligneQso(i)) + "\r\n";
    return octets;
}

// What the model shows differs from every item built at once from the journal's lines.
QString ecart(const ModeleListeQso& modele, const Journal& journal)
{
    // The expected items are built afresh from the journal here, so they do not depend on the
    // changes the model followed. The row count is compared first, since the loop indexes both
    // sides by the same row.
    const QStringList attendus = journal.lisPourListe().lignesListe;
    if (modele.rowCount() != attendus.size())
        return QStringLiteral("%1 rows for %2 lines").arg(modele.rowCount()).arg(attendus.size());
    for (int i = 0; i < attendus.size(); ++i) {
        if (modele.data(modele.index(i)).toString() != attendus[i])
            return QStringLiteral("row %1: \"%2\" for \"%3\"")
                .arg(i)
                .arg(modele.data(modele.index(i)).toString(), attendus[i]);
    }
    // An empty string means no difference; otherwise the text names the first row that differs,
    // which QCOMPARE then prints.
    return {};
}

using Rangees = QList<int>; // first, last

} // namespace

// Checks the model against a real journal on a log file. Each test fills a log, opens it, lets the
// model follow it with suit(), and only then attaches the signal spies, so that the first filling
// is not counted. The journal is then changed and both the signals and the resulting rows are
// compared: the rows alone could not tell a small move from a full reload.
class TstModeleListeQso : public QObject
{
    Q_OBJECT

private slots:
    // A log of 6 lines, all at 25/12/22 14:05.
    void everyChangeMovesOnlyTheRowsItTouches_data()
    {
        QTest::addColumn<QString>("changement");
        QTest::addColumn<Rangees>("inserees");
        QTest::addColumn<Rangees>("retirees");
        QTest::addColumn<Rangees>("changees");

        // Rows count from 0, so the 6 lines are rows 0 to 5 and an appended one is row 6. No row
        // after it is renumbered, hence no change is expected.
        QTest::newRow("append") << "ajoute" << Rangees{6, 6} << Rangees{} << Rangees{};
        // The new line is dated a day before the others and lands at row 0; the six old lines
        // become rows 1 to 6 and take new numbers.
        QTest::newRow("ordered insert") << "insere" << Rangees{0, 0} << Rangees{} << Rangees{1, 6};
        QTest::newRow("replace") << "remplace" << Rangees{} << Rangees{} << Rangees{2, 2};
        QTest::newRow("delete") << "supprime" << Rangees{} << Rangees{2, 2} << Rangees{2, 4};
        QTest::newRow("undo of an append") << "annule" << Rangees{} << Rangees{6, 6} << Rangees{};
        QTest::newRow("two lines appended outside")
            << "dehors" << Rangees{6, 7} << Rangees{} << Rangees{};
    }
    void everyChangeMovesOnlyTheRowsItTouches()
    {
        QFETCH(QString, changement);
        QFETCH(Rangees, inserees);
        QFETCH(Rangees, retirees);
        QFETCH(Rangees, changees);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", logDe(6));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        // The append to be undone comes before the model follows the journal, so only its removal
        // reaches the spies.
        if (changement == u"annule")
            QVERIFY(journal.ajoute(ligneQso(7)).ok());

        ModeleListeQso modele;
        modele.suit(&journal);
        QSignalSpy remise(&modele, &QAbstractItemModel::modelReset);
        QSignalSpy insertion(&modele, &QAbstractItemModel::rowsInserted);
        QSignalSpy retrait(&modele, &QAbstractItemModel::rowsRemoved);
        QSignalSpy change(&modele, &QAbstractItemModel::dataChanged);

        const QString item3 = modele.texte(2);
        if (changement == u"ajoute") {
            QVERIFY(journal.ajoute(ligneQso(7)).ok());
        } else if (changement == u"insere") {
            QVERIFY(journal.insereChronologique(ligneQso(7, QStringLiteral("24/12/22"))).ok());
        } else if (changement == u"remplace") {
            QVERIFY(journal.remplace(3, item3, ligneQso(70)).ok());
        } else if (changement == u"supprime") {
            QVERIFY(journal.supprime(3, item3).ok());
        } else if (changement == u"annule") {
            QVERIFY(journal.annule().ok());
        } else {
            // The file is written without the journal, as another program would do it. It must be
            // closed before actualise(), or the bytes could still sit in QFile's buffer.
            QFile fichier(env.cheminLog("F6ABC"));
            QVERIFY(fichier.open(QIODevice::Append));
            QVERIFY(fichier.write(TextFile::encode(ligneQso(7) + "\r\n" + ligneQso(8) + "\r\n")) >
                    0);
            fichier.close();
            QVERIFY(journal.actualise());
        }

        QCOMPARE(ecart(modele, journal), QString());
        // A model that started over would pass the comparison of rows above; the absence of a
        // reset shows that it did not.
        QCOMPARE(remise.size(), 0);
        // rowsInserted and rowsRemoved carry the parent, the first row and the last row, so the
        // range is in arguments 1 and 2. The last emission is the one read, and no emission gives
        // an empty range.
        const auto plage = [](const QSignalSpy& espion) {
            return espion.isEmpty()
                       ? Rangees{}
                       : Rangees{espion.last().at(1).toInt(), espion.last().at(2).toInt()};
        };
        QCOMPARE(plage(insertion), inserees);
        QCOMPARE(plage(retrait), retirees);
        // dataChanged carries two model indexes rather than row numbers, so its range is taken
        // from their rows.
        const Rangees lignesChangees = change.isEmpty()
                                           ? Rangees{}
                                           : Rangees{change.last().at(0).toModelIndex().row(),
                                                     change.last().at(1).toModelIndex().row()};
        QCOMPARE(lignesChangees, changees);
    }

    // The 100,000th line needs a sixth column for every number: every row moves right, and
    // back when it goes.
    void aWiderNumberRedrawsEveryRow()
    {
        Environnement env;
        // 99,999 is the last count whose numbers fit in five columns, so one more line is enough
        // to widen them.
        env.ecris("F6ABC_TKVL.log", logDe(99999));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        ModeleListeQso modele;
        modele.suit(&journal);
        QVERIFY(modele.texte(0).startsWith(u"    1  F1AB "));
        QSignalSpy remise(&modele, &QAbstractItemModel::modelReset);

        QVERIFY(journal.ajoute(ligneQso(100000)).ok());
        QCOMPARE(remise.size(), 1);
        QCOMPARE(modele.rowCount(), 100000);
        QVERIFY(modele.texte(0).startsWith(u"     1  F1AB "));
        QVERIFY(modele.texte(99999).startsWith(u"100000  F100000AB "));
        QCOMPARE(modele.texte(0), journal.lisPourListe().lignesListe.first());

        QVERIFY(journal.annule().ok());
        QCOMPARE(remise.size(), 2);
        QCOMPARE(modele.rowCount(), 99999);
        QVERIFY(modele.texte(0).startsWith(u"    1  F1AB "));
    }

    // Items given whole stay as given while the journal changes; a journal that goes leaves
    // an empty list, not one that reads what is gone.
    void itemsGivenWholeAndAJournalThatGoes()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", logDe(3));
        // Held by pointer so that it can be destroyed while the model still lives.
        auto journal = std::make_unique<Journal>();
        QCOMPARE(journal->ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        ModeleListeQso modele;
        modele.suit(journal.get());
        // Giving items whole stops the model following the journal: the append below makes 4
        // lines, yet the model keeps its 2 rows until suit() is called again.
        modele.remplace({QStringLiteral("un"), QStringLiteral("deux")});
        QVERIFY(journal->ajoute(ligneQso(4)).ok());
        QCOMPARE(modele.rowCount(), 2);
        QCOMPARE(modele.texte(1), QStringLiteral("deux"));

        modele.suit(journal.get());
        QCOMPARE(modele.rowCount(), 4);
        journal.reset();
        QCOMPARE(modele.rowCount(), 0);
        // With no rows left, asking for row 0 must give an empty string.
        QCOMPARE(modele.texte(0), QString());
    }
};

QTEST_GUILESS_MAIN(TstModeleListeQso)
#include "tst_modelelisteqso.moc"
