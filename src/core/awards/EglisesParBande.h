#pragma once

#include "core/log/Bandes.h"
#include "core/log/IndexEglises.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

// Every church of the reference list, band by band: worked or not, confirmed (QSL received) or
// not, with the totals per band and overall.
namespace EglisesParBande {

using Etat = EtatEglise;

// A table has a column for some of the log's bands, never more than it has.
constexpr int MaxBandes = int(Bandes::Toutes.size());

// A row of the table. Its texts are views into the texts its Tableau holds.
struct Eglise
{
    QStringView reference;
    QStringView nom;
    QStringView ville;
    QStringView province;
    // One per band, in the order of the table's bands; the cells past them stay Aucun.
    std::array<Etat, MaxBandes> bandes{};
    bool dansListe = true; // false for a church of the log that the list does not hold

    [[nodiscard]] int nombreBandes() const; // the bands it is worked on
    [[nodiscard]] Etat etat() const;        // its best state over the bands
};

struct Totaux
{
    QList<int> contactees; // per band
    QList<int> confirmees;
    QList<int> manquantes;
    int totalContactees = 0; // over all bands
    int totalConfirmees = 0;
    int totalManquantes = 0;
};

struct Tableau
{
    QStringList bandes;    // at most MaxBandes
    QList<Eglise> eglises; // by reference
    // The list and the texts of the log's own churches that the rows' texts point into, kept
    // with them: left as they are.
    QString liste;
    QStringList log;
};

// The rows of the list (first row of a reference wins, up to the first empty line), and a row
// for each church of the log that the list does not hold, named from the log; each row's bands
// as the log's table of churches gives them. Bands past the first MaxBandes get no column. The
// texts are shared, not copied.
[[nodiscard]] Tableau calcule(QString texteListe, const TableEglises& table,
                              const QStringList& bandes);

// Totals over the given rows (those a filter shows). A church is missing on a band when it is
// not worked there, and missing overall when it is worked on none.
[[nodiscard]] Totaux totaux(const QList<const Eglise*>& eglises, int nombreBandes);

// The index (from 0) of the latest QSO of the church in the log, by date and time, the later
// line winning a tie; -1 when there is none.
[[nodiscard]] int derniereLigne(const LignesLog& lignesLog, QStringView reference);

} // namespace EglisesParBande
