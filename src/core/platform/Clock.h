#pragma once

#include <QDateTime>
#include <QString>

// The system clock, replaceable in tests.
class Clock
{
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime nowUtc() const = 0;
    [[nodiscard]] virtual QDateTime nowLocal() const = 0;
};

class SystemClock final : public Clock
{
public:
    [[nodiscard]] QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc(); }
    [[nodiscard]] QDateTime nowLocal() const override { return QDateTime::currentDateTime(); }
};

// The clock texts: "dd/mm/yy" in UTC, "hh:mm:ss" in UTC and in local time.
[[nodiscard]] QString Date_UTC(const Clock& clock);
[[nodiscard]] QString Heure_UTC(const Clock& clock);
[[nodiscard]] QString Heure_Locale(const Clock& clock);
