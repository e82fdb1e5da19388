/*
 * Runs one touch gesture at a time on a scroll view, from press to release, and animates what
 * follows. A press stops running tweens, records the start position and subscribes to the stage;
 * moves drag the view and collect timed samples; the release turns those samples into a throw, a
 * page change or a spring back into range. Horizontal and vertical share the Axis functions, which
 * read the limits afresh from the view. A resting position lies between the view's minimum and
 * maximum, and in page mode page n rests at n times the minimum. Drag and page events go out on
 * the view while handlers run, so the handlers that send them hold the view and the helper alive.
 */
#include "ScrollHelper.h"

#include "ui/animation/Animation.h"
#include "ui/animation/AnimationEvent.h"
#include "ui/animation/EaseOut.h"
#include "ui/core/Application.h"
#include "ui/event/DragEvent.h"
#include "ui/manager/AnimationManager.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Timing.h"

#include <algorithm>
#include <cmath>

namespace pexo::helper {

using animation::Animation;
using animation::AnimationEvent;
using animation::IEase;
using component::IScrollView;
using event::DragEvent;
using platform::events::Event;
using platform::events::EventDispatcher;
using platform::events::MouseEvent;

namespace {
// The names under which the tweens address the two scroll positions on their target.
const QString kHorizontal = QStringLiteral("horizontalScrollPosition");
const QString kVertical = QStringLiteral("verticalScrollPosition");

// The runtime's conversion to a 32-bit integer: NaN and infinities give 0.
qint32 toInt32(double v)
{
    // Page numbers are quotients of scroll limits, so a minimum of 0 gives infinity or NaN here
    // and ends up as page 0.
    if (!std::isfinite(v))
        return 0;
    return qint32(qint64(v));
}

// A zero or non-finite scale would turn every distance into infinity.
double usableScale(double s) { return std::isfinite(s) && s != 0 ? s : 1.0; }
} // namespace

// Each kind of movement gets its own ease object, so one can be replaced without changing the
// others.
ScrollHelper::ScrollHelper()
    : throwEase(std::make_shared<animation::EaseOut>()),
      pageEase(std::make_shared<animation::EaseOut>()),
      elasticityEase(std::make_shared<animation::EaseOut>())
{
}

ScrollHelper::~ScrollHelper()
{
    // The stage and the view can outlive the helper, and their listeners capture this, so the
    // listeners are taken off and the tweens stopped before the members go.
    unsubscribeStage();
    finishScrollPosition();
    if (IScrollView* v = _workingView.get())
        v->asComponent()->removeEventListener(MouseEvent::MOUSE_DOWN, _downListener);
}

// ---------------------------------------------------------------- working

void ScrollHelper::startWork()
{
    IScrollView* view = _scrollView.get();
    if (!view)
        return;
    // Both parts are needed: after the scroll view has been exchanged the id is still set but
    // belongs to the old view, and the subscription has to move.
    if (_downListener && _workingView.get() == view)
        return;
    stopWork();
    _workingView.reset(view);
    _downListener = view->asComponent()->addEventListener(
        MouseEvent::MOUSE_DOWN, weak_from_this(),
        EventDispatcher::typed<MouseEvent>([this](MouseEvent& e) { mouseDownHandler(e); }));
}

void ScrollHelper::stopWork()
{
    if (!_scrollView.get() && !_workingView.get())
        return;
    if (IScrollView* v = _workingView.get())
        v->asComponent()->removeEventListener(MouseEvent::MOUSE_DOWN, _downListener);
    _downListener = 0;
    _workingView.reset();
    // A gesture under way ends here rather than leaving the stage observed.
    if (!_stage.expired())
        endGestureOffStage();
}

// ---------------------------------------------------------------- gesture plumbing

double ScrollHelper::scaleX() const
{
    // Looked up on each call, so a change of the application's scale takes effect during a
    // gesture. Without a view or an application, stage distances count as view distances.
    IScrollView* v = _scrollView.get();
    core::Application* app = v ? v->asComponent()->application() : nullptr;
    return app ? usableScale(app->scaleX()) : 1.0;
}

double ScrollHelper::scaleY() const
{
    IScrollView* v = _scrollView.get();
    core::Application* app = v ? v->asComponent()->application() : nullptr;
    return app ? usableScale(app->scaleY()) : 1.0;
}

void ScrollHelper::dispatchOnView(const QString& type)
{
    if (IScrollView* v = _scrollView.get())
        v->asComponent()->dispatchEvent(DragEvent(type));
}

std::array<std::shared_ptr<const void>, 2> ScrollHelper::holdForHandler() const
{
    // Strong references to the helper and the view's component. A listener of a drag event may
    // drop the last outside reference to either; the caller keeps this array until it returns, so
    // its raw view pointer and this stay valid.
    IScrollView* v = _scrollView.get();
    return {weak_from_this().lock(), v ? v->asComponent()->weak_from_this().lock() : nullptr};
}

void ScrollHelper::subscribeStage(platform::display::Stage* stage)
{
    // Drops whatever an earlier press left behind, for instance when its release never arrived;
    // otherwise the old listeners would stay while their ids were overwritten.
    unsubscribeStage();
    _stage = stage->weak_from_this();
    const std::weak_ptr<const void> owner = weak_from_this();
    // Moves and the release reach the stage's capture listener first wherever they happen;
    // those over no object at all are targeted at the stage itself and come to the second.
    auto onMove = EventDispatcher::typed<MouseEvent>([this](MouseEvent& e) { mouseMoveHandler(e); });
    auto onUp = EventDispatcher::typed<MouseEvent>([this](MouseEvent& e) { mouseUpHandler(e); });
    _moveCapture = stage->addEventListener(MouseEvent::MOUSE_MOVE, owner, onMove, true);
    _upCapture = stage->addEventListener(MouseEvent::MOUSE_UP, owner, onUp, true);
    _moveAtStage = stage->addEventListener(MouseEvent::MOUSE_MOVE, owner, [onMove, stage](Event& e) mutable {
        // Events that bubble up from an object on the stage also arrive here, but the capture
        // listener has already handled those. Without this test they would be handled twice.
        if (e.target() == stage)
            onMove(e);
    });
    _upAtStage = stage->addEventListener(MouseEvent::MOUSE_UP, owner, [onUp, stage](Event& e) mutable {
        if (e.target() == stage)
            onUp(e);
    });
    _frameListener = stage->addEventListener(Event::ENTER_FRAME, owner, [this](Event& e) { enterFrameHandler(e); });
    if (IScrollView* v = _scrollView.get()) {
        // The gesture keeps its own note of the view it began on, so that this view gets its
        // listener removed and its children's input back even if the scroll view is exchanged
        // meanwhile.
        _gestureView.reset(v);
        _removedListener = v->asComponent()->addEventListener(Event::REMOVED_FROM_STAGE, owner, [this](Event&) {
            endGestureOffStage();
        });
    }
}

void ScrollHelper::unsubscribeStage()
{
    // The ids belong to this stage, so they are useless once it is gone and are simply zeroed
    // below.
    if (auto stage = _stage.lock()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, _moveCapture, true);
        stage->removeEventListener(MouseEvent::MOUSE_UP, _upCapture, true);
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, _moveAtStage);
        stage->removeEventListener(MouseEvent::MOUSE_UP, _upAtStage);
        stage->removeEventListener(Event::ENTER_FRAME, _frameListener);
    }
    _stage.reset();
    _moveCapture = _moveAtStage = _upCapture = _upAtStage = _frameListener = 0;
    if (IScrollView* v = _gestureView.get())
        v->asComponent()->removeEventListener(Event::REMOVED_FROM_STAGE, _removedListener);
    _gestureView.reset();
    _removedListener = 0;
}

void ScrollHelper::endGestureOffStage()
{
    // Nothing is thrown: the view is gone from the screen. Its children get input back, so
    // it works again when it returns.
    IScrollView* v = _gestureView.get();
    // The view was read beforehand because this call clears _gestureView. The flag is then reset
    // directly rather than through dragEnd, so no DRAG_END is sent for a gesture cut short.
    unsubscribeStage();
    mousePoints.clear();
    isDrag = false;
    if (v)
        v->asComponent()->setMouseChildren(true);
}

// ---------------------------------------------------------------- press, move, frame, release

void ScrollHelper::mouseDownHandler(MouseEvent& event)
{
    IScrollView* view = _scrollView.get();
    if (!view)
        return;
    // Comes before the positions are read, so a press catches a moving view where it is and the
    // drag starts from there.
    finishScrollPosition();
    horizontalScrollPositionOld = view->horizontalScrollPosition();
    verticalScrollPositionOld = view->verticalScrollPosition();
    mouseDownPoint = QPointF(event.stageX, event.stageY);
    mousePoints.clear();
    core::Application* app = view->asComponent()->application();
    // Without a root the frame rate is the root's default.
    const double fps = app ? app->applicationFPS : 24;
    // Sixty milliseconds expressed in frames, rounded up: at 24 frames a second 1.44 becomes 2, at
    // 60 it is 3.6 and becomes 4.
    moveMaxFrameCount = toInt32(std::ceil(60.0 * fps / 1000.0));
    // The minimum serves as the page length. With a minimum of 300, a maximum of 900 and a
    // position of 600 there are 3 pages and the press is on page 2.
    horizontalMaxPage = toInt32(std::ceil(view->maxHorizontalScrollPosition() / view->minHorizontalScrollPosition()));
    mouseDownHorizontalPage = toInt32(std::ceil(horizontalScrollPositionOld / view->minHorizontalScrollPosition()));
    verticalMaxPage = toInt32(std::ceil(view->maxVerticalScrollPosition() / view->minVerticalScrollPosition()));
    mouseDownVerticalPage = toInt32(std::ceil(verticalScrollPositionOld / view->minVerticalScrollPosition()));
    if (platform::display::Stage* stage = view->asComponent()->stage())
        subscribeStage(stage);
}

void ScrollHelper::mouseMoveHandler(MouseEvent& event)
{
    IScrollView* view = _scrollView.get();
    if (!view)
        return;
    // dragBegin sends an event from which a listener may release the view, and view is used again
    // after it.
    const auto held = holdForHandler();
    const double dx = event.stageX - mouseDownPoint.x();
    const double dy = event.stageY - mouseDownPoint.y();
    if (view->horizontalScrollEnabled() && std::abs(dx) > moveMinDistance) {
        dragBegin();
        // In page mode the view does not follow the finger; the drag only gathers samples for the
        // release.
        if (!view->pageScrollEnabled())
            dragHorizontal(dx > 0 ? dx - moveMinDistance : dx + moveMinDistance);
    }
    if (view->verticalScrollEnabled() && std::abs(dy) > moveMinDistance) {
        dragBegin();
        if (!view->pageScrollEnabled())
            dragVertical(dy > 0 ? dy - moveMinDistance : dy + moveMinDistance);
    }
    if (isDrag) {
        moveKeepFrameCount = 0;
        // At most the five latest samples are kept, so the throw reflects the speed just before
        // the release rather than that of the whole drag.
        mousePoints.emplace_back(event.stageX, event.stageY, platform::runtime::getTimer());
        if (mousePoints.size() > 5)
            mousePoints.pop_front();
    }
    event.updateAfterEvent();
}

void ScrollHelper::enterFrameHandler(Event&)
{
    // Counts frames since the last drag move, which sets it back to 0. A finger that rests until
    // the limit ends the drag and loses its samples, so releasing it then throws nothing. Moving
    // on past the threshold begins a new drag within the same press, with its own DRAG_BEGIN.
    ++moveKeepFrameCount;
    if (moveKeepFrameCount >= moveMaxFrameCount) {
        mousePoints.clear();
        dragEnd();
    }
}

void ScrollHelper::mouseUpHandler(MouseEvent&)
{
    IScrollView* view = _scrollView.get();
    const auto held = holdForHandler();
    if (isDrag) {
        // Runs before dragEnd, so by the time listeners get DRAG_END the throw or spring back has
        // been set up.
        calculateThrowVelocity();
        dragEnd();
    } else {
        // Needed without a drag too: the press may have stopped a spring back halfway, or the
        // finger may have rested with the view pulled out of range.
        finishHorizontalScrollPosition();
        finishVerticalScrollPosition();
    }
    // Has to precede unsubscribeStage, which clears _gestureView. The other branch covers a
    // listener of DRAG_END that took the view off the stage and so ended the gesture already.
    if (IScrollView* v = _gestureView.get())
        v->asComponent()->setMouseChildren(true);
    else if (view)
        view->asComponent()->setMouseChildren(true);
    unsubscribeStage();
}

void ScrollHelper::dragBegin()
{
    if (isDrag)
        return;
    // Set before the event goes out, so DRAG_BEGIN is sent once per drag however many moves follow
    // or whichever axis starts it.
    isDrag = true;
    // The view's children take no mouse input until the release, even if the drag itself ends
    // earlier because the finger rests.
    if (IScrollView* v = _scrollView.get())
        v->asComponent()->setMouseChildren(false);
    dispatchOnView(DragEvent::DRAG_BEGIN);
}

void ScrollHelper::dragEnd()
{
    if (!isDrag)
        return;
    isDrag = false;
    dispatchOnView(DragEvent::DRAG_END);
}

// ---------------------------------------------------------------- throw

QPointF ScrollHelper::meanVelocity(const std::deque<MousePoint>& samples)
{
    // Averages the speeds of neighbouring samples, in stage units per millisecond, with equal
    // weight for each pair. Ten units in 10 ms followed by 10 units in 5 ms give speeds 1 and 2
    // and a mean of 1.5, not 20 / 15.
    double sx = 0, sy = 0;
    int pairs = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        const double dt = double(samples[i].time - samples[i - 1].time);
        if (!(dt > 0))
            continue; // equal time stamps give no speed
        sx += (samples[i].x - samples[i - 1].x) / dt;
        sy += (samples[i].y - samples[i - 1].y) / dt;
        ++pairs;
    }
    if (pairs == 0)
        return QPointF(0, 0);
    return QPointF(sx / pairs, sy / pairs);
}

void ScrollHelper::calculateThrowVelocity()
{
    IScrollView* view = _scrollView.get();
    if (!view)
        return;
    // One sample has no speed, so there is no throw, only the return into range.
    if (mousePoints.size() < 2) {
        mousePoints.clear();
        finishHorizontalScrollPosition();
        finishVerticalScrollPosition();
        return;
    }
    const QPointF v = meanVelocity(mousePoints);
    mousePoints.clear();
    if (view->horizontalScrollEnabled())
        throwHorizontal(v.x());
    if (view->verticalScrollEnabled())
        throwVertical(v.y());
}

double ScrollHelper::getThrowDuration(double velocity) const
{
    const double v = std::abs(velocity);
    if (v == 0 || !std::isfinite(v))
        return 0;
    // Solves velocity * decelerationRate ^ t = minVelocity for t, the time until the speed has
    // decayed to the minimum. With speed 1, minimum 0.01 and rate 0.99 that is about 458 ms. A
    // speed below the minimum would give a negative time; throwAxis filters those out first.
    const double t = std::log(minVelocity / v) / std::log(decelerationRate);
    return std::isfinite(t) ? t : 0;
}

double ScrollHelper::getThrowDistance(double velocity) const
{
    const double v = std::abs(velocity);
    if (v == 0 || !std::isfinite(v))
        return 0;
    // Half the drop in speed times the duration: the same example gives 0.99 / 2 * 458, about 227
    // units.
    const double d = (v - minVelocity) / 2.0 * getThrowDuration(velocity);
    // The sign is turned round because a finger moving right or down lowers the scroll position.
    return velocity < 0 ? d : -d;
}

// ---------------------------------------------------------------- the axes

void ScrollHelper::dragHorizontal(double distance)
{
    // Measured from the position at the press, not from the last move, so rounding does not add
    // up. The division turns stage units into the view's: at scale 2 a drag of 40 scrolls by 20.
    dragHorizontalScrollPosition(horizontalScrollPositionOld - distance / scaleX());
}

void ScrollHelper::dragVertical(double distance)
{
    dragVerticalScrollPosition(verticalScrollPositionOld - distance / scaleY());
}

// ---------------------------------------------------------------- one axis
// The two axes work alike; each named step hands its axis to the shared one.

double ScrollHelper::AxisValues::clampTarget(double target) const
{
    // Content smaller than the view can put the maximum below the minimum, and std::clamp requires
    // ordered bounds. The target is then the minimum.
    return std::clamp(target, minimum, std::max(minimum, maximum));
}

ScrollHelper::AxisValues ScrollHelper::valuesOf(Axis axis) const
{
    // Reads the view without a null check, as setPosition does; callers make sure there is one
    // first.
    IScrollView* v = _scrollView.get();
    if (axis == Axis::Horizontal)
        return {v->horizontalScrollPosition(), v->minHorizontalScrollPosition(), v->maxHorizontalScrollPosition()};
    return {v->verticalScrollPosition(), v->minVerticalScrollPosition(), v->maxVerticalScrollPosition()};
}

void ScrollHelper::setPosition(Axis axis, double position)
{
    IScrollView* v = _scrollView.get();
    if (axis == Axis::Horizontal)
        v->setHorizontalScrollPosition(position);
    else
        v->setVerticalScrollPosition(position);
}

void ScrollHelper::dragAxisTo(Axis axis, double position)
{
    if (!_scrollView.get() || !std::isfinite(position))
        return;
    const AxisValues a = valuesOf(axis);
    // Beyond a limit the view follows only part of the pull. With a minimum of 300 and an
    // elasticityRatio of 0.5, a requested 260 becomes 280.
    if (position < a.minimum)
        position -= (position - a.minimum) * elasticityRatio;
    else if (position > a.maximum)
        position -= (position - a.maximum) * elasticityRatio;
    setPosition(axis, position);
}

void ScrollHelper::throwAxis(Axis axis, double velocity)
{
    IScrollView* v = _scrollView.get();
    if (!v)
        return;
    const bool horizontal = axis == Axis::Horizontal;
    // Converted to the view's units first, because minVelocity and the throw distance apply in
    // those.
    velocity /= horizontal ? scaleX() : scaleY();
    double& kept = horizontal ? horizontalScrollPositionOld : verticalScrollPositionOld;
    kept = valuesOf(axis).position;
    // Written as a negation so that NaN also counts as too slow and only leads back into range.
    if (!(std::abs(velocity) > minVelocity)) {
        finishAxis(axis);
        return;
    }
    if (v->pageScrollEnabled()) {
        const qint32 downPage = horizontal ? mouseDownHorizontalPage : mouseDownVerticalPage;
        const qint32 maxPage = horizontal ? horizontalMaxPage : verticalMaxPage;
        // A fling to the right or down goes one page back, the opposite one page on, counted from
        // the page at the press. With a minimum of 300 and 3 pages, a leftward fling from page 2
        // heads for 900; from page 3 it would reach page 4, so PAGE_END is sent and nothing moves.
        const qint32 page = velocity > 0 ? downPage - 1 : downPage + 1;
        if (page > maxPage)
            dispatchOnView(DragEvent::PAGE_END);
        else if (page < 1)
            dispatchOnView(DragEvent::PAGE_BEGIN);
        else
            throwAxisTo(axis, page * valuesOf(axis).minimum, pageDuration, pageEase);
        return;
    }
    throwAxisTo(axis, kept + getThrowDistance(velocity), getThrowDuration(velocity), throwEase);
}

void ScrollHelper::throwAxisTo(Axis axis, double position, double duration, std::shared_ptr<const IEase> ease)
{
    if (!_scrollView.get())
        return;
    const AxisValues a = valuesOf(axis);
    // A view already pulled out of range springs back instead of being thrown, whatever the speed.
    if (a.position < a.minimum || a.position > a.maximum) {
        finishAxis(axis);
        return;
    }
    if (!std::isfinite(position))
        return;
    const bool horizontal = axis == Axis::Horizontal;
    std::shared_ptr<Animation>& tween = horizontal ? horizontalScrollThrowTween : verticalScrollThrowTween;
    if (!tween) {
        tween = makeTween(duration, ease);
        // Added once, when the tween is first made, since the tween is reused for later throws.
        // The check at the end of a throw brings the view back if its limits changed on the way.
        tween->addEventListener(AnimationEvent::COMPLETE, weak_from_this(), [this, horizontal](Event& e) {
            if (horizontal)
                finishThrowHorizontalScrollPosition(e);
            else
                finishThrowVerticalScrollPosition(e);
        });
    }
    tween->stop();
    tween->clear();
    // Set for each throw, because a free throw and a page change share this tween but not their
    // duration or ease.
    tween->setDuration(duration);
    tween->setEase(std::move(ease));
    // The target is cut off at the limits, so a throw does not overshoot: 227 units from 850 with
    // a maximum of 900 end at 900. The duration stays as it was computed.
    tween->add(horizontal ? kHorizontal : kVertical, a.clampTarget(position));
    tween->start();
}

void ScrollHelper::finishAxis(Axis axis)
{
    if (!_scrollView.get())
        return;
    const AxisValues a = valuesOf(axis);
    double goal;
    // Within range there is nothing to do, which is why this can be called at the end of any
    // gesture or throw.
    if (a.position < a.minimum)
        goal = a.minimum;
    else if (a.position > a.maximum)
        goal = a.maximum;
    else
        return;
    const bool horizontal = axis == Axis::Horizontal;
    // Only a return from well past the top asks for a refresh.
    if (!horizontal && a.position < a.minimum && a.position < a.minimum * dragRefreshRation)
        needDispatchDragRefreshEvent = true;
    std::shared_ptr<Animation>& tween = horizontal ? horizontalScrollFinishTween : verticalScrollFinishTween;
    if (!tween) {
        tween = makeTween(elasticityDuration, elasticityEase);
        // The vertical axis alone needs to know when the return completes, because the refresh
        // request exists only there.
        if (!horizontal)
            tween->addEventListener(AnimationEvent::COMPLETE, weak_from_this(),
                                    [this](Event& e) { verticalScrollFinishTween_completeHandler(e); });
    }
    // The tween starts from the position at its first frame.
    tween->stop();
    tween->clear();
    tween->add(horizontal ? kHorizontal : kVertical, goal);
    tween->start();
}

void ScrollHelper::dragHorizontalScrollPosition(double position) { dragAxisTo(Axis::Horizontal, position); }
void ScrollHelper::dragVerticalScrollPosition(double position) { dragAxisTo(Axis::Vertical, position); }
void ScrollHelper::throwHorizontal(double velocity) { throwAxis(Axis::Horizontal, velocity); }
void ScrollHelper::throwVertical(double velocity) { throwAxis(Axis::Vertical, velocity); }

void ScrollHelper::throwHorizontalScrollPosition(double position, double duration, std::shared_ptr<const IEase> ease)
{
    throwAxisTo(Axis::Horizontal, position, duration, std::move(ease));
}

void ScrollHelper::throwVerticalScrollPosition(double position, double duration, std::shared_ptr<const IEase> ease)
{
    throwAxisTo(Axis::Vertical, position, duration, std::move(ease));
}

void ScrollHelper::finishThrowHorizontalScrollPosition(Event&) { finishHorizontalScrollPosition(); }
void ScrollHelper::finishThrowVerticalScrollPosition(Event&) { finishVerticalScrollPosition(); }
void ScrollHelper::finishHorizontalScrollPosition() { finishAxis(Axis::Horizontal); }
void ScrollHelper::finishVerticalScrollPosition() { finishAxis(Axis::Vertical); }

std::shared_ptr<Animation> ScrollHelper::makeTween(double duration, std::shared_ptr<const IEase> ease)
{
    IScrollView* v = _scrollView.get();
    // The cast gives null for a component that is not IAnimatable. The callers have already
    // checked that there is a view.
    auto target = std::dynamic_pointer_cast<animation::IAnimatable>(v->asComponent()->sharedFromThis());
    return std::make_shared<Animation>(target, duration, std::move(ease));
}

void ScrollHelper::verticalScrollFinishTween_completeHandler(Event&)
{
    if (needDispatchDragRefreshEvent)
        dispatchOnView(DragEvent::DRAG_REFRESH);
}

void ScrollHelper::finishScrollPosition()
{
    // Withdraws a pending refresh, so pressing the view again during its return from the top
    // cancels the request.
    needDispatchDragRefreshEvent = false;
    // Takes the tweens out of the manager without setting a position, so the view stays where they
    // left it, possibly out of range, until the release brings it back.
    for (const auto* tween : {&horizontalScrollThrowTween, &horizontalScrollFinishTween, &verticalScrollThrowTween,
                              &verticalScrollFinishTween})
        if (*tween)
            manager::AnimationManager::remove(tween->get());
}

} // namespace pexo::helper
