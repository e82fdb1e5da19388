#pragma once
// The hotel's calendar. Business dates and the dates in the client's JSON headers are wall
// times of UTC+8; every "now" comes from the runtime's clock.
#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <QString>

namespace catering {

class HotelTime {
public:
    static QDateTime now();                // from the runtime clock, in UTC+8
    static QDate today();                  // the calendar date of now() in UTC+8
    static QDateTime midnight(const QDate& day);  // 00:00 of that day in UTC+8
    static QString dayText(const QDate& day);     // "YYYY-MM-DD"
    static QDate parseDay(const QString& text);   // "YYYY-MM-DD", also with a time after it; invalid otherwise
    // "yyyy-MM-dd HH:mm:ss" in UTC+8, the form of the client's userDto header.
    static QString stampText(const QDateTime& t);
    static QDateTime parseStamp(const QString& text);  // invalid when it is not that form
};

} // namespace catering
