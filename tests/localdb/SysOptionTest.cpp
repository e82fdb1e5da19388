// System options read from the cache, and the address lookup that login uses.
#include "LocalDbFixture.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/LocalDataHooks.h"
#include "localdb/SysOptionUtil.h"

#include "util/IntSocketUtil.h"

using namespace orvalen::localdb;
using orvalen::entity::SysOption;
using platform::core::MaybeText;
using platform::core::Value;

namespace {

// Stores system options as database rows and checks what each reading function makes of them, from
// plain getters to the colour map and the address lookup. A test saves rows through option() and
// then asks the static functions of SysOptionUtil or IntSocketUtil, so the rows are the only link
// between the two sides. Several tests ask before a row exists and again after it, which makes the
// order of their steps part of the check.
class SysOptions : public localdbtest::LocalDbTest {
protected:
    void SetUp() override
    {
        LocalDbTest::SetUp();
        // The colour map is held by SysOptionUtil and not by the fixture, so one built in an
        // earlier test would still answer here without this reset.
        SysOptionUtil::resetColorMap();
    }
    // Saves one option row. A nullopt value is stored as absent, which the getters tell apart from
    // empty text.
    void option(const QString& catalog, const QString& item, const MaybeText& value, const QString& isHalt = "F",
                const QString& hotel = "H1")
    {
        auto o = SysOption::create();
        // Ids count up from "1" within a test, so no two rows share one.
        o->setId(QString::number(++_n));
        o->setHotelGroupId(QStringLiteral("G1"));
        o->setHotelId(hotel);
        o->setCatalog(catalog);
        o->setItem(item);
        o->setSetValue(value);
        o->setIsHalt(isHalt);
        BaseDaoImpl().save(*o);
    }
    int _n = 0;
};

// The by-item getter returns the stored text as it is, even for a halted row. The text getter
// trims, and falls back to the default for a missing, halted, blank or absent value and for the
// text "null". The integer getter falls back in the same cases, but a word that is no number gives
// 0 and not the default.
TEST_F(SysOptions, GettersByPresenceValueAndHaltFlag)
{
    option("pos", "halted", QStringLiteral("5"), "T");
    option("pos", "padded", QStringLiteral(" 12 "));
    option("pos", "fraction", QStringLiteral("12.9"));
    option("pos", "nulltext", QStringLiteral("null"));
    option("pos", "blank", QStringLiteral("  "));
    option("pos", "novalue", std::nullopt);
    option("pos", "word", QStringLiteral("abc"));
    struct Row {
        const char* item;
        const char* byItem;    // getSysOptionByCatalogItem
        const char* text;      // getStringSysOptionByCatalogAndItem (default "D")
        int number;            // getIntSysOptionByCatalogAndItem (default -1)
    };
    const Row rows[] = {
        {"missing", "", "D", -1},   {"halted", "5", "D", -1},    {"padded", " 12 ", "12", 12},
        {"fraction", "12.9", "12.9", 12}, {"nulltext", "null", "D", -1}, {"blank", "  ", "D", -1},
        {"novalue", "", "D", -1},   {"word", "abc", "abc", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", r.item), QString::fromLatin1(r.byItem)) << r.item;
        EXPECT_EQ(SysOptionUtil::getStringSysOptionByCatalogAndItem("pos", r.item, "D"), QString::fromLatin1(r.text)) << r.item;
        EXPECT_EQ(SysOptionUtil::getIntSysOptionByCatalogAndItem("pos", r.item, -1), r.number) << r.item;
    }
    EXPECT_EQ(SysOptionUtil::getSysOption("pos", "missing"), nullptr);
    // A missing row reads as empty text, a row without a value as absent.
    EXPECT_EQ(SysOptionUtil::getSysOptionString("pos", "missing"), MaybeText(""));
    EXPECT_EQ(SysOptionUtil::getSysOptionString("pos", "novalue"), std::nullopt);
    EXPECT_EQ(SysOptionUtil::getStringSysOptionByCatalogAndItem("pos", "missing"), "F");
    EXPECT_EQ(SysOptionUtil::getIntSysOptionByCatalogAndItem("pos", "missing"), 0);
    // All seven saved rows count, the halted one included. An unused catalog gives null, not an
    // empty list.
    EXPECT_EQ(SysOptionUtil::getSysOptionsByCatalog("pos")->length(), 7);
    EXPECT_EQ(SysOptionUtil::getSysOptionsByCatalog("none"), nullptr);
}

// A whole number beyond the 32-bit range wraps as every other whole-number conversion of the
// records does, instead of depending on what the processor makes of an out-of-range cast.
TEST_F(SysOptions, WholeNumberBeyondTheIntRangeWrapsLikeTheRecordsConversion)
{
    struct Row {
        const char* value;
        int number;
    };
    const Row rows[] = {
        {"4294967308", 12},                // 2^32 + 12
        {"4294967308.7", 12},              // the fraction is cut first
        {"-2147483649", 2147483647},       // one below the smallest int
        {"2147483648", -2147483647 - 1},   // one above the largest int
        {"1e20", 1661992960},              // 10^20 mod 2^32
        {"2147483647", 2147483647},
    };
    for (const Row& r : rows) {
        // Each value gets its own item name, so a row from an earlier pass cannot answer for it.
        const QString item = QStringLiteral("big_") + QString::fromLatin1(r.value);
        option("pos", item, QString::fromLatin1(r.value));
        EXPECT_EQ(SysOptionUtil::getIntSysOptionByCatalogAndItem("pos", item, -1), r.number) << r.value;
    }
}

TEST_F(SysOptions, OtherHotelsOptionsOnlyThroughTheHotelLookup)
{
    option("pos", "x", QStringLiteral("theirs"), "F", "H2");
    EXPECT_EQ(SysOptionUtil::getSysOption("pos", "x"), nullptr);
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem2("pos", "x", QStringLiteral("G1"), QStringLiteral("H2")), MaybeText("theirs"));
    // This lookup reports a missing item as absent, where the plain by-item getter gives empty
    // text.
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem2("pos", "y", QStringLiteral("G1"), QStringLiteral("H2")), std::nullopt);
}

TEST_F(SysOptions, ColourMapIsBuiltOnceFromTheOption)
{
    // The failed attempt is not remembered: once the row is saved, the next call builds the map.
    EXPECT_EQ(SysOptionUtil::getCateringColor("I"), std::nullopt);  // nothing to build from yet
    option("sales", "catering_colors", QStringLiteral("I:16711680,O:255"));
    EXPECT_EQ(SysOptionUtil::getCateringColor("I"), MaybeText("16711680"));
    EXPECT_EQ(SysOptionUtil::getCateringColor("X"), std::nullopt);
    // The stored row changes, but the map already built keeps answering.
    BaseDaoImpl().bulkUpdate("UPDATE SysOption SET setValue = 'I:1'");
    EXPECT_EQ(SysOptionUtil::getCateringColor("I"), MaybeText("16711680"));
}

TEST_F(SysOptions, LocalLookupAnswersBeforeReturning)
{
    bool called = false;
    // The starting value is not null, so the null seen below must have come from the callback.
    Value got = Value("unset");
    SysOptionUtil::findSysOptionByCatalogItem("pos", "missing", [&](const Value& v) { called = true; got = v; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(got.isNull());
    option("pos", "here", QStringLiteral("1"));
    SysOptionUtil::findSysOptionByCatalogItem("pos", "here", [&](const Value& v) { got = v; });
    ASSERT_TRUE(got.isTyped());
    EXPECT_EQ(got.asTyped()->getProperty("setValue").toString(), "1");
}

TEST_F(SysOptions, AddressLookupTriesSettingsThenOptionsThenTheLocalHost)
{
    using orvalen::util::IntSocketUtil;
    LocalDataHooks::install();
    EXPECT_EQ(IntSocketUtil::getUrlFromLocalDB("pos_url"), "127.0.0.1");
    option("interface", "fserver_print", QStringLiteral("10.0.0.5:20190"));
    EXPECT_EQ(IntSocketUtil::getUrlFromLocalDB("fserver_print"), "10.0.0.5:20190");
    // The setting wins although the option row is still stored.
    EncryptedLocalStoreUtil::setItem("fserver_print", QStringLiteral("printer-host"));
    EXPECT_EQ(IntSocketUtil::getUrlFromLocalDB("fserver_print"), "printer-host");
    // An option stored with empty text counts as no address.
    option("interface", "fserver_scan", QStringLiteral(""));
    EXPECT_EQ(IntSocketUtil::getUrlFromLocalDB("fserver_scan"), "127.0.0.1");
}

} // namespace
