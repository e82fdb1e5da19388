// The cart badge: one instance, exact figures as handed over, a redraw only on a change, and
// its full and mini forms on screen.
#include "support/AppScreenFixture.h"

#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"

#include "platform/display/Bitmap.h"
#include "view/diancai/CartAmounts.h"
#include "view/diancai/ShoppingCart.h"

using orvalen::entity::PosOrder;
using orvalen::view::diancai::CartAmounts;
using orvalen::view::diancai::ShoppingCart;
using platform::core::Decimal;

namespace {

// Drives the single cart badge on a headless stage: figures go in through setNum() and setPrice(),
// a frame passes, and the outcome is read back as text, as a redraw count or as pixels of a
// screenshot. The tests take the badge from getInstance(), so its state would carry over between
// them; TearDown() resets it. The d() helper dereferences its parse result, so it must be given a
// valid number.
Decimal d(const char* s) { return *Decimal::parse(QString::fromLatin1(s)); }

class ShoppingCartBadge : public screentest::AppScreenFixture {
protected:
    void TearDown() override
    {
        // Dropped before the stage goes, so the next test does not inherit this one's figures or
        // mini form.
        ShoppingCart::resetForTests();
        AppScreenFixture::TearDown();
    }
    std::shared_ptr<ShoppingCart> placed()
    {
        auto app = makeRoot();
        auto badge = ShoppingCart::getInstance();
        // The pixel rectangles below are written as 15 + x, 20 + y from this position; moving the
        // badge means moving them too.
        badge->setX(15);
        badge->setY(20);
        app->addChild(badge);
        advanceFrames(2);
        return badge;
    }
};

TEST_F(ShoppingCartBadge, OneInstanceForTheRun)
{
    auto badge = ShoppingCart::getInstance();
    EXPECT_EQ(ShoppingCart::getInstance(), badge);
    try {
        // Direct construction must throw while the instance taken above exists; FAIL() is reached
        // only if it does not.
        ShoppingCart second;
        FAIL() << "a second badge was made";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "ShoppingCart must be a single case");
    }
    EXPECT_EQ(badge->width(), 220);
    EXPECT_EQ(badge->height(), 80);
}

TEST_F(ShoppingCartBadge, ShowsTheFiguresItIsGivenAndRedrawsOnlyOnAChange)
{
    auto badge = placed();
    const int start = badge->redrawCount();
    badge->setNum(Decimal(2));
    advanceFrames(1);
    // The equal value gets a frame of its own: two sets within one frame could share a redraw and
    // hide a needless second one.
    badge->setNum(Decimal(2));
    advanceFrames(1);
    EXPECT_EQ(badge->redrawCount(), start + 1);

    // Two tenths that binary floating point sums to 0.30000000000000004.
    auto a = PosOrder::create();
    a->setNumber(QStringLiteral("1"));
    a->setPrice(QStringLiteral("0.1"));
    auto b = PosOrder::create();
    b->setNumber(QStringLiteral("1"));
    b->setPrice(QStringLiteral("0.2"));
    struct Case {
        Decimal num, price;
        const char* count;
        const char* total;
    };
    // The first total is computed: 1 x 0.1 + 1 x 0.2 must read 0.3. A price of 12.345 reads 12.35,
    // rounded to two places, while the count 1.5 keeps its fraction; zero reads 0, not blank.
    const Case cases[] = {
        {Decimal(3), CartAmounts::totals({a, b}).total, "3", "0.3"},
        {Decimal(1), d("12.5"), "1", "12.5"},
        {Decimal(4), d("30"), "4", "30"},
        {d("1.5"), d("12.345"), "1.5", "12.35"},
        {Decimal(0), Decimal(0), "0", "0"},
    };
    for (const Case& c : cases) {
        badge->setNum(c.num);
        badge->setPrice(c.price);
        advanceFrames(1);
        EXPECT_EQ(badge->countText(), c.count);
        EXPECT_EQ(badge->totalText(), c.total);
    }
}

TEST_F(ShoppingCartBadge, FullAndMiniForms)
{
    auto badge = placed();
    badge->setNum(Decimal(3));
    badge->setPrice(d("86.5"));
    advanceFrames(2);
    const QImage full = screenshot(QStringLiteral("ShoppingCartBadge_Full"));
    // The white box right of the divider, the red count circle at the icon's upper right.
    EXPECT_GT(screentest::countColour(full, {15 + 180, 20 + 20, 30, 10}, 0xFFFFFF, 8), 200);
    EXPECT_GT(screentest::countColour(full, {15 + 52, 20 + 6, 12, 4}, 0xE53935, 30), 10);
    EXPECT_GT(screentest::countColour(full, {15 + 135, 20 + 25, 70, 30}, 0xE53935, 60), 20) << "the total in red";

    // The badge's own cart picture (the large one with the white ring), not the bottom bars'.
    auto icon = screentest::findFirst<platform::display::Bitmap>(badge.get());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->bitmapData(), orvalen::theme::AssetsBitmapData::shoppingCart2Icon);

    badge->setIsMini(true);
    badge->setNum(Decimal(4));
    advanceFrames(2);
    const QImage mini = screenshot(QStringLiteral("ShoppingCartBadge_Mini"));
    // A point far outside the badge, which ends at x 235 and y 100, gives the bare stage colour to
    // compare with.
    const quint32 ground = pexo::test::rgbAt(mini, 600, 400);
    EXPECT_TRUE(screentest::isPlain(mini, {15 + 140, 20 + 18, 70, 44}, ground, 2)) << "box and total hidden";
    EXPECT_GT(screentest::countColour(mini, {15 + 52, 20 + 6, 12, 4}, 0xE53935, 30), 10) << "the count stays";
    EXPECT_EQ(badge->countText(), "4");
    QStringList shown;
    for (const auto& label : screentest::findAll<pexo::component::Label>(badge.get()))
        if (screentest::isShowing(*label))
            shown << label->text();
    EXPECT_EQ(shown, QStringList({"4"})) << "only the count shows";
}

} // namespace
