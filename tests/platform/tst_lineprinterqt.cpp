// The program's printer: the print dialog, then fixed-pitch lines on as many pages as they need,
// checked on a real PDF read back with pdftotext.

#include "support/Fenetres.h"
#include "support/Modules.h"
#include "support/Pdf.h"
#include "ui/platform/LinePrinterQt.h"

#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The output of a poppler tool on the file, or the test's failure.
QString poppler(const QString& outil, const QStringList& arguments)
{
    QProcess processus;
    processus.start(outil, arguments);
    if (!processus.waitForFinished(30000) || processus.exitCode() != 0)
        qFatal("%s failed", qPrintable(outil));
    return QString::fromUtf8(processus.readAllStandardOutput());
}

QStringList lignesNumerotees(int n)
{
    QStringList lignes{QStringLiteral("   F6ABC Titre de la liste"), QString(),
                       QStringLiteral("       N°      Ref    Dpt"), QString()};
    for (int k = 1; k <= n; ++k)
        lignes
            << QStringLiteral("    %1    RZ%2   75   ÉGLISE").arg(k, 5).arg(k, 4, 10, QChar(u'0'));
    return lignes;
}

} // namespace

class TstLinePrinterQt : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;

private slots:
    // Runs first: once loaded, the module stays for the whole run.
    void withoutItsModuleNothingIsPrintedAndTheMessageSaysWhy()
    {
        QTemporaryDir vide;
        Modules::setDossier(vide.path());
        const QString pdf = dossier.filePath("sans_module.pdf");
        LinePrinterQt imprimante(pdf);
        const LinePrinter::Resultat resultat =
            imprimante.imprime(nullptr, "Liste", lignesNumerotees(3));
        Modules::setDossier(DOSSIER_MODULES);
        QCOMPARE(int(resultat.issue), int(LinePrinter::Issue::Impossible));
        QVERIFY2(resultat.message.contains(vide.path() + "/tkvl_impression"),
                 qPrintable(resultat.message));
        QVERIFY(!QFile::exists(pdf));
    }

    void printsEveryLineAndBreaksPages()
    {
        const QString pdf = dossier.filePath("liste.pdf");
        LinePrinterQt imprimante(pdf);
        QString nomDialogue;
        surFenetreModale<QPrintDialog>([&nomDialogue](QPrintDialog* dialogue) {
            nomDialogue = dialogue->objectName();
            dialogue->accept();
        });
        const QStringList lignes = lignesNumerotees(150);
        const LinePrinter::Resultat resultat = imprimante.imprime(nullptr, "Liste", lignes);
        QCOMPARE(int(resultat.issue), int(LinePrinter::Issue::Imprime));
        QCOMPARE(nomDialogue, "CommonDialog1");

        // Every line, blanks included, in order; a new page where a line no longer fits, and
        // no heading repeated there.
        const QList<QStringList> pages = pagesPdf(pdf);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QStringList imprime;
        for (const QStringList& page : pages)
            imprime += page;
        QCOMPARE(imprime, commeImprime(lignes));
        QVERIFY(pages[1].first().contains(u"RZ0"_qs));

        // Bold Courier New, or the fixed-pitch font installed in its place.
        const QString polices = poppler(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(polices.contains("Bold"), qPrintable(polices));
        QVERIFY2(polices.contains("Mono") || polices.contains("Courier"), qPrintable(polices));
    }

    void cancelPrintsNothing()
    {
        const QString pdf = dossier.filePath("annule.pdf");
        LinePrinterQt imprimante(pdf);
        surFenetreModale<QPrintDialog>([](QPrintDialog* dialogue) { dialogue->reject(); });
        const LinePrinter::Resultat resultat =
            imprimante.imprime(nullptr, "Liste", lignesNumerotees(3));
        QCOMPARE(int(resultat.issue), int(LinePrinter::Issue::Annule));
        QVERIFY(!QFile::exists(pdf));
    }

    void unwritableOutputIsReported()
    {
        const QString pdf = dossier.filePath("absent/liste.pdf");
        LinePrinterQt imprimante(pdf);
        surFenetreModale<QPrintDialog>([](QPrintDialog* dialogue) { dialogue->accept(); });
        const LinePrinter::Resultat resultat =
            imprimante.imprime(nullptr, "Liste", lignesNumerotees(3));
        QCOMPARE(int(resultat.issue), int(LinePrinter::Issue::Impossible));
        QVERIFY(!resultat.message.isEmpty());
    }
};

QTEST_MAIN(TstLinePrinterQt)
#include "tst_lineprinterqt.moc"
