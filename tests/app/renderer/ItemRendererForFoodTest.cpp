// The dish tile's texts: the price as rich text with the server's texts escaped, "时价" for a
// dish without a price, and the name length the marquee decides on; and what the tile shows
// through the picture it keeps of itself.
#include "renderer/ItemRendererForFood.h"

#include "support/AppScreenFixture.h"

#include "component/CusLabelRoll.h"
#include "component/NumericStepperForCus.h"
#include "entity/PosPluAll.h"
#include "ui/component/Image.h"
#include "ui/component/Label.h"
#include "ui/core/Application.h"

#include <QDir>
#include <gtest/gtest.h>

using orvalen::entity::PosPluAll;
using orvalen::renderer::ItemRendererForFood;
using platform::core::Value;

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

// The tile keeps a picture of itself for page slides: what it shows must still follow its
// dish (a picture that arrives after the tile was first shown, the quantity, the sold-out
// mark), and a rolling name must roll without the rest being painted again.
namespace {

class ItemRendererForFoodPicture : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        root = makeRoot();
        dish = PosPluAll::create();
        dish->setCode(QStringLiteral("D0001"));
        dish->setDescript(QStringLiteral("宫保鸡丁"));
        dish->setPrice(QStringLiteral("28"));
        dish->setUnit(QStringLiteral("份"));
        tile = std::make_shared<ItemRendererForFood>();
        tile->setX(20);
        tile->setY(20);
        tile->setWidth(240);
        tile->setHeight(200);
        tile->setLabelField(QStringLiteral("descript"));
        root->addChild(tile);
        tile->setData(Value(std::static_pointer_cast<platform::core::TypedObject>(dish)));
        advanceFrames(2);
    }

    // The list's refresh: the same dish handed to the tile again after it changed.
    void refresh()
    {
        tile->setData(tile->data());
        advanceFrames(2);
    }

    QRect tileArea() const { return screentest::stageBounds(*tile).toAlignedRect(); }

    // The tile as the stage shows it (copied from its picture) against the tile painted
    // directly: the same pixels.
    QImage expectShownAsPainted(const char* what)
    {
        const QImage shown = render();
        EXPECT_TRUE(tile->hasBitmapCache()) << what;
        tile->setCacheAsBitmap(false);
        const QImage painted = render();
        tile->setCacheAsBitmap(true);
        EXPECT_EQ(screentest::differingPixels(shown, painted, tileArea(), 2), 0) << what;
        return shown;
    }

    void writePicture(quint32 rgb)
    {
        const QString folder = storage->storagePath() + QStringLiteral("/assets/middlePic");
        QDir().mkpath(folder);
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor::fromRgb(rgb));
        ASSERT_TRUE(picture.save(folder + QStringLiteral("/D0001.JPG"), "JPG", 95));
    }

    std::shared_ptr<pexo::core::Application> root;
    std::shared_ptr<PosPluAll> dish;
    std::shared_ptr<ItemRendererForFood> tile;
};

} // namespace

TEST_F(ItemRendererForFoodPicture, LatePictureQuantityAndSoldOutShowThroughTheTilesPicture)
{
    const QRect photo = screentest::stageBounds(*tile->pictureDisplay()).toAlignedRect().adjusted(30, 30, -30, -30);
    const QImage placeholder = expectShownAsPainted("placeholder");
    ASSERT_FALSE(tile->nameDisplay()->isRoll());
    const QRect name = screentest::stageBounds(*tile->nameDisplay()).toAlignedRect();
    EXPECT_GT(screentest::countColour(placeholder, name, 0xFFFFFF, 60), 20);
    EXPECT_EQ(screentest::countColour(placeholder, photo, 0xE02020, 40), 0);

    // The picture is downloaded after the tile was shown; the list's next refresh brings it.
    const quint64 builds = tile->bitmapCacheBuilds();
    writePicture(0xE02020);
    refresh();
    const QImage pictured = expectShownAsPainted("picture");
    EXPECT_GT(tile->bitmapCacheBuilds(), builds);
    EXPECT_GT(screentest::countColour(pictured, photo, 0xE02020, 40), photo.width() * photo.height() * 9 / 10);

    // A quantity from the cart shows in the stepper.
    const QRect stepper = screentest::stageBounds(*tile->stepper()).toAlignedRect();
    dish->setItemNum(QStringLiteral("2"));
    refresh();
    const QImage counted = expectShownAsPainted("quantity");
    EXPECT_GT(screentest::differingPixels(pictured, counted, stepper, 16), 20);

    // Sold out (and none in the cart): the red mark instead of the stepper.
    dish->setItemNum(QStringLiteral("0"));
    dish->setIsSellOff(QStringLiteral("T"));
    refresh();
    ASSERT_TRUE(tile->soldOutDisplay()->visible());
    const QImage soldOut = expectShownAsPainted("sold out");
    EXPECT_GT(screentest::countColour(soldOut, screentest::stageBounds(*tile->soldOutDisplay()).toAlignedRect(), 0xFF0000, 60),
              20);
    EXPECT_TRUE(screentest::saveScreenshot(soldOut.copy(tileArea().adjusted(-10, -10, 10, 10))));

    // The same dish handed again, as every step of a page slide does, paints nothing again.
    const quint64 settled = tile->bitmapCacheBuilds();
    for (int i = 0; i < 5; ++i)
        refresh();
    EXPECT_EQ(tile->bitmapCacheBuilds(), settled);
}

TEST_F(ItemRendererForFoodPicture, RollingNameRollsWithoutPaintingTheTileAgain)
{
    dish->setDescript(QStringLiteral("秘制酱香大排骨配时令蔬菜"));
    refresh();
    ASSERT_TRUE(tile->nameDisplay()->isRoll());
    EXPECT_EQ(tile->nameDisplay()->text(), QStringLiteral("秘制酱香大排骨配时令蔬菜"));
    const quint64 builds = tile->bitmapCacheBuilds();
    const double startX = tile->nameDisplay()->textX();
    for (int frame = 0; frame < 4; ++frame) {
        advanceFrames(1);
        expectShownAsPainted("rolling");
    }
    EXPECT_LT(tile->nameDisplay()->textX(), startX);
    // The frames above each turned the picture off and on again once (to compare); the roll
    // itself added nothing.
    EXPECT_EQ(tile->bitmapCacheBuilds(), builds + 4);
}
