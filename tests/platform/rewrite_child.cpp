// A writer killed at random moments by the tests.
// Usage:
//   rewrite_child <target> <temporary> <lines>  rewrites one file forever, alternating between
//                                               two known contents
//   rewrite_child --settings <root>             changes the language of station F6ABC forever,
//                                               Italian and Spanish in turn
//   rewrite_child --lock <folder>               takes the folder's single-copy lock and waits

#include "core/platform/InstanceUnique.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextFile.h"
#include "core/station/Reglages.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <unistd.h>

namespace {

// Tells the parent that one more write is complete.
void dit(const char* texte)
{
    std::puts(texte);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == u"--settings") {
        SettingsStore store(arguments[2]);
        Reglages reglages(store);
        bool echec = false;
        store.setSurEchecEcriture([&](const QString&, const QString&) { echec = true; });
        for (unsigned tour = 0;; ++tour) {
            reglages.setLangue("F6ABC", tour % 2 ? Langues::Espagnol : Langues::Italien);
            if (echec)
                return 1;
            dit("done");
        }
    }
    if (arguments.size() == 3 && arguments[1] == u"--lock") {
        InstanceUnique instance(arguments[2]);
        if (!instance.acquiert())
            return 1;
        dit("locked");
        for (;;)
            ::pause();
    }
    if (arguments.size() != 4)
        return 2;
    const int lignes = arguments[3].toInt();
    QStringList contenus[2];
    for (int i = 0; i < lignes; ++i) {
        contenus[0].append(QStringLiteral("A%1").arg(i, 105, 10, QLatin1Char('a')));
        contenus[1].append(QStringLiteral("B%1").arg(i, 105, 10, QLatin1Char('b')));
    }
    for (unsigned tour = 0;; ++tour) {
        if (!TextFile::rewrite(arguments[1], arguments[2], contenus[tour % 2]).ok())
            return 1;
        dit("done");
    }
}
