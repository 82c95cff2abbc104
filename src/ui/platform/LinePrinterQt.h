#pragma once

#include "ui/platform/LinePrinter.h"

#include <QFont>
#include <memory>

// The printer of the program: the print dialog, then "Courier New" bold 9 points (or the
// installed fixed-pitch font that stands in for it). The printing itself lives in a module of its
// own (tkvl_impression, core/platform/Modules.h), loaded at the first print: a run that never
// prints never maps QtPrintSupport. No Qt meta-object crosses the boundary, only LinePrinter.
class LinePrinterQt final : public LinePrinter
{
public:
    // The module's base name, and the function it exports under that name
    // (core/platform/Modules.h): a new printer printing in that font.
    static constexpr char Module[] = "tkvl_impression";
    using Creation = LinePrinter* (*)(const QString& pdfParDefaut, const QFont& police);

    // pdfParDefaut: when set, the dialog opens on printing to that PDF file (used where no
    // printer is installed, and by tests).
    explicit LinePrinterQt(QString pdfParDefaut = {});
    ~LinePrinterQt() override;
    LinePrinterQt(const LinePrinterQt&) = delete;
    LinePrinterQt& operator=(const LinePrinterQt&) = delete;

    // Without its module, nothing is printed and the message says why.
    [[nodiscard]] Resultat imprime(QWidget* parent, const QString& document,
                                   const QStringList& lignes) override;
    [[nodiscard]] Resultat imprimeDessin(QWidget* parent, const QString& document,
                                         const Dessin& dessin) override;

    [[nodiscard]] static QFont police();

private:
    // The module's printer, loaded at the first print; null with the reason when it cannot be.
    [[nodiscard]] LinePrinter* module(QString* erreur);

    QString m_pdfParDefaut;
    std::unique_ptr<LinePrinter> m_module; // made at the first print
};
