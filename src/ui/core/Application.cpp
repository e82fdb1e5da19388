#include "Application.h"

#include "ui/DoroZO.h"
#include "ui/core/popup/ApplicationContent.h"
#include "ui/core/popup/ApplicationPopUp.h"
#include "ui/manager/AnimationManager.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/DPIUtil.h"
#include "ui/util/Platform.h"
#include "ui/util/Trace.h"
#include "platform/core/Uncaught.h"
#include "platform/display/Stage.h"
#include "ui/util/RuntimeFigures_p.h"
#include "platform/runtime/Timing.h"

#include <QStringList>
#include <cmath>

namespace pexo::core {

using platform::display::DisplayObject;
using platform::display::Stage;
using platform::events::Event;

// ---------------------------------------------------------------- construction

Application::Application()
{
    setBorderAlpha(0); // a fill without visible border
    addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == this)
            onAddedToStage();
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() == this)
            onRemovedFromStage();
    });
    s_topApplication.reset(this);
    manager::PopUpManager::setApplication(this);
    manager::AnimationManager::setApplication(this);
}

Application::~Application()
{
    disarmDrain();
    if (Stage* s = _resizeStage.get())
        s->removeEventListener(Event::RESIZE, _resizeListener);
}

void Application::setApplicationDPI(double value)
{
    if (value == _applicationDPI)
        return;
    _applicationDPI = util::DPIUtil::getDPI(value);
}

// ---------------------------------------------------------------- layers and children

popup::ApplicationContent& Application::contentLayer() const
{
    if (!_content) {
        _content = std::make_shared<popup::ApplicationContent>();
        // Always beneath every other own child of the root (the pop-up layer goes on top).
        const_cast<Application*>(this)->baseAddChildAt(_content, 0);
    }
    return *_content;
}

popup::ApplicationPopUp& Application::applicationPopUp() const
{
    if (!_popUp) {
        _popUp = std::make_shared<popup::ApplicationPopUp>();
        auto* self = const_cast<Application*>(this);
        self->baseAddChildAt(_popUp, self->DisplayObjectContainer::numChildren());
    }
    return *_popUp;
}

UIComponent* Application::childrenTarget() const { return &contentLayer(); }

void Application::setChildrenApplication()
{
    contentLayer().setApplication(application());
    applicationPopUp().setApplication(application());
}

// ---------------------------------------------------------------- size

void Application::measure()
{
    Stage* s = stage();
    if (!s) {
        UIComponent::measure();
        return;
    }
    if (util::Platform::isDesktop()) {
        setMeasuredWidth(s->stageWidth());
        setMeasuredHeight(s->stageHeight());
        return;
    }
    const double scale = util::DPIUtil::getDPIScale(util::DPIUtil::getDPI(_applicationDPI),
                                                    util::DPIUtil::getRuntimeDPI(s));
    setMeasuredWidth(s->stageWidth() / scale);
    setMeasuredHeight(s->stageHeight() / scale);
    setScaleX(scale);
    setScaleY(scale);
}

void Application::updateDisplayList()
{
    SkinComponent::updateDisplayList();
    contentLayer().setWidth(width());
    contentLayer().setHeight(height());
    applicationPopUp().setWidth(width());
    applicationPopUp().setHeight(height());
}

// ---------------------------------------------------------------- the application queue

CallLaterMethodPtr Application::callLater(CallLaterMethod::Method method, QList<platform::core::Value> args)
{
    CallLaterMethodPtr call = makeCall(std::move(method), std::move(args));
    pushCallLaterMethodToApplicationCallLaterMethods(call);
    return call;
}

void Application::pushCallLaterMethodToApplicationCallLaterMethods(const CallLaterMethodPtr& call)
{
    callLaterMethods.push_back(call);
    armDrain();
}

void Application::armDrain(bool nextFrameOnly)
{
    Stage* s = stage();
    if (!s || _drainArmed)
        return;
    _drainArmed = true;
    _drainStage.reset(s);
    // Whichever of the two comes first runs the drain; the render request makes sure it runs
    // before the next screen update.
    _frameListener = s->addEventListener(Event::ENTER_FRAME, lifeToken(), [this](Event&) { drain(); });
    if (nextFrameOnly)
        return;
    _renderListener = s->addEventListener(Event::RENDER, lifeToken(), [this](Event&) { drain(); });
    s->invalidate();
}

void Application::disarmDrain()
{
    if (Stage* s = _drainStage.get()) {
        s->removeEventListener(Event::ENTER_FRAME, _frameListener);
        s->removeEventListener(Event::RENDER, _renderListener);
    }
    _drainStage.reset();
    _frameListener = _renderListener = 0;
    _drainArmed = false;
}

void Application::drain()
{
    if (!_drainArmed)
        return;
    if (Stage* s = _drainStage.get()) {
        s->removeEventListener(Event::ENTER_FRAME, _frameListener);
        s->removeEventListener(Event::RENDER, _renderListener);
    }
    _frameListener = _renderListener = 0;

    const qint64 started = platform::runtime::getTimer();
    int ran = 0;
    // Keeps the root itself alive while its queue runs, should a call drop the last reference
    // (its life token alone would outlive nothing). A root not held by a shared pointer has
    // nobody to drop it.
    const std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
    while (!callLaterMethods.empty()) {
        if (ran >= MAX_CALLS_PER_DRAIN)
            break;
        CallLaterMethodPtr call = callLaterMethods.front();
        callLaterMethods.pop_front();
        ++ran;
        if (!call || call->ownerGone() || !call->method)
            continue; // its component is gone
        util::core(QStringLiteral("[") + call->caller + QStringLiteral("] ")
                   + (call->descript ? *call->descript : QStringLiteral("call unknowMethod()")));
        // A failing call is reported as uncaught; the calls behind it still run.
        platform::core::guarded([&] { call->method(call->args); });
    }
    const qint64 elapsed = platform::runtime::getTimer() - started;
    _totalDrainTime += qint32(elapsed);

    DoroZO::montior(QStringLiteral("[RendererTime:") + QString::number(elapsed) + QStringLiteral("ms] [TotalRendererTime:")
                    + QString::number(_totalDrainTime) + QStringLiteral("ms] [TotalInstanceNum:")
                    + QString::number(DoroZO::instanceCounter) + QStringLiteral("] [TotalMemory:")
                    + QString::number(std::llround(double(util::detail::memoryInUseBytes()) / 1024)) + QStringLiteral("KB] [FreeMemory:")
                    + QString::number(std::llround(double(util::detail::memoryFreeBytes()) / 1024)) + QStringLiteral("KB]"));
    _drainStage.reset();
    _drainArmed = false;

    if (!callLaterMethods.empty()) {
        // Cut off: something keeps queueing work for itself. Report it once and carry on at
        // the next frame rather than freezing inside this one.
        qCWarning(util::lcTrace).noquote() << "deferred calls did not settle:" << ran
                                           << "calls ran in one drain; the rest wait for the next frame";
        if (!_settleReported) {
            _settleReported = true;
            platform::core::reportUncaught(QStringLiteral("Deferred calls did not settle: %1 calls ran in one drain")
                                               .arg(ran));
        }
        armDrain(true);
    }
}

// ---------------------------------------------------------------- stage handlers

void Application::onAddedToStage()
{
    Stage* s = stage();
    if (!s)
        return;
    s->setScaleMode(QStringLiteral("noScale"));
    s->setAlign(QStringLiteral("TL"));
    s->setFrameRate(applicationFPS);
    initialize();
    setApplication(this);
    if (Stage* old = _resizeStage.get())
        old->removeEventListener(Event::RESIZE, _resizeListener);
    _resizeStage.reset(s);
    _resizeListener = s->addEventListener(Event::RESIZE, lifeToken(), [this](Event&) {
        invalidateSize();
        invalidateDisplayList();
    });
    // Calls that were already in the queue when the root came back run at the next frame.
    if (!callLaterMethods.empty())
        armDrain();
}

void Application::onRemovedFromStage()
{
    setApplication(nullptr);
    if (Stage* s = _resizeStage.get())
        s->removeEventListener(Event::RESIZE, _resizeListener);
    _resizeStage.reset();
    _resizeListener = 0;
    // The queue waits, unarmed, until the root is on a stage again.
    disarmDrain();
}

} // namespace pexo::core
