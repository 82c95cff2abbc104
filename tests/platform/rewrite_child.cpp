// Rewrites one file forever, alternating between two known contents, until it is killed.
// Usage: rewrite_child <target> <temporary> <lines>

#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const int lignes = arguments[3].toInt();
    QStringList contenus[2];
    for (int i = 0; i < lignes; ++i) {
        contenus[0].append(QStringLiteral("A%1").arg(i, 105, 10, QLatin1Char('a')));
        contenus[1].append(QStringLiteral("B%1").arg(i, 105, 10, QLatin1Char('b')));
    }
    for (unsigned tour = 0;; ++tour) {
        if (!TextFile::rewrite(arguments[1], arguments[2], contenus[tour % 2]).ok)
            return 1;
        // Tells the parent that one more rewrite is complete.
        std::puts("done");
        std::fflush(stdout);
    }
}
