/*
 * Formats the instant a Clock gives as fixed-width, zero-padded text, reading the clock afresh at
 * each call.
 */
#include "core/platform/Clock.h"

QString Date_UTC(const Clock& clock)
{
    return clock.nowUtc().date().toString(QStringLiteral("dd/MM/yy"));
}

QString Heure_UTC(const Clock& clock)
{
    return clock.nowUtc().time().toString(QStringLiteral("HH:mm:ss"));
}

QString Heure_Locale(const Clock& clock)
{
    return clock.nowLocal().time().toString(QStringLiteral("HH:mm:ss"));
}
