#pragma once

#include <QString>
#include <QStringView>

// What a rig's reading means for the entry area: its frequency names a band of the band list,
// its mode one of the log's modes. An empty text means "nothing to set".
namespace CorrespondancePoste {

// The offered band whose edges hold the frequency (edges included), as the log names it.
[[nodiscard]] QString bande(qint64 hertz);

// USB and LSB are SSB, CW and CWR are CW, FM and FMN are FM; any other mode (AM, data modes)
// has no place in the log.
[[nodiscard]] QString mode(QStringView modePoste);

// The other way: the rig's mode for a mode of the log on a frequency. SSB is the usual sideband,
// LSB below 10 MHz and USB above; CW is CW, FM is FM. Empty for any other mode.
[[nodiscard]] QString modePoste(QStringView modeLog, qint64 hertz);

} // namespace CorrespondancePoste
