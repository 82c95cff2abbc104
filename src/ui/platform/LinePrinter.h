#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Prints lists of text lines: the operator picks a printer (or a PDF file) in the print dialog,
// then the lines come out in a fixed-pitch font, a new page starting where a line no longer
// fits.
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
};
