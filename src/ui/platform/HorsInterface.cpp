#include "ui/platform/HorsInterface.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

void horsInterface(const std::function<void()>& travail)
{
    QEventLoop boucle;
    // The end is queued to this thread: seen inside the loop, never lost before it starts. The
    // thread is joined before anything it wrote is read.
    std::thread fil([&] {
        travail();
        QMetaObject::invokeMethod(&boucle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    boucle.exec();
    fil.join();
}
