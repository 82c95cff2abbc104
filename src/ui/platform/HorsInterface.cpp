#include "ui/platform/HorsInterface.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <thread>

void horsInterface(const std::function<void()>& travail)
{
    // The loop looks at the end now and then rather than being told across threads: nothing but
    // the flag and the join passes between the two, and the join comes before anything the work
    // wrote is read.
    std::atomic<bool> fini{false};
    std::thread fil([&] {
        travail();
        fini.store(true, std::memory_order_release);
    });
    QEventLoop boucle;
    QTimer regard;
    regard.setInterval(5);
    QObject::connect(&regard, &QTimer::timeout, &boucle, [&] {
        if (fini.load(std::memory_order_acquire))
            boucle.quit();
    });
    regard.start();
    boucle.exec();
    fil.join();
}
