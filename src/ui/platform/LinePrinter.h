#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QRectF;
class QWidget;

// Prints lists of text lines: the operator picks a printer (or a PDF file) in the print dialog,
// then the lines come out in a fixed-pitch font, a new page starting where a line no longer
// fits. Prints a picture (a chart) the same way, on one page.
class LinePrinter
{
public:
    enum class Issue
    {
        Imprime,   // every line went to the printer
        Annule,    // the operator cancelled the dialog: nothing printed
        Impossible // no printer could be used, or printing failed; message says why
    };
    struct Resultat
    {
        Issue issue = Issue::Imprime;
        QString message;
    };

    virtual ~LinePrinter() = default;
    // document: the job's name in the printer queue.
    [[nodiscard]] virtual Resultat imprime(QWidget* parent, const QString& document,
                                           const QStringList& lignes) = 0;

    // Draws the page's picture into the printable area it is given, in the painter's units.
    using Dessin = std::function<void(QPainter& peintre, const QRectF& page)>;
    // One page, in landscape, that `dessin` draws.
    [[nodiscard]] virtual Resultat imprimeDessin(QWidget* parent, const QString& document,
                                                 const Dessin& dessin) = 0;
};
