// The start-up baseline: the least a Qt Widgets program does to show a log, reading the file
// given (Windows-1252), cutting it into lines and listing them in a view. Like zep_tkvl with
// --quit-when-idle it says "idle" once the list is shown and nothing is left to do, then ends
// when its standard input is closed.

#include "Temoins.h"

#include <QApplication>
#include <QFontDatabase>
#include <QListView>
#include <QStringListModel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const std::optional<QStringList> lignes = lignesDuLog(argv[1]);
    if (!lignes)
        return 1;

    QStringListModel modele(*lignes);
    QListView liste;
    liste.setUniformItemSizes(true);
    liste.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    liste.setModel(&modele);
    liste.resize(900, 600);
    liste.show();
    liste.scrollToBottom();

    annonceRepos();
    return QApplication::exec();
}
