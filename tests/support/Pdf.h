#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads back a PDF printed in a fixed-pitch font, with pdftotext -bbox: every word is put back
// in its column and on its line from its position, so blanks and empty lines come back as
// printed. Columns count from the leftmost printed character of the document; lines have no
// trailing blanks. One list of lines per page.
[[nodiscard]] QList<QStringList> pagesPdf(const QString& chemin);

// The lines as pagesPdf gives them back: without the left margin common to the non-empty ones,
// without trailing blanks, and without the empty lines at the end.
[[nodiscard]] QStringList commeImprime(const QStringList& lignes);
