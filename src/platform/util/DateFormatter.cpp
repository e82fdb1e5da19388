/*
 * Turns a moment into text by reading a pattern as runs of equal characters: a run of a pattern
 * letter becomes one field, and any other run is copied. The format and localeString functions all
 * end in the format() that takes a zone, which converts the moment first, so the fields of one
 * text come from the same wall clock.
 */
#include "DateFormatter.h"

namespace platform::util {

namespace {

// Indexed by month minus one; the three-letter forms are cut from these names, so they stay
// English in any locale.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The width is a minimum: 7 at width 3 gives "007", while 2026 at width 2 stays "2026".
QString padded(qint64 value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

// Needs a valid date, since an invalid one has month 0 and would index before the start of
// kMonths.
QString field(QChar letter, int count, const QDateTime& local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    const int weekday = d.dayOfWeek() % 7;  // Qt: Monday 1 .. Sunday 7
    switch (letter.unicode()) {
    case 'Y':
        // Only a run of exactly two shortens the year: 2005 gives 5, padded to "05".
        if (count == 2)
            return padded(d.year() % 100, 2);
        return padded(d.year(), count);
    case 'M':
        if (count >= 4)
            return QString::fromLatin1(kMonths[d.month() - 1]);
        if (count == 3)
            return QString::fromLatin1(kMonths[d.month() - 1]).left(3);
        return padded(d.month(), count);
    case 'D': return padded(d.day(), count);
    case 'E':
        if (count >= 4)
            return QString::fromLatin1(kDays[weekday]);
        if (count == 3)
            return QString::fromLatin1(kDays[weekday]).left(3);
        return padded(weekday, count);
    // The count is ignored, so "AA" still gives one AM or PM.
    case 'A': return t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    case 'J': return padded(t.hour(), count);
    // Midnight counts as hour 24 of the day it begins: 00:05 on July 4 gives 24 with the date
    // still July 4.
    case 'H': return padded(t.hour() == 0 ? 24 : t.hour(), count);
    case 'K': return padded(t.hour() % 12, count);
    case 'L': return padded(t.hour() % 12 == 0 ? 12 : t.hour() % 12, count);
    case 'N': return padded(t.minute(), count);
    case 'S': return padded(t.second(), count);
    case 'Q': return padded(t.msec(), count);
    default: return QString(count, letter);
    }
}

// Must name the same letters as the cases in field(); a letter added only here would be copied as
// it stands.
bool isPatternLetter(QChar c)
{
    switch (c.unicode()) {
    case 'Y': case 'M': case 'D': case 'E': case 'A': case 'J': case 'H':
    case 'K': case 'L': case 'N': case 'S': case 'Q':
        return true;
    default:
        return false;
    }
}

} // namespace

QString DateFormatter::format(const QDateTime& date, const QString& pattern)
{
    return format(date, pattern, QTimeZone::systemTimeZone());
}

QString DateFormatter::format(const QDateTime& date, const QString& pattern, const QTimeZone& zone)
{
    if (!date.isValid())
        return QString();
    const QDateTime local = date.toTimeZone(zone);
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (isPatternLetter(c))
            out += field(c, int(run), local);
        else
            out += QString(run, c);
        i += run;
    }
    return out;
}

QString DateFormatter::localeString(const QDateTime& date) { return localeString(date, QTimeZone::systemTimeZone()); }

QString DateFormatter::localeString(const QDateTime& date, const QTimeZone& zone)
{
    return format(date, QStringLiteral("EEE MMM D YYYY LL:NN:SS A"), zone);
}

// 28800 seconds east of UTC; a plain offset needs no lookup by zone name.
QTimeZone DateFormatter::chinaStandardTime() { return QTimeZone(8 * 3600); }

} // namespace platform::util
