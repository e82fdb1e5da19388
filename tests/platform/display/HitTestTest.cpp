#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/HeadlessStage.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace platform::display;
using platform::runtime::HeadlessStage;

namespace {

std::shared_ptr<Sprite> box(const QString& name, double x, double y, double w, double h, double fillAlpha = 1)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0x336699, fillAlpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

QString targetName(HeadlessStage& h, double x, double y)
{
    InteractiveObject* t = h.stage().pointerTargetAt({x, y});
    return t ? t->name() : QString("<none>");
}

} // namespace

TEST(HitTest, PointerRules)
{
    HeadlessStage h(200, 200, false);
    auto back = box("back", 0, 0, 100, 100);
    auto clear = box("clear", 50, 50, 100, 100, 0.0);  // filled at alpha 0: still takes hits
    auto hidden = box("hidden", 0, 0, 40, 40);
    hidden->setVisible(false);
    auto faded = box("faded", 150, 0, 40, 40);
    faded->setAlpha(0);  // object alpha 0: still takes hits
    h.stage().addChild(back);
    h.stage().addChild(clear);
    h.stage().addChild(hidden);
    h.stage().addChild(faded);
    struct Row { double x, y; QString expected; };
    const Row rows[] = {
        {10, 10, "back"},     // hidden on top is skipped
        {60, 60, "clear"},    // topmost, alpha-0 fill
        {160, 10, "faded"},
        {190, 190, "stage"},  // nothing there
        {149, 149, "clear"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(targetName(h, r.x, r.y), r.expected) << r.x << "," << r.y;

    clear->setMouseEnabled(false);  // own fill no longer takes hits: passes through
    EXPECT_EQ(targetName(h, 60, 60), "back");
    EXPECT_EQ(targetName(h, 120, 120), "stage");
}

TEST(HitTest, MouseChildrenAndShapes)
{
    HeadlessStage h(200, 200, false);
    auto button = box("button", 0, 0, 100, 100);
    auto caption = box("caption", 10, 10, 30, 30);
    auto icon = std::make_shared<Shape>();
    icon->setName("icon");
    icon->graphics().beginFill(0);
    icon->graphics().drawCircle(70, 70, 10);
    button->addChild(caption);
    button->addChild(icon);
    h.stage().addChild(button);
    EXPECT_EQ(targetName(h, 20, 20), "caption");
    EXPECT_EQ(targetName(h, 70, 70), "button");  // a shape's hit belongs to its container
    button->setMouseChildren(false);
    EXPECT_EQ(targetName(h, 20, 20), "button");
    // Disabled and without children input: transparent altogether.
    button->setMouseEnabled(false);
    EXPECT_EQ(targetName(h, 20, 20), "stage");
    button->setMouseChildren(true);
    EXPECT_EQ(targetName(h, 20, 20), "caption");
    EXPECT_EQ(targetName(h, 70, 70), "stage");  // own content of a disabled container
    // A shape straight on the stage covers what lies beneath it: its hit is the stage's.
    auto cover = std::make_shared<Shape>();
    cover->graphics().beginFill(0);
    cover->graphics().drawRect(0, 0, 30, 30);
    h.stage().addChild(cover);
    EXPECT_EQ(targetName(h, 20, 20), "stage");
    EXPECT_EQ(targetName(h, 35, 35), "caption");
}

TEST(HitTest, ScrollRectAndMaskClipHits)
{
    HeadlessStage h(300, 300, false);
    auto view = std::make_shared<Sprite>();
    view->setName("view");
    view->setX(100);
    view->setY(100);
    view->setScrollRect(QRectF(0, 50, 100, 100));  // shows content y 50..150 at stage y 100..200
    auto content = box("content", 0, 0, 100, 400);
    view->addChild(content);
    h.stage().addChild(view);
    EXPECT_EQ(targetName(h, 150, 150), "content");
    EXPECT_EQ(targetName(h, 150, 210), "stage");  // content exists there but is clipped
    EXPECT_EQ(content->globalToLocal({150, 100}), QPointF(50, 50));

    auto masked = box("masked", 0, 0, 100, 100);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(50, 50, 20);
    h.stage().addChild(masked);
    h.stage().addChild(mask);
    masked->setMask(mask);
    EXPECT_EQ(targetName(h, 50, 50), "masked");
    EXPECT_EQ(targetName(h, 5, 5), "stage");  // outside the mask's circle
    EXPECT_FALSE(masked->hitTestPoint(5, 5, true));
    EXPECT_TRUE(masked->hitTestPoint(5, 5, false));  // bounds test ignores clipping
}

TEST(HitTest, ScaledRotatedAndFlattenedObjects)
{
    HeadlessStage h(300, 300, false);
    auto scaled = box("scaled", 10, 10, 20, 10);
    scaled->setScaleX(3);  // covers x 10..70
    scaled->setScaleY(0.5);  // and y 10..15
    auto turned = box("turned", 200, 100, 50, 10);
    turned->setRotation(90);  // the bar now hangs down from (200,100): x 190..200, y 100..150
    auto flat = box("flat", 100, 200, 50, 50);
    flat->setScaleY(0);  // nothing left to hit
    auto view = std::make_shared<Sprite>();
    view->setX(100);
    view->setY(100);
    view->setScaleX(2);
    view->setScrollRect(QRectF(10, 0, 20, 20));  // a scaled window onto content x 10..30
    auto inner = box("inner", 0, 0, 40, 20);
    view->addChild(inner);
    for (auto& o : {scaled, turned, flat, view})
        h.stage().addChild(o);
    struct Row { double x, y; QString expected; };
    const Row rows[] = {
        {65, 12, "scaled"},  {75, 12, "stage"},  {20, 17, "stage"},
        {195, 140, "turned"}, {205, 105, "stage"}, {240, 105, "stage"},
        {120, 200, "stage"},
        {101, 10 + 100, "inner"}, {139, 119, "inner"}, {141, 110, "stage"},  // the window is 40 wide on stage
    };
    for (const Row& r : rows)
        EXPECT_EQ(targetName(h, r.x, r.y), r.expected) << r.x << "," << r.y;
    // The local point of a hit is the content point under it.
    EXPECT_EQ(inner->globalToLocal({120, 110}), QPointF(20, 10));
}
