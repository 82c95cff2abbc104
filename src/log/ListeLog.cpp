#include "ListeLog.h"

#include <QListWidget>

void remplisListe(QListWidget& liste, const QStringList& items)
{
    liste.setUpdatesEnabled(false);
    const QSignalBlocker bloque(liste); // clearing is not a click on the list
    liste.clear();
    liste.addItems(items);
    liste.setUpdatesEnabled(true);
}
