#pragma once
// The bench of widget and screen tests, on top of the toolkit's UiFixture (fake clock, headless
// 1024 x 768 stage, clean toolkit globals and managers): here the frames run on the fake clock
// as they do on a device, the built-in pictures exist, the session holder and the event bus
// start empty, and gestures go through the stage driver at the centre of a found object, so
// hit-testing and event phases are the real ones.
//
//   class MyTest : public screentest::ScreenFixture {};
//   TEST_F(MyTest, X) {
//       auto app = makeRoot();
//       app->addChild(widget);
//       advanceFrames(2);                         // let it validate
//       tap(*screentest::findByName(app.get(), "ok"));
//       ASSERT_TRUE(stepUntil([&] { return done; }));
//       QImage shot = screenshot();               // saved as <test name>.png, then asserted on
//   }
//
// Gestures: tap is a touch begin and end at the centre (the primary finger also drives the
// mouse events); drag presses at the centre, moves in `steps` equal moves with one frame of
// clock time between them and releases at the end point; type taps the object (focus) and then
// types as a keyboard would. Each gesture ends with one frame run without moving the clock, so
// what the input invalidated is validated before the test looks.
//
// State: UserManager and both event buses (EventLocator, AppEventDispatcher) are reset before
// and after each case. Application state kept in the local data (cart, current outlet, bill,
// settings stores) is reset by AppScreenFixture (AppScreenFixture.h), which only tests that
// link the local data include; other state goes into an override of resetAppState().
#include "support/DisplayTree.h"
#include "support/ScreenShot.h"
#include "ui/UiFixture.h"

#include "event/AppEventDispatcher.h"
#include "event/EventLocator.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"

#include "ui/component/TextInput.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Keyboard.h"

#include <functional>

namespace screentest {

using pexo::test::rgbAt;

class ScreenFixture : public pexo::test::UiFixture {
protected:
    void SetUp() override
    {
        resetSharedState();
        UiFixture::SetUp();
        orvalen::theme::AssetsBitmapData::initBitmapData();
        driver->start();
    }

    void TearDown() override
    {
        UiFixture::TearDown();
        resetSharedState();
    }

    // Application state beyond the session holder and the buses; called before and after each case.
    virtual void resetAppState() {}

    // Moves the fake clock until `n` more frames have run (timers due on the way run too).
    void advanceFrames(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            const quint64 target = driver->frameCount() + 1;
            for (int ms = 0; ms < 1000 && driver->frameCount() < target; ++ms)
                clock.advance(1);
        }
    }
    // Moves the fake clock by `ms`; frames and timers due run in order.
    void advance(qint64 ms) { clock.advance(ms); }

    // Steps frames until `condition` holds, at most `maxMs` of clock time; the final answer of it.
    bool stepUntil(const std::function<bool()>& condition, qint64 maxMs = 5000)
    {
        const qint64 end = platform::core::Clock::monotonic() + maxMs;
        while (!condition()) {
            if (platform::core::Clock::monotonic() >= end)
                return false;
            advanceFrames(1);
        }
        return true;
    }

    void tap(const platform::display::DisplayObject& target) { tapAt(stageCentre(target)); }
    void tapAt(const QPointF& p)
    {
        driver->touchBegin(kFinger, p);
        driver->touchEnd(kFinger, p);
        driver->runFrame();
    }

    void drag(const platform::display::DisplayObject& target, double dx, double dy, int steps = 5)
    {
        dragFrom(stageCentre(target), dx, dy, steps);
    }
    void dragFrom(const QPointF& from, double dx, double dy, int steps = 5)
    {
        steps = std::max(1, steps);
        driver->touchBegin(kFinger, from);
        for (int i = 1; i <= steps; ++i) {
            advanceFrames(1);
            driver->touchMove(kFinger, from + QPointF(dx * i / steps, dy * i / steps));
        }
        driver->touchEnd(kFinger, from + QPointF(dx, dy));
        driver->runFrame();
    }

    void type(const platform::display::DisplayObject& target, const QString& text)
    {
        tap(target);
        driver->typeText(text);
        driver->runFrame();
    }

    // Types `text` over the whole of an entry, which keeps the focus, as a user would; an
    // empty text erases it.
    void typeInto(pexo::component::TextInput& entry, const QString& text)
    {
        tap(entry);
        entry.setSelection(0, entry.text().size());
        advanceFrames(1);
        if (text.isEmpty())
            driver->pressKey(platform::events::Keyboard::BACKSPACE);
        else
            driver->typeText(text);
        advanceFrames(1);
    }
    // The same, then leaves the entry by a tap at `away`.
    void typeOver(pexo::component::TextInput& entry, const QString& text, QPointF away)
    {
        typeInto(entry, text);
        tapAt(away);
        advanceFrames(2);
    }

    // A plain full-stage fill under what the test adds next, as the screen behind a widget.
    std::shared_ptr<platform::display::Sprite> addBackdrop(quint32 rgb)
    {
        auto backdrop = std::make_shared<platform::display::Sprite>();
        backdrop->graphics().beginFill(rgb);
        backdrop->graphics().drawRect(0, 0, stage().stageWidth(), stage().stageHeight());
        backdrop->graphics().endFill();
        if (root)
            root->addChild(backdrop);
        else
            stage().addChild(backdrop);
        return backdrop;
    }

    // A point of an object's own space on the stage, in whole pixels.
    static QPoint stagePoint(const platform::display::DisplayObject& o, double x, double y)
    {
        const QPointF p = o.localToGlobal({x, y});
        return QPoint(int(p.x()), int(p.y()));
    }

    // The stage as shown now, saved as <artifacts>/<name or test name>.png: all of it, or only
    // `savedArea` of it. The image returned is always the whole stage, in stage coordinates.
    QImage screenshot(const QString& name = QString(), quint32 background = 0xFFFFFFFF, const QRect& savedArea = QRect())
    {
        driver->redrawNow();
        QImage image = driver->render(background);
        const QImage saved = savedArea.isEmpty() ? image : image.copy(savedArea);
        EXPECT_TRUE(saveScreenshot(saved, name)) << qPrintable(screenshotPath(name));
        return image;
    }
    QImage screenshot(const QRect& savedArea) { return screenshot(QString(), 0xFFFFFFFF, savedArea); }

private:
    static constexpr int kFinger = 1;

    void resetSharedState()
    {
        orvalen::service::UserManager::resetForTests();
        orvalen::event::EventLocator::getInstance().resetForTests();
        orvalen::event::AppEventDispatcher::getInstance().removeAllEventListeners();
        resetAppState();
    }
};

} // namespace screentest
