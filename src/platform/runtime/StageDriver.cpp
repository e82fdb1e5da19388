/*
 * Drives a display tree from two sides: a scheduler task that runs one frame after another, and
 * input handlers that turn pointer, touch, key and text input into events on the tree. The down,
 * move and up handlers find the object under the point, settle the hover state, look the object up
 * again and then send their event. Listeners run inside those calls and may remove objects or send
 * more input, so targets are held by shared pointers and state is mostly stored before dispatch.
 * Redraw requests meet in _redrawWanted, which finishInput answers after input and runFrame
 * answers with its own present.
 */
#include "platform/runtime/StageDriver.h"

#include "platform/core/Clock.h"
#include "platform/core/Uncaught.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/events/TouchEvent.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform::runtime {

using display::DisplayObject;
using display::InteractiveObject;
using events::Event;
using events::KeyboardEvent;
using events::MouseEvent;
using events::TextEvent;
using events::TouchEvent;

StageDriver::StageDriver(int width, int height) : _stage(std::make_shared<display::Stage>(width, height))
{
    // The stage is shared through stageRef() and can outlive the driver, while the callbacks
    // capture a bare this. The weak token lets them see that the driver is gone.
    std::weak_ptr<int> alive = _alive;
    _stage->onFrameRateChanged = [this, alive] {
        if (!alive.expired() && _running) {
            // The new rate counts from now.
            core::Scheduler::instance().cancel(_frameTask);
            _nextFrameAt = double(core::Clock::monotonic());
            scheduleNextFrame();
        }
    };
    _stage->onRedrawRequested = [this, alive] {
        if (!alive.expired())
            _redrawWanted = true;
    };
}

StageDriver::~StageDriver()
{
    stop();
    _stage->onFrameRateChanged = nullptr;
    _stage->onRedrawRequested = nullptr;
}

// --- frames

void StageDriver::start()
{
    if (_running)
        return;
    _running = true;
    // Scheduling adds one interval to this base, so the first frame comes one interval after
    // start, not at once: at 25 fps, 40 ms later.
    _nextFrameAt = double(core::Clock::monotonic());
    scheduleNextFrame();
}

void StageDriver::stop()
{
    // Clearing the flag also stops a frame that is running now from scheduling the next one.
    _running = false;
    core::Scheduler::instance().cancel(_frameTask);
    _frameTask = 0;
}

void StageDriver::scheduleNextFrame()
{
    // Fractional spacing kept across frames, so 24 fps gives 24 frames a second on average.
    _nextFrameAt += 1000.0 / _stage->frameRate();
    const qint64 now = core::Clock::monotonic();
    if (_nextFrameAt < double(now))
        _nextFrameAt = double(now);  // fell behind: do not try to catch up with a burst
    const qint64 delay = std::max<qint64>(0, qint64(std::ceil(_nextFrameAt)) - now);
    _frameTask = core::Scheduler::instance().callLater(delay, std::weak_ptr<const void>(_alive), [this] {
        // Cleared before the frame, so that a nonzero value afterwards can only mean that a frame
        // was scheduled while this one ran.
        _frameTask = 0;
        if (!_running)
            return;
        runFrame();
        // A listener that changed the frame rate, or stopped and restarted the driver, has already
        // scheduled the next frame. A second task here would double the frames from then on.
        if (_running && _frameTask == 0)
            scheduleNextFrame();
    });
}

void StageDriver::runFrame()
{
    _inFrame = true;
    ++_frames;
    _stage->broadcast(Event(Event::ENTER_FRAME));
    _stage->broadcast(Event(Event::EXIT_FRAME));
    // Asked after both broadcasts, so an invalidate() made by one of their listeners is answered
    // in this same frame.
    if (_stage->takeInvalidation())
        _stage->broadcast(Event(Event::RENDER));
    _inFrame = false;
    // The present below shows whatever was asked for during the frame, so a pending request would
    // only cause a second one.
    _redrawWanted = false;
    present();
}

// Counts even when no hook is set or the hook decides not to paint, so presentCount() is not a
// count of paints.
void StageDriver::present()
{
    ++_presents;
    if (onPresent)
        core::guarded([&] { onPresent(); });
}

void StageDriver::redrawNow()
{
    // Cleared first, unlike in runFrame: a redraw requested while the render listeners or the hook
    // run stays wanted for the next finishInput or frame.
    _redrawWanted = false;
    if (_stage->takeInvalidation())
        _stage->broadcast(Event(Event::RENDER));
    present();
}

// Inside a frame the request is left alone, because the frame ends with a present anyway. Handlers
// built on others reach this twice, as touchBegin does through pointerDown; once the first call
// has met the request, the second finds nothing to do.
void StageDriver::finishInput()
{
    if (_redrawWanted && !_inFrame)
        redrawNow();
}

// --- painting

void StageDriver::paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    _stage->render(painter, 1.0);
}

// Draws the stage as it stands, one pixel to a stage unit, without running a frame or a render
// step and without counting a present. The alpha of the background is kept, so 0x00000000 leaves
// undrawn areas transparent.
QImage StageDriver::renderImage(quint32 background) const
{
    QImage image(_stage->stageWidth(), _stage->stageHeight(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(background));
    QPainter painter(&image);
    paint(painter);
    return image;
}

// --- input

InteractiveObject* StageDriver::targetAt(const QPointF& p)
{
    // The position is stored before the lookup, so it is current for the listeners that follow and
    // for pointerLeave, which gets no point of its own. Callers dereference the result, so they
    // rely on a target being found even over an empty spot.
    _stage->setPointerPosition(p);
    return _stage->pointerTargetAt(p);
}

void StageDriver::sendMouse(InteractiveObject* target, const QString& type, const QPointF& p, KeyModifiers mods,
                            InteractiveObject* related, int delta, bool bubbles)
{
    if (!target)
        return;
    // A listener may remove the target and drop the last reference to it; this keeps it alive
    // until the dispatch has returned.
    std::shared_ptr<DisplayObject> hold = target->sharedFromThis();
    const QPointF local = target->globalToLocal(p);
    MouseEvent e(type, bubbles, false, local.x(), local.y(), related, mods.ctrl, mods.alt, mods.shift, _buttonDown,
                 delta);
    e.stageX = p.x();
    e.stageY = p.y();
    target->dispatchEvent(e);
    if (e.redrawRequested())
        _redrawWanted = true;
}

void StageDriver::sendTouch(InteractiveObject* target, const QString& type, int id, bool primary, const QPointF& p)
{
    if (!target)
        return;
    std::shared_ptr<DisplayObject> hold = target->sharedFromThis();
    const QPointF local = target->globalToLocal(p);
    TouchEvent e(type, true, false, id, primary, local.x(), local.y());
    e.stageX = p.x();
    e.stageY = p.y();
    target->dispatchEvent(e);
    if (e.redrawRequested())
        _redrawWanted = true;
}

namespace {
// Lists the node and its ancestors, innermost first, as owning pointers, so the list stays usable
// while listeners rearrange the tree. A null node gives an empty list.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* node)
{
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* n = node; n; n = n->parent())
        chain.push_back(n->sharedFromThis());
    return chain;
}
bool inChain(const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* node)
{
    return std::any_of(chain.begin(), chain.end(), [&](const auto& c) { return c.get() == node; });
}
} // namespace

// Compares the old and new ancestor chains and sends roll events only where they differ. Moving
// from B to C, both children of A, sends MOUSE_OUT and ROLL_OUT to B, then ROLL_OVER and
// MOUSE_OVER to C; A is in both chains and gets no roll event.
void StageDriver::updateHover(InteractiveObject* target, const QPointF& p, KeyModifiers mods)
{
    std::shared_ptr<DisplayObject> old = _over.lock();
    // An object that has left the stage counts as no old object: it gets no MOUSE_OUT, and the
    // events for the new target name no related object.
    if (old && old->stage() != _stage.get())
        old.reset();
    if (old.get() == target)
        return;
    InteractiveObject* oldIo = old ? old->asInteractive() : nullptr;
    std::vector<std::shared_ptr<DisplayObject>> oldChain;
    for (const auto& weak : _overChain)
        if (auto n = weak.lock(); n && n->stage() == _stage.get())
            oldChain.push_back(std::move(n));
    auto newChain = chainOf(target);
    // Stored before any event goes out, so pointer input sent from a listener is compared with the
    // new target and does not repeat this change.
    _over = target ? target->sharedFromThis() : nullptr;
    _overChain.assign(newChain.begin(), newChain.end());
    if (oldIo)
        sendMouse(oldIo, MouseEvent::MOUSE_OUT, p, mods, target);
    // Roll events do not bubble, so each object that was left needs its own, innermost first.
    for (const auto& n : oldChain)
        if (!inChain(newChain, n.get()) && n->asInteractive())
            sendMouse(n->asInteractive(), MouseEvent::ROLL_OUT, p, mods, target, 0, false);
    if (target) {
        // Walked in reverse, so an outer object hears that it was entered before the objects
        // inside it.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!inChain(oldChain, it->get()) && (*it)->asInteractive())
                sendMouse((*it)->asInteractive(), MouseEvent::ROLL_OVER, p, mods, oldIo, 0, false);
        sendMouse(target, MouseEvent::MOUSE_OVER, p, mods, oldIo);
    }
}

// The nearest object that takes focus wins, from the target upwards, so pressing a child of an
// input field focuses the field. When none does, the focus is cleared.
void StageDriver::focusOnPress(InteractiveObject* target)
{
    for (DisplayObject* n = target; n; n = n->parent()) {
        InteractiveObject* io = n->asInteractive();
        if (io && io->takesFocusOnPress()) {
            _stage->setFocus(io);
            return;
        }
    }
    _stage->setFocus(nullptr);
}

void StageDriver::pointerDown(const QPointF& p, KeyModifiers mods)
{
    InteractiveObject* target = targetAt(p);
    updateHover(target, p, mods);
    // Hover listeners may have moved or removed what was under the point, so it is looked up
    // again.
    target = targetAt(p);
    std::shared_ptr<DisplayObject> hold = target->sharedFromThis();
    focusOnPress(target);
    if (target->stage() != _stage.get())
        target = targetAt(p);  // a focus listener took it away
    // Set before sending, so MOUSE_DOWN already reports the button as down.
    _buttonDown = true;
    // Kept weakly for pointerUp: an object destroyed before the release gets neither CLICK nor
    // RELEASE_OUTSIDE.
    _down = target->sharedFromThis();
    sendMouse(target, MouseEvent::MOUSE_DOWN, p, mods);
    finishInput();
}

void StageDriver::pointerMove(const QPointF& p, KeyModifiers mods)
{
    InteractiveObject* target = targetAt(p);
    updateHover(target, p, mods);
    target = targetAt(p);
    sendMouse(target, MouseEvent::MOUSE_MOVE, p, mods);
    finishInput();
}

void StageDriver::pointerUp(const QPointF& p, KeyModifiers mods)
{
    InteractiveObject* target = targetAt(p);
    updateHover(target, p, mods);
    target = targetAt(p);
    // Cleared after the hover events, which still report the button as down, and before MOUSE_UP
    // and CLICK, which report it as up.
    _buttonDown = false;
    // The press is taken out before the listeners run, so a new press started by one of them is
    // not wiped here.
    std::shared_ptr<DisplayObject> pressed = _down.lock();
    _down.reset();
    std::shared_ptr<DisplayObject> hold = target->sharedFromThis();
    sendMouse(target, MouseEvent::MOUSE_UP, p, mods);
    // The stage is checked after MOUSE_UP because its listeners may have removed the object.
    // Pressing B and releasing over C gives MOUSE_UP to C and RELEASE_OUTSIDE to B, with no CLICK.
    if (pressed && pressed.get() == target && target->stage() == _stage.get())
        sendMouse(target, MouseEvent::CLICK, p, mods);
    else if (pressed && pressed->asInteractive() && pressed->stage() == _stage.get())
        sendMouse(pressed->asInteractive(), MouseEvent::RELEASE_OUTSIDE, p, mods);
    finishInput();
}

void StageDriver::pointerLeave()
{
    // Only the hover state ends here. The button and the pressed object are kept, so a press can
    // leave, come back and still click.
    updateHover(nullptr, _stage->pointerPosition(), {});
    _stage->dispatchEvent(Event(Event::MOUSE_LEAVE));
    finishInput();
}

void StageDriver::wheel(const QPointF& p, int delta, KeyModifiers mods)
{
    InteractiveObject* target = targetAt(p);
    sendMouse(target, MouseEvent::MOUSE_WHEEL, p, mods, nullptr, delta);
    finishInput();
}

void StageDriver::touchBegin(int id, const QPointF& p)
{
    // -1 marks that no finger is primary. If the primary finger lifts while a second stays down,
    // the second is not promoted; the next finger to land becomes primary.
    const bool primary = _primaryTouch < 0;
    if (primary)
        _primaryTouch = id;
    InteractiveObject* target = targetAt(p);
    _touches[id] = {target->sharedFromThis(), primary, p};
    if (_inputMode == QLatin1String("touchPoint"))
        sendTouch(target, TouchEvent::TOUCH_BEGIN, id, primary, p);
    if (primary)
        pointerDown(p);
    finishInput();
}

void StageDriver::touchMove(int id, const QPointF& p)
{
    if (!_touches.contains(id))
        return;
    TouchPoint& tp = _touches[id];
    tp.last = p;
    // Copied out because the listeners below may add or remove touches, which can invalidate the
    // reference into the hash.
    const bool primary = tp.primary;
    if (_inputMode == QLatin1String("touchPoint"))
        sendTouch(targetAt(p), TouchEvent::TOUCH_MOVE, id, primary, p);
    if (primary)
        pointerMove(p);
    finishInput();
}

void StageDriver::touchEnd(int id, const QPointF& p)
{
    if (!_touches.contains(id))
        return;
    // The finger is forgotten and the primary place freed before any event, so a touch begun by a
    // listener starts afresh. The copy still tells whether this finger was primary.
    TouchPoint tp = _touches.take(id);
    if (id == _primaryTouch)
        _primaryTouch = -1;
    InteractiveObject* target = targetAt(p);
    std::shared_ptr<DisplayObject> hold = target->sharedFromThis();
    if (_inputMode == QLatin1String("touchPoint")) {
        sendTouch(target, TouchEvent::TOUCH_END, id, tp.primary, p);
        auto began = tp.begin.lock();
        if (began && began.get() == target && target->stage() == _stage.get())
            sendTouch(target, TouchEvent::TOUCH_TAP, id, tp.primary, p);
    }
    if (tp.primary) {
        pointerUp(p);
        // A finger that lifts leaves nothing under it.
        updateHover(nullptr, p, {});
    }
    finishInput();
}

void StageDriver::touchCancel()
{
    // Forget every finger first: a listener that starts a new touch must find none left over.
    const QHash<int, TouchPoint> touches = std::exchange(_touches, {});
    _primaryTouch = -1;
    QList<int> ids = touches.keys();
    std::sort(ids.begin(), ids.end());  // one order for the listeners, whatever the hash does
    for (int id : ids) {
        const TouchPoint& tp = touches[id];
        InteractiveObject* target = targetAt(tp.last);
        std::shared_ptr<DisplayObject> hold = target->sharedFromThis();
        if (_inputMode == QLatin1String("touchPoint"))
            sendTouch(target, TouchEvent::TOUCH_END, id, tp.primary, tp.last);
        if (tp.primary) {
            // With no pressed object pointerUp sends MOUSE_UP alone, so RELEASE_OUTSIDE is left
            // out as well as CLICK.
            _down.reset();  // the press ends, but no click comes of it
            pointerUp(tp.last);
            updateHover(nullptr, tp.last, {});
        }
    }
    finishInput();
}

// The event goes to the focus, or to the stage when there is none. The focus then handles the key
// itself, unless a listener prevented that or moved the focus; without a focus nothing follows the
// event.
void StageDriver::keyDown(uint keyCode, uint charCode, KeyModifiers mods)
{
    InteractiveObject* focus = _stage->focus();
    InteractiveObject* target = focus ? focus : _stage.get();
    // Also keeps the pointer comparison below sound: while the old focus is alive, no new object
    // can take its address.
    std::shared_ptr<DisplayObject> hold = target->sharedFromThis();
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, true, true, charCode, keyCode, mods.ctrl, mods.alt, mods.shift);
    target->dispatchEvent(e);
    if (!e.isDefaultPrevented() && focus && _stage->focus() == focus)
        core::guarded([&] { focus->handleKeyDown(keyCode, charCode, mods.ctrl, mods.shift); });
    finishInput();
}

void StageDriver::keyUp(uint keyCode, uint charCode, KeyModifiers mods)
{
    InteractiveObject* focus = _stage->focus();
    InteractiveObject* target = focus ? focus : _stage.get();
    std::shared_ptr<DisplayObject> hold = target->sharedFromThis();
    target->dispatchEvent(
        KeyboardEvent(KeyboardEvent::KEY_UP, true, false, charCode, keyCode, mods.ctrl, mods.alt, mods.shift));
    finishInput();
}

// Unlike keys, text without a focus is dropped and does not go to the stage.
void StageDriver::textInput(const QString& text)
{
    if (text.isEmpty())
        return;
    InteractiveObject* focus = _stage->focus();
    if (!focus)
        return;
    std::shared_ptr<DisplayObject> hold = focus->sharedFromThis();
    TextEvent e(TextEvent::TEXT_INPUT, true, true, text);
    focus->dispatchEvent(e);
    if (!e.isDefaultPrevented() && _stage->focus() == focus)
        core::guarded([&] { focus->handleTextInput(text); });
    finishInput();
}

void StageDriver::inputMethodPreedit(const QString& preedit, int cursor)
{
    if (InteractiveObject* focus = _stage->focus()) {
        std::shared_ptr<DisplayObject> hold = focus->sharedFromThis();
        // A negative cursor means the end of the composition: "abc" with -1 puts it at 3.
        core::guarded([&] { focus->handlePreedit(preedit, cursor < 0 ? int(preedit.size()) : cursor); });
    }
    finishInput();
}

void StageDriver::inputMethodCommit(const QString& text)
{
    if (InteractiveObject* focus = _stage->focus()) {
        std::shared_ptr<DisplayObject> hold = focus->sharedFromThis();
        // The composition is emptied first, so the committed text replaces it and does not land
        // beside it. textInput then asks for the focus again, since this call may have changed it.
        core::guarded([&] { focus->handlePreedit(QString(), 0); });
    }
    textInput(text);
}

} // namespace platform::runtime
