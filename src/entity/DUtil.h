#pragma once
// Date helpers of the records, and the server time that the outside platform's remoting
// client records from each message it receives.
#include "FieldTraits.h"

#include <QDateTime>

namespace orvalen::entity {

class DUtil {
public:
    DUtil() = delete;

    // The recorded server instant, unchanged however long ago it was recorded; the clock's
    // now while nothing (0) has been recorded.
    static QDateTime serverTime();
    // Milliseconds since 1970-01-01 UTC, as the server's message timestamp carries them.
    static void setLastTimestamp(double msSinceEpoch);
    static QDateTime localTime();

    // New instants; the date given is never changed. Amounts may be fractional or negative;
    // an absent date gives an absent result.
    static MaybeDate addHours(const MaybeDate& date, double hours);
    static MaybeDate addMinutes(const MaybeDate& date, double minutes);
    static MaybeDate addSeconds(const MaybeDate& date, double seconds);
};

} // namespace orvalen::entity
