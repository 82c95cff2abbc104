// The platform layer: message boxes, centring, fixed-pitch fonts and key rules.

#include "ui/platform/Controles.h"
#include "ui/platform/Dialogues.h"
#include "ui/platform/Fenetres.h"
#include "ui/platform/Polices.h"
#include "ui/platform/Touches.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
// Acts on the message box as soon as it is open, then lets the test see what it showed.
struct BoiteVue
{
    QString titre;
    QString texte;
    QList<QMessageBox::StandardButton> boutons;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButton parDefaut = QMessageBox::NoButton;
};

void surBoite(BoiteVue& vue, QMessageBox::StandardButton reponse)
{
    QTimer::singleShot(0, [&vue, reponse] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boite);
        vue.titre = boite->windowTitle();
        vue.texte = boite->text();
        vue.icone = boite->icon();
        if (boite->defaultButton())
            vue.parDefaut = boite->standardButton(boite->defaultButton());
        for (QAbstractButton* b : boite->buttons())
            vue.boutons.append(boite->standardButton(b));
        if (reponse == QMessageBox::NoButton)
            boite->reject(); // closed with Escape or its close box
        else
            boite->button(reponse)->click();
    });
}
} // namespace

class TstPlateforme : public QObject
{
    Q_OBJECT

private slots:
    // Ctrl+Z in an empty field is left to the window's undo; in a field with text, the
    // field keeps it.
    void undoOfAnEmptyFieldGoesToTheWindow()
    {
        QLineEdit champ;
        Plateforme::undoDeLaFenetreSiVide(&champ);
        auto propose = [&champ](QKeySequence::StandardKey cle) {
            const QKeyCombination combinaison = QKeySequence(cle)[0];
            QKeyEvent evenement(QEvent::ShortcutOverride, combinaison.key(),
                                combinaison.keyboardModifiers());
            evenement.setAccepted(false);
            QCoreApplication::sendEvent(&champ, &evenement);
            return evenement.isAccepted();
        };
        QVERIFY(!propose(QKeySequence::Undo));
        QVERIFY(!propose(QKeySequence::Redo));
        champ.setText("F5ABC");
        QVERIFY(propose(QKeySequence::Undo));
    }

    // Information and refusals show the information icon, failures the warning one.
    void messageShowsTitleLinesAndIcon_data()
    {
        QTest::addColumn<bool>("erreur");
        QTest::addColumn<int>("icone");
        QTest::newRow("information") << false << int(QMessageBox::Information);
        QTest::newRow("error") << true << int(QMessageBox::Warning);
    }
    void messageShowsTitleLinesAndIcon()
    {
        QFETCH(bool, erreur);
        QFETCH(int, icone);
        DialoguesQt dialogues;
        BoiteVue vue;
        surBoite(vue, QMessageBox::Ok);
        if (erreur)
            dialogues.erreur(nullptr, "Ligne 1\r\nLigne 2");
        else
            dialogues.message(nullptr, "Ligne 1\r\nLigne 2");
        QCOMPARE(vue.titre, "ZEP_TKVL");
        QCOMPARE(vue.texte, "Ligne 1\nLigne 2");
        QCOMPARE(vue.boutons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(int(vue.icone), icone);
    }

    // A question whose Yes destroys something answers No to Enter alone; the others Yes.
    void destructiveQuestionsDefaultToNo()
    {
        DialoguesQt dialogues;
        BoiteVue vue;
        surBoite(vue, QMessageBox::No);
        QVERIFY(!dialogues.question(nullptr, "Enregistrer ?"));
        QCOMPARE(vue.parDefaut, QMessageBox::Yes);
        BoiteVue destructive;
        surBoite(destructive, QMessageBox::Yes);
        QVERIFY(dialogues.confirmeDestruction(nullptr, "Supprimer ?"));
        QCOMPARE(destructive.parDefaut, QMessageBox::No);
    }

    void onlyYesAcceptsAQuestion_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("closed") << int(QMessageBox::NoButton) << false;
    }
    void onlyYesAcceptsAQuestion()
    {
        QFETCH(int, reponse);
        QFETCH(bool, accepte);
        DialoguesQt dialogues;
        BoiteVue vue;
        surBoite(vue, QMessageBox::StandardButton(reponse));
        QCOMPARE(dialogues.question(nullptr, "Valider ?"), accepte);
        QCOMPARE(vue.titre, "ZEP_TKVL");
        QCOMPARE(vue.boutons.size(), 2);
        QVERIFY(vue.boutons.contains(QMessageBox::Yes) && vue.boutons.contains(QMessageBox::No));
    }

    void centreOnTheScreen()
    {
        QWidget fenetre;
        fenetre.resize(400, 300);
        fenetre.show();
        Plateforme::centre(&fenetre);
        const QRect zone = fenetre.screen()->availableGeometry();
        const QRect cadre = fenetre.frameGeometry();
        QVERIFY(qAbs(cadre.center().x() - zone.center().x()) <= 1);
        QVERIFY(qAbs(cadre.center().y() - zone.center().y()) <= 1);
    }

    void fixedPitchFontWithFallback()
    {
        const QFont police =
            Plateforme::policeFixe({"No Such Font At All", "Letter Gothic", "Courier New"}, 8.25);
        QVERIFY(Plateforme::chasseFixe(police));
        QCOMPARE(police.pointSizeF(), 8.25);
        QVERIFY(Plateforme::chasseFixe(Plateforme::policeFixe({}, 9, true)));
        QVERIFY(Plateforme::policeFixe({}, 9, true).bold());
        QFont proportionnelle(QStringLiteral("DejaVu Sans"));
        proportionnelle.setStyleHint(QFont::SansSerif);
        QVERIFY(!Plateforme::chasseFixe(proportionnelle));
    }

    void keyRuleReplacesOrSwallowsKeys()
    {
        QLineEdit champ;
        QList<int> vus;
        Plateforme::regleTouches(&champ, [&vus](int code) {
            vus.append(code);
            if (code == 'x' || code == 13)
                return 0;
            return code == 'a' ? int('B') : code;
        });
        QTest::keyClicks(&champ, "cax");
        QTest::keyClick(&champ, Qt::Key_Return);
        QTest::keyClick(&champ, Qt::Key_Backspace);
        QTest::keyClick(&champ, Qt::Key_Left); // types nothing: not handed to the rule
        QCOMPARE(champ.text(), "c");
        QCOMPARE(vus, (QList<int>{'c', 'a', 'x', 13, 8}));
    }

    // A caption reads without its mnemonic mark, whatever kind of control holds it.
    void captionsReadWithoutTheirMnemonic()
    {
        QPushButton bouton;
        QAction action;
        QMenu menu;
        Plateforme::setTexte(&bouton, "Valider");
        Plateforme::setTexte(&action, "&Quitter");
        Plateforme::setTexte(&menu, "F&ichier");
        QCOMPARE(Plateforme::texte(&bouton), "Valider");
        QCOMPARE(Plateforme::texte(&action), "Quitter");
        QCOMPARE(Plateforme::texte(&menu), "Fichier");
        QCOMPARE(menu.title(), "F&ichier");
        QCOMPARE(Plateforme::sansMnemonique("Q&&R &Suite"), "Q&R Suite");
        QCOMPARE(Plateforme::sansMnemonique("Fin &"), "Fin &");
    }

    // A box closed over a second window (a message over the search window) leaves the keyboard
    // to that window, even while the display has handed it to none for a moment; the second
    // window, once closed, hands it back to the main one.
    void aBoxOverASecondWindowLeavesTheKeyboardThere()
    {
        QWidget principale;
        int rendus = 0;
        Plateforme::regleLesFenetres(&principale, [&rendus] { ++rendus; });
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        QDialog seconde(&principale);
        seconde.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seconde));
        QDialog boite(&seconde);
        boite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&boite));
        boite.hide();
        QApplication::setActiveWindow(nullptr); // what the display does as the box goes
        seconde.hide();
        // The second window's hand-back is the one that comes, alone.
        QTRY_COMPARE(rendus, 1);
        QCoreApplication::processEvents();
        QCOMPARE(rendus, 1);
    }
};

QTEST_MAIN(TstPlateforme)
#include "tst_plateforme.moc"
