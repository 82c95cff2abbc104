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

} // namespace CorrespondancePoste
