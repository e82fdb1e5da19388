// The cart's arithmetic, its text forms, the typed quantities of the editors and the day's
// sold-out marks: the rules every ordering screen shares.
#include "view/diancai/CartAmounts.h"
#include "view/diancai/QuantityInput.h"
#include "view/diancai/SoldOutMarks.h"

#include <gtest/gtest.h>

using namespace orvalen::view::diancai;
using orvalen::entity::PosAccess;
using orvalen::entity::PosOrder;
using orvalen::entity::PosPluAll;
using platform::core::Decimal;
using platform::core::MaybeText;

namespace {

// An absent field is a state of its own beside the empty text, and the tables below use both to
// pin how each one counts.
const MaybeText kAbsent;
MaybeText t(const char* s) { return QString::fromUtf8(s); }
// The parse result is dereferenced unchecked, so a literal passed here has to be one that Decimal
// can parse.
Decimal d(const char* s) { return *Decimal::parse(QString::fromLatin1(s)); }

// The amount field is left unset, so the totals have to be worked out from number, price and dsc
// and cannot come from a stored amount.
std::shared_ptr<PosOrder> line(MaybeText number, MaybeText price, MaybeText dsc = kAbsent)
{
    auto l = PosOrder::create();
    l->setNumber(number);
    l->setPrice(price);
    l->setDsc(dsc);
    return l;
}

TEST(CartAmounts, TotalsCountQuantitiesAndChargeEachLineToTheCent)
{
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<PosOrder>> lines;
        const char* count;
        const char* total;
    };
    // A line charges number times price, rounded to the cent, less its discount, rounded to the
    // cent. 1.5 x 0.01 is 0.015 and becomes 0.02, so two such lines make 0.04, where rounding
    // their sum would give 0.03. The discount 2.345 becomes 2.35 and leaves 7.65 of 10. In the row
    // of bad texts abc is a quantity of 0, x a price of 0 and ? a discount of 0, so the count is 0
    // + 1 + 1 and the total 4.
    const Case cases[] = {
        {"empty cart", {}, "0", "0"},
        {"one line", {line(t("2"), t("12.5"))}, "2", "25"},
        {"tenths that binary floating point misses", {line(t("1"), t("0.1")), line(t("1"), t("0.2"))}, "2", "0.3"},
        {"each line rounded half up before summing", {line(t("1.5"), t("0.01")), line(t("1.5"), t("0.01"))}, "3", "0.04"},
        {"discount rounded to the cent and taken off", {line(t("1"), t("10"), t("2.345"))}, "1", "7.65"},
        {"gift line adds its count and nothing to the total", {line(t("2"), t("10"), t("20.00")), line(t("1"), t("3"))}, "3", "3"},
        {"missing and empty discount count 0", {line(t("1"), t("5"), kAbsent), line(t("1"), t("5"), t(""))}, "2", "10"},
        {"a text that is no number counts 0", {line(t("abc"), t("5")), line(t("1"), t("x")), line(t("1"), t("4"), t("?"))}, "2", "4"},
        {"absent quantity and price", {line(kAbsent, kAbsent)}, "0", "0"},
    };
    for (const Case& c : cases) {
        const CartTotals totals = CartAmounts::totals(c.lines);
        EXPECT_EQ(totals.count, d(c.count)) << c.what;
        EXPECT_EQ(totals.total, d(c.total)) << c.what;
    }
}

TEST(CartAmounts, OneTextFormPerKindOfNumber)
{
    struct Case {
        const char* value;
        const char* amount;  // amount and dsc of a line
        const char* quantity;  // number of a line
        const char* shown;  // itemNum and the steppers
        const char* badge;
    };
    // Ties round away from zero: 0.005 gives 0.01 and -0.005 gives -0.01. The amount and shown
    // forms keep two decimals, the quantity form keeps its digits unrounded, and the badge rounds
    // to two decimals and drops trailing zeros, so 30.004 becomes 30.
    const Case cases[] = {
        {"0", "0.00", "0", "0.00", "0"},
        {"2", "2.00", "2", "2.00", "2"},
        {"12.5", "12.50", "12.5", "12.50", "12.5"},
        {"0.005", "0.01", "0.005", "0.01", "0.01"},
        {"-0.005", "-0.01", "-0.005", "-0.01", "-0.01"},
        {"30.004", "30.00", "30.004", "30.00", "30"},
    };
    for (const Case& c : cases) {
        const Decimal v = d(c.value);
        EXPECT_EQ(CartAmounts::amountText(v), c.amount) << c.value;
        EXPECT_EQ(CartAmounts::quantityText(v), c.quantity) << c.value;
        EXPECT_EQ(CartAmounts::shownQuantity(v), c.shown) << c.value;
        EXPECT_EQ(CartAmounts::badgeTotal(v), c.badge) << c.value;
    }
    EXPECT_EQ(CartAmounts::lineAmount(d("3"), t("0.335")), d("1.01"));  // 1.005 half up
}

TEST(QuantityInput, TakesPlainNonNegativeNumbersUpTo999_99)
{
    struct Case {
        const char* typed;
        const char* value;  // nullptr: refused
        QString message;
    };
    // The limit includes 999.99 and applies to the number as typed, so 999.991 is refused and not
    // rounded down. Blanks around a number are ignored. A text that is no plain number gets the
    // TOO_LARGE message too, even 1e2, whose value of 100 would be in range.
    const Case cases[] = {
        {"999.99", "999.99", ""},
        {"2.50", "2.5", ""},
        {"0", "0", ""},
        {" 3 ", "3", ""},
        {".5", "0.5", ""},
        {"1000", nullptr, QuantityInput::TOO_LARGE},
        {"999.991", nullptr, QuantityInput::TOO_LARGE},
        {"abc", nullptr, QuantityInput::TOO_LARGE},
        {"1e2", nullptr, QuantityInput::TOO_LARGE},
        {"inf", nullptr, QuantityInput::TOO_LARGE},
        {"nan", nullptr, QuantityInput::TOO_LARGE},
        {"1,5", nullptr, QuantityInput::TOO_LARGE},
        {"-1", nullptr, QuantityInput::NEGATIVE},
        {"-0.01", nullptr, QuantityInput::NEGATIVE},
        {"", nullptr, QuantityInput::EMPTY},
        {"  ", nullptr, QuantityInput::EMPTY},
    };
    for (const Case& c : cases) {
        const auto v = QuantityInput::quantity(QString::fromUtf8(c.typed));
        if (c.value) {
            // ASSERT ends the test when the value is missing, so the next line never dereferences
            // an empty result.
            ASSERT_TRUE(v.value) << c.typed;
            EXPECT_EQ(*v.value, d(c.value)) << c.typed;
        } else {
            EXPECT_FALSE(v.value) << c.typed;
            EXPECT_EQ(v.message, c.message) << c.typed;
        }
    }
    // A price of 0 is accepted. Negative, unreadable and empty prices share one message, where a
    // quantity has a separate one for each.
    EXPECT_EQ(QuantityInput::price("12.5").value, d("12.5"));
    EXPECT_EQ(QuantityInput::price("0").value, d("0"));
    for (const char* bad : {"-1", "abc", "", "inf"})
        EXPECT_EQ(QuantityInput::price(bad).message, QuantityInput::BAD_PRICE) << bad;
}

TEST(SoldOutMarks, NothingLeftAtOrBelowZero)
{
    struct Case {
        MaybeText number, number1;
        bool soldOut;
    };
    // number1 is taken off number, and a rest of 0 or less means sold out: 5 - 5 is 0 and 3 - 5 is
    // -2. Absent and empty texts count 0, so a record with neither number leaves 0 and is sold
    // out, while abc gives nothing to compare and leaves the dish on sale.
    const Case cases[] = {
        {t("5"), t("5"), true},
        {t("3"), t("5"), true},  // over-sold
        {t("5"), t("3"), false},
        {t("5"), t("5.00"), true},
        {kAbsent, kAbsent, true},
        {t("0.5"), kAbsent, false},
        {t("abc"), t("abc"), false},
        {t("-1"), t(""), true},
    };
    auto dish = PosPluAll::create();
    dish->setCode(t("1201"));
    for (const Case& c : cases) {
        auto count = PosAccess::create();
        count->setPluCode(t("1201"));
        count->setNumber(c.number);
        count->setNumber1(c.number1);
        EXPECT_EQ(SoldOutMarks::isSoldOut(*dish, {count}), c.soldOut)
            << c.number.value_or("-").toStdString() << " - " << c.number1.value_or("-").toStdString();
        // Counts are matched to dishes by pluCode, so a dish without a count of its own stays on
        // sale whatever the other count says.
        auto other = PosPluAll::create();
        other->setCode(t("1202"));
        EXPECT_FALSE(SoldOutMarks::isSoldOut(*other, {count}));
    }
}

TEST(SoldOutMarks, MarkShownOnlyWhileTheDishIsNotInTheCart)
{
    auto gone = PosAccess::create();
    gone->setPluCode(t("A"));
    gone->setNumber(t("2"));
    gone->setNumber1(t("4"));
    auto a = PosPluAll::create();
    a->setCode(t("A"));
    auto b = PosPluAll::create();
    b->setCode(t("B"));
    // The null entry has to be passed over without harm. B has no count and still gets an explicit
    // F, so a mark from an earlier pass would not linger.
    SoldOutMarks::mark({a, b, nullptr}, {gone});
    EXPECT_EQ(a->isSellOff(), t("T"));
    EXPECT_EQ(b->isSellOff(), t("F"));
    struct Case {
        MaybeText itemNum;
        bool shown;
    };
    // itemNum is compared as a number, not as text: 0.00 hides nothing, just like 0 or an absent
    // value, while 2.00 hides the mark.
    for (const Case& c : {Case{kAbsent, true}, Case{t("0"), true}, Case{t("0.00"), true}, Case{t("2.00"), false}}) {
        a->setItemNum(c.itemNum);
        EXPECT_EQ(SoldOutMarks::showsSoldOut(*a), c.shown) << c.itemNum.value_or("-").toStdString();
    }
    // A quantity of 0 alone shows nothing; the dish must also carry the T mark.
    b->setItemNum(t("0"));
    EXPECT_FALSE(SoldOutMarks::showsSoldOut(*b));
}

} // namespace
