#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

using namespace platform::display;
using platform::events::Event;

namespace {

struct Logged {
    QStringList log;
    void watch(const std::shared_ptr<DisplayObject>& o)
    {
        for (const QString& type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
            DisplayObject* raw = o.get();
            o->addEventListener(type, [this, raw, type](Event& e) {
                // Only what arrives at the node itself, not bubbled copies from below.
                if (e.target() == raw)
                    log << raw->name() + ":" + type;
            });
        }
    }
};

std::shared_ptr<Sprite> named(const QString& n)
{
    auto s = std::make_shared<Sprite>();
    s->setName(n);
    return s;
}

} // namespace

TEST(DisplayList, ChildOperationsKeepOrder)
{
    auto box = named("box");
    auto a = named("a"), b = named("b"), c = named("c");
    box->addChild(a);
    box->addChild(b);
    box->addChildAt(c, 0);
    ASSERT_EQ(box->numChildren(), 3);
    EXPECT_EQ(box->getChildAt(0), c);
    EXPECT_EQ(box->getChildIndex(a.get()), 1);
    EXPECT_EQ(box->getChildByName("b"), b);
    EXPECT_EQ(box->getChildByName("zz"), nullptr);
    box->setChildIndex(c.get(), 2);
    EXPECT_EQ(box->getChildAt(2), c);
    box->swapChildren(a.get(), c.get());
    EXPECT_EQ(box->getChildAt(0), c);
    EXPECT_EQ(box->getChildAt(2), a);
    box->swapChildrenAt(0, 1);
    EXPECT_EQ(box->getChildAt(0), b);
    EXPECT_TRUE(box->contains(box.get()));
    EXPECT_TRUE(box->contains(a.get()));
    EXPECT_EQ(box->removeChildAt(0), b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(box->removeChild(a.get()), a);
    EXPECT_EQ(box->numChildren(), 1);
    // Bad arguments are refused, and the tree is unchanged.
    EXPECT_THROW(box->getChildAt(5), std::out_of_range);
    EXPECT_THROW(box->removeChild(a.get()), std::invalid_argument);
    EXPECT_THROW(box->addChildAt(a, 7), std::out_of_range);
    EXPECT_THROW(c->addChild(box), std::invalid_argument);  // an ancestor
    EXPECT_THROW(box->addChild(box), std::invalid_argument);
    EXPECT_EQ(box->numChildren(), 1);
}

TEST(DisplayList, ReparentingTakesTheChildFromItsOldParent)
{
    auto stagePtr = std::make_shared<Stage>(100, 100);
    Stage& stage = *stagePtr;
    auto onStage = named("on"), off = named("off"), child = named("child"), grand = named("grand");
    stage.addChild(onStage);
    child->addChild(grand);
    Logged l;
    l.watch(child);
    l.watch(grand);
    off->addChild(child);
    EXPECT_EQ(l.log, QStringList({"child:added"}));
    l.log.clear();
    onStage->addChild(child);  // from the off-stage parent onto the stage
    EXPECT_EQ(child->parent(), onStage.get());
    EXPECT_EQ(off->numChildren(), 0);
    EXPECT_EQ(l.log, QStringList({"child:removed", "child:added", "child:addedToStage", "grand:addedToStage"}));
    EXPECT_EQ(grand->stage(), &stage);
    l.log.clear();
    onStage->removeChild(child.get());
    EXPECT_EQ(l.log, QStringList({"child:removed", "child:removedFromStage", "grand:removedFromStage"}));
    EXPECT_EQ(grand->stage(), nullptr);
}

TEST(DisplayList, StageEventsSeeTheChildInPlaceAndSurviveChanges)
{
    auto stagePtr = std::make_shared<Stage>(100, 100);
    Stage& stage = *stagePtr;
    auto host = named("host");
    stage.addChild(host);
    auto a = named("a"), b = named("b");
    a->addChild(b);
    bool bOnStageWhenRemoved = false;
    b->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { bOnStageWhenRemoved = b->stage() == &stage; });
    // A listener that removes a sibling node from the subtree while the subtree is announced.
    int bAdded = 0;
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event& e) {
        if (e.target() == a.get())
            a->removeChild(b.get());
    });
    b->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++bAdded; });
    host->addChild(a);
    EXPECT_EQ(bAdded, 0);  // taken off before its turn came
    a->addChild(b);
    EXPECT_EQ(bAdded, 1);
    host->removeChild(a.get());
    EXPECT_TRUE(bOnStageWhenRemoved);
}

TEST(DisplayList, CoordinatesBoundsAndSize)
{
    auto outer = named("outer");
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    auto inner = named("inner");
    inner->setX(10);
    inner->setY(10);
    inner->graphics().beginFill(0xFF0000);
    inner->graphics().drawRect(0, 0, 20, 30);
    inner->graphics().endFill();
    outer->addChild(inner);
    EXPECT_EQ(inner->localToGlobal({5, 5}), QPointF(130, 65));
    EXPECT_EQ(inner->globalToLocal({130, 65}), QPointF(5, 5));
    EXPECT_EQ(inner->width(), 20);
    EXPECT_EQ(outer->width(), 40);
    EXPECT_EQ(outer->height(), 30);
    EXPECT_EQ(inner->getBounds(nullptr), QRectF(120, 60, 40, 30));
    EXPECT_EQ(inner->getBounds(outer.get()), QRectF(10, 10, 20, 30));
    outer->setWidth(20);  // scales to the requested size
    EXPECT_DOUBLE_EQ(outer->scaleX(), 1.0);
    // A line adds half its thickness around the outline to the bounds, not to getRect.
    auto framed = named("framed");
    framed->graphics().lineStyle(4, 0);
    framed->graphics().drawRect(0, 0, 10, 10);
    EXPECT_EQ(framed->getBounds(framed.get()), QRectF(-2, -2, 14, 14));
    EXPECT_EQ(framed->getRect(framed.get()), QRectF(0, 0, 10, 10));
    // A scrollRect makes the visible window the size and shifts the content.
    outer->setScaleX(1);
    outer->setScrollRect(QRectF(5, 0, 15, 15));
    EXPECT_EQ(outer->width(), 15);
    EXPECT_EQ(inner->localToGlobal({0, 0}), QPointF(105, 60));
}

namespace {

// A sprite whose memory is poisoned, never handed back, when it is destroyed: code that goes
// on using it afterwards then crashes at once instead of quietly reading stale memory.
struct PoisonedOnDelete : Sprite {
    static void* operator new(std::size_t n) { return ::operator new(n); }
    static void operator delete(void* p, std::size_t n)
    {
        auto* bytes = static_cast<volatile unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = 0xDD;
    }
};

} // namespace

// A listener may take away the very container whose child list is changing (a pop-up host
// that closes once its content goes): the container must still finish the change it is in.
TEST(DisplayList, ContainerTakenAwayByAListenerOfItsOwnChildChange)
{
    struct Case {
        const char* name;
        QString eventType;          // the event whose listener removes the container
        bool onChild;               // listened for on the child, else bubbled to the container
        std::function<void(DisplayObjectContainer&, const std::shared_ptr<DisplayObject>&)> change;
    };
    const Case cases[] = {
        {"removeChildAt, removed bubbling", Event::REMOVED, false,
         [](DisplayObjectContainer& c, const std::shared_ptr<DisplayObject>&) { c.removeChildAt(0); }},
        {"removeChild, removedFromStage", Event::REMOVED_FROM_STAGE, true,
         [](DisplayObjectContainer& c, const std::shared_ptr<DisplayObject>& item) { c.removeChild(item.get()); }},
        {"removeChildren, removed bubbling", Event::REMOVED, false,
         [](DisplayObjectContainer& c, const std::shared_ptr<DisplayObject>&) { c.removeChildren(); }},
        {"addChild, added bubbling", Event::ADDED, false,
         [](DisplayObjectContainer& c, const std::shared_ptr<DisplayObject>&) { c.addChild(named("late")); }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto stage = std::make_shared<Stage>(100, 100);
        auto host = named("host");
        stage->addChild(host);
        std::shared_ptr<Sprite> box(new PoisonedOnDelete);
        host->addChild(box);
        auto item = named("item");
        box->addChild(item);
        box->addChild(named("other"));
        std::weak_ptr<Sprite> boxAlive = box;
        DisplayObjectContainer* raw = box.get();
        auto& listenedOn = tc.onChild ? static_cast<DisplayObject&>(*item) : static_cast<DisplayObject&>(*box);
        bool taken = false;
        listenedOn.addEventListener(tc.eventType, [&](Event&) {
            if (!taken) {
                taken = true;
                host->removeChild(raw);
            }
        });
        box.reset();  // the host is its only owner now

        tc.change(*raw, item);

        EXPECT_EQ(host->numChildren(), 0);
        EXPECT_TRUE(boxAlive.expired());
        EXPECT_EQ(item->parent(), nullptr);
    }
}
