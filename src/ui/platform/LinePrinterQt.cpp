#include "ui/platform/LinePrinterQt.h"

#include "ui/platform/Plateforme.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

LinePrinterQt::LinePrinterQt(QString pdfParDefaut) : m_pdfParDefaut(std::move(pdfParDefaut)) {}

QFont LinePrinterQt::police()
{
    return Plateforme::policeFixe({QStringLiteral("Courier New")}, 9, true);
}

LinePrinter::Resultat LinePrinterQt::imprime(QWidget* parent, const QString& document,
                                             const QStringList& lignes)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(document);
    QString pdf = m_pdfParDefaut;
    if (pdf.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
        pdf = QDir::home().filePath(document + QStringLiteral(".pdf")); // no printer: a PDF
    if (!pdf.isEmpty()) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
    }

    QPrintDialog CommonDialog1(&imprimante, parent);
    CommonDialog1.setObjectName(QStringLiteral("CommonDialog1"));
    if (CommonDialog1.exec() != QDialog::Accepted)
        return {Issue::Annule, {}};
    return imprimeSur(imprimante, lignes);
}

LinePrinter::Resultat LinePrinterQt::imprimeSur(QPrinter& imprimante, const QStringList& lignes)
{
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return {Issue::Impossible, QStringLiteral("The printer could not be opened.")};
    const QFont fonte = police();
    peintre.setFont(QFont(fonte, &imprimante));
    const QFontMetrics mesure(peintre.font(), &imprimante);
    const QRect page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    const int hauteur = mesure.lineSpacing();
    int y = 0;
    for (const QString& ligne : lignes) {
        if (y + hauteur > page.height() && y > 0) {
            if (!imprimante.newPage()) {
                peintre.end();
                return {Issue::Impossible, QStringLiteral("The printer refused a new page.")};
            }
            y = 0;
        }
        peintre.drawText(0, y + mesure.ascent(), ligne);
        y += hauteur;
    }
    if (!peintre.end())
        return {Issue::Impossible, QStringLiteral("Printing failed.")};
    return {Issue::Imprime, {}};
}
