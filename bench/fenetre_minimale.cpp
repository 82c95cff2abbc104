// The start-up baseline: the least a Qt Widgets program does to show a log, reading the file
// given (Windows-1252), cutting it into lines and listing them in a view. Like zep_tkvl with
// --quit-when-idle it says "idle" once the list is shown and nothing is left to do, then ends
// when its standard input is closed.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QListView>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QStringListModel>
#include <cstdio>
#include <memory>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QFile fichier(QString::fromLocal8Bit(argv[1]));
    if (!fichier.open(QIODevice::ReadOnly))
        return 1;
    QStringDecoder decodeur("windows-1252");
    const QString texte = decodeur(fichier.readAll());
    QStringList lignes = texte.split(QStringLiteral("\r\n"));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();

    QStringListModel modele(lignes);
    QListView liste;
    liste.setUniformItemSizes(true);
    liste.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    liste.setModel(&modele);
    liste.resize(900, 600);
    liste.show();
    liste.scrollToBottom();

    auto connexion = std::make_shared<QMetaObject::Connection>();
    *connexion = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [connexion] {
            QObject::disconnect(*connexion);
            std::fputs("idle\n", stdout);
            std::fflush(stdout);
            auto* entree = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
            QObject::connect(entree, &QSocketNotifier::activated, qApp, [entree] {
                entree->setEnabled(false);
                QCoreApplication::quit();
            });
        });
    return QApplication::exec();
}
