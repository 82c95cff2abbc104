#pragma once

#include "core/languages/Langue.h"
#include "core/radio/LigneSpot.h"
#include "core/radio/StatutsSpots.h"

#include <QDateTime>
#include <QHash>
#include <QString>

// Which spots are told to the operator at once, away from the spots page: a church the award
// still needs is on the air. At most one alert per church and band in every ten minutes, however
// many nodes and spotters repeat it. The time is handed in, so nothing here waits or reads a
// clock.
class AlertesSpots final
{
public:
    // What the operator asked for (Préférences).
    struct Options
    {
        bool nouvellesEglises = true;
        bool nouvellesBandes = false;
        bool son = false;
    };

    static constexpr qint64 IntervalleSecondes = 600; // ten minutes

    // Whether the spot, of that status, is alerted at `maintenant`. An alert given is kept for its
    // church and band: the same again is refused for IntervalleSecondes. A time earlier than the
    // last alert (the clock set back) counts as the interval past.
    [[nodiscard]] bool alerte(const LigneSpot::Spot& spot, StatutsSpots::Statut statut,
                              const Options& options, const QDateTime& maintenant);

    // The alert's words: a title naming what is new, the callsign and the reference, then the
    // church's name (when the list knows it) and the frequency and mode, one a line. Plain text.
    struct Texte
    {
        QString titre;
        QString corps;
    };
    [[nodiscard]] static Texte texte(Langues::Langue langue, const LigneSpot::Spot& spot,
                                     const QString& nomEglise, StatutsSpots::Statut statut);

private:
    QHash<QString, QDateTime> m_dernieres; // "reference band" -> its last alert
};
