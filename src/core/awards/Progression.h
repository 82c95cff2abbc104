#pragma once

#include "core/awards/ProgressionDiplome.h"
#include "core/log/IndexEglises.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <span>

// How the station's count grew, day by day, as the progress charts draw it: the distinct
// churches worked and confirmed (all bands, and band by band), the QSOs the award counts with
// the day each level was reached, and the QSOs by band and by mode. Computed from the lines of
// the churches' table, whose reading of a line (reference, band, QSL) it shares.
namespace Progression {

// The totals at the end of a day on which one of them grew.
struct Jour
{
    QDate jour;
    int contactees = 0;
    int confirmees = 0;
    friend bool operator==(const Jour&, const Jour&) = default;
};

// One curve: a church counts as worked from the day of its first QSO, as confirmed from the
// day of its first QSO whose QSL came. Band by band, a church counts once on each band.
struct Courbe
{
    QString bande; // empty for all bands
    QList<Jour> jours;
};

// An award level: its threshold in QSOs, and the day the QSOs (all of them, and those
// confirmed) reached it; none while they have not.
struct Niveau
{
    int seuil = 0;
    std::optional<QDate> contacte;
    std::optional<QDate> confirme;
};

struct Compte
{
    QString nom; // a band or a mode as the log writes it, without outer blanks
    int qso = 0;
};

struct Series
{
    Courbe eglises;              // all bands
    QList<Courbe> eglisesBandes; // the bands in their order (Bandes::Toutes), then the others
    Courbe qso;                  // every QSO counts, as the award counts them
    QList<Niveau> niveaux;
    QList<Compte> qsoParBande; // in the order of the bands
    QList<Compte> qsoParMode;  // the most used first
    qsizetype nombreQso = 0;
    // Lines whose date is no real day: counted by band and by mode, but placed on no day.
    qsizetype sansDate = 0;
};

// The series of the table's lines; the levels are the award's unless others are given.
[[nodiscard]] Series calcule(const TableEglises& table,
                             std::span<const int> seuils = ProgressionDiplome::Niveaux_Diplome);

} // namespace Progression
