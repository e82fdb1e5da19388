/*
 * Checks that patterns of repeated letters turn an instant into text as seen in a given time zone.
 * The zone is passed in wherever the result depends on it, so the tests give the same answer on
 * any machine.
 */
#include "platform/util/DateFormatter.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using platform::util::DateFormatter;

namespace {
// 2026-07-04 17:05:09.007 wall-clock time in UTC+08:00 (a Saturday).
const QDateTime kAfternoon = QDateTime(QDate(2026, 7, 4), QTime(17, 5, 9, 7), QTimeZone(8 * 3600));
// 2025-01-09 00:30:00.250 in UTC+08:00 (a Thursday), just after midnight.
const QDateTime kMidnight = QDateTime(QDate(2025, 1, 9), QTime(0, 30, 0, 250), QTimeZone(8 * 3600));
} // namespace

TEST(DateFormatter, PatternLettersAsACaseTable)
{
    struct Case {
        const char* pattern;
        QDateTime date;
        const char* expected;
    };
    // The run length picks the form: July is 7, 07, Jul or July for M to MMMM. The four hour
    // letters differ in range, which shows at half past midnight: J counts from 0 (00), H from 1
    // to 24 (24), K from 0 to 11 (00) and L from 1 to 12 (12).
    const Case cases[] = {
        {"YYYY-MM-DD", kAfternoon, "2026-07-04"},
        {"YYYY/MM/DD", kAfternoon, "2026/07/04"},
        {"YYYY-MM-DD JJ:NN:SS", kAfternoon, "2026-07-04 17:05:09"},
        {"YYYY-MM-DD JJ:NN:SS", kMidnight, "2025-01-09 00:30:00"},
        {"YYYYMMDD", kMidnight, "20250109"},
        {"YY", kAfternoon, "26"},
        {"M/D", kAfternoon, "7/4"},
        {"MMM MMMM", kAfternoon, "Jul July"},
        {"E EE EEE EEEE", kAfternoon, "6 06 Sat Saturday"},
        {"E EEE", kMidnight, "4 Thu"},
        {"J H K L A", kAfternoon, "17 17 5 5 PM"},
        {"JJ HH KK LL A", kMidnight, "00 24 00 12 AM"},
        {"N S", kAfternoon, "5 9"},
        {"Q QQ QQQ", kAfternoon, "7 07 007"},
        {"QQQ", kMidnight, "250"},
        {"at JJ:NN, day D", kAfternoon, "at 17:05, day 4"},  // lower case and punctuation are kept
        {"", kAfternoon, ""},
    };
    const QTimeZone zone = DateFormatter::chinaStandardTime();
    for (const Case& c : cases)
        EXPECT_EQ(DateFormatter::format(c.date, c.pattern, zone), QString(c.expected)) << c.pattern;
}

TEST(DateFormatter, WallClockOfTheGivenZone)
{
    // The same instant written in UTC+08:00 and in UTC.
    const QDateTime utcEvening = QDateTime(QDate(2026, 7, 4), QTime(20, 0), QTimeZone::utc());
    // 20:00 UTC plus eight hours is 04:00 on the next day, so the date has to move along with the
    // hour.
    EXPECT_EQ(DateFormatter::format(utcEvening, "YYYY-MM-DD JJ:NN:SS", DateFormatter::chinaStandardTime()),
              "2026-07-05 04:00:00");
    EXPECT_EQ(DateFormatter::format(utcEvening, "YYYY-MM-DD JJ:NN:SS", QTimeZone::utc()), "2026-07-04 20:00:00");
    // An invalid date gives empty text, not an error.
    EXPECT_EQ(DateFormatter::format(QDateTime(), "YYYY-MM-DD"), "");
    DateFormatter f("YYYY/MM/DD");
    EXPECT_EQ(f.format(kAfternoon, DateFormatter::chinaStandardTime()), "2026/07/04");
    EXPECT_EQ(DateFormatter().formatString(), "MM/DD/YYYY");
}

TEST(DateFormatter, LocaleStringOfTheLog)
{
    // The day has no leading zero but the hour does, and 00:30 is written as 12:30 AM.
    EXPECT_EQ(DateFormatter::localeString(kAfternoon, DateFormatter::chinaStandardTime()), "Sat Jul 4 2026 05:05:09 PM");
    EXPECT_EQ(DateFormatter::localeString(kMidnight, DateFormatter::chinaStandardTime()), "Thu Jan 9 2025 12:30:00 AM");
}
