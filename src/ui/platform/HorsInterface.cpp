#include "ui/platform/HorsInterface.h"

#include <QEventLoop>
#include <QThread>
#include <memory>

void horsInterface(const std::function<void()>& travail)
{
    const std::unique_ptr<QThread> fil(QThread::create(travail));
    QEventLoop boucle;
    // Queued to this thread: the end is seen inside the loop, never lost before it starts.
    QObject::connect(fil.get(), &QThread::finished, &boucle, &QEventLoop::quit,
                     Qt::QueuedConnection);
    fil->start();
    boucle.exec();
    fil->wait();
}
