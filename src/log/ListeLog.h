#pragma once

#include <QStringList>

class QListWidget;

// Replaces the whole content of the log list with the given items, in their order.
void remplisListe(QListWidget& liste, const QStringList& items);
