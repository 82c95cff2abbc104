// Appends QSOs to a log, undoing and redoing each one, until it is killed;
// tst_annulationinterrompue then checks what each stop left. Usage: annulation_child <log> <number
// of the first QSO>

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    Journal journal;
    if (journal.ouvre(arguments[1]) != FichierLog::Lecture::Etat::Ok)
        return 3;
    std::puts("ready");
    std::fflush(stdout);
    for (int i = arguments[2].toInt(); i < 100000; ++i) {
        const QString ligne = LigneQso::construit(
            {QStringLiteral("EA%1X").arg(i), "75", "PEPE",
             QStringLiteral("RZ%1").arg(i % 10000, 4, 10, QLatin1Char('0')), "01/02/21", "10:00",
             "SSB", "14 Mhz", "59", "59", "Eglise", false});
        if (!journal.ajoute(ligne).ok() || !journal.annule().ok() || !journal.retablit().ok())
            return 4;
    }
    return 0;
}
