#pragma once

#include <QString>
#include <QStringList>

// The station's log file: one fixed-column line per QSO, named after the station callsign.
namespace FichierLog {

// Empty for a callsign the Station window would refuse.
[[nodiscard]] QString chemin(const QString& repertoire, const QString& indicatifStation);

// A read of the log for the list: Journal::lisPourListe.
struct Lecture
{
    enum class Etat
    {
        Ok,
        Absent,
        Erreur
    };
    Etat etat = Etat::Ok;
    int numeroErreur = 0;    // shown as "Erreur N° " and the number when etat is Erreur
    QStringList lignesListe; // one list item per line, in file order
};

// Error number of a log with more lines than the list can number.
constexpr int ErreurLogTropLong = 5;

} // namespace FichierLog
