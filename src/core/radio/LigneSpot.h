#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// A spot line of a DX-cluster node: "DX de SPOTTER: 14250.0 CALL comment 1234Z", the frequency
// in kHz, the comment possibly empty, a locator possibly after the time. Every other line of
// the node (greetings, announcements, prompts) is not a spot.
namespace LigneSpot {

struct Spot
{
    QString spotteur; // in capitals, without its ":"
    double kHz = 0;
    QString indicatif;   // in capitals
    QString commentaire; // as sent, outer blanks removed
    QString heure;       // "hh:mm", UTC
    QString reference;   // the church named in the comment, "RZ" and four digits; empty if none
    QString bande;       // as the log names it ("14 Mhz"); empty outside every band
    QString mode;        // "CW", "SSB" or "FM"; empty outside every band
};

// What a spot chosen by the operator gives the QSO entry.
struct Choix
{
    QString indicatif;
    QString reference;
    QString nomEglise;
    QString bande;
    QString mode;
    double kHz = 0;
};

// The spot a line holds; no value for any other line.
[[nodiscard]] std::optional<Spot> lis(QStringView ligne);

// The church reference a comment names: "RZ" and four digits, any case, standing as a word of
// its own (no letter or digit glued before, no further digit after). No separator is accepted
// between "RZ" and the digits. Two different references make the comment ambiguous: none.
[[nodiscard]] QString reference(QStringView commentaire);

// The band of the log holding the frequency, by the edges of the band table; empty when none.
[[nodiscard]] QString bande(double kHz);

// The mode a spot is most likely worked in. A comment naming a mode ("CW", "SSB", "USB", "LSB",
// "FM" as a word) is believed; otherwise the band plan: CW in the lower segment of each band
// (below 1.838, 3.570, 7.040, 14.070, 18.095, 21.070, 24.915, 28.070, 50.100, 144.150 and
// 432.100 MHz, the whole of 10 MHz), FM from 29.520 MHz on 28 Mhz, from 145.000 MHz on 144 Mhz
// and from 433.000 MHz on 432 Mhz, SSB elsewhere. Empty outside every band.
[[nodiscard]] QString mode(double kHz, QStringView commentaire = {});

} // namespace LigneSpot
