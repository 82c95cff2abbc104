#pragma once

#include <QApplication>
#include <QWidget>

// The window of that name when it is open: showing it again only brings it to the front. A
// window being closed (hidden, waiting for its deletion) no longer counts.
inline QWidget* fenetreOuverte(const QString& nom)
{
    const QList<QWidget*> fenetres = QApplication::topLevelWidgets();
    for (QWidget* fenetre : fenetres) {
        if (fenetre->objectName() == nom && fenetre->isVisible())
            return fenetre;
    }
    return nullptr;
}

inline void amenerDevant(QWidget* fenetre)
{
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
