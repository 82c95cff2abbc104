#pragma once

#include "core/log/LignesLog.h"

#include <QString>
#include <QStringList>

// Where the ordered insert puts a QSO: before the first line of the same moment or later, at
// the end when there is none; lines whose date or time cannot be read are passed over. A log
// kept through the program therefore stays in date order, and two QSOs of the same minute keep
// the newest insertion first.
namespace PlaceChronologique {

// Inserts the new lines as one ordered insert each, in their order, would: in one pass, so
// that thousands of QSOs go into a long log at once. New lines without a moment all go after
// the others, in their order.
void insere(QStringList& lignes, QStringList nouvelles);
// The same for the log's lines, the old ones kept as they are held.
void insere(LignesLog& lignes, const QStringList& nouvelles);

} // namespace PlaceChronologique
