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
    QDateTime t = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        return {};
    return QDateTime(t.date(), t.time(), zone());
}

} // namespace catering
