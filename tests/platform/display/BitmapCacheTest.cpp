// The bitmap cache: a cached subtree must look exactly like the same subtree painted
// directly, after every kind of change, while moving it (or an ancestor) must not repaint its
// picture, and the picture must go when the object leaves the stage or the flag goes off.
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/HeadlessStage.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::display;
using platform::runtime::HeadlessStage;

namespace {

// The largest channel difference between two pictures of one size, and where it is.
struct Difference {
    int most = 0;
    QPoint at;
};
Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (most > d.most)
                d = {most, QPoint(x, y)};
        }
    return d;
}

// Counts the pixels that are not the white background.
int inkedPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != 0xFFFFFFFF;
    return n;
}

std::shared_ptr<BitmapData> stripes(quint32 a, quint32 b)
{
    auto data = std::make_shared<BitmapData>(24, 16, false, a);
    data->fillRect(QRect(0, 0, 24, 5), b);
    return data;
}

// A group with each kind of content: its own drawing, shapes that overlap, a bitmap, a text,
// a nested sprite with a scrollRect, and a mask inside it; under a holder on the stage.
struct Scene {
    HeadlessStage driver{200, 140, false};
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Shape> red = std::make_shared<Shape>();
    std::shared_ptr<Shape> blue = std::make_shared<Shape>();
    std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>(stripes(0xFF20A040, 0xFFF0C000));
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::shared_ptr<Sprite> nested = std::make_shared<Sprite>();
    std::shared_ptr<Shape> inner = std::make_shared<Shape>();
    std::shared_ptr<Shape> hole = std::make_shared<Shape>();

    static void box(Shape& s, quint32 colour, double x, double y, double w, double h, double alpha = 1)
    {
        s.graphics().clear();
        s.graphics().beginFill(colour, alpha);
        s.graphics().drawRoundRect(x, y, w, h, 8, 8);
        s.graphics().endFill();
    }

    explicit Scene(bool cached)
    {
        holder->setX(7);
        holder->setY(5);
        driver.stage().addChild(holder);
        group->setX(10);
        group->setY(8);
        group->graphics().lineStyle(1.5, 0x303030);
        group->graphics().beginFill(0xEEEEF4);
        group->graphics().drawRoundRect(0, 0, 160, 110, 20, 20);
        group->graphics().endFill();
        holder->addChild(group);
        box(*red, 0xE03020, 10, 10, 50, 40, 0.8);
        group->addChild(red);
        box(*blue, 0x2040E0, 40, 25, 50, 40, 0.6);
        group->addChild(blue);
        bitmap->setX(100);
        bitmap->setY(12);
        group->addChild(bitmap);
        text->setX(8);
        text->setY(72);
        text->setWidth(140);
        text->setHeight(24);
        TextFormat format;
        format.size = 15;
        format.color = 0x202020;
        text->setDefaultTextFormat(format);
        text->setText(QStringLiteral("招牌菜 Dish 18.50"));
        group->addChild(text);
        nested->setX(100);
        nested->setY(40);
        nested->setScrollRect(QRectF(0, 0, 40, 30));
        box(*inner, 0x10A0A0, -10, -10, 80, 60);
        nested->addChild(inner);
        group->addChild(nested);
        box(*hole, 0x000000, 0, 0, 30, 30);
        hole->setX(120);
        hole->setY(75);
        group->addChild(hole);
        group->setCacheAsBitmap(cached);
    }
    QImage frame() { return driver.render(); }
};

struct ChangeCase {
    const char* name;
    std::function<void(Scene&)> change;
    bool repaints;  // whether the cached picture must be painted afresh
};

class BitmapCacheChange : public ::testing::TestWithParam<ChangeCase> {};

} // namespace

TEST_P(BitmapCacheChange, CachedLooksLikeDirectAfterTheChange)
{
    const ChangeCase& c = GetParam();
    Scene cached(true), direct(false);
    cached.frame();
    ASSERT_TRUE(cached.group->hasBitmapCache());
    ASSERT_EQ(cached.group->bitmapCacheBuilds(), 1u);
    // The cached picture holds what direct painting shows.
    Difference before = compare(cached.frame(), direct.frame());
    EXPECT_LE(before.most, 2) << "before the change at " << before.at.x() << "," << before.at.y();

    c.change(cached);
    c.change(direct);
    const QImage shown = cached.frame(), expected = direct.frame();
    const Difference after = compare(shown, expected);
    EXPECT_LE(after.most, 2) << "at " << after.at.x() << "," << after.at.y();
    EXPECT_EQ(cached.group->bitmapCacheBuilds(), c.repaints ? 2u : 1u);
    // And the next frame copies the picture again.
    cached.frame();
    EXPECT_EQ(cached.group->bitmapCacheBuilds(), c.repaints ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EachChange, BitmapCacheChange,
    ::testing::Values(
        ChangeCase{"ChildAdded",
                   [](Scene& s) {
                       auto extra = std::make_shared<Shape>();
                       Scene::box(*extra, 0x8020A0, 60, 50, 30, 30);
                       s.group->addChildAt(extra, 1);
                   },
                   true},
        ChangeCase{"ChildRemoved", [](Scene& s) { s.group->removeChild(s.red.get()); }, true},
        ChangeCase{"ChildrenReordered", [](Scene& s) { s.group->swapChildren(s.red.get(), s.blue.get()); }, true},
        ChangeCase{"ChildMoved", [](Scene& s) { s.blue->setX(-12); }, true},
        ChangeCase{"ChildScaled", [](Scene& s) { s.red->setScaleX(1.4); }, true},
        ChangeCase{"ChildRotated", [](Scene& s) { s.bitmap->setRotation(30); }, true},
        ChangeCase{"ChildAlpha", [](Scene& s) { s.blue->setAlpha(0.3); }, true},
        ChangeCase{"ChildHidden", [](Scene& s) { s.red->setVisible(false); }, true},
        ChangeCase{"ChildMasked", [](Scene& s) { s.nested->setMask(s.hole); }, true},
        ChangeCase{"MaskMoved",
                   [](Scene& s) {
                       s.red->setMask(s.hole);
                       s.hole->setX(20);
                   },
                   true},
        ChangeCase{"OwnGraphicsRedrawn",
                   [](Scene& s) {
                       s.group->graphics().beginFill(0xFFD0D0);
                       s.group->graphics().drawCircle(80, 50, 30);
                       s.group->graphics().endFill();
                   },
                   true},
        ChangeCase{"GrandchildGraphicsRedrawn", [](Scene& s) { Scene::box(*s.inner, 0xA0A010, 0, 0, 20, 20); }, true},
        ChangeCase{"GrandchildScrolled", [](Scene& s) { s.nested->setScrollRect(QRectF(15, 10, 40, 30)); }, true},
        ChangeCase{"TextChanged", [](Scene& s) { s.text->setText(QStringLiteral("已售罄 Sold out")); }, true},
        ChangeCase{"TextFormatChanged",
                   [](Scene& s) {
                       TextFormat red;
                       red.color = 0xFF0000;
                       red.bold = true;
                       s.text->setTextFormat(red, 0, 3);
                   },
                   true},
        ChangeCase{"BitmapPixelsChanged", [](Scene& s) { s.bitmap->bitmapData()->fillRect(QRect(4, 4, 10, 10), 0xFF000000); },
                   true},
        ChangeCase{"BitmapReplaced", [](Scene& s) { s.bitmap->setBitmapData(stripes(0xFF0060FF, 0xFFFFFFFF)); }, true},
        ChangeCase{"GroupScaled",
                   [](Scene& s) {
                       s.group->setScaleX(0.5);
                       s.group->setScaleY(0.5);
                   },
                   true},
        // At a whole device pixel (6.5 + 10 x 0.75): a picture is copied at whole pixels.
        ChangeCase{"ParentScaled",
                   [](Scene& s) {
                       s.holder->setScaleX(0.75);
                       s.holder->setX(6.5);
                   },
                   true},
        ChangeCase{"GroupMoved",
                   [](Scene& s) {
                       s.group->setX(31);
                       s.group->setY(-4);
                   },
                   false},
        ChangeCase{"ParentMoved", [](Scene& s) { s.holder->setX(-20); }, false},
        ChangeCase{"GroupClippedByItsScrollRect", [](Scene& s) { s.group->setScrollRect(QRectF(20, 0, 100, 80)); }, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(BitmapCache, SlidingParentCopiesThePictureWithoutRepainting)
{
    // A page slides by fractions of a pixel per frame: the picture is copied at whole pixels,
    // never painted again.
    Scene cached(true);
    for (int i = 0; i < 40; ++i) {
        cached.holder->setX(7 - i * 2.35);
        cached.frame();
    }
    EXPECT_EQ(cached.group->bitmapCacheBuilds(), 1u);
    // At a whole-pixel place it is what direct painting shows there.
    Scene direct(false);
    cached.holder->setX(-61);
    direct.holder->setX(-61);
    const Difference d = compare(cached.frame(), direct.frame());
    EXPECT_LE(d.most, 2) << "at " << d.at.x() << "," << d.at.y();
}

TEST(BitmapCache, GroupAlphaAppliesToThePictureAsAWhole)
{
    Scene cached(true);
    cached.frame();
    cached.group->setAlpha(0.5);
    const QImage half = cached.frame();
    EXPECT_EQ(cached.group->bitmapCacheBuilds(), 1u);
    // Where red and blue overlap, only the top one (blue over red, as in the picture) shows at
    // half strength: the picture's pixel, halved over white.
    const QRgb full = Scene(true).frame().pixel(7 + 10 + 50, 5 + 8 + 35);
    const QRgb mixed = half.pixel(7 + 10 + 50, 5 + 8 + 35);
    EXPECT_NEAR(qRed(mixed), (qRed(full) + 255) / 2, 2);
    EXPECT_NEAR(qBlue(mixed), (qBlue(full) + 255) / 2, 2);
    cached.group->setAlpha(0);
    EXPECT_EQ(inkedPixels(cached.frame()), 0);
}

TEST(BitmapCache, PictureIsDroppedOffTheStageAndWhenTurnedOff)
{
    Scene scene(true);
    auto innerCached = scene.nested;
    innerCached->setCacheAsBitmap(true);
    scene.frame();
    EXPECT_TRUE(scene.group->hasBitmapCache());
    EXPECT_TRUE(innerCached->hasBitmapCache());

    // Leaving the stage with an ancestor drops every picture in the subtree.
    scene.driver.stage().removeChild(scene.holder.get());
    EXPECT_FALSE(scene.group->hasBitmapCache());
    EXPECT_FALSE(innerCached->hasBitmapCache());
    // Drawn off the stage, nothing is kept, yet it looks the same.
    BitmapData offStage(200, 140, false);
    offStage.draw(*scene.holder);
    EXPECT_FALSE(scene.group->hasBitmapCache());
    EXPECT_GT(inkedPixels(offStage.image()), 1000);

    scene.driver.stage().addChild(scene.holder);
    scene.frame();
    EXPECT_TRUE(scene.group->hasBitmapCache());
    scene.group->setCacheAsBitmap(false);
    EXPECT_FALSE(scene.group->hasBitmapCache());
    const Difference d = compare(scene.frame(), Scene(false).frame());
    EXPECT_LE(d.most, 2);
}

TEST(BitmapCache, MaskOutsideTheGroupKeepsClippingWhereItIs)
{
    // A child clipped by a mask that is not in the cached subtree: moving the mask, or the
    // group under it, moves the clip over the content, and the group must follow that.
    Scene cached(true), direct(false);
    for (Scene* s : {&cached, &direct}) {
        auto outside = std::make_shared<Shape>();
        Scene::box(*outside, 0, 0, 0, 40, 40);
        outside->setName(QStringLiteral("outside"));
        s->driver.stage().addChild(outside);
        s->red->setMask(outside);
    }
    for (int i = 0; i < 4; ++i) {
        for (Scene* s : {&cached, &direct}) {
            s->driver.stage().getChildByName(QStringLiteral("outside"))->setX(10 + i * 9);
            s->group->setX(10 + i * 4);
        }
        const Difference d = compare(cached.frame(), direct.frame());
        EXPECT_LE(d.most, 2) << "step " << i << " at " << d.at.x() << "," << d.at.y();
    }
    EXPECT_FALSE(cached.group->hasBitmapCache());
}

TEST(BitmapCache, NestedPicturesFollowAChangeDeepInside)
{
    Scene cached(true), direct(false);
    cached.nested->setCacheAsBitmap(true);
    cached.frame();
    ASSERT_TRUE(cached.nested->hasBitmapCache());
    for (Scene* s : {&cached, &direct})
        Scene::box(*s->inner, 0xC02080, 5, 5, 20, 12);
    const Difference d = compare(cached.frame(), direct.frame());
    EXPECT_LE(d.most, 2) << "at " << d.at.x() << "," << d.at.y();
    EXPECT_EQ(cached.group->bitmapCacheBuilds(), 2u);
    EXPECT_EQ(cached.nested->bitmapCacheBuilds(), 2u);
    // A change of the pixels the inner picture holds reaches the outer one, which only
    // copied the inner picture and painted none of its bitmap data itself.
    auto data = std::make_shared<BitmapData>(10, 10, false, 0xFF00FF00);
    auto dot = std::make_shared<Bitmap>(data);
    cached.nested->addChild(dot);
    direct.nested->addChild(std::make_shared<Bitmap>(data->clone()));
    cached.frame();
    data->fillRect(QRect(0, 0, 10, 10), 0xFFFF00FF);
    std::static_pointer_cast<Bitmap>(direct.nested->getChildAt(1))->bitmapData()->fillRect(QRect(0, 0, 10, 10), 0xFFFF00FF);
    const Difference later = compare(cached.frame(), direct.frame());
    EXPECT_LE(later.most, 2) << "at " << later.at.x() << "," << later.at.y();
}

TEST(BitmapCache, ExcludedChildAnimatesWithoutRepaintingTheRest)
{
    // The blue box is the animating child, between red (below) and the bitmap (above); its
    // frames move it and recolour it, yet the rest stays one picture below and one above.
    Scene cached(true), direct(false);
    cached.blue->setCacheExcluded(true);
    cached.frame();
    ASSERT_EQ(cached.group->bitmapCacheBuilds(), 1u);
    for (int i = 0; i < 10; ++i) {
        for (Scene* s : {&cached, &direct}) {
            s->blue->setX(i * 3);
            Scene::box(*s->blue, 0x2040E0 + quint32(i) * 0x100000, 40, 25, 50, 40, 0.6);
        }
        const Difference d = compare(cached.frame(), direct.frame());
        EXPECT_LE(d.most, 2) << "frame " << i << " at " << d.at.x() << "," << d.at.y();
    }
    EXPECT_EQ(cached.group->bitmapCacheBuilds(), 1u);
    // A change anywhere else still repaints.
    for (Scene* s : {&cached, &direct})
        s->red->setY(20);
    const Difference d = compare(cached.frame(), direct.frame());
    EXPECT_LE(d.most, 2) << "at " << d.at.x() << "," << d.at.y();
    EXPECT_EQ(cached.group->bitmapCacheBuilds(), 2u);
}
