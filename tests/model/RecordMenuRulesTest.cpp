// The rules that the menu, code-table and bill records state about their own fields, as case
// tables: flag positions, price-variant heads, the sold-out test, menu validity, the cooking
// methods a dish offers, the option readers, table versions and order-line amounts.
#include "dto/CondstDto.h"
#include "entity/CodeCache.h"
#include "entity/DishFlag.h"
#include "entity/PosAccess.h"
#include "entity/PosConddtl.h"
#include "entity/PosCondst.h"
#include "entity/PosDetail.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "entity/SysOption.h"

#include "platform/core/Decimal.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace orvalen::entity;
using orvalen::dto::CondstDto;
using platform::core::Decimal;
using platform::core::MaybeText;

namespace {
// Absent and empty are different inputs in these tables. A cart line, for instance, must hold ""
// in noteCode but nothing at all in pcid, so a row that means "no value" uses kAbsent and not
// t("").
const MaybeText kAbsent = std::nullopt;
// The result is a present text even for "", so this helper cannot express absence. Decoding as
// UTF-8 keeps the Chinese labels further down intact.
MaybeText t(const char* s) { return QString::fromUtf8(s); }
// The quotes make blanks visible in a failure message, as in "1201 ", and keep an empty text
// distinct from an absent one.
std::string show(const MaybeText& m) { return m ? '"' + m->toStdString() + '"' : std::string("<absent>"); }

// With no time given, the result is midnight at the start of the day, which the menu validity
// table relies on for its first and last days.
QDateTime day(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    // UTC has no daylight-saving gaps, so each date and time written in the tables exists and
    // keeps its distance from the others on any machine.
    return QDateTime(QDate(y, m, d), QTime(h, mi, s), Qt::UTC);
}
} // namespace

// ---- flag strings ------------------------------------------------------------------------

TEST(DishFlagRules, APositionIsSetOnlyByAOneWithinTheString)
{
    // Positions count from 0, so "001" is set at 2. A position past the end or below 0 reads as
    // not set instead of failing, which lets callers ask about short or absent flags without
    // checking the length first.
    struct Case { MaybeText flags; int position; bool set; };
    const Case cases[] = {
        {t("001"), 2, true},     {t("0010000"), 2, true},  {t("00"), 2, false},   // beyond the end
        {t("002"), 2, false},    {t("00 1"), 2, false},    {t("00T"), 2, false},  // only "1" sets
        {t("1"), 0, true},       {t(""), 0, false},        {kAbsent, 0, false},
        {t("000001"), 5, true},  {t("00000000100000"), 8, true},
        {t("000000000000001"), 14, true}, {t("00000000000000"), 14, false},
        {t("111"), -1, false},   // no position before the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(DishFlag::isSet(c.flags, c.position), c.set) << show(c.flags) << " @" << c.position;
}

TEST(DishFlagRules, GiftDishAndGiftLineAreReadOnlyOnLongEnoughStrings)
{
    // Both strings hold their "1" at position 15 and differ only in length. A plain position test
    // would accept the 16-character one, so the gift-dish test must also demand a character after
    // the position it reads.
    const QString sixteenEndingInOne = QStringLiteral("0000000000000001");     // position 15, 16 characters
    const QString seventeen = QStringLiteral("00000000000000010");             // position 15, 17 characters
    struct DishCase { MaybeText flag; bool gift; const char* flag1; };
    // The row of 17 characters with "1" everywhere but position 15 shows that no neighbouring flag
    // can stand in for the gift flag. The longer row shows that 17 is a minimum length and not an
    // exact one.
    const DishCase dishes[] = {
        {sixteenEndingInOne, false, "0000000000"},
        {seventeen, true, "0000100000"},
        {t("000000000000000100000"), true, "0000100000"},
        {t("00000000000000000"), false, "0000000000"},
        {t("11111111111111101"), false, "0000000000"},
        {t(""), false, "0000000000"},
        {kAbsent, false, "0000000000"},
    };
    for (const DishCase& c : dishes) {
        EXPECT_EQ(DishFlag::isGiftDish(c.flag), c.gift) << show(c.flag);
        // The gift mark moves when a dish becomes a line: position 15 of the dish's flag turns
        // into position 4 of a fresh ten-character flag1. That is the position isGiftLine reads in
        // the table below, so the two must change together.
        EXPECT_EQ(DishFlag::flag1ForNewLine(c.flag), QString::fromUtf8(c.flag1)) << show(c.flag);
    }

    struct LineCase { MaybeText flag1; bool gift; };
    // The mark sits at position 4, yet "00001" and "000010" are refused because they are shorter
    // than 7 characters. "1111011111" is long enough but has "0" just there, so it is no gift line
    // either.
    const LineCase lines[] = {
        {t("0000100000"), true}, {t("0000100"), true},    // 7 characters suffice
        {t("000010"), false},    {t("00001"), false},     // 6 or fewer never mark a gift line
        {t("0000000000"), false}, {t("1111011111"), false},
        {t(""), false},          {kAbsent, false},
    };
    for (const LineCase& c : lines)
        EXPECT_EQ(DishFlag::isGiftLine(c.flag1), c.gift) << show(c.flag1);
}

TEST(DishFlagRules, RecordsReadTheirFlagsThroughTheSamePositions)
{
    // The single-flag rows tie each question to one position: 0 set main dish, 2 temporary, 5
    // recommended, 8 not offered here, 14 wine. Two swapped positions would fail there, though
    // they would pass the row where those five are set together.
    struct Case { const char* flag; bool setMain, temporary, recommended, notOffered, wine; };
    const Case cases[] = {
        {"1", true, false, false, false, false},
        {"001", false, true, false, false, false},
        {"000001", false, false, true, false, false},
        {"000000001", false, false, false, true, false},
        {"000000000000001", false, false, false, false, true},
        {"101001001000001", true, true, true, true, true},
        {"", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        auto dish = PosPluAll::create();
        dish->setFlag(t(c.flag));
        EXPECT_EQ(dish->isSetMainDish(), c.setMain);
        EXPECT_EQ(dish->isTemporaryDish(), c.temporary);
        EXPECT_EQ(dish->isRecommended(), c.recommended);
        EXPECT_EQ(dish->isNotOfferedHere(), c.notOffered);
        EXPECT_EQ(dish->isWine(), c.wine);
        auto line = PosOrder::create();
        auto detail = PosDetail::create();
        line->setFlag(t(c.flag));
        detail->setFlag(t(c.flag));
        // An order line and a bill detail carry the same flag text as the dish they came from, so
        // both go through the same three expectations. Recommended and not offered are asked of
        // the dish alone.
        for (auto [main, temp, wine] : {std::tuple{line->isSetMainDish(), line->isTemporaryDish(), line->isWine()},
                                        std::tuple{detail->isSetMainDish(), detail->isTemporaryDish(), detail->isWine()}}) {
            EXPECT_EQ(main, c.setMain);
            EXPECT_EQ(temp, c.temporary);
            EXPECT_EQ(wine, c.wine);
        }
    }
    // Fresh records have no flags at all.
    EXPECT_FALSE(PosPluAll::create()->isGiftDish());
    EXPECT_FALSE(PosOrder::create()->isGiftLine());
    EXPECT_FALSE(PosDetail::create()->isGiftLine());
}

// ---- menu ----------------------------------------------------------------------------------

TEST(MenuRules, OnlyHeadsAndDishesOutsideAGroupAreListed)
{
    // A dish is listed when its uidCode is absent, empty or equal to its own code. Variants need
    // more: uidCode must equal the code and uidNumber must exceed 1. So "1.5" offers the choice,
    // while an empty or absent number counts as no variants.
    struct Case { MaybeText code, uidCode, uidNumber; bool listed, variants; };
    const Case cases[] = {
        {t("1201"), kAbsent, t("0"), true, false},       // in no group
        {t("1201"), t(""), t("0"), true, false},
        {t("1201"), t("1201"), t("1"), true, false},     // a head alone in its group
        {t("1201"), t("1201"), t("2"), true, true},
        {t("1201"), t("1201"), t("12"), true, true},     // read as a number, not as text
        {t("1201"), t("1201"), t("1.5"), true, true},
        {t("1201"), t("1201"), t(""), true, false},
        {t("1201"), t("1201"), kAbsent, true, false},
        {t("1202"), t("1201"), t("0"), false, false},    // a variant: reached through its head
        {t("1202"), t("1201 "), t("0"), false, false},
        {t("1201"), kAbsent, t("2"), true, false},       // counted, but heads no group
        {t("1201"), t(""), t("3"), true, false},
        {t("1202"), t("1201"), t("2"), false, false},    // a variant never offers the choice
    };
    for (const Case& c : cases) {
        auto dish = PosPluAll::create();
        dish->setCode(c.code);
        dish->setUidCode(c.uidCode);
        dish->setUidNumber(c.uidNumber);
        EXPECT_EQ(dish->isListedInMenu(), c.listed) << show(c.code) << " in " << show(c.uidCode);
        EXPECT_EQ(dish->hasPriceVariants(), c.variants) << show(c.uidNumber);
    }
}

TEST(MenuRules, SoldOutWhenTheDaysCountLeavesNothing)
{
    // The day's count is number and the sold part is number1; the dish is marked when their
    // difference is exactly zero. "5" against "5.00" leaves 0 and marks it, "4" against "5" leaves
    // -1 and does not. Testing for "zero or less" would break the over-sold row.
    struct Case { MaybeText number, number1; bool soldOut; };
    const Case cases[] = {
        {kAbsent, kAbsent, true},     // both read as 0
        {t(""), t(""), true},
        {t("0"), kAbsent, true},
        {t("5"), t("5"), true},
        {t("5"), t("5.00"), true},    // equal as numbers, not as texts
        {t("5.0"), t(" 5 "), true},
        {t("5"), t("4"), false},
        {t("4"), t("5"), false},      // over-sold is not "nothing left"
        {t("0.5"), kAbsent, false},
        {t("abc"), t("abc"), false},  // a text that is no number never marks a dish
    };
    for (const Case& c : cases) {
        auto count = PosAccess::create();
        count->setPluCode(t("1201"));
        count->setNumber(c.number);
        count->setNumber1(c.number1);
        EXPECT_EQ(count->marksSoldOut(), c.soldOut) << show(c.number) << " - " << show(c.number1);
    }

    auto dish = PosPluAll::create();
    dish->setCode(t("1201"));
    // With neither number set, both read as 0 and this count marks sold out by itself. Only the
    // different pluCode keeps it from marking the dish.
    auto other = PosAccess::create();
    other->setPluCode(t("1202"));  // sold out, but another dish
    // number1 stays absent and reads as 0, so 3 remain and this count does not mark the dish
    // although its code matches.
    auto left = PosAccess::create();
    left->setPluCode(t("1201"));
    left->setNumber(t("3"));
    auto gone = PosAccess::create();
    gone->setPluCode(t("1201"));
    gone->setNumber(t("3"));
    gone->setNumber1(t("3"));
    // No count row at all means the dish is not limited, unlike a row whose numbers are absent,
    // which marks it as sold out.
    EXPECT_FALSE(dish->isSoldOutBy({}));
    // A null entry in the list is skipped, so callers may pass one on.
    EXPECT_FALSE(dish->isSoldOutBy({other, left, nullptr}));
    // One matching row with nothing left is enough, even though another row for the same dish
    // still has 3.
    EXPECT_TRUE(dish->isSoldOutBy({other, left, gone}));
}

TEST(MenuRules, AMenuAssignmentIsValidFromItsFirstToTheEndOfItsLastDay)
{
    const QDateTime d = day(2024, 3, 5);
    // The first day counts from its own start. The last day ends at 23:59:59, and that second is
    // already outside, so 23:59:58 is valid and 23:59:59 is not. An absent bound leaves its side
    // open.
    struct Case { std::optional<QDateTime> effective, expiry; QDateTime bizDate; bool valid; };
    const Case cases[] = {
        {std::nullopt, std::nullopt, d, true},
        {std::nullopt, std::nullopt, day(1970, 1, 1), true},
        {std::nullopt, d, d, true},                                  // the last day itself
        {std::nullopt, d, day(2024, 3, 5, 23, 59, 58), true},
        {std::nullopt, d, day(2024, 3, 5, 23, 59, 59), false},       // end of the last day
        {std::nullopt, d, day(2024, 3, 6), false},                   // the day after
        {std::nullopt, d, day(2024, 3, 4), true},
        {d, std::nullopt, day(2024, 3, 4), false},                   // the day before the first
        {d, std::nullopt, d, true},
        {d, std::nullopt, day(2025, 1, 1), true},
        {d, d, d, true},                                             // a one-day menu
        {d, d, day(2024, 3, 6), false},
        {day(2024, 3, 6), d, day(2024, 3, 5, 12), false},            // an empty span
    };
    for (const Case& c : cases) {
        auto note = PosPccodeNote::create();
        note->setEffectiveDate(c.effective);
        note->setExpiryDate(c.expiry);
        EXPECT_EQ(note->isValidOn(c.bizDate), c.valid)
            << (c.effective ? c.effective->toString(Qt::ISODate).toStdString() : "-") << " .. "
            << (c.expiry ? c.expiry->toString(Qt::ISODate).toStdString() : "-") << " on "
            << c.bizDate.toString(Qt::ISODate).toStdString();
    }
}

TEST(MenuRules, CategoriesOfTheHiddenCodeTypeStayOffThePad)
{
    // The code type is compared exactly, with no trimming and no folding of letter case. A
    // category whose code has a trailing blank therefore stays visible.
    struct Case { MaybeText codeType; bool hidden; };
    const Case cases[] = {{t("PAD-TY"), true}, {t("pad-ty"), false}, {t("PAD-TY "), false}, {t(""), false}, {kAbsent, false}};
    for (const Case& c : cases) {
        auto category = PosSortAll::create();
        category->setCodeType(c.codeType);
        EXPECT_EQ(category->isHiddenFromPad(), c.hidden) << show(c.codeType);
    }
}

// ---- cooking methods -------------------------------------------------------------------------

TEST(CookingRules, AGroupIsOfferedToCategoriesItsCodeTextContains)
{
    // The group's text is searched for the category's code, not the other way round. "10,20"
    // matches "20" only because the text contains it; splitting at commas would turn the "101" for
    // "10" row false and change which groups a dish offers.
    struct Case { MaybeText groupSortCode; MaybeText category; bool offered; };
    const Case cases[] = {
        {t("101"), t("10"), true},   // containment of text, not membership in a list
        {t("101"), t("01"), true},
        {t("101"), t("101"), true},
        {t("101"), t("11"), false},
        {t("10,20"), t("20"), true},
        {t("10,20"), t("30"), false},
        {t(""), t("10"), true},      // empty or absent: every category
        {kAbsent, t("10"), true},
        {t("A1"), t("a1"), false},   // letter case counts
    };
    for (const Case& c : cases) {
        auto group = PosCondst::create();
        group->setSortCode(c.groupSortCode);
        EXPECT_EQ(group->appliesToCategory(c.category), c.offered) << show(c.groupSortCode) << " for " << show(c.category);
    }
}

TEST(CookingRules, AMethodIsPricedUnlessItsPriceIsAbsentOrTheTextZero)
{
    // The price is compared as text, unlike the sold-out numbers. Converting it to a number first
    // would make "0.00", "0.0" and "00" free and break those rows.
    struct Case { MaybeText price; bool priced; };
    const Case cases[] = {
        {kAbsent, false}, {t("0"), false},
        {t("0.00"), true}, {t("0.0"), true}, {t("00"), true}, {t("5"), true}, {t("12.50"), true},
        {t(""), true},  // only the text "0" counts as free
    };
    for (const Case& c : cases) {
        auto method = PosConddtl::create();
        method->setPrice(c.price);
        EXPECT_EQ(method->isPriced(), c.priced) << show(c.price);
    }
}

namespace {

// The group argument is a group's code and is the only link between a method and its group. The
// list order is passed as text, as the record holds it, and a method is in use unless "T" is
// given.
std::shared_ptr<PosConddtl> method(const char* code, const char* group, const char* listOrder, const char* isHalt = "F")
{
    auto m = PosConddtl::create();
    m->setCode(t(code));
    m->setCondstCode(t(group));
    m->setListOrder(t(listOrder));
    m->setIsHalt(t(isHalt));
    m->setDescript(QStringLiteral("做法") + QString::fromUtf8(code));
    return m;
}

// sortCode is the one argument that may be absent, because absent and empty must both lead to
// "every category". The two descriptions differ so that a test can tell which language the label
// was taken from.
std::shared_ptr<PosCondst> group(const char* code, MaybeText sortCode, const char* listOrder, const char* isHalt = "F")
{
    auto g = PosCondst::create();
    g->setCode(t(code));
    g->setSortCode(sortCode);
    g->setListOrder(t(listOrder));
    g->setIsHalt(t(isHalt));
    g->setDescript(QStringLiteral("组") + QString::fromUtf8(code));
    g->setDescriptEn(QStringLiteral("Group ") + QString::fromUtf8(code));
    return g;
}

// The list's own order is kept, since the order of methods within a group is part of what is
// tested. An absent list gives no codes, and a method without a code shows as "?" so that it still
// counts in the comparison.
QStringList codesIn(const CondstDto& g)
{
    QStringList out;
    for (const auto& m : g.list().value_or(std::vector<std::shared_ptr<PosConddtl>>{}))
        out << m->code().value_or(QStringLiteral("?"));
    return out;
}

} // namespace

TEST(CookingRules, ADishOffersItsPrivateMethodsThenTheGroupsOfItsCategory)
{
    // For category "10" this leaves G2, G0, G1, G6, by listOrder 1, 2, 2, 10. G3 does not contain
    // "10", G4 is halted, and G5 drops out because its only method, M6, is halted. Sorted as text,
    // "10" would come before "2" and put G6 ahead of G0 and G1.
    const std::vector<std::shared_ptr<PosCondst>> groups = {
        group("G1", t(""), "2"),          // every category
        group("G2", t("101"), "1"),       // holds "10" as text
        group("G3", t("99"), "0"),        // another category
        group("G4", kAbsent, "0", "T"),   // halted
        group("G5", kAbsent, "3"),        // no methods in use
        group("G6", kAbsent, "10"),       // listOrder compares as a number: after G5
        group("G0", kAbsent, "2"),        // same listOrder as G1: by code
    };
    // M1 comes before M2 here but has the higher listOrder, so G1 must offer M2 first. GX is not
    // among the groups, which leaves P9 reachable only by naming its code.
    const std::vector<std::shared_ptr<PosConddtl>> methods = {
        method("M1", "G1", "2"), method("M2", "G1", "1"), method("M3", "G2", "1"), method("M4", "G3", "1"),
        method("M5", "G4", "1"), method("M6", "G5", "1", "T"), method("M7", "G6", "1"), method("M8", "G0", "1"),
        method("P9", "GX", "1"),          // reached only as a private method
        method("P8", "GX", "1", "T"),     // halted: never offered
    };

    // condgp1 is the dish's own list of method codes and condst the category's; both are split at
    // commas and merged. "P9,M4" with "M4,P8,nosuch" gives P9 and M4: the second M4 is a
    // duplicate, P8 is halted and nosuch is unknown. M4 is offered although its group G3 belongs
    // to another category. When no code survives, there is no private group at all.
    struct Case {
        const char* name;
        MaybeText condgp1, condst;
        std::vector<std::pair<QString, QStringList>> expected;  // label and the methods' codes
    };
    const QString priv = CondstDto::PRIVATE_GROUP_LABEL;
    const Case cases[] = {
        {"no private methods", t(""), t(""),
         {{"组G2", {"M3"}}, {"组G0", {"M8"}}, {"组G1", {"M2", "M1"}}, {"组G6", {"M7"}}}},
        {"absent lists", kAbsent, kAbsent,
         {{"组G2", {"M3"}}, {"组G0", {"M8"}}, {"组G1", {"M2", "M1"}}, {"组G6", {"M7"}}}},
        {"dish and category codes, each once", t("P9,M4"), t("M4,P8,nosuch"),
         {{priv, {"P9", "M4"}}, {"组G2", {"M3"}}, {"组G0", {"M8"}}, {"组G1", {"M2", "M1"}}, {"组G6", {"M7"}}}},
        {"blanks around codes", t(" P9 , ,"), kAbsent,
         {{priv, {"P9"}}, {"组G2", {"M3"}}, {"组G0", {"M8"}}, {"组G1", {"M2", "M1"}}, {"组G6", {"M7"}}}},
        {"only halted private codes", t("P8"), kAbsent,
         {{"组G2", {"M3"}}, {"组G0", {"M8"}}, {"组G1", {"M2", "M1"}}, {"组G6", {"M7"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dish = PosPluAll::create();
        dish->setSortCode(t("10"));
        dish->setCondgp1(c.condgp1);
        auto category = PosSortAll::create();
        category->setCode(t("10"));
        category->setCondst(c.condst);
        // The private group comes first and the category's groups follow in list order, so the
        // position in the result is compared as well as the content.
        const auto offered = CondstDto::offeredFor(*dish, category.get(), groups, methods);
        // This has to stop the test on a mismatch, because the loop below uses the same index on
        // both lists.
        ASSERT_EQ(offered.size(), c.expected.size());
        for (size_t i = 0; i < offered.size(); ++i) {
            EXPECT_EQ(offered[i]->type(), MaybeText(c.expected[i].first)) << i;
            QStringList got = codesIn(*offered[i]), want = c.expected[i].second;
            // Both sides are sorted as copies, so only the set of private methods is checked.
            // Sorting the other groups as well would hide a wrong listOrder.
            if (c.expected[i].first == priv) {  // the private group's order is not fixed
                got.sort();
                want.sort();
            }
            EXPECT_EQ(got, want) << i;
        }
    }

    // English labels when the locale is not Chinese; no category at all still offers the
    // groups for every category.
    auto dish = PosPluAll::create();
    // "77" is contained in neither "101" nor "99", so just the groups with an empty or absent
    // sortCode remain: G0, G1 and G6. The dish names no methods of its own, hence no private group
    // precedes them.
    dish->setSortCode(t("77"));
    // The final false selects descriptEn for the labels; the calls above leave that argument out
    // and get the Chinese ones.
    const auto english = CondstDto::offeredFor(*dish, nullptr, groups, methods, false);
    ASSERT_EQ(english.size(), 3u);
    EXPECT_EQ(english[0]->type(), t("Group G0"));
    EXPECT_EQ(english[1]->type(), t("Group G1"));
    EXPECT_EQ(english[2]->type(), t("Group G6"));
}

// ---- system options ---------------------------------------------------------------------------

TEST(OptionRules, TheFirstOptionOfTheHotelAnswersAndNoValueReadsEmpty)
{
    auto option = [](const char* group, const char* hotel, const char* catalog, const char* item, MaybeText value) {
        auto o = SysOption::create();
        o->setHotelGroupId(t(group));
        o->setHotelId(t(hotel));
        o->setCatalog(t(catalog));
        o->setItem(t(item));
        o->setSetValue(value);
        return o;
    };
    // The rows that must not match stand before the right one. A lookup that ignored the hotel,
    // the group or the catalogue would return "11111" or "22222" instead of "00010".
    const std::vector<std::shared_ptr<SysOption>> rows = {
        option("G", "H2", "pos", "open_item_limit", t("11111")),     // another hotel
        option("G2", "H", "pos", "open_item_limit", t("11111")),     // another group
        option("G", "H", "interface", "open_item_limit", t("22222")),  // another catalogue
        option("G", "H", "pos", "open_item_limit", t("00010")),
        option("G", "H", "pos", "open_item_limit", t("00000")),      // a second row: the first counts
        option("G", "H", "interface", "pos_url", kAbsent),
        option("G", "H", "interface", "pos_assets_url", t("")),
        nullptr,
    };
    // read gives "" both for an option without a value and for a missing option. Only find tells
    // them apart, which is why the table carries found separately. The searches that find nothing
    // also run past the null row at the end.
    struct Case { const char* catalog; const char* item; const char* value; bool found; };
    const Case cases[] = {
        {"pos", "open_item_limit", "00010", true},
        {"interface", "open_item_limit", "22222", true},
        {"interface", "pos_url", "", true},          // no value
        {"interface", "pos_assets_url", "", true},
        {"pos", "stand_not_arrow_cancel", "", false},  // no option
        {"POS", "open_item_limit", "", false},        // letter case counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.catalog) + "/" + c.item);
        EXPECT_EQ(SysOption::read(rows, "G", "H", t(c.catalog).value(), t(c.item).value()), QString::fromUtf8(c.value));
        EXPECT_EQ(SysOption::find(rows, "G", "H", t(c.catalog).value(), t(c.item).value()) != nullptr, c.found);
    }
    // The pointers are compared, not the contents, so the result must be the very row from the
    // list, and the first of the two that match.
    EXPECT_EQ(SysOption::find(rows, "G", "H", "pos", "open_item_limit"), rows[3]);
}

TEST(OptionRules, OpenItemLimitAndSetMenuReturn)
{
    // A value shorter than 5 characters is replaced as a whole, not padded: "0001" becomes
    // "00000". The statistics code is required by a "1" at position 3 after that replacement, so
    // "00010" needs it, while "1111" does not despite its fourth character. Longer values are kept
    // uncut.
    struct Case { const char* value; const char* limit; bool needsStatisticsCode; };
    const Case cases[] = {
        {"", "00000", false},          // absent or empty
        {"0001", "00000", false},      // shorter than 5: "00000" stands for it
        {"1111", "00000", false},
        {"00010", "00010", true},
        {"00011", "00011", true},
        {"00000", "00000", false},
        {"11101", "11101", false},
        {"0001000000", "0001000000", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SysOption::openItemLimit(QString::fromUtf8(c.value)), QString::fromUtf8(c.limit)) << c.value;
        // The raw value is passed here, not the result of openItemLimit, so the method has to
        // apply the length rule itself.
        EXPECT_EQ(SysOption::requiresStatisticsCode(QString::fromUtf8(c.value)), c.needsStatisticsCode) << c.value;
    }
    // Only the exact text "T" forbids the return; an empty value, as read for a missing option,
    // allows it.
    for (auto [value, forbids] : {std::pair{"T", true}, {"F", false}, {"t", false}, {"", false}, {"TT", false}})
        EXPECT_EQ(SysOption::forbidsSetMainDishReturn(QString::fromUtf8(value)), forbids) << value;
}

// ---- table versions ----------------------------------------------------------------------------

TEST(CodeTableRules, ATableIsFetchedWhenNewOrChangedOrRebuilt)
{
    const QDateTime earlier = day(2024, 3, 5, 10), later = day(2024, 3, 5, 11);
    // stored says whether a local row exists at all, which differs from a row without a time. When
    // it is false, a null pointer is passed and local is not used.
    struct Case {
        const char* name;
        std::optional<QDateTime> server;
        bool stored;
        std::optional<QDateTime> local;
        bool rebuild;
        bool fetch;
    };
    // A fetch is skipped in just one situation: a row is stored, both times are known, the
    // server's is not later and no rebuild is asked for. A missing time on either side leads to a
    // fetch, so doubt costs a download and not a stale table.
    const Case cases[] = {
        {"nothing stored", earlier, false, std::nullopt, false, true},
        {"nothing stored, no server time", std::nullopt, false, std::nullopt, false, true},
        {"changed on the server", later, true, earlier, false, true},
        {"unchanged", earlier, true, earlier, false, false},
        {"stored is newer", earlier, true, later, false, false},
        {"stored without a time", earlier, true, std::nullopt, false, true},
        {"server without a time", std::nullopt, true, earlier, false, true},  // cannot be compared
        {"neither with a time", std::nullopt, true, std::nullopt, false, true},
        {"rebuild of an unchanged table", earlier, true, earlier, true, true},
    };
    for (const Case& c : cases) {
        auto server = CodeCache::create();
        server->setModifyDatetime(c.server);
        auto local = CodeCache::create();
        local->setModifyDatetime(c.local);
        // The question is put to the server's row, with the stored row as argument. Swapping them
        // would reverse the time comparison and leave changed tables unfetched.
        EXPECT_EQ(server->needsFetch(c.stored ? local.get() : nullptr, c.rebuild), c.fetch) << c.name;
    }

    // The table name is what follows the last dot, or the whole text when there is none. "a.b."
    // therefore gives an empty name, as do empty and absent texts.
    struct Name { MaybeText entityName; const char* table; };
    const Name names[] = {
        {t("com.orvalen.entity.SysOption"), "SysOption"}, {t("com.orvalen.entity.PosPluAll"), "PosPluAll"},
        {t("PosIp"), "PosIp"}, {t("a.b."), ""}, {t(""), ""}, {kAbsent, ""},
    };
    for (const Name& n : names) {
        auto row = CodeCache::create();
        row->setEntityName(n.entityName);
        EXPECT_EQ(row->tableName(), QString::fromUtf8(n.table)) << show(n.entityName);
    }
}

// ---- bills and order lines ---------------------------------------------------------------------

TEST(OrderLineRules, ANewCartLineCopiesTheDishAndStartsAsEveryCartLine)
{
    auto dish = PosPluAll::create();
    dish->setCode(t("1201"));
    dish->setDescript(t("宫保鸡丁"));
    dish->setDescriptEn(t("Kung Pao Chicken"));
    dish->setSortCode(t("10"));
    dish->setTocode(t("T1"));
    dish->setUnit(t("份"));
    dish->setPrice(t("38.00"));
    // The text has 17 characters with "1" at positions 2 and 15. It is just long enough for the
    // gift flag to count, so the new line's flag1 must become "0000100000".
    dish->setFlag(t("00100000000000010"));  // temporary and gift dish
    dish->setHelpcode(t("GBJD"));            // not a line field

    auto line = PosOrder::newCartLine(*dish);
    struct Expect { const char* field; MaybeText value; };
    // The starting values are texts, numbers included, and many are "" on purpose; those fields
    // must not be left absent. amount starts equal to the price, although number is still absent.
    const Expect expected[] = {
        {"pluCode", t("1201")}, {"descript", t("宫保鸡丁")}, {"descriptEn", t("Kung Pao Chicken")},
        {"sortCode", t("10")}, {"tocode", t("T1")}, {"unit", t("份")}, {"price", t("38.00")},
        {"amount", t("38.00")}, {"flag", t("00100000000000010")}, {"flag1", t("0000100000")},
        {"accnt", t("")}, {"inumber", t("0")}, {"anumber", t("0")}, {"mnumber", t("0")}, {"type", t("1")},
        {"orderno", t("0")}, {"noteCode", t("")}, {"sta", t("I")}, {"saleid", t("")}, {"tableno", t("")},
        {"siteno", t("")}, {"printer", t("")}, {"empid1", t("")}, {"empid2", t("")}, {"empid3", t("")},
        // left to the caller, or to the cart's totals
        {"number", kAbsent}, {"tnumber", kAbsent}, {"pcid", kAbsent}, {"empid", kAbsent}, {"dsc", kAbsent},
        {"id", kAbsent},
    };
    for (const Expect& e : expected) {
        // Fields are read by name so that one loop can cover them. An expected absence needs a
        // null value, so a field that wrongly starts as "" fails here.
        const platform::core::Value v = line->getProperty(QString::fromUtf8(e.field));
        if (e.value)
            EXPECT_EQ(v, platform::core::Value(*e.value)) << e.field;
        else
            EXPECT_TRUE(v.isNull()) << e.field << " is " << platform::core::debugString(v).toStdString();
    }
    EXPECT_TRUE(line->isTemporaryDish());
    EXPECT_TRUE(line->isGiftLine());
    EXPECT_EQ(line->hotelGroupId(), t("0"));  // the caller fills the hotel pair

    dish->setFlag(t("0000000000000001"));  // 16 characters: no gift dish
    EXPECT_EQ(PosOrder::newCartLine(*dish)->flag1(), t("0000000000"));
    // The dish's flag is copied as it is, absent included, while flag1 is built anew and holds ten
    // zeros even then.
    dish->setFlag(kAbsent);
    EXPECT_EQ(PosOrder::newCartLine(*dish)->flag(), kAbsent);
    EXPECT_EQ(PosOrder::newCartLine(*dish)->flag1(), t("0000000000"));
}

TEST(OrderLineRules, AbsentDiscountAndServiceCountZeroAndAGiftLineAddsNothing)
{
    // The nets are 38.00, 17.50, 0.00 and 7.00, together 62.50, and the only service is 1.00. The
    // gift line adds nothing because its discount equals its amount; the sum has no special case
    // for it, so a gift line without that discount would be charged.
    struct Case { MaybeText amount, dsc, srv, flag1; };
    const Case lines[] = {
        {t("38.00"), kAbsent, kAbsent, t("0000000000")},
        {t("20.00"), t("2.50"), t("1.00"), t("0000000000")},
        {t("15.00"), t("15.00"), kAbsent, t("0000100000")},  // gift line: discount equals amount
        {t("7.00"), t(""), t(""), kAbsent},
    };
    Decimal net(0), service(0), detailNet(0);
    int gifts = 0;
    for (const Case& c : lines) {
        auto line = PosOrder::create();
        line->setAmount(c.amount);
        line->setDsc(c.dsc);
        line->setSrv(c.srv);
        line->setFlag1(c.flag1);
        // An absent amount would be read as an empty text here, while discountAmount already turns
        // an absent or empty discount into 0. Decimal keeps the sums exact, which lets the two
        // totals be compared for equality below.
        net += Decimal::fromText(line->amount().value_or(QString())) - line->discountAmount();
        service += line->serviceAmount();
        gifts += line->isGiftLine();
        // The bill detail gets the same inputs as the cart line, since both records must give the
        // same amounts and the same gift mark for one line.
        auto detail = PosDetail::create();
        detail->setAmount(c.amount);
        detail->setDsc(c.dsc);
        detail->setSrv(c.srv);
        detail->setFlag1(c.flag1);
        detailNet += Decimal::fromText(detail->amount().value_or(QString())) - detail->discountAmount();
        EXPECT_EQ(detail->serviceAmount(), line->serviceAmount());
        EXPECT_EQ(detail->isGiftLine(), line->isGiftLine());
    }
    EXPECT_EQ(net.toFixed(2), QStringLiteral("62.50"));
    EXPECT_EQ(detailNet, net);
    EXPECT_EQ(service.toFixed(2), QStringLiteral("1.00"));
    EXPECT_EQ(gifts, 1);
}

TEST(OrderLineRules, OnlyABillInStateIIsOpen)
{
    // Only the exact text "I" means open. A bill without a state, or with a trailing blank in it,
    // counts as not open.
    struct Case { MaybeText sta; bool open; };
    const Case cases[] = {{t("I"), true}, {t("i"), false}, {t("I "), false}, {t("O"), false}, {t(""), false}, {kAbsent, false}};
    for (const Case& c : cases) {
        auto bill = PosMaster::create();
        bill->setSta(c.sta);
        EXPECT_EQ(bill->isOpen(), c.open) << show(c.sta);
    }
}
