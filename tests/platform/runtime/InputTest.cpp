#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/runtime/HeadlessStage.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace platform::display;
using namespace platform::events;
using platform::runtime::HeadlessStage;

namespace {

std::shared_ptr<Sprite> box(const QString& name, double x, double y, double w, double h)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

class Focusable : public Sprite {
public:
    bool takesFocusOnPress() const override { return true; }
};

struct Scene {
    HeadlessStage h{200, 200, false};
    std::shared_ptr<Sprite> panel = box("panel", 0, 0, 100, 100);
    std::shared_ptr<Sprite> button = box("button", 10, 10, 40, 40);
    std::shared_ptr<Sprite> other = box("other", 120, 0, 50, 50);
    QStringList log;
    Scene()
    {
        panel->addChild(button);
        h.stage().addChild(panel);
        h.stage().addChild(other);
    }
    void watch(DisplayObject& o, const QStringList& types, bool capture = false)
    {
        for (const QString& t : types)
            o.addEventListener(t, [this, &o, t](Event& e) {
                if (e.currentTarget() == &o)
                    log << o.name() + ":" + t + (e.target() == &o ? "" : "<" + e.targetAs<DisplayObject>()->name());
            }, capture);
    }
};

} // namespace

TEST(Input, ClickNeedsPressAndReleaseOnTheSameObject)
{
    Scene s;
    s.watch(*s.button, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    s.watch(*s.other, {MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    s.h.click(20, 20);
    EXPECT_EQ(s.log, QStringList({"button:mouseDown", "button:mouseUp", "button:click"}));
    s.log.clear();
    s.h.press(20, 20);
    s.h.release(130, 10);  // released elsewhere: no click anywhere
    EXPECT_EQ(s.log, QStringList({"button:mouseDown", "other:mouseUp"}));
}

TEST(Input, StageSeesClicksInCaptureBeforeTheTargetAndMovesFirst)
{
    Scene s;
    QStringList& log = s.log;
    s.h.stage().addEventListener(MouseEvent::CLICK, [&](Event& e) {
        log << "stage:capture:" + e.targetAs<DisplayObject>()->name();
    }, true);
    s.h.stage().addEventListener(MouseEvent::MOUSE_MOVE, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        log << QString("stage:move %1,%2").arg(m.stageX).arg(m.stageY);
        e.stopPropagation();  // a scroller can keep moves from reaching anything else
    }, true);
    s.button->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        log << QString("button:click local %1,%2").arg(m.localX).arg(m.localY);
    });
    s.button->addEventListener(MouseEvent::MOUSE_MOVE, [&](Event&) { log << "button:move"; });
    s.h.click(25, 30);
    s.h.move(26, 31);
    EXPECT_EQ(log, QStringList({"stage:capture:button", "button:click local 15,20", "stage:move 26,31"}));
}

TEST(Input, OverOutAndRollEvents)
{
    Scene s;
    const QStringList types{MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT};
    s.watch(*s.panel, types);
    s.watch(*s.button, types);
    s.h.move(80, 80);  // onto the panel
    EXPECT_EQ(s.log, QStringList({"panel:rollOver", "panel:mouseOver"}));
    s.log.clear();
    s.h.move(20, 20);  // into the button inside it: the panel is not rolled out
    EXPECT_EQ(s.log, QStringList({"panel:mouseOut", "button:rollOver", "button:mouseOver", "panel:mouseOver<button"}));
    s.log.clear();
    s.h.move(150, 150);  // off both
    EXPECT_EQ(s.log, QStringList({"button:mouseOut", "panel:mouseOut<button", "button:rollOut", "panel:rollOut"}));

    // The object under the pointer taken away: it hears nothing more, but the panel it was
    // in is still rolled out when the pointer leaves, and rolled over once when it comes back.
    s.h.move(20, 20);
    s.panel->removeChild(s.button.get());
    s.log.clear();
    s.h.move(150, 150);
    EXPECT_EQ(s.log, QStringList({"panel:rollOut"}));
    s.log.clear();
    s.h.move(80, 80);
    EXPECT_EQ(s.log, QStringList({"panel:rollOver", "panel:mouseOver"}));
}

TEST(Input, TouchPointsAndThePrimaryPointAsMouse)
{
    Scene s;
    s.watch(*s.button, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP, MouseEvent::MOUSE_DOWN,
                        MouseEvent::CLICK});
    s.watch(*s.other, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP, MouseEvent::MOUSE_DOWN});
    s.h.touchBegin(1, {20, 20});
    s.h.touchBegin(2, {130, 10});  // a second finger: touch events only
    s.h.touchEnd(2, {130, 10});
    s.h.touchEnd(1, {20, 20});
    EXPECT_EQ(s.log, QStringList({"button:touchBegin", "button:mouseDown", "other:touchBegin", "other:touchEnd",
                                  "other:touchTap", "button:touchEnd", "button:touchTap", "button:click"}));
    s.log.clear();
    s.h.setInputMode("none");
    s.h.tap(3, 20, 20);
    EXPECT_EQ(s.log, QStringList({"button:mouseDown", "button:click"}));
}

TEST(Input, CancelledTouchesEndWithoutATapAndTheNextFingerIsPrimary)
{
    // The system may take a touch sequence back (a compositor gesture): every finger then
    // ends where it was last seen, nothing counts as a tap or click, and the press that a
    // drag is waiting on is released.
    Scene s;
    s.watch(*s.button, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP, MouseEvent::MOUSE_DOWN,
                        MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    s.watch(*s.other, {TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
    s.h.touchBegin(1, {20, 20});
    s.h.touchBegin(2, {130, 10});
    s.log.clear();
    s.h.touchCancel();
    EXPECT_EQ(s.log, QStringList({"button:touchEnd", "button:mouseUp", "other:touchEnd"}));
    s.log.clear();
    s.h.touchEnd(1, {20, 20});  // a late release of a cancelled finger is ignored
    EXPECT_EQ(s.log, QStringList());
    s.h.tap(5, 20, 20);
    EXPECT_EQ(s.log, QStringList({"button:touchBegin", "button:mouseDown", "button:touchEnd", "button:touchTap",
                                  "button:mouseUp", "button:click"}));
}

TEST(Input, FocusKeysAndRemoval)
{
    Scene s;
    auto field = std::make_shared<Focusable>();
    field->setName("field");
    field->graphics().beginFill(0);
    field->graphics().drawRect(0, 0, 30, 30);
    field->setY(150);
    s.h.stage().addChild(field);
    s.watch(*field, {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN});
    s.watch(s.h.stage(), {KeyboardEvent::KEY_DOWN});
    s.h.click(10, 160);
    EXPECT_EQ(s.h.stage().focus(), field.get());
    s.h.pressKey(65);
    s.h.click(20, 20);  // pressing something that takes no focus clears it
    EXPECT_EQ(s.h.stage().focus(), nullptr);
    s.h.pressKey(66);
    EXPECT_EQ(s.log, QStringList({"field:focusIn", "field:keyDown", "stage:keyDown<field", "field:focusOut", "stage:keyDown"}));
    s.h.stage().setFocus(field.get());
    s.h.stage().removeChild(field.get());  // leaving the stage drops the focus
    EXPECT_EQ(s.h.stage().focus(), nullptr);
}

TEST(Input, ObjectRemovedDuringItsOwnPressIsSafe)
{
    Scene s;
    int clicks = 0;
    Sprite* raw = s.button.get();
    s.button->addEventListener(MouseEvent::MOUSE_DOWN, [&, raw](Event&) { s.panel->removeChild(raw); });
    s.button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    s.panel->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { s.log << "panel saw the bubbling press"; });
    std::weak_ptr<Sprite> weak = s.button;
    s.button.reset();  // only the tree held it; the running dispatch keeps it alive
    s.h.press(20, 20);
    EXPECT_TRUE(weak.expired());
    s.h.release(20, 20);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(s.log, QStringList({"panel saw the bubbling press"}));
}

TEST(Input, WheelTouchMovesAndKeyCodes)
{
    Scene s;
    QStringList& log = s.log;
    s.panel->addEventListener(MouseEvent::MOUSE_WHEEL, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        log << QString("wheel %1 on %2 at %3,%4").arg(m.delta).arg(e.targetAs<DisplayObject>()->name()).arg(m.localX).arg(m.localY);
    });
    s.h.wheel({30, 30}, -3);
    s.h.wheel({150, 150}, 3);  // over nothing the panel hears
    EXPECT_EQ(log, QStringList({"wheel -3 on button at 20,20"}));
    log.clear();

    // A finger moving across objects: touch moves go to whatever is under it, the primary
    // finger's moves are mouse moves too, and the end is no tap off the object it began on.
    s.h.setInputMode("touchPoint");
    for (auto* o : {s.button.get(), s.other.get()})
        for (const QString& t : {TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_TAP, MouseEvent::MOUSE_MOVE, MouseEvent::CLICK})
            o->addEventListener(t, [&, o, t](Event& e) {
                QString entry = o->name() + ":" + t;
                if (auto* te = dynamic_cast<TouchEvent*>(&e))
                    entry += QString(" #%1%2 %3,%4").arg(te->touchPointID).arg(te->isPrimaryTouchPoint ? "p" : "").arg(te->localX).arg(te->localY);
                log << entry;
            });
    s.h.touchBegin(7, {20, 20});
    s.h.touchMove(7, {25, 20});
    s.h.touchMove(7, {130, 10});
    s.h.touchEnd(7, {130, 10});
    s.h.touchMove(7, {20, 20});  // an ended finger sends nothing
    EXPECT_EQ(log, QStringList({"button:touchMove #7p 15,10", "button:mouseMove", "other:touchMove #7p 10,10",
                                "other:mouseMove"}));
    log.clear();

    // Key codes, character codes and modifiers as the focused object sees them.
    auto field = std::make_shared<Sprite>();
    s.h.stage().addChild(field);
    s.h.stage().setFocus(field.get());
    for (const QString& t : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
        field->addEventListener(t, [&, t](Event& e) {
            auto& k = static_cast<KeyboardEvent&>(e);
            log << QString("%1 %2/%3%4").arg(t).arg(k.keyCode).arg(k.charCode).arg(k.shiftKey ? " shift" : "");
        });
    s.h.typeText("a1");
    s.h.pressKey(Keyboard::LEFT, {false, false, true});
    EXPECT_EQ(log, QStringList({"keyDown 65/97", "keyUp 65/97", "keyDown 49/49", "keyUp 49/49",
                                "keyDown 37/0 shift", "keyUp 37/0 shift"}));
}

TEST(Input, TheLeavingHookRunsWhileTheOldFocusStillHoldsIt)
{
    Scene s;
    auto a = std::make_shared<Focusable>();
    auto b = std::make_shared<Focusable>();
    a->setName("a");
    b->setName("b");
    s.h.stage().addChild(a);
    s.h.stage().addChild(b);
    s.watch(*a, {FocusEvent::FOCUS_OUT});
    s.h.stage().onFocusLeaving = [&] {
        auto* f = s.h.stage().focus();
        s.log << QStringLiteral("leaving ") + (f ? dynamic_cast<DisplayObject*>(f)->name() : QStringLiteral("none"));
    };
    s.h.stage().setFocus(a.get());  // nothing held the focus: nothing to leave
    s.h.stage().setFocus(a.get());  // no move
    s.h.stage().setFocus(b.get());
    s.h.stage().setFocus(nullptr);
    EXPECT_EQ(s.log, QStringList({"leaving a", "a:focusOut", "leaving b"}));

    // The hook's listeners may take the object about to get the focus off the stage: then the
    // focus goes nowhere rather than to an object that is not shown.
    s.h.stage().setFocus(a.get());
    s.h.stage().onFocusLeaving = [&] { s.h.stage().removeChild(b.get()); };
    s.h.stage().setFocus(b.get());
    EXPECT_EQ(s.h.stage().focus(), nullptr);
    s.h.stage().onFocusLeaving = nullptr;
}
