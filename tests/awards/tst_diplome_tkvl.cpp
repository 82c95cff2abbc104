// The award progress window: the five levels in three languages, its opening from the menu,
// and its buttons that open the level list.

#include "core/log/LigneQso.h"
#include "support/Fenetres.h"
#include "ui/awards/Diplome_TKVL.h"
#include "ui/awards/Liste_Dip_TKVL.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// Level label, count label and button of the levels 25 to 300.
const char* const kNiveaux[] = {"Label4", "Label7", "Label12", "Label15", "Label1"};
// The three arrays run in parallel and share one index, the rank of the level: rank 1 is level 50,
// with Label7, Label19 and E_50. A change of order in one must be made in the others.
const char* const kComptes[] = {"Label18", "Label19", "Label20", "Label21", "Label3"};
const char* const kBoutons[] = {"E_25", "E_50", "E_100", "E_200", "E_300"};

// The items of the main list for a log of n QSOs.
QStringList itemsDe(int n)
{
    QStringList items;
    int numero = 1;
    // Splitting after the last line end would give an empty part, which is skipped. Each remaining
    // line must be a valid QSO, because the result of ligneListe is dereferenced without a check.
    // Numbering starts at 1.
    for (const QString& ligne : QString::fromLatin1(logDe(n)).split(u"\r\n"_qs, Qt::SkipEmptyParts))
        items.append(*LigneQso::ligneListe(numero++, ligne));
    return items;
}

// Finds the visible top-level windows of one type, so a test can count them or compare their
// pointers to prove that a window was reused and not rebuilt.
template <typename T> QList<T*> fenetresOuvertes()
{
    QList<T*> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            fenetres.append(f);
    }
    return fenetres;
}

void ferme(QWidget* fenetre)
{
    // A window that deletes itself on close only queues its deletion. No event loop runs between
    // two test steps, so the queued deletions are carried out here. The pointer passed in must not
    // be used afterwards.
    fenetre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstDiplomeTkvl : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;

private slots:
    // Only the environment is made here: the levels test builds its window directly, while the
    // other tests write their log first and then start the main window.
    void init() { env = std::make_unique<Environnement>(); }
    void cleanup() { env.reset(); }

    void levels_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<int>("qso");
        QTest::addColumn<int>("rang"); // 0 for level 25 ... 4 for level 300
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<QString>("compte");

        // Adds one row in the order of the columns above. The texts are read as UTF-8 so that
        // accented letters compare correctly.
        auto ligne = [](const char* nom, Langues::Langue langue, int qso, int rang,
                        const char* niveau, const char* compte) {
            QTest::newRow(nom) << langue << qso << rang << QString::fromUtf8(niveau)
                               << QString::fromUtf8(compte);
        };
        ligne("fr 0, level 25", Langues::Francais, 0, 0,
              "Vous ne pouvez pas encore obtenir le diplome 25 Références",
              "il vous manque 25 Eglises contactées");
        ligne("fr 0, level 300", Langues::Francais, 0, 4,
              "Vous ne pouvez pas encore obtenir le diplome 300 Références",
              "il vous manque 300 Eglises contactées");
        // 24 and 25 surround the first threshold: at 24 one is missing, at 25 the level is
        // reached.
        ligne("fr 24", Langues::Francais, 24, 0,
              "Vous ne pouvez pas encore obtenir le diplome 25 Références",
              "il vous manque 1 Eglises contactées");
        ligne("fr 25", Langues::Francais, 25, 0,
              "Bravo vous pouvez obtenir le diplome TKVL 25 Références",
              "avec les QSL des 25 Eglises contactées");
        // Once a level is reached, the text gives the number of QSOs, 37, and not the threshold.
        ligne("fr 37, level 25", Langues::Francais, 37, 0,
              "Bravo vous pouvez obtenir le diplome TKVL 25 Références",
              "avec les QSL des 37 Eglises contactées");
        // The same 37 QSOs fall short of the next level: 50 - 37 = 13 missing.
        ligne("fr 37, level 50", Langues::Francais, 37, 1,
              "Vous ne pouvez pas encore obtenir le diplome 50 Références",
              "il vous manque 13 Eglises contactées");
        // 40000 is above 32767, the largest signed 16-bit number, so the count needs a wider type.
        ligne("fr 40000", Langues::Francais, 40000, 4,
              "Bravo vous pouvez obtenir le diplome TKVL 300 Références",
              "avec les QSL des 40000 Eglises contactées");
        ligne("it 0", Langues::Italien, 0, 0, "Non puoi ancora ottenere il diploma di 25 referenze",
              "mancano 25 Chiese contattate");
        ligne("it 24", Langues::Italien, 24, 0,
              "Non puoi ancora ottenere il diploma di 25 referenze", "mancano 1 Chiese contattate");
        ligne("it 25", Langues::Italien, 25, 0,
              "Ben fatto puoi ottenere il diploma TKVL 25 Referenze",
              "con le QSL delle 25 Chiese contattate");
        ligne("it 37, level 50", Langues::Italien, 37, 1,
              "Non puoi ancora ottenere il diploma di 50 referenze",
              "mancano 13 Chiese contattate");
        ligne("it 300, level 50", Langues::Italien, 300, 1,
              "Ben fatto puoi ottenere il diploma TKVL 50 Referenze",
              "con le QSL delle 300 chiese contattate");
        ligne("it 300, level 300", Langues::Italien, 300, 4,
              "Ben fatto puoi ottenere il diploma TKVL 300 Referenze",
              "con le QSL delle 300 chiese contattate");
        ligne("es 0, level 100", Langues::Espagnol, 0, 2,
              "Aún no puedes conseguir el diploma de 100 referencias",
              "te faltan 100 Iglesias contactadas\"");
        ligne("es 24", Langues::Espagnol, 24, 0,
              "Aún no puedes conseguir el diploma de 25 referencias",
              "te faltan 1 Iglesias contactadas\"");
        ligne("es 25", Langues::Espagnol, 25, 0,
              "Bien hecho, puede obtener el diploma TKVL de las 25 referencias",
              "con las QSL de 25 Iglesias contactadas");
        // At rank 3 the threshold is 200, so 200 - 37 = 163 are missing.
        ligne("es 37, level 200", Langues::Espagnol, 37, 3,
              "Aún no puedes conseguir el diploma de 200 referencias",
              "te faltan 163 Iglesias contactadas\"");
        ligne("es 301", Langues::Espagnol, 301, 4,
              "Bien hecho, puede obtener el diploma TKVL de las 300 referencias",
              "con las QSL de 301 Iglesias contactadas");
    }
    void levels()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(int, qso);
        QFETCH(int, rang);
        QFETCH(QString, niveau);
        QFETCH(QString, compte);

        // The state and the services are declared before the window, so they are destroyed after
        // it. The language must be set before the window is built, since the expected texts are
        // read straight afterwards.
        EtatProgramme etat;
        etat.Langue = langue;
        Services services = env->services();
        Diplome_TKVL fenetre(etat, services, itemsDe(qso));

        auto* texte = enfant<QLabel>(&fenetre, kNiveaux[rang]);
        QCOMPARE(texte->text(), niveau);
        QCOMPARE(texteDe(&fenetre, kComptes[rang]), compte);
        // The rank picks the threshold, and reaching it exactly counts: 25 QSOs at rank 0 give
        // true, 37 at rank 1 give false.
        const bool atteint = qso >= std::array{25, 50, 100, 200, 300}[rang];
        // Checks both directions: the text is green when the level is reached and some other
        // colour when it is not. The button follows the same condition.
        QCOMPARE(texte->palette().color(QPalette::WindowText) == QColor(0, 128, 0), atteint);
        QCOMPARE(enfant<QPushButton>(&fenetre, kBoutons[rang])->isEnabled(), atteint);

        // For each language, the window title, which Label2 repeats, and the text of the buttons,
        // which is the same whether or not the level is reached.
        const std::map<Langues::Langue, std::pair<QString, QString>> titres{
            {Langues::Francais, {u"Diplômes TKVL"_qs, "Voir la liste"}},
            {Langues::Italien, {"Diplomi TKVL", "Vedi l'elenco"}},
            {Langues::Espagnol, {"Diplomas TKVL", "Ver la lista"}}};
        QCOMPARE(fenetre.windowTitle(), titres.at(langue).first);
        QCOMPARE(texteDe(&fenetre, "Label2"), titres.at(langue).first);
        QCOMPARE(texteDe(&fenetre, kBoutons[rang]), titres.at(langue).second);
    }

    // Every QSO counts towards the levels, a church contacted twice included; the churches
    // behind them are counted apart.
    void openedFromTheMenu()
    {
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", lisDonnee("diplome.log"));
        auto main = nouvelleMain(*env);
        QVERIFY(main->demarre());
        QVERIFY(enfant<QAction>(main.get(), "Mnu_Dip_Obtenu")->isEnabled());
        clique(main.get(), "Mnu_Dip_Obtenu");

        const QList<Diplome_TKVL*> ouvertes = fenetresOuvertes<Diplome_TKVL>();
        QCOMPARE(ouvertes.size(), 1);
        Diplome_TKVL* fenetre = ouvertes.first();
        // 20 missing out of 25 means that the log holds 5 QSOs. They cover 4 different churches,
        // so one of them was contacted twice and still counts twice here.
        QCOMPARE(texteDe(fenetre, "Label18"), u"il vous manque 20 Eglises contactées"_qs);
        QCOMPARE(texteDe(fenetre, "Eglises_Contactees"),
                 u"Eglises différentes contactées : 4, dont 1 confirmées (QSL reçue)"_qs);
        // With 5 QSOs even the lowest level is out of reach, so no button may open the list.
        for (const char* bouton : kBoutons)
            QVERIFY(!enfant<QPushButton>(fenetre, bouton)->isEnabled());

        // Opened again while open: the same window, as it was computed.
        env->ecris("F6ABC_TKVL.log", logDe(60));
        // The main window now holds 60 QSOs, yet the open progress window must keep the figures it
        // was built with.
        QVERIFY(main->Charge_Log());
        clique(main.get(), "Mnu_Dip_Obtenu");
        QCOMPARE(fenetresOuvertes<Diplome_TKVL>(), ouvertes);
        QCOMPARE(texteDe(fenetre, "Label18"), u"il vous manque 20 Eglises contactées"_qs);

        // Closed and opened again: computed afresh.
        ferme(fenetre);
        QVERIFY(fenetresOuvertes<Diplome_TKVL>().isEmpty());
        clique(main.get(), "Mnu_Dip_Obtenu");
        QCOMPARE(fenetresOuvertes<Diplome_TKVL>().size(), 1);
        // The old pointer is dangling after the close and has to be fetched again before it is
        // read.
        fenetre = fenetresOuvertes<Diplome_TKVL>().first();
        // Label19 belongs to level 50, which 60 QSOs reach. The lines made by logDe share one
        // church, hence 60 contacts but a single different church below.
        QCOMPARE(texteDe(fenetre, "Label19"), u"avec les QSL des 60 Eglises contactées"_qs);
        QCOMPARE(texteDe(fenetre, "Eglises_Contactees"),
                 u"Eglises différentes contactées : 1, dont 1 confirmées (QSL reçue)"_qs);
    }

    // A button names the level in the interface language and opens the list; another button
    // only brings the open list to the front, which keeps its title. The list stays open when
    // the progress window closes.
    void buttonsOpenTheLevelList()
    {
        env->reglages.setIndicatifStation("F6ABC");
        // 120 QSOs reach levels 25, 50 and 100, which enables the three buttons used here; a
        // disabled button would ignore the click.
        env->ecris("F6ABC_TKVL.log", logDe(120));
        auto main = nouvelleMain(*env);
        QVERIFY(main->demarre());
        // The language is changed before the progress window opens, so that the window and the
        // level names it stores are in Italian.
        clique(main.get(), "Mnu_Italien");
        clique(main.get(), "Mnu_Dip_Obtenu");
        Diplome_TKVL* progression = fenetresOuvertes<Diplome_TKVL>().first();

        QTest::mouseClick(enfant<QPushButton>(progression, "E_25"), Qt::LeftButton);
        // The click stores the level's name in the main window's state. Saving and printing from
        // the list use that shared value, while the list's title keeps the level it was opened
        // with.
        QCOMPARE(main->etat().Niveau_Diplome, "25 Referenze");
        QCOMPARE(fenetresOuvertes<Liste_Dip_TKVL>().size(), 1);
        Liste_Dip_TKVL* liste = fenetresOuvertes<Liste_Dip_TKVL>().first();
        QCOMPARE(texteDe(liste, "Label4"), "Diploma TKVL 25 Referenze");
        QCOMPARE(texteDe(liste, "Label3"), " 120 Chiese contattate");

        QTest::mouseClick(enfant<QPushButton>(progression, "E_100"), Qt::LeftButton);
        QCOMPARE(main->etat().Niveau_Diplome, "100 Referenze");
        // The same pointer proves that the second button reused the open list, although the stored
        // level has moved on to 100.
        QCOMPARE(fenetresOuvertes<Liste_Dip_TKVL>(), QList<Liste_Dip_TKVL*>{liste});
        QCOMPARE(texteDe(liste, "Label4"), "Diploma TKVL 25 Referenze");

        // Saving and printing from the list opened at 25 name the level of the latest click.
        QTest::mouseClick(enfant<QPushButton>(progression, "E_50"), Qt::LeftButton);
        QTest::mouseClick(enfant<QPushButton>(liste, "Enregistrer"), Qt::LeftButton);
        // The name joins the call sign, the level of the latest click and the day, 1 June 2024.
        // That day is fixed in the test, so the program must not take it from the real clock.
        const QString fichier = u"F6ABC_Diploma_TKVL_50 Referenze_01_06_24.txt"_qs;
        QVERIFY(QFileInfo::exists(env->repertoire() + u'/' + fichier));
        // Exactly one text file may exist: opening the list or changing level must not write one.
        QCOMPARE(QDir(env->repertoire()).entryList({"*.txt"}), QStringList{fichier});
        QCOMPARE(env->dialogues.textes.last(), u"File salvato con il nome : "_qs + fichier);
        QTest::mouseClick(enfant<QPushButton>(liste, "Imprimer"), Qt::LeftButton);
        QCOMPARE(env->imprimanteScriptee.documents, QStringList{"Diploma TKVL 50 Referenze"});
        // The value(0) call gives an empty text when nothing was printed, so the check fails with
        // a message instead of reading past the end of the list.
        QVERIFY2(env->imprimanteScriptee.lignes.value(0).contains(u"TKVL 50 Referenze au "_qs),
                 qPrintable(env->imprimanteScriptee.lignes.value(0)));
        QCOMPARE(texteDe(liste, "Label4"), "Diploma TKVL 25 Referenze");

        // Closing also carries out pending deletions, so a list owned by the progress window would
        // disappear here if that window is deleted on close. The unchanged pointer below shows
        // that it survives.
        ferme(progression);
        QCOMPARE(fenetresOuvertes<Liste_Dip_TKVL>(), QList<Liste_Dip_TKVL*>{liste});
    }
};

QTEST_MAIN(TstDiplomeTkvl)
#include "tst_diplome_tkvl.moc"
