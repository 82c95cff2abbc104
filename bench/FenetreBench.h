#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

// Waits until the window shown is exposed, and its events then handled: on an X display a
// window is drawn once the server maps it, not at show(). False if it is not within 5 s.
inline bool attendsExposee(const QWidget& fenetre)
{
    const auto exposee = [&] {
        return fenetre.windowHandle() && fenetre.windowHandle()->isExposed();
    };
    QElapsedTimer attente;
    attente.start();
    while (!exposee() && attente.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return exposee();
}
