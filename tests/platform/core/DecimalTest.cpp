/*
 * Checks decimal amounts kept as whole qint64 units: reading and printing text, exact arithmetic,
 * and the ends of the range. Text that cannot be read and division by zero give an empty optional,
 * while sums that grow too large stop at the nearest limit.
 */
#include "platform/core/Decimal.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <limits>

using platform::core::Decimal;

TEST(Decimal, ParsesAndFormatsTable)
{
    struct Row { const char* in; const char* fixed2; const char* shortest; };
    // Halves round away from zero: 0.005 gives 0.01 and -0.005 gives -0.01. The last row shows
    // toString stopping at six decimals, rounded.
    const Row rows[] = {
        {"12.5", "12.50", "12.5"},   {"-0.05", "-0.05", "-0.05"}, {"+3", "3.00", "3"},
        {" 7 ", "7.00", "7"},        {"0.005", "0.01", "0.005"},  {"-0.005", "-0.01", "-0.005"},
        {"0.004999", "0.00", "0.004999"}, {".5", "0.50", "0.5"}, {"1.", "1.00", "1"},
        {"0.1234567", "0.12", "0.123457"},
    };
    for (const Row& r : rows) {
        auto d = Decimal::parse(QString::fromUtf8(r.in));
        ASSERT_TRUE(d.has_value()) << r.in;
        EXPECT_EQ(d->toFixed(2), QString::fromUtf8(r.fixed2)) << r.in;
        EXPECT_EQ(d->toString(), QString::fromUtf8(r.shortest)) << r.in;
    }
    // The last text is well formed but too large; parsing refuses it, where arithmetic would stop
    // at the limit.
    for (const char* bad : {"", "abc", "1.2.3", "-", ".", "1e5", "12,5", "99999999999999999"})
        EXPECT_FALSE(Decimal::parse(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Decimal, ArithmeticIsExact)
{
    // 0.1 + 0.2 is exactly 0.3, and a price times a quantity rounds half up only at the end.
    EXPECT_EQ((Decimal::fromText("0.1") + Decimal::fromText("0.2")).toFixed(2), "0.30");
    EXPECT_EQ((Decimal::fromText("0.1") + Decimal::fromText("0.2")), Decimal::fromText("0.3"));
    EXPECT_EQ((Decimal::fromText("19.99") * Decimal::fromText("3")).toFixed(2), "59.97");
    EXPECT_EQ((Decimal::fromText("128.00") * Decimal::fromText("0.15")).toFixed(2), "19.20");
    // The double nearest to 2.675 lies just below it and would round to 2.67.
    EXPECT_EQ((Decimal::fromText("2.675") * Decimal(1)).toFixed(2), "2.68");
    EXPECT_EQ(Decimal::fromText("10").dividedBy(Decimal::fromText("3"))->toFixed(2), "3.33");
    EXPECT_FALSE(Decimal::fromText("10").dividedBy(Decimal()).has_value());
    EXPECT_EQ(Decimal::fromText("12").toMoney(), QStringLiteral("￥12.00"));
    EXPECT_EQ(Decimal::fromText("bad", Decimal(5)).toFixed(0), "5");
}

TEST(Decimal, SumsBeyondTheLargestAmountStopThereInsteadOfWrapping)
{
    const Decimal top = Decimal::fromUnits(std::numeric_limits<qint64>::max());
    const Decimal bottom = Decimal::fromUnits(std::numeric_limits<qint64>::min());
    const Decimal line = Decimal::fromText("100000000000") * Decimal(100);  // an absurd typed price
    EXPECT_EQ(line + line + line, top);
    Decimal total;
    // Repeats the sum through +=, which has to stop at the limit just as + does.
    for (int i = 0; i < 3; ++i)
        total += line;
    EXPECT_EQ(total, top);
    EXPECT_EQ(-line - line - line, bottom);
    Decimal owed;
    for (int i = 0; i < 3; ++i)
        owed -= line;
    EXPECT_EQ(owed, bottom);
    // The lowest qint64 is one further from zero than the highest, so its negation does not fit
    // and stops at top.
    EXPECT_EQ(-bottom, top);
    EXPECT_EQ(top - top, Decimal());
    EXPECT_FALSE((top + Decimal(1)).isNegative());
}
