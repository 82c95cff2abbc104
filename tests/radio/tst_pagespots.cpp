// The spots page beside the main window: how it asks for a node, its statuses and filters
// following the log, its 500 spots, and a spot double-clicked into a logged QSO.

#include "NoeudFactice.h"
#include "core/log/LigneQso.h"
#include "support/Fenetres.h"
#include "ui/log/SaisieQso.h"
#include "ui/radio/PageSpots.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace {

// RZ0001 worked on 14 Mhz, RZ0002 confirmed on 7.0 Mhz.
QByteArray logFixture()
{
    const QString lignes[] = {
        LigneQso::construit({"I1AAA", "", "UGO", "RZ0001", "01/01/24", "10:00", "SSB", "14 Mhz",
                             "59", "59", "CHIESA UNO", false}),
        LigneQso::construit({"I1BBB", "", "PIA", "RZ0002", "02/01/24", "10:00", "CW", "7.0 Mhz",
                             "599", "599", "CHIESA DUE", true}),
    };
    return (lignes[0] + "\r\n" + lignes[1] + "\r\n").toLatin1();
}

const QByteArray kListe =
    "Rev 012 01/02/24;x\r\n"
    "RZ0003;a;b;c;d;e;f;g;h;Chiesa di San Ortelio della Valle Alta;XIIe;r;1;T;D;P;R;I;x;JN45\r\n";

LigneSpot::Spot spot(const QString& ligne)
{
    const auto s = LigneSpot::lis(ligne);
    if (!s)
        qFatal("not a spot: %s", qPrintable(ligne));
    return *s;
}

} // namespace

class TstPageSpots : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;
    std::unique_ptr<PageSpots> page;

    void demarre(const QString& noeud = {})
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", Langues::Francais);
        env->reglages.setBandeUtilisee("F6ABC", 2); // 7.0 Mhz
        env->reglages.setModeUtilise("F6ABC", 0);
        if (!noeud.isEmpty())
            env->reglages.setNoeudCluster("F6ABC", noeud);
        env->ecris("F6ABC_TKVL.log", logFixture());
        env->ecris("Liste_TKVL.csv", kListe);
        env->ecris("Liste_Prenom.txt", "I1ABC           IVO\r\nF5ABC        75 JEAN\r\n");
        env->horloge.instant = QDateTime(QDate(2024, 6, 1), QTime(12, 34, 56), Qt::UTC);
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        fenetre->Timer1_Timer();
        page = std::make_unique<PageSpots>(fenetre->etat(), fenetre->services());
        page->client().setDelais(50, 100, 2000);
        SaisieQso* saisie = fenetre->findChild<SaisieQso*>();
        QVERIFY(saisie);
        connect(page.get(), &PageSpots::spotChoisi, saisie, &SaisieQso::prendSpot);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    template <typename T = QWidget> T* p(const char* nom) { return enfant<T>(page.get(), nom); }
    template <typename T = QWidget> T* m(const char* nom) { return enfant<T>(fenetre.get(), nom); }
    QTableView* table() { return p<QTableView>("Spots_CL"); }
    // Every spot kept, shown or not, newest first.
    QAbstractItemModel* tous()
    {
        return qobject_cast<QSortFilterProxyModel*>(table()->model())->sourceModel();
    }
    QVariant donnee(int rangee, int colonne, int role = Qt::DisplayRole)
    {
        return tous()->index(rangee, colonne).data(role);
    }
    QString cellule(int rangee, int colonne) { return donnee(rangee, colonne).toString(); }
    // The spots the filters let through, as the table shows them.
    QStringList visibles(int colonne)
    {
        QStringList textes;
        const QAbstractItemModel* vus = table()->model();
        for (int r = 0; r < vus->rowCount(); ++r)
            textes.append(vus->index(r, colonne).data().toString());
        return textes;
    }
    QString nomFocus() const
    {
        return fenetre->focusWidget() ? fenetre->focusWidget()->objectName() : QString();
    }
    // Where the operator's keys go once the spot is taken: the main window has the keyboard.
    QWidget* clavier()
    {
        if (!QTest::qWaitForWindowActive(fenetre.get()))
            qFatal("the main window did not take the keyboard");
        return QApplication::focusWidget();
    }
    void doubleClique(int rangee)
    {
        QWidget* vue = table()->viewport();
        const QModelIndex index = table()->model()->index(rangee, PageSpots::Indicatif);
        table()->scrollTo(index);
        const QRect rect = table()->visualRect(index);
        QTest::mouseClick(vue, Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(vue, Qt::LeftButton, {}, rect.center());
    }

private slots:
    void cleanup()
    {
        page.reset();
        fenetre.reset();
        env.reset();
    }

    // No node: the page says how to set one; a wrong address is refused on the page; a good one
    // is kept for the station, connected to and logged in to, and its lines come in.
    void asksForANodeThenConnects()
    {
        demarre();
        QVERIFY(p("Aide_CL")->isVisible());
        QVERIFY(texteDe(page.get(), "Aide_CL").contains("hôte:port"));
        QCOMPARE(texteDe(page.get(), "Etat_CL"), QStringLiteral("Déconnecté"));

        p<QLineEdit>("Noeud_CL")->setText("dxc.exemple.org");
        QTest::mouseClick(p("Connecte_CL"), Qt::LeftButton);
        QCOMPARE(texteDe(page.get(), "Etat_CL"),
                 QStringLiteral("Adresse invalide : tapez hôte:port."));
        QCOMPARE(env->reglages.noeudCluster("F6ABC"), QString());

        NoeudFactice noeud;
        noeud.accueil = "Bienvenue\r\nlogin: ";
        p<QLineEdit>("Noeud_CL")->setText(noeud.adresse());
        QTest::keyClick(p("Noeud_CL"), Qt::Key_Return);
        QTRY_COMPARE(noeud.recu.value(0), QByteArray("F6ABC\r\n"));
        QCOMPARE(texteDe(page.get(), "Etat_CL"), "Connecté à " + noeud.adresse());
        QCOMPARE(texteDe(page.get(), "Connecte_CL"), QStringLiteral("Déconnecter"));
        QVERIFY(!p("Aide_CL")->isVisible());
        QCOMPARE(env->reglages.noeudCluster("F6ABC"), noeud.adresse());

        noeud.envoie("DX de F5XYZ: 14025.0 I1ABC RZ0003 cq 1234Z\r\nTo ALL de F5XYZ: hi\r\n");
        QTRY_COMPARE(tous()->rowCount(), 1);
        QCOMPARE(cellule(0, PageSpots::Eglise),
                 QStringLiteral("Chiesa di San Ortelio della Valle Alta"));
        QTRY_COMPARE(p<QPlainTextEdit>("Console_CL")->toPlainText(),
                     QStringLiteral("Bienvenue\nlogin: \nTo ALL de F5XYZ: hi"));

        noeud.coupe();
        QTRY_VERIFY(texteDe(page.get(), "Etat_CL").contains("nouvel essai dans 1 s"));
        QTRY_COMPARE(noeud.connexions.size(), 2);
        // A node gone quiet for longer than nodes keep is said so, and reached again.
        page->client().setSilenceMax(200);
        QTRY_COMPARE(texteDe(page.get(), "Etat_CL"),
                     "Plus rien reçu de " + noeud.adresse() +
                         " depuis plusieurs minutes, nouvel essai dans 1 s");
        QTRY_COMPARE(noeud.connexions.size(), 3);
        page->client().setSilenceMax(ClientCluster::SilenceMaxParDefaut);
        QTest::mouseClick(p("Connecte_CL"), Qt::LeftButton);
        QCOMPARE(texteDe(page.get(), "Etat_CL"), QStringLiteral("Déconnecté"));

        // The next opening connects by itself to the station's node.
        page = std::make_unique<PageSpots>(fenetre->etat(), fenetre->services());
        QVERIFY(!p("Aide_CL")->isVisibleTo(page.get()));
        QTRY_COMPARE(noeud.connexions.size(), 4);
    }

    // Each status in its own colour and words; the filters by band and by need; statuses that
    // follow a QSO logged through the journal.
    void statusesAndFilters()
    {
        demarre();
        for (const char* ligne : {"DX de F5XYZ: 14025.0 I1ABC RZ0003 1200Z", // new church
                                  "DX de F5XYZ: 7012.0 I1ABC RZ0001 1201Z",  // new band
                                  "DX de F5XYZ: 14250.0 I1ABC RZ0001 1202Z", // worked
                                  "DX de F5XYZ: 7100.0 I1ABC rz0002 1203Z",  // confirmed
                                  "DX de F5XYZ: 21250.0 I1ABC no church 1204Z"})
            page->ajoute(spot(ligne));
        QCOMPARE(visibles(PageSpots::Statut),
                 (QStringList{"", "Confirmée sur la bande", "Contactée sur la bande",
                              "Nouvelle bande", "Nouvelle église"}));
        QSet<QRgb> teintes;
        for (int r = 1; r < 5; ++r)
            teintes.insert(
                donnee(r, PageSpots::Indicatif, Qt::BackgroundRole).value<QColor>().rgb());
        QCOMPARE(teintes.size(), 4);
        QVERIFY(!donnee(0, PageSpots::Indicatif, Qt::BackgroundRole).isValid());

        p<QComboBox>("BandeSpots_CL")->setCurrentText("14 Mhz");
        QCOMPARE(visibles(PageSpots::Heure), (QStringList{"12:02", "12:00"}));
        p<QCheckBox>("Manquants_CL")->setChecked(true);
        QCOMPARE(visibles(PageSpots::Heure), QStringList{"12:00"});
        p<QComboBox>("BandeSpots_CL")->setCurrentIndex(0);
        QCOMPARE(visibles(PageSpots::Heure), (QStringList{"12:01", "12:00"}));

        // RZ0003 worked on 14 Mhz: no longer needed there, still needed on another band.
        QVERIFY(fenetre->journal()
                    .ajoute(LigneQso::construit({"I1ABC", "", "IVO", "RZ0003", "01/06/24", "12:35",
                                                 "CW", "14 Mhz", "599", "599", "", false}))
                    .ok());
        QCOMPARE(visibles(PageSpots::Heure), QStringList{"12:01"});
        QCOMPARE(cellule(4, PageSpots::Statut), QStringLiteral("Contactée sur la bande"));
        page->ajoute(spot("DX de F5XYZ: 7010.0 I1ABC RZ0003 1205Z"));
        QCOMPARE(visibles(PageSpots::Statut), (QStringList{"Nouvelle bande", "Nouvelle bande"}));
    }

    void keepsTheLast500()
    {
        demarre();
        for (int i = 0; i < PageSpots::SpotsMax + 20; ++i)
            page->ajoute(spot(QStringLiteral("DX de F5XYZ: 14025.0 I%1ABC 1200Z").arg(i)));
        QCOMPARE(tous()->rowCount(), PageSpots::SpotsMax);
        QCOMPARE(cellule(0, PageSpots::Indicatif), QStringLiteral("I519ABC"));
        QCOMPARE(cellule(PageSpots::SpotsMax - 1, PageSpots::Indicatif), QStringLiteral("I20ABC"));
        // The rows and what they carry stay together: the last one still gives its own spot.
        QSignalSpy choisi(page.get(), &PageSpots::spotChoisi);
        doubleClique(PageSpots::SpotsMax - 1);
        QCOMPARE(choisi.size(), 1);
        QCOMPARE(choisi[0][0].value<LigneSpot::Choix>().indicatif, QStringLiteral("I20ABC"));
    }

    // A double click makes a whole QSO of the spot: callsign and remembered first name, church
    // and name, band and mode as the operator's choice; Enter then logs it.
    void doubleClickLogsWithEnter()
    {
        demarre();
        page->ajoute(spot("DX de F5XYZ: 14025.0 I1ABC RZ0003 cq 1234Z"));
        doubleClique(0);
        QCOMPARE(m<QLineEdit>("Ind_A")->text(), QStringLiteral("I1ABC"));
        QCOMPARE(m<QLineEdit>("Prenom_A")->text(), QStringLiteral("IVO"));
        QCOMPARE(m<QLineEdit>("Ref_A")->text(), QStringLiteral("RZ0003"));
        QCOMPARE(m<QLineEdit>("Rem_A")->text(), QStringLiteral("Chiesa di San Ortelio della Va"));
        QCOMPARE(m<QComboBox>("Bande_A")->currentText(), QStringLiteral("14 Mhz"));
        QCOMPARE(m<QComboBox>("Mode_A")->currentText(), QStringLiteral("CW"));
        QCOMPARE(env->reglages.bandeUtilisee("F6ABC"), 4);
        QCOMPARE(nomFocus(), QStringLiteral("Valide_A"));

        env->dialogues.reponses = {true};
        QCOMPARE(clavier(), m("Valide_A"));
        QTest::keyClick(clavier(), Qt::Key_Return);
        const QList<QByteArray> lignes = env->lis("F6ABC_TKVL.log").split('\n');
        QCOMPARE(lignes.size(), 4);
        QCOMPARE(lignes[2],
                 "I1ABC           IVO             RZ0003 01/06/24 12:34 CW  14 Mhz  599 599 "
                 "CHIESA DI SAN ORTELIO DELLA VA  \r");
        // The next QSO starts on the spot's band and mode.
        QCOMPARE(m<QComboBox>("Bande_A")->currentText(), QStringLiteral("14 Mhz"));
        QCOMPARE(m<QComboBox>("Mode_A")->currentText(), QStringLiteral("CW"));
    }

    // What the spot cannot give is typed by the operator, and Enter there goes on to the end:
    // an unknown first name, the departement of a French station.
    void stopsWhereTypingIsNeeded()
    {
        demarre();
        page->ajoute(spot("DX de F5XYZ: 7012.0 I9ZZZ RZ0003 1234Z"));
        doubleClique(0);
        QCOMPARE(nomFocus(), QStringLiteral("Prenom_A"));
        QTest::keyClicks(clavier(), "ugo");
        QTest::keyClick(clavier(), Qt::Key_Return);
        QTRY_COMPARE(nomFocus(), QStringLiteral("Valide_A"));
        QCOMPARE(m<QComboBox>("Mode_A")->currentText(), QStringLiteral("CW"));
        QCOMPARE(m<QLineEdit>("RST_A")->text(), QStringLiteral("599"));

        // Another spot replaces the QSO being typed; a French station's departement comes
        // with its first name, so nothing stops it.
        page->ajoute(spot("DX de F5XYZ: 7100.0 F5ABC RZ0003 ssb 1235Z"));
        doubleClique(0);
        QCOMPARE(m<QLineEdit>("Dpt_A")->text(), QStringLiteral("75"));
        QCOMPARE(m<QComboBox>("Mode_A")->currentText(), QStringLiteral("SSB"));
        QCOMPARE(nomFocus(), QStringLiteral("Valide_A"));

        // A church already worked on the band stops at the reference, where Enter says so.
        page->ajoute(spot("DX de F5XYZ: 14200.0 I1ABC RZ0001 1236Z"));
        doubleClique(0);
        QCOMPARE(nomFocus(), QStringLiteral("Ref_A"));
        QCOMPARE(m<QLineEdit>("Ref_A")->text(), QStringLiteral("RZ0001"));
    }

    // A logged QSO being edited is never overwritten by a spot.
    void leavesAnEditAlone()
    {
        demarre();
        m<ListeQso>("Liste_TKVL")->setCurrentRow(0);
        fenetre->findChild<SaisieQso*>()->Liste_TKVL_DblClick();
        page->ajoute(spot("DX de F5XYZ: 14025.0 I1ABC RZ0003 1234Z"));
        doubleClique(0);
        QCOMPARE(m<QLineEdit>("Ind_A")->text(), QStringLiteral("I1AAA"));
        QCOMPARE(m<QLineEdit>("Ref_A")->text(), QStringLiteral("RZ0001"));
    }
};

QTEST_MAIN(TstPageSpots)
#include "tst_pagespots.moc"
