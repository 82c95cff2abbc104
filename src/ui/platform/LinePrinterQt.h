#pragma once

#include "ui/platform/LinePrinter.h"

#include <QFont>

class QPrinter;

// The printer of the program: the print dialog, then "Courier New" bold 9 points (or the
// installed fixed-pitch font that stands in for it).
class LinePrinterQt final : public LinePrinter
{
public:
    // pdfParDefaut: when set, the dialog opens on printing to that PDF file (used where no
    // printer is installed, and by tests).
    explicit LinePrinterQt(QString pdfParDefaut = {});

    [[nodiscard]] Resultat imprime(QWidget* parent, const QString& document,
                                   const QStringList& lignes) override;

    // Prints onto a printer already set up; false with a message when the device fails.
    [[nodiscard]] static Resultat imprimeSur(QPrinter& imprimante, const QStringList& lignes);

    [[nodiscard]] static QFont police();

private:
    QString m_pdfParDefaut;
};
