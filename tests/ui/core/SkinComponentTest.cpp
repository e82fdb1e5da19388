/*
 * Checks the default skin, its bitmap fills, the bitmap cache and the raw view by drawing on a
 * headless stage and reading single pixels or counters back. Component tests build a root first,
 * change properties, call frame() so that the queued passes run, and only then render or count.
 * The bitmap tests skip the root and draw straight into shapes on the white stage, so no pass is
 * involved there. Theme values are static and are read while a component is constructed, so a test
 * has to set them before it builds the object they should affect.
 */
#include "ui/UiFixture.h"

#include "ui/core/RawView.h"
#include "ui/core/SkinComponent.h"
#include "ui/manager/CacheManager.h"
#include "ui/util/GraphicsDrawer.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

using namespace pexo;
using pexo::core::SkinComponent;
using pexo::test::rgbAt;
using platform::display::BitmapData;

namespace {

// Counts the skin pass and still draws through the base class, so one object can answer both how
// often the skin was drawn and what the drawing left behind.
class CountingSkin : public SkinComponent {
public:
    int skins = 0;
protected:
    void drawSkin() override
    {
        ++skins;
        SkinComponent::drawSkin();
    }
};

class SkinComponentTest : public test::UiFixture {
protected:
    // Returns a skin that has already been through its first frame. Its first drawing is therefore
    // done, and a test can take the counter as it stands for its starting point.
    std::shared_ptr<CountingSkin> addSkin(double x, double y, double w, double h)
    {
        auto skin = std::make_shared<CountingSkin>();
        skin->setX(x);
        skin->setY(y);
        skin->setWidth(w);
        skin->setHeight(h);
        root->addChild(skin);
        frame();
        return skin;
    }
};

// A bitmap of four coloured quadrants, so position and scale show in the pixels.
std::shared_ptr<BitmapData> quadrants(int w, int h)
{
    // The opaque black base is covered completely by the four rectangles. The right and lower ones
    // take w - w / 2 and h - h / 2, so an odd size leaves no gap: a width of 5 splits into 2 and
    // 3.
    auto b = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
    b->fillRect(QRect(0, 0, w / 2, h / 2), 0xFFFF0000);
    b->fillRect(QRect(w / 2, 0, w - w / 2, h / 2), 0xFF00FF00);
    b->fillRect(QRect(0, h / 2, w / 2, h - h / 2), 0xFF0000FF);
    b->fillRect(QRect(w / 2, h / 2, w - w / 2, h - h / 2), 0xFFFFFF00);
    return b;
}

// A shape on the stage drawn by `draw`, at (x, y).
std::shared_ptr<platform::display::Shape> shapeAt(platform::display::Stage& stage, double x, double y)
{
    // The shape goes onto the stage itself and not into a root, so its graphics show in render()
    // without any frame() in between.
    auto s = std::make_shared<platform::display::Shape>();
    s->setX(x);
    s->setY(y);
    stage.addChild(s);
    return s;
}

} // namespace

TEST_F(SkinComponentTest, DefaultSkinIsTheThemeFillWithItsBorder)
{
    makeRoot();
    // A skin takes its colour from the theme when it is constructed, so the root made a line
    // earlier keeps the old one. It is dropped, the stage is emptied, and a second root is built
    // while the theme is white.
    DoroZO::themeBackgroundColor = 0xFFFFFF; // the root itself white, as the application does
    root.reset();
    stage().removeChildren();
    makeRoot();
    // 16776176 is 0xFFFBF0 in decimal, the fill expected below. It is set after the second root
    // exists, so only the skin added next picks it up.
    DoroZO::themeBackgroundColor = 16776176;
    auto skin = addSkin(100, 100, 200, 100);
    EXPECT_EQ(skin->backgroundColor(), 0xFFFBF0u);
    EXPECT_EQ(skin->borderColor(), 0xEEE6C9u);
    EXPECT_EQ(skin->radius(), 2);
    const QImage img = render();
    EXPECT_EQ(rgbAt(img, 200, 150), 0xFFFBF0u) << "fill";
    EXPECT_EQ(rgbAt(img, 200, 100), 0xEEE6C9u) << "top border";
    EXPECT_EQ(rgbAt(img, 100, 150), 0xEEE6C9u) << "left border";
    // Two pixels above the top edge at y = 100, which is beyond the reach of the thin default
    // border.
    EXPECT_EQ(rgbAt(img, 200, 98), 0xFFFFFFu) << "outside";
    EXPECT_EQ(rgbAt(img, 50, 50), 0xFFFFFFu) << "the root's own skin";
}

TEST_F(SkinComponentTest, ColoursAlphaAndCornerRadiiReachThePixels)
{
    makeRoot();
    auto skin = addSkin(100, 100, 200, 100);
    skin->setBackgroundColor(0x3366CC);
    skin->setBorderColor(0xCC0000);
    // The border is centred on the outline: 4 thick at x = 100, it covers 98 up to 102. That is
    // why pixel 100 shows the border further down while 102 and 104 already show the fill.
    skin->setBorderThickness(4);
    skin->setRadius(30);
    frame();
    QImage img = render();
    EXPECT_EQ(rgbAt(img, 200, 150), 0x3366CCu);
    EXPECT_EQ(rgbAt(img, 200, 100), 0xCC0000u) << "thick border on the outline";
    // The corner's arc is centred at (130, 130). Pixel (104, 104) lies about 36 from there, more
    // than the radius of 30 plus 2 for half the border, so the root's own fill shows through.
    EXPECT_EQ(rgbAt(img, 104, 104), rgbAt(img, 50, 50)) << "rounded corner leaves the corner unpainted";
    EXPECT_EQ(rgbAt(img, 200, 104), 0x3366CCu);

    // One corner set alone: only that corner is square again.
    skin->setTopLeftRadius(0);
    frame();
    img = render();
    // With the radius at 0 the two borders meet at (100, 100), a pixel that the rounded corner
    // left unpainted.
    EXPECT_EQ(rgbAt(img, 100, 100), 0xCC0000u) << "square top-left corner";
    EXPECT_EQ(rgbAt(img, 102, 102), 0x3366CCu);
    EXPECT_EQ(rgbAt(img, 297, 102), rgbAt(img, 50, 50)) << "top-right still rounded";
    // radius() reports the value last given to setRadius and takes no notice of a single corner
    // that differs from it.
    EXPECT_EQ(skin->radius(), 30);

    skin->setBackgroundAlpha(0.5);
    skin->setBackgroundColor(0x000000);
    frame();
    img = render();
    const quint32 half = rgbAt(img, 200, 150);
    // The lowest byte of the root's fill is 0xF0, or 240. Black at half alpha leaves 120 of it,
    // and the tolerance of 2 allows for rounding in the blending.
    EXPECT_NEAR(int(half & 0xFF), 0xF0 / 2, 2) << "half of black over the root's fill";
}

TEST_F(SkinComponentTest, SettersInvalidateTheSkinOnlyOnChange)
{
    makeRoot();
    auto skin = addSkin(0, 0, 50, 50);
    // Taken after the first frame, so the counts below measure only what the setters cause.
    const int base = skin->skins;
    // Writing back the current value must not queue a skin pass, so the counter has to stand still
    // over the next frame.
    skin->setBackgroundColor(skin->backgroundColor());
    skin->setBorderAlpha(skin->borderAlpha());
    frame();
    EXPECT_EQ(skin->skins, base);
    skin->setRadius(skin->radius()); // the radius setter never compares
    frame();
    EXPECT_EQ(skin->skins, base + 1);
    // Two setters before one frame share a single drawing, hence base + 2 and not base + 3.
    // setRadius writes all the corners, so the 9 given to the top right is replaced by 2.
    skin->setTopRightRadius(9);
    skin->setRadius(2);
    EXPECT_EQ(skin->topRightRadius(), 2);
    frame();
    EXPECT_EQ(skin->skins, base + 2);

    // Switching the automatic skin off has to bring on another pass by itself, since nothing else
    // here invalidates the skin and the old drawing would otherwise stay on the surface.
    skin->setAutoDrawSkin(false);
    frame();
    EXPECT_TRUE(skin->graphics().isEmpty()) << "the surface is cleared even without a skin";
}

TEST_F(SkinComponentTest, ThemeIsReadWhenConstructed)
{
    // Built under the untouched theme and checked only after the theme has changed. It must still
    // report 2, which shows that the values are copied at construction and not looked up on each
    // call.
    auto before = std::make_shared<SkinComponent>();
    DoroZO::themeRadius = 5;
    DoroZO::themeBorderThickness = 3;
    auto after = std::make_shared<SkinComponent>();
    EXPECT_EQ(before->radius(), 2);
    EXPECT_EQ(after->radius(), 5);
    EXPECT_EQ(after->bottomLeftRadius(), 5);
    EXPECT_EQ(after->borderThickness(), 3);
}

TEST_F(SkinComponentTest, BitmapFillModes)
{
    // scale: a 10 x 10 quadrant bitmap stretched to 100 x 60.
    auto s = shapeAt(stage(), 0, 0);
    // The target starts at (10, 10) and is 100 x 60, so each source pixel becomes 10 x 6. The
    // quadrants meet at x = 10 + 50 = 60 and y = 10 + 30 = 40, and the probes at 58, 62, 38 and 42
    // stand close to either side of those lines.
    util::GraphicsDrawer::drawBitmapdata(s->graphics(), quadrants(10, 10), 100, 60, 10, 10, 0, "scale", false);
    // clip: a 50 x 50 bitmap into 100 x 30 draws 50 x 30 at natural size.
    auto c = shapeAt(stage(), 0, 100);
    // The shape stands at y = 100, so the row at 124 is local row 24, still in the upper
    // quadrants, and 128 is local row 28, in the lower ones. The drawing ends at local row 30.
    util::GraphicsDrawer::drawBitmapdata(c->graphics(), quadrants(50, 50), 100, 30, 0, 0, 0, "clip", false);
    // repeat: a 10 x 10 bitmap into 35 x 10 tiles three and a half times.
    auto r = shapeAt(stage(), 0, 200);
    // Tiles start at 0, 10, 20 and 30. The fourth is cut at 35, so only its left half is left.
    util::GraphicsDrawer::drawBitmapdata(r->graphics(), quadrants(10, 10), 35, 10, 0, 0, 0, "repeat", false);
    const QImage img = render();

    EXPECT_EQ(rgbAt(img, 11, 11), 0xFF0000u);
    EXPECT_EQ(rgbAt(img, 58, 38), 0xFF0000u);
    EXPECT_EQ(rgbAt(img, 62, 38), 0x00FF00u);
    EXPECT_EQ(rgbAt(img, 58, 42), 0x0000FFu);
    EXPECT_EQ(rgbAt(img, 108, 68), 0xFFFF00u);
    // The rectangle ends at x = 110, so this pixel shows the bare white stage.
    EXPECT_EQ(rgbAt(img, 111, 50), 0xFFFFFFu) << "nothing right of the rectangle";

    EXPECT_EQ(rgbAt(img, 24, 124), 0xFF0000u) << "natural size: red up to 25";
    EXPECT_EQ(rgbAt(img, 26, 124), 0x00FF00u);
    EXPECT_EQ(rgbAt(img, 26, 128), 0xFFFF00u) << "lower quadrants from 25, cut at 30 high";
    EXPECT_EQ(rgbAt(img, 26, 131), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(img, 52, 110), 0xFFFFFFu) << "cut at the bitmap's width";

    for (int tile = 0; tile < 3; ++tile) {
        EXPECT_EQ(rgbAt(img, tile * 10 + 2, 202), 0xFF0000u) << tile;
        EXPECT_EQ(rgbAt(img, tile * 10 + 7, 202), 0x00FF00u) << tile;
    }
    // Only the red half of the fourth tile fits between 30 and 35. Pixel 36 is already past the
    // rectangle and shows the stage.
    EXPECT_EQ(rgbAt(img, 32, 202), 0xFF0000u) << "the half tile";
    EXPECT_EQ(rgbAt(img, 36, 202), 0xFFFFFFu);
}

TEST_F(SkinComponentTest, BitmapFillRadiusIsTheCornerEllipseWidth)
{
    auto solid = std::make_shared<BitmapData>(8, 8, false, 0xFF000000);
    auto six = shapeAt(stage(), 10, 10);
    // The sixth argument after the bitmap's size and offset is the full width of the corner
    // ellipse, twice the radius that SkinComponent uses for the same word. The mode is left to its
    // default.
    util::GraphicsDrawer::drawBitmapdata(six->graphics(), solid, 40, 40, 0, 0, 6);
    auto twenty = shapeAt(stage(), 100, 10);
    util::GraphicsDrawer::drawBitmapdata(twenty->graphics(), solid, 40, 40, 0, 0, 40);
    const QImage img = render();
    // radius 6 gives corners of radius 3: the corner pixel is cut, one pixel in is filled.
    EXPECT_GT(rgbAt(img, 10, 10) & 0xFF, 0xC0u) << "the corner pixel is mostly left out";
    // The small corner's arc is centred at (13, 13) with radius 3. The middle of pixel (10, 10)
    // lies about 3.5 from there and falls outside, while (12, 12) lies well inside.
    EXPECT_EQ(rgbAt(img, 12, 12), 0x000000u);
    EXPECT_EQ(rgbAt(img, 10, 13), 0x000000u);
    // radius 40 on 40 x 40 is a circle of radius 20.
    EXPECT_EQ(rgbAt(img, 104, 14), 0xFFFFFFu);
    // The centre of the circle. Pixel (104, 14) is about 22 from it and stays white; (120, 11) is
    // about 18.5 above it and is filled.
    EXPECT_EQ(rgbAt(img, 120, 30), 0x000000u);
    EXPECT_EQ(rgbAt(img, 120, 11), 0x000000u);
}

TEST_F(SkinComponentTest, NineSliceKeepsCornersAndStretchesEdgesAndCentre)
{
    // 30 x 30: 10-pixel frame of red corners, green edges and a blue centre.
    auto b = std::make_shared<BitmapData>(30, 30, false, 0xFF00FF00);
    // The bitmap starts out all green. Painting the four corners and then the centre leaves green
    // only on the edges, so each of the three kinds of slice has a colour of its own.
    for (QPoint corner : {QPoint(0, 0), QPoint(20, 0), QPoint(0, 20), QPoint(20, 20)})
        b->fillRect(QRect(corner, QSize(10, 10)), 0xFFFF0000);
    b->fillRect(QRect(10, 10, 10, 10), 0xFF0000FF);
    auto s = shapeAt(stage(), 0, 0);
    // With 10 kept on each side, a 100 x 50 target leaves 80 x 30 for the centre, from (10, 10) to
    // (90, 40). The rows below probe both sides of these limits: (88, 38) is still centre and (94,
    // 38) is right edge.
    util::GraphicsDrawer::drawScale9GridBitmapdata(s->graphics(), b, util::Scale9Grid(10, 10, 10, 10), 100, 50);
    const QImage img = render();
    const struct { int x, y; quint32 rgb; const char* what; } rows[] = {
        {5, 5, 0xFF0000, "top-left corner"},       {94, 5, 0xFF0000, "top-right corner"},
        {5, 44, 0xFF0000, "bottom-left corner"},   {94, 44, 0xFF0000, "bottom-right corner"},
        {50, 5, 0x00FF00, "top edge stretched"},   {12, 5, 0x00FF00, "top edge begins at 10"},
        {5, 25, 0x00FF00, "left edge stretched"},  {94, 38, 0x00FF00, "right edge"},
        {50, 25, 0x0000FF, "centre"},              {88, 38, 0x0000FF, "centre reaches 90 x 40"},
        {101, 25, 0xFFFFFF, "nothing beyond"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(rgbAt(img, r.x, r.y), r.rgb) << r.what;

    // Degenerate grids draw what has an area and never fail.
    auto d = shapeAt(stage(), 200, 0);
    // Three calls draw into one shape. The second has paddings that add up to 40, more than both
    // the 30-pixel bitmap and the 10-pixel target; the third has no bitmap. Neither may throw or
    // disturb what the first one drew.
    util::GraphicsDrawer::drawScale9GridBitmapdata(d->graphics(), b, util::Scale9Grid(0, 0, 0, 0), 40, 40);
    util::GraphicsDrawer::drawScale9GridBitmapdata(d->graphics(), b, util::Scale9Grid(20, 20, 20, 20), 10, 10);
    util::GraphicsDrawer::drawScale9GridBitmapdata(d->graphics(), nullptr, util::Scale9Grid(1, 1, 1, 1), 10, 10);
    // Without paddings the whole bitmap is stretched to 40 x 40, so target pixel (20, 20) comes
    // from around source pixel (15, 15), inside the blue square.
    EXPECT_EQ(rgbAt(render(), 220, 20), 0x0000FFu) << "padding 0: the centre alone, stretched";
}

TEST_F(SkinComponentTest, CacheKeepsOneEntryPerName)
{
    // The cache writes its traces only in debug mode, and the exact list of traces is compared at
    // the end.
    DoroZO::useDebug = true;
    auto first = std::make_shared<BitmapData>(1, 1);
    auto second = std::make_shared<BitmapData>(2, 2);
    EXPECT_EQ(manager::CacheManager::getBitmapdata("a.png"), nullptr);
    EXPECT_TRUE(traces.isEmpty()) << "a miss is not traced";
    manager::CacheManager::setBitmapdata("a.png", first);
    manager::CacheManager::setBitmapdata("a.png", second);
    manager::CacheManager::setBitmapdata("b.png", first);
    // The second bitmap under a.png replaces the first and adds no entry. The cache is reached
    // through static calls, so the count of 2 also relies on it being empty when the test begins.
    EXPECT_EQ(manager::CacheManager::size(), 2);
    EXPECT_EQ(manager::CacheManager::getBitmapdata("a.png"), second);
    // Both writes to a.png are traced, the replacing one as well. The miss at the start and the
    // call to size() leave no line.
    EXPECT_EQ(traces, QStringList({"[dorozo4.0.8][Debug] [CacheManager] Set Cache: a.png",
                                   "[dorozo4.0.8][Debug] [CacheManager] Set Cache: a.png",
                                   "[dorozo4.0.8][Debug] [CacheManager] Set Cache: b.png",
                                   "[dorozo4.0.8][Debug] [CacheManager] Get Cache: a.png"}));
}

namespace {
// A raw view with an optional content view. Without content it has nowhere to put ordinary
// children; with content it holds two raw children, the content at raw index 0 and the title at 1.
class Framed : public core::RawView {
public:
    explicit Framed(bool withContent)
    {
        if (!withContent)
            return;
        realView = std::make_shared<core::UIComponent>();
        addRawChild(realView);
        title = std::make_shared<core::UIComponent>();
        addRawChild(title);
    }
    std::shared_ptr<core::UIComponent> content() const { return realView; }
    // Kept as a member so that the title can still be asked for its application after it has been
    // removed from the view.
    std::shared_ptr<core::UIComponent> title;
};
} // namespace

TEST_F(SkinComponentTest, RawViewRoutesOrdinaryChildrenToItsContent)
{
    makeRoot();
    auto bare = std::make_shared<Framed>(false);
    EXPECT_FALSE(bare->autoDrawSkin());
    auto child = std::make_shared<core::UIComponent>();
    // Without a content view the child is refused: the call returns null and the child gets no
    // parent. The lookups and removals below have to cope with the same state and report nothing.
    EXPECT_EQ(bare->addChild(child), nullptr);
    EXPECT_EQ(bare->numChildren(), 0);
    EXPECT_EQ(bare->getChildIndex(child.get()), -1);
    EXPECT_EQ(bare->getChildAt(0), nullptr);
    EXPECT_EQ(bare->removeChildAt(0), nullptr);
    bare->removeAllChild();
    EXPECT_EQ(child->parent(), nullptr);

    auto view = std::make_shared<Framed>(true);
    // The view has no parent and no root yet, so being added as a raw child is enough to
    // initialize the content.
    EXPECT_TRUE(view->content()->initialized()) << "the content view is created with the view";
    view->addChild(child);
    EXPECT_EQ(view->numChildren(), 1);
    // numChildren() counts what is inside the content view, here one child, while numRawChildren()
    // counts the content view and the title.
    EXPECT_EQ(view->numRawChildren(), 2);
    EXPECT_EQ(child->parent(), view->content().get());
    EXPECT_EQ(view->getChildByName(child->name()), child);
    EXPECT_EQ(view->getRawChildIndex(view->title.get()), 1);

    root->addChild(view);
    // Attaching the view hands the application down to both raw children and through the content
    // to the ordinary child.
    EXPECT_EQ(view->content()->application(), root.get());
    EXPECT_EQ(view->title->application(), root.get());
    EXPECT_EQ(child->application(), root.get());

    // Clears the content only. The child loses its application, while the content and the title
    // stay in place until the raw children are removed below.
    view->removeAllChild();
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(child->application(), nullptr);
    view->removeAllRawChild();
    EXPECT_EQ(view->numRawChildren(), 0);
    EXPECT_EQ(view->title->application(), nullptr);
}
