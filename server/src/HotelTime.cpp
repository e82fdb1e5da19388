#include "HotelTime.h"

#include "platform/core/Clock.h"

#include <QTimeZone>

namespace catering {

namespace {
const QTimeZone& zone()
{
    static const QTimeZone z(8 * 3600);
    return z;
}
} // namespace

QDateTime HotelTime::now()
{
    return QDateTime::fromMSecsSinceEpoch(platform::core::Clock::now(), zone());
}

QDate HotelTime::today() { return now().date(); }

QDateTime HotelTime::midnight(const QDate& day) { return QDateTime(day, QTime(0, 0), zone()); }

QString HotelTime::dayText(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

QDate HotelTime::parseDay(const QString& text)
{
    return QDate::fromString(text.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

QString HotelTime::stampText(const QDateTime& t)
{
    return t.toTimeZone(zone()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime HotelTime::parseStamp(const QString& text)
{
    // Date and time are read apart: read as one they would be a time of the machine's own zone,
    // which has no such time for the hour its clocks skip.
    const QString trimmed = text.trimmed();
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    if (space < 0)
        return {};
    const QDate day = QDate::fromString(trimmed.left(space), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(trimmed.mid(space + 1), QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid())
        return {};
    return QDateTime(day, time, zone());
}

} // namespace catering
