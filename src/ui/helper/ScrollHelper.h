#pragma once
// Touch scrolling of a scroll view: a press, a drag beyond a 5-pixel band, and a release
// that throws, turns a page or returns within the limits.
//
// Frame by frame, for one gesture (pointer coordinates are stage pixels; distances and
// speeds are divided by the root's scale before they touch a position):
//
//   press        tweens stopped where they are; positions, press point and page numbers kept;
//                stage moves, release and frames observed (only while the view is on a stage)
//   move         per enabled axis beyond the band: "dragBegin" (once), the axis follows the
//                pointer (not in page mode) with elastic edges showing 30 % past a limit;
//                during a drag the move is sampled (the last 5) and the screen redrawn at once
//   frame        a drag still for ceil(60 x fps / 1000) frames ends with "dragEnd"
//   release      a drag throws by the mean speed of its samples (free mode: distance and time
//                from the deceleration; page mode: one page, or "pageBegin"/"pageEnd"), then
//                "dragEnd"; anything else returns each axis within its limits
//   return done  a vertical return that began below 0.85 x the view's height: "dragRefresh"
//
// Once a drag has begun the view's children receive no pointer input until the release, so
// a drag is never a click on a child. A view that leaves the stage mid-gesture ends the
// gesture there: the stage subscriptions go and the children's input comes back.
#include "ui/component/IScrollView.h"
#include "ui/core/InterfaceRef.h"
#include "ui/helper/IScrollHelper.h"
#include "platform/events/EventDispatcher.h"

#include <QPointF>
#include <array>
#include <deque>
#include <memory>

namespace platform::display { class Stage; }
namespace platform::events { class Event; class MouseEvent; }
namespace pexo::animation { class Animation; class IEase; }

namespace pexo::helper {

class ScrollHelper : public IScrollHelper, public std::enable_shared_from_this<ScrollHelper> {
public:
    ScrollHelper();
    ~ScrollHelper() override;

    component::IScrollView* scrollView() const override { return _scrollView.get(); }
    void setScrollView(component::IScrollView* view) override { _scrollView.reset(view); }
    void startWork() override;
    void stopWork() override;

    // Clears the refresh mark and stops every tween of this helper where it stands.
    void finishScrollPosition();

    // Tunables (speeds in pixels per millisecond, durations in milliseconds).
    double minVelocity = 0.05;
    double decelerationRate = 0.996;
    double pageDuration = 500;
    double elasticityDuration = 500; // read once, when the return tween is first made
    double elasticityRatio = 0.7;
    double dragRefreshRation = 0.85;
    std::shared_ptr<const animation::IEase> throwEase;
    std::shared_ptr<const animation::IEase> pageEase;
    std::shared_ptr<const animation::IEase> elasticityEase; // read once, like the duration

    // Throw time and distance for a release speed: the time in which the speed decays to
    // minVelocity, and the distance covered meanwhile (against the pointer's direction).
    double getThrowDuration(double velocity) const;
    double getThrowDistance(double velocity) const;

    // The mean of the speeds of consecutive samples; pairs with equal time stamps are left out.
    struct MousePoint {
        MousePoint(double x, double y, qint64 time) : x(x), y(y), time(time) {}
        double x;
        double y;
        qint64 time;
    };
    static QPointF meanVelocity(const std::deque<MousePoint>& samples);

    bool isDragging() const { return isDrag; }

protected:
    virtual void mouseDownHandler(platform::events::MouseEvent& event);
    virtual void mouseMoveHandler(platform::events::MouseEvent& event);
    virtual void mouseUpHandler(platform::events::MouseEvent& event);
    virtual void enterFrameHandler(platform::events::Event& event);
    virtual void verticalScrollFinishTween_completeHandler(platform::events::Event& event);

private:
    void dragBegin();
    void dragEnd();
    void calculateThrowVelocity();
    void dragHorizontal(double distance);
    void throwHorizontal(double velocity);
    void dragHorizontalScrollPosition(double position);
    void throwHorizontalScrollPosition(double position, double duration, std::shared_ptr<const animation::IEase> ease);
    void finishThrowHorizontalScrollPosition(platform::events::Event& event);
    void finishHorizontalScrollPosition();
    void dragVertical(double distance);
    void throwVertical(double velocity);
    void dragVerticalScrollPosition(double position);
    void throwVerticalScrollPosition(double position, double duration, std::shared_ptr<const animation::IEase> ease);
    void finishThrowVerticalScrollPosition(platform::events::Event& event);
    void finishVerticalScrollPosition();

    // The gesture's plumbing.
    void subscribeStage(platform::display::Stage* stage);
    void unsubscribeStage();
    void endGestureOffStage();
    double scaleX() const;
    double scaleY() const;
    void dispatchOnView(const QString& type);
    // Holds this helper and its view until the handler that asks is done: a listener of the
    // drag events that handler sends may drop the view, and with it this helper, or give the
    // view another helper, while the handler still has work to do on both.
    std::array<std::shared_ptr<const void>, 2> holdForHandler() const;
    std::shared_ptr<animation::Animation> makeTween(double duration, std::shared_ptr<const animation::IEase> ease);

    // The steps both axes share.
    enum class Axis { Horizontal, Vertical };
    struct AxisValues {
        double position, minimum, maximum;
        double clampTarget(double target) const;
    };
    AxisValues valuesOf(Axis axis) const;
    void setPosition(Axis axis, double position);
    void dragAxisTo(Axis axis, double position);
    void throwAxis(Axis axis, double velocity);
    void throwAxisTo(Axis axis, double position, double duration, std::shared_ptr<const animation::IEase> ease);
    void finishAxis(Axis axis);

    core::InterfaceRef<component::IScrollView> _scrollView;
    // The view the press listener sits on (it may differ from the current view after a swap).
    core::InterfaceRef<component::IScrollView> _workingView;
    platform::events::EventDispatcher::ListenerId _downListener = 0;

    bool isDrag = false;
    bool needDispatchDragRefreshEvent = false;
    qint32 moveKeepFrameCount = 0;
    qint32 moveMaxFrameCount = 0;
    qint32 mouseDownHorizontalPage = 0;
    qint32 horizontalMaxPage = 0;
    qint32 mouseDownVerticalPage = 0;
    qint32 verticalMaxPage = 0;
    double moveMinDistance = 5;
    double horizontalScrollPositionOld = 0;
    double verticalScrollPositionOld = 0;
    std::shared_ptr<animation::Animation> horizontalScrollThrowTween;
    std::shared_ptr<animation::Animation> horizontalScrollFinishTween;
    std::shared_ptr<animation::Animation> verticalScrollThrowTween;
    std::shared_ptr<animation::Animation> verticalScrollFinishTween;
    QPointF mouseDownPoint;
    std::deque<MousePoint> mousePoints;

    // Stage subscriptions of the gesture under way.
    std::weak_ptr<platform::events::EventDispatcher> _stage;
    platform::events::EventDispatcher::ListenerId _moveCapture = 0, _moveAtStage = 0;
    platform::events::EventDispatcher::ListenerId _upCapture = 0, _upAtStage = 0;
    platform::events::EventDispatcher::ListenerId _frameListener = 0;
    core::InterfaceRef<component::IScrollView> _gestureView;
    platform::events::EventDispatcher::ListenerId _removedListener = 0;
};

} // namespace pexo::helper
