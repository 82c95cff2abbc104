// The log list following its journal: a change of the log leaves the rows in view where they
// were, selects nothing and raises no selection event (the entry area would take it for a click);
// the row then chosen, straight after the change, is selected and brought into view.

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/Fenetres.h"
#include "ui/log/ListeQso.h"
#include "ui/platform/Polices.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

// The list following the journal, shown and exposed as the main window's is.
bool montre(ListeQso& liste, Journal& journal)
{
    liste.suit(&journal);
    liste.resize(600, 200);
    liste.show();
    return QTest::qWaitForWindowExposed(&liste);
}

} // namespace

class TstListeQso : public QObject
{
    Q_OBJECT

private slots:
    void aChangeKeepsTheViewAndRaisesNoSelection_data()
    {
        QTest::addColumn<QString>("changement");
        QTest::newRow("append") << "ajoute";
        QTest::newRow("the selected line replaced") << "remplace";
        QTest::newRow("the selected line deleted") << "supprime";
        QTest::newRow("an outside change read again") << "dehors";
    }
    void aChangeKeepsTheViewAndRaisesNoSelection()
    {
        QFETCH(QString, changement);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", logDe(300));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        ListeQso liste;
        QVERIFY(montre(liste, journal));
        liste.setCurrentRow(150);
        QCoreApplication::processEvents();
        const int defilement = liste.verticalScrollBar()->value();
        QVERIFY(defilement > 0);
        QSignalSpy selection(&liste, &ListeQso::currentRowChanged);

        const QString choisie = liste.texte(150);
        const QString nouvelle =
            LigneQso::construit({"F6NEW", "75", "PAUL", "RZ0009", "26/12/22", "10:00", "SSB",
                                 "7 Mhz", "59", "59", "", false});
        if (changement == u"ajoute") {
            QVERIFY(journal.ajoute(nouvelle).ok());
        } else if (changement == u"remplace") {
            QVERIFY(journal.remplace(151, choisie, nouvelle).ok());
        } else if (changement == u"supprime") {
            QVERIFY(journal.supprime(151, choisie).ok());
        } else {
            // The last line rewritten by another program, and one added after it.
            const QByteArray octets = TextFile::encode(nouvelle) + "\r\n";
            env.ecris("F6ABC_TKVL.log", logDe(299) + octets + octets);
            QVERIFY(journal.actualise());
        }
        QCoreApplication::processEvents();

        QCOMPARE(selection.size(), 0);
        QCOMPARE(liste.currentRow(), -1);
        QCOMPARE(liste.verticalScrollBar()->value(), defilement);
        QCOMPARE(liste.count(), journal.lignes().size());
        QCOMPARE(liste.texte(liste.count() - 1),
                 *LigneQso::ligneListe(liste.count(), journal.lignes().last()));
        // A click after the change is the operator's again.
        liste.setCurrentRow(10);
        QCOMPARE(selection.size(), 1);
    }

    // The row chosen at once after the rows changed, before the list was drawn again, is the
    // one selected, told once and in view, wherever the list was scrolled before.
    void theRowChosenAfterAChangeIsSelectedAndInView_data()
    {
        QTest::addColumn<int>("avant");
        QTest::addColumn<int>("apres");
        QTest::addColumn<QString>("changement");
        QTest::addColumn<int>("choisie");
        QTest::newRow("a longer log read, its last line") << 300 << 2000 << "autre" << 1999;
        QTest::newRow("a shorter log read, its last line") << 2000 << 40 << "autre" << 39;
        QTest::newRow("a shorter log read, its first line") << 2000 << 40 << "autre" << 0;
        QTest::newRow("a line appended, the new line") << 300 << 301 << "ajoute" << 300;
    }
    void theRowChosenAfterAChangeIsSelectedAndInView()
    {
        QFETCH(int, avant);
        QFETCH(int, apres);
        QFETCH(QString, changement);
        QFETCH(int, choisie);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", logDe(avant));
        env.ecris("F6ABD_TKVL.log", logDe(apres));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        ListeQso liste;
        QVERIFY(montre(liste, journal));
        // Scrolled to the end, as after a start.
        liste.setCurrentRow(avant - 1);
        QCoreApplication::processEvents();
        QSignalSpy selection(&liste, &ListeQso::currentRowChanged);

        if (changement == u"ajoute") {
            const QString nouvelle =
                LigneQso::construit({"F6NEW", "75", "PAUL", "RZ0009", "26/12/22", "10:00", "SSB",
                                     "7 Mhz", "59", "59", "", false});
            QVERIFY(journal.ajoute(nouvelle).ok());
        } else {
            QCOMPARE(journal.ouvre(env.cheminLog("F6ABD")), FichierLog::Lecture::Etat::Ok);
            liste.relit();
        }
        liste.setCurrentRow(choisie);

        QCOMPARE(liste.count(), apres);
        QCOMPARE(liste.currentRow(), choisie);
        QCOMPARE(selection.size(), 1);
        QCOMPARE(selection.first().first().toInt(), choisie);
        const QModelIndexList choisies = liste.selectionModel()->selectedRows();
        QCOMPARE(choisies.size(), 1);
        QCOMPARE(choisies.first().row(), choisie);
        const QRect rangee = liste.visualRect(liste.model()->index(choisie, 0));
        QVERIFY(rangee.isValid());
        QVERIFY2(rangee.top() >= 0 && rangee.bottom() <= liste.viewport()->height(),
                 qPrintable(QStringLiteral("row at %1-%2, view of %3")
                                .arg(rangee.top())
                                .arg(rangee.bottom())
                                .arg(liste.viewport()->height())));
        QCoreApplication::processEvents();
        QCOMPARE(liste.currentRow(), choisie);
        QCOMPARE(selection.size(), 1);
    }

    // The rows are drawn as the style draws them, pixel for pixel: plain and accented lines, the
    // current row selected with and without the focus, the list enabled or not, and rows with a
    // character the fixed face lacks or of another width (drawn by the style itself).
    void rowsLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("courante");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("active");
        const QStringList journal = TextFile::splitLines(TextFile::decode(logDe(60)));
        QStringList accents;
        for (const QString& ligne : journal.mid(0, 30))
            accents << *LigneQso::ligneListe(int(accents.size()) + 1, ligne);
        accents[3].replace(20, 12, QStringLiteral("ÉGLISE ÀÇÜ€™"));
        accents[4].replace(20, 6, QStringLiteral("Œœ“”…—"));
        QStringList autres = accents;
        autres[5].replace(20, 4, QStringLiteral("Жשׁ丁"));
        autres[6].replace(20, 2, QStringLiteral("\u00A0\u2003"));
        QTest::newRow("log lines, last current with the focus") << accents << 29 << true << true;
        QTest::newRow("a middle row current, no focus") << accents << 3 << false << true;
        QTest::newRow("the window inactive") << accents << 4 << true << false;
        QTest::newRow("characters of other faces") << autres << 5 << true << true;
        QTest::newRow("nothing current") << accents << -1 << false << true;
    }
    void rowsLookAsTheStyleDrawsThem()
    {
        QFETCH(QStringList, items);
        QFETCH(int, courante);
        QFETCH(bool, focus);
        QFETCH(bool, active);
        ListeQso liste;
        liste.setFont(Plateforme::policeFixe(
            {QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 8.25));
        QVERIFY(Plateforme::chasseFixe(liste.font()));
        liste.remplace(items);
        liste.resize(700, 260);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        if (active) {
            liste.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&liste));
        }
        liste.setCurrentRow(courante);
        if (focus)
            liste.setFocus();
        else
            liste.clearFocus();
        QCoreApplication::processEvents();
        const QImage dessinee = liste.viewport()->grab().toImage();
        liste.setItemDelegate(new QStyledItemDelegate(&liste));
        const QImage parLeStyle = liste.viewport()->grab().toImage();
        QCOMPARE(dessinee.size(), parLeStyle.size());
        QVERIFY(dessinee == parLeStyle);
        // Not a blank list: the rows in view were drawn.
        QVERIFY(dessinee != QImage(dessinee.size(), dessinee.format()));
    }
};

QTEST_MAIN(TstListeQso)
#include "tst_listeqso.moc"
