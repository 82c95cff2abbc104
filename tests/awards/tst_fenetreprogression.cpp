// The progress charts from the main window: the charts hold the core's series, the window is
// opened once, Qt Charts is mapped only when it opens and the window says why without it; each
// chart saved as PNG and SVG, and printed.

#include "core/awards/Progression.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/Fenetres.h"
#include "support/Modules.h"
#include "support/Pdf.h"
#include "support/ProcessusNeuf.h"
#include "ui/awards/FenetreProgression.h"
#include "ui/awards/Graphique.h"
#include "ui/platform/LinePrinterQt.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Checks the progress charts window against the core: the series read back from its charts must
// equal those calculated here from the same golden log. Most tests open the window from the main
// window's menu, while two build it directly on a state and services to control what surrounds it.
// Saving and printing run through scripted dialogues and a scripted printer that record what they
// receive, then once through the real print dialog to a PDF. Whether Qt Charts is loaded is read
// from the process's memory map, so the tests that need it absent at the start ask for a fresh
// process.
bool chartsProjete()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Returning false here would read as "not loaded" and satisfy the tests that expect the
    // library to be absent, so an unreadable map stops the run instead.
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6Charts");
}

// The series of the golden log, computed here from the file.
Progression::Series seriesDuLog()
{
    // This is the file ouvre() writes as the station's log, so the window and the expected values
    // start from the same bytes.
    return Progression::calcule(TableEglises(TextFile::decodeLines(lisDonnee("progression.log"))));
}

// Gives each count its place in the list as x: counts of 3 and 5 QSOs become (0, 3) and (1, 5),
// because the size is read before the point is appended. The order of the core's list is therefore
// part of what is compared.
QList<QPointF> barres(const QList<Progression::Compte>& comptes)
{
    QList<QPointF> p;
    for (const Progression::Compte& c : comptes)
        p.append(QPointF(qreal(p.size()), c.qso));
    return p;
}

// True when the image holds more than one colour: something was drawn on it.
bool dessinee(const QImage& image)
{
    // The top left pixel stands for the background, so the image must not be empty.
    const QRgb premier = image.pixel(0, 0);
    // One pixel in three each way is enough to find a drawn chart and keeps the scan short; a lone
    // mark that falls between the samples would be missed.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != premier)
                return true;
        }
    }
    return false;
}

} // namespace

// A test fills both members, through ouvre() or by itself, or sets only env and leaves principale
// null when it builds the window as a local variable.
class TstFenetreProgression : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Declared after env so that it is destroyed first, the same order as in cleanup().
    std::unique_ptr<Main> principale;

    // A failed start ends the program, but a menu click that opens nothing gives a null result,
    // which the callers check before going on.
    FenetreProgression* ouvre(Langues::Langue langue = Langues::Francais)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", langue);
        env->ecris("Liste_TKVL.csv", lisDonnee("import/Liste_TKVL.csv"));
        env->ecris("F6ABC_TKVL.log", lisDonnee("progression.log"));
        principale = nouvelleMain(*env);
        if (!principale->demarre())
            qFatal("no start");
        clique(principale.get(), "Mnu_Progression");
        return principale->findChild<FenetreProgression*>();
    }

private slots:
    void cleanup()
    {
        // The window opened from the menu is a child of the main window and is deleted with it, so
        // it needs no step of its own.
        principale.reset();
        env.reset();
    }

    void chartsHoldTheCoreSeries()
    {
        // A test run earlier in the same process could have left the library mapped, and the check
        // on the next line would then fail.
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QVERIFY(!chartsProjete());
        FenetreProgression* fenetre = ouvre();
        QVERIFY(fenetre && fenetre->isVisible());
        QCOMPARE(fenetre->objectName(), "Progression");
        QCOMPARE(fenetre->windowTitle(), "Progression");
        QVERIFY(chartsProjete());

        const Progression::Series attendu = seriesDuLog();
        using Progression::Jour;
        // The pointer to member chooses which count of a day becomes y, so one helper builds both
        // the worked and the confirmed curve.
        const auto courbe = [](const QList<Jour>& jours, int Jour::*compte) {
            return FenetreProgression::points(jours, compte);
        };

        // The churches, all bands, then one band chosen.
        QList<Graphique::Serie> lues = fenetre->graphique(FenetreProgression::Eglises)->series();
        QCOMPARE(lues.size(), 2);
        QCOMPARE(lues[0].nom, u"Eglises contactées"_qs);
        QCOMPARE(lues[0].points, courbe(attendu.eglises.jours, &Jour::contactees));
        QCOMPARE(lues[1].points, courbe(attendu.eglises.jours, &Jour::confirmees));
        // A day is placed at its midnight in UTC, in milliseconds: 31/12/1999 gives x =
        // 946598400000, with one church worked by then. With local time the point would move with
        // the machine's time zone.
        QCOMPARE(
            lues[0].points.first(),
            QPointF(QDateTime(QDate(1999, 12, 31), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(), 1));
        auto* Bande_P = enfant<QComboBox>(fenetre, "Bande_P");
        // Entry 0 stands for all bands, so entry n of the box is band n - 1 of the core's list,
        // which is the reason for the - 1 below.
        QCOMPARE(Bande_P->count(), 1 + attendu.eglisesBandes.size());
        Bande_P->setCurrentIndex(Bande_P->findText("14 Mhz"));
        const Progression::Courbe& bande14 = attendu.eglisesBandes.at(Bande_P->currentIndex() - 1);
        QCOMPARE(bande14.bande, "14 Mhz");
        lues = fenetre->graphique(FenetreProgression::Eglises)->series();
        QCOMPARE(lues[0].points, courbe(bande14.jours, &Jour::contactees));
        QCOMPARE(lues[1].points, courbe(bande14.jours, &Jour::confirmees));
        // Proves that the 14 Mhz curve differs from the one for all bands; without this the two
        // comparisons above could pass although the choice changed nothing.
        QVERIFY(lues[0].points != courbe(attendu.eglises.jours, &Jour::contactees));

        // The QSOs with the level reached (25 on 25/01/24) and the next one, as dashed lines
        // across the chart.
        lues = fenetre->graphique(FenetreProgression::Niveaux)->series();
        // Two curves come first, worked then confirmed, followed by two thresholds: the last level
        // reached and the next one to reach.
        QCOMPARE(lues.size(), 4);
        QCOMPARE(lues[0].points, courbe(attendu.qso.jours, &Jour::contactees));
        QCOMPARE(lues[1].points, courbe(attendu.qso.jours, &Jour::confirmees));
        QCOMPARE(lues[2].nom, u"25 (25/01/24)"_qs);
        QCOMPARE(lues[3].nom, u"50 (pas encore)"_qs);
        for (int i : {2, 3}) {
            QVERIFY(lues[i].seuil && !lues[0].seuil);
            QCOMPARE(lues[i].points.size(), 2);
            QCOMPARE(lues[i].points[0].y(), i == 2 ? 25 : 50);
            // A threshold has only two points, at the first and last day of the worked curve, so
            // it spans exactly the period charted.
            QCOMPARE(lues[i].points[0].x(), lues[0].points.first().x());
            QCOMPARE(lues[i].points[1].x(), lues[0].points.last().x());
        }
        QVERIFY(texteDe(fenetre, "Niveaux_P")
                    .startsWith(u"25 références : atteint le 25/01/24\n50 références : pas "_qs));
        QCOMPARE(texteDe(fenetre, "SansDate_P"),
                 u"1 QSO sans date valable : comptés par bande et par mode, sur aucun jour"_qs);

        // The bars, one per band and per mode.
        lues = fenetre->graphique(FenetreProgression::Bandes)->series();
        QCOMPARE(lues.size(), 1);
        QCOMPARE(lues[0].points, barres(attendu.qsoParBande));
        lues = fenetre->graphique(FenetreProgression::Modes)->series();
        QCOMPARE(lues.size(), 1);
        QCOMPARE(lues[0].points, barres(attendu.qsoParMode));

        // The menu again brings the same window to the front.
        clique(principale.get(), "Mnu_Progression");
        // findChildren() counts hidden windows as well, so a second window would be noticed even
        // if it were not on screen.
        QCOMPARE(principale->findChildren<FenetreProgression*>().size(), 1);
    }

    // A QSO logged while the window is open is charted: a new church on a new day.
    void followsTheLog()
    {
        env = std::make_unique<Environnement>();
        env->ecris("F6ABC_TKVL.log", lisDonnee("progression.log"));
        Services services = env->services();
        // No main window fills the state here, so the call sign and the language are set by hand.
        // The state and the services are declared before the window and so outlive it.
        EtatProgramme etat;
        etat.Indicatif_Station = "F6ABC";
        etat.Langue = Langues::Francais;
        FenetreProgression fenetre(etat, services);
        fenetre.show();
        // The starting point for the check below: 25 different churches before the new QSO.
        QCOMPARE(fenetre.graphique(FenetreProgression::Eglises)->series()[0].points.last().y(), 25);

        const QString ligne = LigneQso::construit({"F5ZZZ", "75", "", "RZ0099", "04/03/24", "10:00",
                                                   "CW", "21 Mhz", "599", "599", "", true});
        // Nothing asks the window to refresh: it has to learn of the new line from the journal it
        // shares through the services.
        QVERIFY(env->journal.ajoute(ligne).ok());
        const QList<Graphique::Serie> lues =
            fenetre.graphique(FenetreProgression::Eglises)->series();
        // The new church takes the count from 25 to 26 on a day of its own, 04/03/24 being 4
        // March. The expected point is built by points() from that single day, so its x follows
        // the same rule as the chart's.
        QCOMPARE(lues[0].points.last(), FenetreProgression::points({{QDate(2024, 3, 4), 26, 10}},
                                                                   &Progression::Jour::contactees)
                                            .first());
        QCOMPARE(lues[1].points.last().y(), 10);
        // findText() gives -1 for a missing text and 0 is the entry for all bands, so a real band
        // must be above 0.
        QVERIFY(enfant<QComboBox>(&fenetre, "Bande_P")->findText("21 Mhz") > 0);
    }

    void withoutTheModuleTheWindowSaysWhy()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QTemporaryDir vide;
        // Has to come before the window is built, since the modules are then looked for in this
        // empty folder. Nothing here sets the folder back, another reason for a process of its
        // own.
        Modules::setDossier(vide.path());
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", lisDonnee("progression.log"));
        Services services = env->services();
        EtatProgramme etat;
        etat.Indicatif_Station = "F6ABC";
        etat.Langue = Langues::Francais;
        FenetreProgression fenetre(etat, services);
        fenetre.show();

        // Each page shows the message in place of its chart, hence one label per page.
        QCOMPARE(fenetre.findChildren<QLabel*>("Sans_Graphiques").size(),
                 int(FenetreProgression::NombrePages));
        const QString raison = texteDe(&fenetre, "Sans_Graphiques");
        QVERIFY2(raison.startsWith(u"Les graphiques ne peuvent pas être affichés : "_qs),
                 qPrintable(raison));
        QVERIFY2(raison.contains(vide.path()), qPrintable(raison));
        // Without the module there is no chart object and graphique() gives null, so its result
        // cannot be used unchecked.
        QVERIFY(!fenetre.graphique(FenetreProgression::Eglises));
        for (const char* bouton : {"Enregistrer_Png", "Enregistrer_Svg", "Imprimer"})
            QVERIFY(!enfant<QPushButton>(&fenetre, bouton)->isEnabled());
        // The levels are still told in words.
        QVERIFY(
            texteDe(&fenetre, "Niveaux_P").startsWith(u"25 références : atteint le 25/01/24"_qs));
        // Checked last, once the window has been built, shown and read, to prove that none of it
        // loaded the library.
        QVERIFY(!chartsProjete());
    }

    // Every page saved as PNG and as SVG where the operator chose; a name without its suffix
    // gets it; a folder that cannot be written says why and leaves nothing behind.
    void savesEachChartAsPngAndSvg()
    {
        FenetreProgression* fenetre = ouvre();
        QVERIFY(fenetre);
        QTemporaryDir sortie;
        auto* Pages = enfant<QTabWidget>(fenetre, "Pages");
        // Indexed by page number, so the titles must stay in the order of the window's pages, and
        // a new page needs its title here or the lookup runs past the end of the list.
        const QStringList titres{u"Eglises différentes - Toutes les bandes"_qs,
                                 u"QSO et niveaux du diplôme"_qs, u"QSO par bande"_qs,
                                 u"QSO par mode"_qs};
        for (int page = 0; page < FenetreProgression::NombrePages; ++page) {
            Pages->setCurrentIndex(page);
            const QString png = sortie.filePath(QStringLiteral("page%1.png").arg(page));
            // Left without a suffix on purpose: the file is expected at this name with .svg added.
            const QString svg = sortie.filePath(QStringLiteral("page%1").arg(page));
            // The dialogues hand out these names in order, one per save, so the PNG button has to
            // be clicked before the SVG one.
            env->dialogues.fichiers = QStringList{png, svg};
            enfant<QPushButton>(fenetre, "Enregistrer_Png")->click();
            enfant<QPushButton>(fenetre, "Enregistrer_Svg")->click();

            QFile fichierPng(png);
            QVERIFY(fichierPng.open(QIODevice::ReadOnly));
            const QByteArray octets = fichierPng.readAll();
            // The signature at the start shows that the bytes really are PNG, whatever the file is
            // called.
            QVERIFY(octets.startsWith("\x89PNG\r\n\x1a\n"));
            QImage image;
            QVERIFY(image.loadFromData(octets, "PNG"));
            QCOMPARE(image.size(),
                     fenetre->graphique(FenetreProgression::Page(page))->widget()->size());
            QVERIFY(dessinee(image));

            QFile fichierSvg(svg + ".svg");
            QVERIFY(fichierSvg.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&fichierSvg);
            QVERIFY(xml.readNextStartElement());
            QCOMPARE(xml.name(), u"svg");
            QCOMPARE(xml.namespaceUri(), u"http://www.w3.org/2000/svg");
            // The XML reader has already consumed part of the file, so it is read again from the
            // start to search its text.
            fichierSvg.seek(0);
            const QString texteSvg = QString::fromUtf8(fichierSvg.readAll());
            // The title is escaped as it would be in the markup, so one holding an ampersand or an
            // angle bracket would still be found.
            QVERIFY2(texteSvg.contains(titres[page].toHtmlEscaped()), qPrintable(titres[page]));
            // The temporary file used while writing must be gone after a successful save.
            QVERIFY(!QFile::exists(svg + ".svg.tmp"));
        }
        QCOMPARE(env->dialogues.proposes.first(),
                 env->repertoire() + u"/Progression_Eglises.png"_qs);
        QCOMPARE(env->dialogues.textes.first(),
                 u"Graphique enregistré : "_qs + sortie.filePath("page0.png"));

        // Cancelled: nothing written, nothing said.
        env->dialogues.textes.clear();
        // The loop has used up the names it queued, so the dialogue has none to give, which counts
        // as a cancel.
        enfant<QPushButton>(fenetre, "Enregistrer_Png")->click();
        QVERIFY(env->dialogues.textes.isEmpty());

        // The folder "absent" is never created, so the file cannot be opened for writing and the
        // save must fail.
        const QString ailleurs = sortie.filePath("absent/graphique.png");
        env->dialogues.fichiers = QStringList{ailleurs};
        enfant<QPushButton>(fenetre, "Enregistrer_Png")->click();
        QCOMPARE(env->dialogues.genres.last(), Dialogues::Genre::Erreur);
        QVERIFY2(env->dialogues.textes.last().startsWith(
                     u"Le graphique n'a pas pu être enregistré : "_qs + ailleurs),
                 qPrintable(env->dialogues.textes.last()));
        QVERIFY(!QFile::exists(ailleurs));
    }

    void printsTheChartShown()
    {
        FenetreProgression* fenetre = ouvre();
        QVERIFY(fenetre);
        QImage page;
        // The scripted printer hands over the drawing function instead of printing, and the hook
        // runs it on an image. It must be in place before the click, as the page is examined right
        // after it.
        env->imprimanteScriptee.page = [&page](const LinePrinter::Dessin& dessin) {
            page = QImage(1123, 794, QImage::Format_RGB32);
            // A new QImage has undefined contents. Without the fill, leftover pixels could pass
            // for a drawing in dessinee().
            page.fill(Qt::white);
            QPainter peintre(&page);
            dessin(peintre, QRectF(page.rect()));
        };
        enfant<QTabWidget>(fenetre, "Pages")->setCurrentIndex(FenetreProgression::Modes);
        enfant<QPushButton>(fenetre, "Imprimer")->click();
        // The document's name carries the title of the page on show, which proves that the current
        // tab decides what is printed.
        QCOMPARE(env->imprimanteScriptee.documents, QStringList{u"Progression - QSO par mode"_qs});
        QVERIFY(dessinee(page));
        QVERIFY(env->dialogues.textes.isEmpty());

        // The printer now reports a failure, and its reason must reach the operator. Comparing the
        // whole list also shows that this is the only message of the test.
        env->imprimanteScriptee.reponse = {LinePrinter::Issue::Impossible, "no printer"};
        enfant<QPushButton>(fenetre, "Imprimer")->click();
        QCOMPARE(env->dialogues.textes,
                 QStringList{u"Le graphique n'a pas pu être imprimé : no printer"_qs});
    }

    // Through the print dialog to a PDF file, which holds the chart's texts; Cancel prints
    // nothing.
    void printsOnTheRealPrinter()
    {
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath("graphique.pdf");
        LinePrinterQt imprimante(pdf);
        env = std::make_unique<Environnement>();
        Environnement* e = env.get();
        // Replaced before the main window is built, which ouvre() leaves no room for, so this test
        // repeats its steps.
        e->imprimante = &imprimante;
        e->reglages.setIndicatifStation("F6ABC");
        e->reglages.setLangue("F6ABC", Langues::Francais);
        e->ecris("F6ABC_TKVL.log", lisDonnee("progression.log"));
        principale = nouvelleMain(*e);
        QVERIFY(principale->demarre());
        clique(principale.get(), "Mnu_Progression");
        auto* fenetre = principale->findChild<FenetreProgression*>();
        QVERIFY(fenetre);
        enfant<QTabWidget>(fenetre, "Pages")->setCurrentIndex(FenetreProgression::Bandes);

        // The print dialog is modal and click() returns only after it closes, so the answer has to
        // be arranged beforehand.
        surFenetreModale<QPrintDialog>([](QPrintDialog* dialogue) { dialogue->reject(); });
        enfant<QPushButton>(fenetre, "Imprimer")->click();
        QVERIFY(!QFile::exists(pdf));

        surFenetreModale<QPrintDialog>([](QPrintDialog* dialogue) { dialogue->accept(); });
        enfant<QPushButton>(fenetre, "Imprimer")->click();
        // Printing that succeeds says nothing, so any text here would be an error message.
        QVERIFY(e->dialogues.textes.isEmpty());
        const QList<QStringList> pages = pagesPdf(pdf);
        QCOMPARE(pages.size(), 1);
        // Read back for a fixed-pitch font, the chart's words lose their blanks.
        const QString texte = pages[0].join(QString()).remove(u' ');
        // These words can be read back only if the chart reaches the PDF as text; painted as a
        // picture it would leave none to find.
        QVERIFY2(texte.contains("QSOparbande") && texte.contains("144Mhz"), qPrintable(texte));
    }

    // One row per language. The test runs once for each, with cleanup() in between, so each
    // language gets a new environment and main window.
    void textsInEachLanguage_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("bouton");
        QTest::newRow("fr") << Langues::Francais << "Progression"
                            << "Enregistrer en PNG...";
        QTest::newRow("it") << Langues::Italien << "Progressione"
                            << "Salva in PNG...";
        QTest::newRow("es") << Langues::Espagnol << u"Progresión"_qs << "Guardar en PNG...";
    }
    void textsInEachLanguage()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, titre);
        QFETCH(QString, bouton);
        FenetreProgression* fenetre = ouvre(langue);
        QVERIFY(fenetre);
        // A menu text can carry the ampersand that marks its shortcut letter. It is removed so
        // that the menu and the window title can be compared with the same word.
        QCOMPARE(Plateforme::sansMnemonique(texteDe(principale.get(), "Mnu_Progression")), titre);
        QCOMPARE(fenetre->windowTitle(), titre);
        QCOMPARE(texteDe(fenetre, "Enregistrer_Png"), bouton);
    }
};

QTEST_MAIN(TstFenetreProgression)
#include "tst_fenetreprogression.moc"
