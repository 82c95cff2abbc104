/*
 * Translates between a rig's readings and the log's terms without keeping any state, by searching
 * the band table for a frequency and comparing trimmed, capitalised names for a mode.
 */
#include "core/radio/CorrespondancePoste.h"

#include "core/log/Bandes.h"

#include <cmath>

namespace CorrespondancePoste {

QString bande(qint64 hertz)
{
    // Compared in whole hertz: 10.1 MHz times a million is not exactly 10100000 in a double.
    const auto enHertz = [](double megahertz) { return std::llround(megahertz * 1e6); };
    // The first offered band that fits wins; a band not offered is skipped even when it holds the
    // frequency.
    for (const Bandes::Bande& b : Bandes::Toutes) {
        if (b.offerte && hertz >= enHertz(b.basse) && hertz <= enHertz(b.haute))
            return QString(b.log);
    }
    return {};
}

QString mode(QStringView modePoste)
{
    const QString m = modePoste.trimmed().toString().toUpper();
    if (m == u"USB" || m == u"LSB")
        return QStringLiteral("SSB");
    if (m == u"CW" || m == u"CWR")
        return QStringLiteral("CW");
    if (m == u"FM" || m == u"FMN")
        return QStringLiteral("FM");
    return {};
}

QString modePoste(QStringView modeLog, qint64 hertz)
{
    QString m = modeLog.trimmed().toString().toUpper();
    // The limit itself counts as above: 9999999 Hz gives LSB, 10000000 Hz gives USB.
    if (m == u"SSB")
        return hertz < 10000000 ? QStringLiteral("LSB") : QStringLiteral("USB");
    if (m == u"CW" || m == u"FM")
        return m;
    return {};
}

} // namespace CorrespondancePoste
