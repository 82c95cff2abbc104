#include "Fenetres.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void surFenetreModaleWidget(std::function<bool(QWidget*)> action)
{
    // Polls until the window is up, for at most ten seconds.
    auto essais = std::make_shared<int>(1000);
    auto* minuterie = new QTimer(qApp);
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, essais, action] {
        QWidget* modale = QApplication::activeModalWidget();
        if ((modale && action(modale)) || --*essais == 0) {
            minuterie->stop();
            minuterie->deleteLater();
        }
    });
    minuterie->start();
}
