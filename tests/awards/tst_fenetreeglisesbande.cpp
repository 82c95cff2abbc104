// The churches band by band from the main window: the table, its filters, search, sorting and
// totals, its texts in another language, and the double click that selects a QSO.

#include "support/Fenetres.h"
#include "ui/awards/FenetreEglisesBande.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

// Drives the churches-by-band window through the main window: the tests start the program on a
// list and a log written for them, open the window from the menu, then work its table, filter,
// search box and totals, which they find by object name. ouvre() builds that state and returns the
// window; cleanup() takes it down after each test, so no test sees the settings or files of
// another. Besides the contents, the tests compare the drawn cells with Qt's stock delegate, count
// repaints and follow a double click back to the main window's list.
class TstEglisesBande : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Declared after env: members are destroyed in reverse order, so the main window goes before
    // the environment it was built on.
    std::unique_ptr<Main> fenetre;

    // Failures here end the program with qFatal, because QVERIFY leaves through a bare return,
    // which does not fit a function that returns a value.
    FenetreEglisesBande* ouvre(Langues::Langue langue)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        // The language is kept per call sign, so this call sign has to match the one set as the
        // station's, and the log file's name starts with it too.
        env->reglages.setLangue("F6ABC", langue);
        env->ecris("Liste_TKVL.csv", lisDonnee("import/Liste_TKVL.csv"));
        env->ecris("F6ABC_TKVL.log", lisDonnee("import/log_importe.log"));
        fenetre = nouvelleMain(*env);
        if (!fenetre->demarre())
            qFatal("no start");
        clique(fenetre.get(), "Mnu_Eglises_Bande");
        // qobject_cast gives null both for a null pointer and for a widget of another class, so
        // the one check below covers a window that did not open and a wrong one.
        auto* b = qobject_cast<FenetreEglisesBande*>(fenetreOuverteDeNom("Eglises_Bande"));
        if (!b)
            qFatal("no window");
        return b;
    }

    // Searches the top-level widgets because the window is not looked for as a child of the main
    // window. A hidden window of the same name is passed over, and null means that none is on
    // screen.
    static QWidget* fenetreOuverteDeNom(const QString& nom)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == nom && w->isVisible())
                return w;
        }
        return nullptr;
    }

    // The references of the rows shown, in their order.
    static QStringList references(QTableView* table)
    {
        QStringList refs;
        for (int i = 0; i < table->model()->rowCount(); ++i)
            refs.append(table->model()->index(i, 0).data().toString());
        return refs;
    }

private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Goes by name alone, visible or not, so a window that a failed test left open or
            // hidden is removed too.
            if (w->objectName() == u"Eglises_Bande")
                delete w;
        }
        fenetre.reset();
        env.reset();
    }

    void tableFiltersAndTotals()
    {
        FenetreEglisesBande* b = ouvre(Langues::Francais);
        QCOMPARE(b->windowTitle(), "Eglises par bande");
        auto* table = enfant<QTableView>(b, "Table_B");
        QAbstractItemModel* m = table->model();
        // Four text columns, eleven bands and the total: band b sits in column 4 + b, so column 5
        // is the second band and column 15 the total.
        QCOMPARE(m->columnCount(), 4 + 11 + 1);
        QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), "3.5 Mhz");
        QCOMPARE(m->headerData(15, Qt::Horizontal).toString(), "Total");
        // RZ0099 is in the log only; RZ0001 worked and confirmed on 14 Mhz.
        QCOMPARE(references(table), (QStringList{"RZ0001", "RZ0002", "RZ0003", "RZ0004", "RZ0005",
                                                 "RZ0006", "RZ0099"}));
        QCOMPARE(m->index(0, 1).data().toString(), "Eglise une");
        QCOMPARE(m->index(0, 4 + 4).data().toString(), "*");
        QCOMPARE(m->index(1, 4 + 2).data().toString(), "x");
        QCOMPARE(m->index(1, 4 + 4).data().toString(), "");
        // The counts run in band order: the 2 belongs to band 2, the column 6 checked above, and
        // the 3 to band 4, which is 14 Mhz in column 8.
        QVERIFY(texteDe(b, "Totaux_B")
                    .contains(u"Contactées         0       0       2       0"
                              u"       3"));

        auto* filtre = enfant<QComboBox>(b, "Filtre_B");
        QCOMPARE(filtre->itemText(2), "Eglises manquantes");
        // The churches shown were all worked on some band, so this filter leaves no row, while the
        // worked filter further down shows all seven.
        filtre->setCurrentIndex(2);
        QCOMPARE(references(table), QStringList{});
        filtre->setCurrentIndex(0);
        // The blanks around the word must not prevent the match. The totals follow the rows shown,
        // so with one church left a missing count is 0 or 1.
        enfant<QLineEdit>(b, "Recherche_B")->setText("  marseille ");
        QCOMPARE(references(table), QStringList{"RZ0003"});
        // Worked on 21 Mhz only: missing on every other band, not missing overall.
        QVERIFY(texteDe(b, "Totaux_B")
                    .endsWith(u"Manquantes         1       1       1       1"
                              u"       1       1       0       1       1"
                              u"       1       1       0"_qs));
        enfant<QLineEdit>(b, "Recherche_B")->setText("notre-dame");
        QCOMPARE(references(table), QStringList{"RZ0005"});
        // Emptied before the filter changes, so that the seven rows expected next depend on the
        // filter alone.
        enfant<QLineEdit>(b, "Recherche_B")->clear();
        filtre->setCurrentIndex(1);
        QCOMPARE(references(table).size(), 7);

        // Sorted on the total, the church worked on the most bands first.
        table->sortByColumn(15, Qt::DescendingOrder);
        // With the highest total on top, a 1 here means that no church was worked on more than one
        // band.
        QCOMPARE(m->index(0, 15).data().toInt(), 1);

        // By name, then back by reference, one way and the other.
        table->sortByColumn(1, Qt::AscendingOrder);
        QStringList noms;
        for (int i = 0; i < m->rowCount(); ++i)
            noms.append(m->index(i, 1).data().toString());
        QVERIFY(std::is_sorted(noms.begin(), noms.end()));
        QStringList parReference = references(table);
        std::sort(parReference.begin(), parReference.end());
        // Makes sure the name order differs from the reference order; otherwise the next check
        // would pass even if sorting by reference did nothing.
        QVERIFY(references(table) != parReference);
        table->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(references(table), parReference);
        table->sortByColumn(0, Qt::DescendingOrder);
        std::reverse(parReference.begin(), parReference.end());
        QCOMPARE(references(table), parReference);
    }

    // The cells are drawn as the style draws them, pixel for pixel: texts on the left and
    // centred, the bands' colours, a row selected with the focus and without.
    void cellsLookAsTheStyleDrawsThem()
    {
        FenetreEglisesBande* b = ouvre(Langues::Francais);
        auto* table = enfant<QTableView>(b, "Table_B");
        QVERIFY(QTest::qWaitForWindowExposed(b));
        table->selectRow(2);
        for (const bool focus : {true, false}) {
            if (focus)
                table->setFocus();
            else
                table->clearFocus();
            // Lets the focus change and the repaints it causes take effect before the view is
            // grabbed.
            QCoreApplication::processEvents();
            QAbstractItemDelegate* delegue = table->itemDelegate();
            const QImage dessinee = table->viewport()->grab().toImage();
            // The same view is grabbed again with Qt's stock delegate, so selection, focus and
            // palette are identical and only the delegate can make a difference. setItemDelegate()
            // takes no ownership: the window's delegate survives the swap, and the temporary one
            // is deleted once it is no longer in use.
            auto* parLeStyle = new QStyledItemDelegate(table);
            table->setItemDelegate(parLeStyle);
            const QImage attendue = table->viewport()->grab().toImage();
            table->setItemDelegate(delegue);
            delete parLeStyle;
            QCOMPARE(dessinee.size(), attendue.size());
            QVERIFY2(dessinee == attendue, focus ? "focus" : "no focus");
            QVERIFY(dessinee != QImage(dessinee.size(), dessinee.format()));
        }
    }

    // The window becoming active draws the table again only where the palette gives an inactive
    // window other colours.
    void activationRedrawsOnlyForOtherColours()
    {
        FenetreEglisesBande* b = ouvre(Langues::Francais);
        auto* table = enfant<QTableView>(b, "Table_B");
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QCoreApplication::processEvents();
        // Counts the paint events of the widget it watches and passes each event on, so painting
        // goes ahead as usual.
        struct Peintures : QObject
        {
            int nombre = 0;
            bool eventFilter(QObject* objet, QEvent* e) override
            {
                nombre += e->type() == QEvent::Paint ? 1 : 0;
                return QObject::eventFilter(objet, e);
            }
        } peintures;
        // An item view paints on its viewport, so the filter sits there, while the activation
        // event is sent to the table itself.
        table->viewport()->installEventFilter(&peintures);
        const auto active = [&] {
            peintures.nombre = 0;
            QEvent activation(QEvent::WindowActivate);
            QCoreApplication::sendEvent(table, &activation);
            // An update only posts its paint event, so the queue has to run before the count is
            // read.
            QCoreApplication::processEvents();
            return peintures.nombre;
        };
        QVERIFY(table->palette().isEqual(QPalette::Active, QPalette::Inactive));
        QCOMPARE(active(), 0);
        QPalette autre = table->palette();
        autre.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGray);
        table->setPalette(autre);
        // Setting a palette causes a repaint of its own, which is let through here so that it is
        // not counted as the effect of the activation.
        QCoreApplication::processEvents();
        QVERIFY(active() > 0);
    }

    void italianTexts()
    {
        FenetreEglisesBande* b = ouvre(Langues::Italien);
        QCOMPARE(b->windowTitle(), "Chiese per banda");
        QCOMPARE(texteDe(fenetre.get(), "Mnu_Eglises_Bande"), "Chiese per banda");
        QCOMPARE(enfant<QComboBox>(b, "Filtre_B")->itemText(1), "Chiese contattate");
        QCOMPARE(enfant<QTableView>(b, "Table_B")->model()->headerData(2, Qt::Horizontal),
                 QStringLiteral("Città"));
        QVERIFY(texteDe(b, "Totaux_B").contains(u"Mancanti"));
    }

    void doubleClickSelectsTheLatestQso()
    {
        FenetreEglisesBande* b = ouvre(Langues::Francais);
        auto* liste = enfant<ListeQso>(fenetre.get(), "Liste_TKVL");
        // The selection starts elsewhere, so row 0 at the end can only come from the double click.
        QCOMPARE(liste->currentRow(), 6);
        auto* table = enfant<QTableView>(b, "Table_B");
        // RZ0006 is the first line of the log (1999).
        const QModelIndex ligne = table->model()->index(5, 1);
        QCOMPARE(table->model()->index(5, 0).data().toString(), "RZ0006");
        const QPoint point = table->visualRect(ligne).center();
        // The view accepts a double click only on the index last pressed, which this single click
        // sets. The point comes from visualRect(), in viewport coordinates, so both events go to
        // the viewport.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(liste->currentRow(), 0);
        QVERIFY(fenetre->etat().Ligne_Selectionnee.contains(u"PA0ABC"));
    }
};

QTEST_MAIN(TstEglisesBande)
#include "tst_fenetreeglisesbande.moc"
