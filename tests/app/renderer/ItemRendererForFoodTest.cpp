// The dish tile's texts: the price as rich text with the server's texts escaped, "时价" for a
// dish without a price, and the name length the marquee decides on.
#include "renderer/ItemRendererForFood.h"

#include "entity/PosPluAll.h"

#include <gtest/gtest.h>

using orvalen::entity::PosPluAll;
using orvalen::renderer::ItemRendererForFood;

namespace {

TEST(ItemRendererForFoodTexts, PriceIsEscapedRichTextOrMarketPrice)
{
    struct Case {
        const char* price;
        const char* unit;
        const char* holds;     // must appear in the rich text
        const char* notHolds;  // must not
    };
    const Case cases[] = {
        {"28", "份", ">28</font>", "时价"},
        {"0", "份", "时价", "元/"},
        {"0.00", "份", "时价", "元/"},
        {"", "份", "时价", "元/"},
        {"abc", "份", "时价", "abc"},
        {"12.5", "<b>例</b>", "&lt;b&gt;例&lt;/b&gt;", "<b>"},
        {"9<br>", "份", "时价", "<br>"},  // no number: not a price, and never markup
        {"15", "杯&瓶", "杯&amp;瓶", "杯&瓶"},
    };
    for (const Case& c : cases) {
        auto dish = PosPluAll::create();
        dish->setPrice(QString::fromUtf8(c.price));
        dish->setUnit(QString::fromUtf8(c.unit));
        const QString html = ItemRendererForFood::priceHtml(*dish);
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.holds))) << c.price << " " << c.unit << ": " << html.toStdString();
        EXPECT_FALSE(html.contains(QString::fromUtf8(c.notHolds))) << c.price << " " << c.unit << ": " << html.toStdString();
    }
}

TEST(ItemRendererForFoodTexts, NameLengthCountsNarrowCharactersHalf)
{
    struct Case {
        const char* name;
        double length;
    };
    const Case cases[] = {{"", 0}, {"abc", 1.5}, {"宫保鸡丁", 4}, {"XO酱炒饭", 4}, {"opq", 2.5}, {"pqr", 3}, {"~", 1}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ItemRendererForFood::nameLength(QString::fromUtf8(c.name)), c.length) << c.name;
}

} // namespace
