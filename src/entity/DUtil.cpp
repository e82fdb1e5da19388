/*
 * Keeps the last server timestamp for the whole process and does date arithmetic in milliseconds.
 * Hours become minutes and minutes become seconds, so addSeconds alone handles absent dates and
 * rounding: 1.5 hours arrives there as 5400.
 */
#include "DUtil.h"

#include "platform/core/Clock.h"

#include <cmath>

namespace orvalen::entity {

namespace {
// 0 means nothing recorded, so setting 0 again returns serverTime to the local clock.
double g_lastTimestamp = 0;
}

QDateTime DUtil::serverTime()
{
    if (g_lastTimestamp == 0 || !std::isfinite(g_lastTimestamp))
        return localTime();
    // This result is in UTC, while the fallback above is in local time; compare instants, not
    // displayed hours.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(g_lastTimestamp)), Qt::UTC);
}

void DUtil::setLastTimestamp(double msSinceEpoch) { g_lastTimestamp = msSinceEpoch; }

QDateTime DUtil::localTime()
{
    return QDateTime::fromMSecsSinceEpoch(platform::core::Clock::now());
}

MaybeDate DUtil::addHours(const MaybeDate& date, double hours) { return addMinutes(date, hours * 60); }

MaybeDate DUtil::addMinutes(const MaybeDate& date, double minutes) { return addSeconds(date, minutes * 60); }

MaybeDate DUtil::addSeconds(const MaybeDate& date, double seconds)
{
    if (!date || !date->isValid())
        return std::nullopt;
    // Fractions of a millisecond are cut, as the original date type did.
    const double ms = double(date->toMSecsSinceEpoch()) + seconds * 1000.0;
    if (!std::isfinite(ms))
        return std::nullopt;
    // The sum is cut, not the amount: from 1000 ms, adding 0.0015 s gives 1001.5, cut to 1001, and
    // subtracting it gives 998.5, cut to 998. Adding the difference to the given date keeps its
    // time zone.
    return date->addMSecs(qint64(std::trunc(ms)) - date->toMSecsSinceEpoch());
}

} // namespace orvalen::entity
