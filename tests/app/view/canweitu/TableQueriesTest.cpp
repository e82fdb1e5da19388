// The query texts of the table screens: each value travels as a literal that the server's
// recogniser reads back unchanged, quotes and wildcards included, and an id that is not a
// number can never become query text.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "view/canweitu/TableQueries.h"

#include "QueryRecogniser.h"

#include <gtest/gtest.h>

using catering::QueryRecogniser;
using orvalen::view::canweitu::TableQueries;
using platform::core::Value;

// Builds each query and has the recogniser parse it, so the check is on the value read back, not
// on how it was quoted.
TEST(TableQueries, StatisticsCodesReachTheServerWithTheOutletAsTyped)
{
    // The samples cover a plain number, a quote inside the text, both LIKE wildcards, a quote
    // followed by SQL words, and the empty string.
    for (const QString& pccode : {QStringLiteral("10"), QStringLiteral("1'0"), QStringLiteral("%_"), QStringLiteral("a' OR '1'='1"),
                                  QStringLiteral("")}) {
        const QString sql = TableQueries::statisticsCodes(QStringLiteral("1"), QStringLiteral("2"), pccode);
        QString why;
        const auto q = QueryRecogniser::recognise(sql, &why);
        ASSERT_TRUE(q) << qPrintable(sql) << " " << qPrintable(why);
        // get_if gives null when the text was recognised as another kind of query, so this also
        // checks the kind.
        const auto* codes = std::get_if<QueryRecogniser::StatisticsCodes>(&*q);
        ASSERT_TRUE(codes) << qPrintable(sql);
        EXPECT_EQ(codes->groupId, "1");
        EXPECT_EQ(codes->hotelId, "2");
        EXPECT_EQ(codes->pccode, pccode) << qPrintable(sql);
    }
}

TEST(TableQueries, BillStateNamesOneAccountAndIdsStayLiterals)
{
    // The last two columns hold the ids as the recogniser should see them. "1 OR 1=1" must come
    // back whole as one value, and an absent group id reads as empty text.
    const struct {
        platform::core::MaybeText group, hotel;
        QString accnt;
        QString groupSeen, hotelSeen;
    } rows[] = {
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("P26123100001"), "1", "1"},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("P'1"), "1", "1"},
        {QStringLiteral("1 OR 1=1"), QStringLiteral("1"), QStringLiteral("A"), "1 OR 1=1", "1"},
        {std::nullopt, QStringLiteral("1"), QStringLiteral("A"), "", "1"},
    };
    for (const auto& r : rows) {
        const QString sql = TableQueries::billState(r.group, r.hotel, r.accnt);
        const auto q = QueryRecogniser::recognise(sql);
        ASSERT_TRUE(q) << qPrintable(sql);
        const auto* bill = std::get_if<QueryRecogniser::BillState>(&*q);
        ASSERT_TRUE(bill);
        EXPECT_EQ(bill->groupId, r.groupSeen) << qPrintable(sql);
        EXPECT_EQ(bill->hotelId, r.hotelSeen);
        EXPECT_EQ(bill->accnt, r.accnt);
    }
    // Pins the exact text for ordinary input: numeric ids stand bare, while the account is quoted.
    EXPECT_EQ(TableQueries::billState(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("P1")),
              "SELECT sta FROM pos_master WHERE hotel_group_id = 1 AND hotel_id = 2 AND accnt = 'P1'");
}

TEST(TableQueries, AnswersReadTheirFirstValue)
{
    // A row may be a list of columns or the bare value, and both give the same kind of result.
    // With two rows, "I" wins over "X".
    const struct {
        const char* name;
        Value answer;
        std::optional<QString> first;
    } rows[] = {
        {"row of columns", Value::array({Value::array({"I"})}), QStringLiteral("I")},
        {"row as its value", Value::array({"O"}), QStringLiteral("O")},
        {"two rows", Value::array({Value::array({"I"}), Value::array({"X"})}), QStringLiteral("I")},
        {"empty list", Value::array({}), std::nullopt},
        {"empty row", Value::array({Value::array({})}), std::nullopt},
        {"null value", Value::array({Value::array({Value::null()})}), std::nullopt},
        {"no answer", Value::null(), std::nullopt},
        {"not a list", Value("I"), std::nullopt},
    };
    // Comparing optionals keeps "no value" apart from an empty string, so a null, an empty list or
    // a non-list must give nullopt.
    for (const auto& r : rows)
        EXPECT_EQ(TableQueries::firstValue(r.answer), r.first) << r.name;
}
#endif
