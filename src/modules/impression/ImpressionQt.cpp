/*
 * Prints lines of text, or one drawing made by a callback, after the operator has confirmed the
 * print dialog. Both public methods create a printer for the single call, let choisit set it up,
 * and return an outcome with a message that is empty unless something failed. Text goes on to
 * imprimeSur, which breaks it into pages; a drawing gets one page.
 */
#include "ui/platform/LinePrinter.h"
#include "ui/platform/LinePrinterQt.h"

#include <QDialog>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <type_traits>

namespace {

class ImprimanteQt final : public LinePrinter
{
public:
    // QFont has no move constructor: it is copied, from a reference.
    ImprimanteQt(QString pdfParDefaut, const QFont& police)
        : m_pdfParDefaut(std::move(pdfParDefaut)), m_police(police)
    {
    }

    Resultat imprime(QWidget* parent, const QString& document, const QStringList& lignes) override
    {
        QPrinter imprimante(QPrinter::HighResolution);
        if (!choisit(imprimante, parent, document))
            return {Issue::Annule, {}};
        return imprimeSur(imprimante, lignes);
    }

    Resultat imprimeDessin(QWidget* parent, const QString& document, const Dessin& dessin) override
    {
        QPrinter imprimante(QPrinter::HighResolution);
        // Set before the dialog, so that landscape is what it opens with.
        imprimante.setPageOrientation(QPageLayout::Landscape);
        if (!choisit(imprimante, parent, document))
            return {Issue::Annule, {}};
        QPainter peintre;
        if (!peintre.begin(&imprimante))
            return {Issue::Impossible, QStringLiteral("The printer could not be opened.")};
        // Measured after the dialog, since the operator may have changed the paper or its
        // orientation there.
        const QRect page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
        // The painter's origin is already the corner of the printable area; passing page's own
        // offset would count the margins twice.
        dessin(peintre, QRectF(0, 0, page.width(), page.height()));
        if (!peintre.end())
            return {Issue::Impossible, QStringLiteral("Printing failed.")};
        return {Issue::Imprime, {}};
    }

private:
    // The print dialog over the printer, opened on a PDF file where one is set or no printer is
    // installed; false when the operator cancels it.
    bool choisit(QPrinter& imprimante, QWidget* parent, const QString& document) const
    {
        imprimante.setDocName(document);
        QString pdf = m_pdfParDefaut;
        // A path given at construction wins. Otherwise, with no printer installed, a document
        // named Log goes to Log.pdf in the home directory; with one installed, pdf stays empty and
        // the printer's own settings stand.
        if (pdf.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
            pdf = QDir::home().filePath(document + QStringLiteral(".pdf")); // no printer: a PDF
        if (!pdf.isEmpty()) {
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(pdf);
        }

        QPrintDialog CommonDialog1(&imprimante, parent);
        CommonDialog1.setObjectName(QStringLiteral("CommonDialog1"));
        return CommonDialog1.exec() == QDialog::Accepted;
    }

    // Prints onto a printer already set up; false with a message when the device fails.
    Resultat imprimeSur(QPrinter& imprimante, const QStringList& lignes) const
    {
        QPainter peintre;
        if (!peintre.begin(&imprimante))
            return {Issue::Impossible, QStringLiteral("The printer could not be opened.")};
        // Tied to the printer so that points become its pixels: 10 points are about 167 pixels at
        // 1200 dpi, against 13 on a 96 dpi screen.
        peintre.setFont(QFont(m_police, &imprimante));
        // Measured on the same device as the font; screen metrics would give a line height far too
        // small and the lines would overlap.
        const QFontMetrics mesure(peintre.font(), &imprimante);
        const QRect page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
        const int hauteur = mesure.lineSpacing();
        int y = 0;
        for (const QString& ligne : lignes) {
            // With a page of 1000 and lines of 300, three fit: the fourth would end at 1200 and
            // starts a new page. The test on y keeps a line taller than the page from leaving a
            // blank page before it.
            if (y + hauteur > page.height() && y > 0) {
                if (!imprimante.newPage()) {
                    peintre.end();
                    return {Issue::Impossible, QStringLiteral("The printer refused a new page.")};
                }
                y = 0;
            }
            // drawText takes the baseline, so the ascent is added to keep the first line below the
            // top edge.
            peintre.drawText(0, y + mesure.ascent(), ligne);
            y += hauteur;
        }
        if (!peintre.end())
            return {Issue::Impossible, QStringLiteral("Printing failed.")};
        return {Issue::Imprime, {}};
    }

    QString m_pdfParDefaut;
    QFont m_police;
};

} // namespace

extern "C" Q_DECL_EXPORT LinePrinter* tkvl_impression(const QString& pdfParDefaut,
                                                      const QFont& police)
{
    return new ImprimanteQt(pdfParDefaut, police);
}
static_assert(std::is_same_v<decltype(&tkvl_impression), LinePrinterQt::Creation>,
              "the module exports the function its interface declares");
