#pragma once
// The root of the component tree. It sets up the stage, sizes itself to the window (scaled
// by screen density on mobile systems), keeps a content layer that receives every child added
// to it and a pop-up layer above that, and keeps and drains the application queue of deferred
// calls: drained completely on the first frame or render event after a call is queued.
//
// Sections: construction; density; children (forwarded to the content layer); the
// application queue and its drain; stage handlers.
#include "ui/core/ForwardedChildren.h"
#include "ui/core/SkinComponent.h"
#include "platform/events/EventDispatcher.h"

namespace platform::display { class Stage; }
namespace pexo::manager { class PopUpManager; }

namespace pexo::core {

namespace popup { class ApplicationContent; class ApplicationPopUp; }

// Everything added to the root lands in its content layer.
class Application : public ForwardedChildren<SkinComponent> {
public:
    // A drain that has run this many calls stops; the rest wait for the next frame. Only a
    // pass that keeps invalidating itself gets there.
    static constexpr int MAX_CALLS_PER_DRAIN = 100000;

    Application();
    ~Application() override;

    // The root constructed last (its scale converts coordinates); null once it is gone.
    static Application* topApplication() { return s_topApplication.get(); }

    qint32 applicationFPS = 24;
    double applicationDPI() const { return _applicationDPI; }
    void setApplicationDPI(double value);

    // Milliseconds spent in drains since start.
    qint32 totalDrainTime() const { return _totalDrainTime; }
    bool isDrainArmed() const { return _drainArmed; }
    // Calls waiting in the application queue.
    int pendingCallCount() const { return int(callLaterMethods.size()); }

    using UIComponent::callLater;
    // Always to the application queue, arming the drain.
    CallLaterMethodPtr callLater(CallLaterMethod::Method method, QList<platform::core::Value> args = {}) override;

protected:
    UIComponent* childrenTarget() const override;
    void measure() override;
    void updateDisplayList() override;
    void setChildrenApplication() override;
    // The root's own queue is the application queue: nothing to move.
    void pushCallLaterMethodsToApplicationCallLaterMethods() override {}

private:
    friend class UIComponent;
    friend class manager::PopUpManager;

    popup::ApplicationContent& contentLayer() const;
    popup::ApplicationPopUp& applicationPopUp() const;
    void pushCallLaterMethodToApplicationCallLaterMethods(const CallLaterMethodPtr& call);

    // Arms the drain on the next frame or render event; after a cut-off drain only on the next
    // frame, so the rest does not run in the same frame's render step.
    void armDrain(bool nextFrameOnly = false);
    void disarmDrain();
    void drain();
    void onAddedToStage();
    void onRemovedFromStage();

    static inline WeakRef<Application> s_topApplication;

    double _applicationDPI = 160;
    mutable std::shared_ptr<popup::ApplicationContent> _content;
    mutable std::shared_ptr<popup::ApplicationPopUp> _popUp;
    bool _drainArmed = false;
    qint32 _totalDrainTime = 0;
    bool _settleReported = false;
    WeakRef<platform::display::Stage> _drainStage;
    platform::events::EventDispatcher::ListenerId _frameListener = 0;
    platform::events::EventDispatcher::ListenerId _renderListener = 0;
    WeakRef<platform::display::Stage> _resizeStage;
    platform::events::EventDispatcher::ListenerId _resizeListener = 0;
};

} // namespace pexo::core
