#pragma once
// Dates as text by pattern letters:
//
//   letters   gives                                    example (2026-07-04 17:05:09.007, a Saturday)
//   YYYY      year, at least that many digits           2026
//   YY        the year's last two digits                26
//   M / MM    month 1-12, unpadded / two digits         7 / 07
//   MMM/MMMM  month name, short / long (English)        Jul / July
//   D / DD    day of the month                          4 / 04
//   E / EE    day of the week, 0 = Sunday               6 / 06
//   EEE/EEEE  day name, short / long (English)          Sat / Saturday
//   A         AM or PM                                  PM
//   J / JJ    hour 0-23                                 17
//   H / HH    hour 1-24                                 17
//   K / KK    hour 0-11                                 5 / 05
//   L / LL    hour 1-12                                 5 / 05
//   N / NN    minutes                                   5 / 05
//   S / SS    seconds                                   9 / 09
//   Q..QQQ    milliseconds, padded to the count         7 / 07 / 007
//
// Every other character is copied as it is, so "YYYY-MM-DD JJ:NN:SS" gives
// "2026-07-04 17:05:09" and "YYYY/MM/DD" gives "2026/07/04". An invalid date gives "".
#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace platform::util {

class DateFormatter {
public:
    explicit DateFormatter(QString formatString = QStringLiteral("MM/DD/YYYY")) : _formatString(std::move(formatString)) {}

    QString formatString() const { return _formatString; }
    void setFormatString(const QString& pattern) { _formatString = pattern; }
    // The wall-clock time in `zone` (the machine's own zone unless given).
    QString format(const QDateTime& date) const { return format(date, _formatString); }
    QString format(const QDateTime& date, const QTimeZone& zone) const { return format(date, _formatString, zone); }

    static QString format(const QDateTime& date, const QString& pattern);
    static QString format(const QDateTime& date, const QString& pattern, const QTimeZone& zone);

    // The runtime's locale text of a moment: "Thu Dec 31 2026 08:49:47 AM" (English names, a
    // 12-hour clock), in the machine's own zone.
    static QString localeString(const QDateTime& date);
    static QString localeString(const QDateTime& date, const QTimeZone& zone);

    // The fixed zone UTC+08:00 without daylight saving, in which records write their dates.
    static QTimeZone chinaStandardTime();

private:
    QString _formatString;
};

} // namespace platform::util
