/*
 * Implements the component base: a change to a component marks a pass as pending and queues a
 * call, and the work happens when the queue is drained or validateNow is called. Calls gather in
 * the component's own queue until it has an application, then move to the application's queue.
 * Adding a child initializes it first and attaches it second, an order the queues depend on. Each
 * pass has a flag that is set when its call is queued and cleared when the pass runs, so repeated
 * requests merge and stale calls do nothing.
 */
#include "UIComponent.h"

#include "ui/core/Application.h"
#include "ui/event/UIEvent.h"
#include "ui/util/NameUtil.h"

#include <algorithm>
#include <cmath>

namespace pexo::core {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using event::UIEvent;

namespace {
// Rounding of positions and sizes: up to whole pixels (NaN stays NaN).
double roundUp(double v) { return std::ceil(v); }
// Equal for the setters' purpose: NaN equals NaN, so clearing a cleared size is no work.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
} // namespace

// ---------------------------------------------------------------- construction and naming

UIComponent::UIComponent()
{
    setTabEnabled(false);
    setFocusRect(false);
    _uniqueNumber = util::NameUtil::nextInstanceNumber();
    DisplayObject::setName(autoName());
}

UIComponent::~UIComponent() = default;

QString UIComponent::autoName() const
{
    return util::NameUtil::nameWithNumber(util::NameUtil::unqualifiedClassName(typeid(*this)), _uniqueNumber);
}

QString UIComponent::name() const
{
    // The number is taken in the constructor; the class part is the most derived class,
    // which exists only once construction has finished.
    if (_autoNamed) {
        // Refreshes the stored name through the base setter; this class's setName would clear
        // _autoNamed and freeze the name.
        const QString n = autoName();
        if (n != DisplayObject::name())
            const_cast<UIComponent*>(this)->DisplayObject::setName(n);
    }
    return DisplayObject::name();
}

void UIComponent::setName(const QString& name)
{
    // Any name given here, even an empty one, ends automatic naming for good.
    _autoNamed = false;
    DisplayObject::setName(name);
}

// ---------------------------------------------------------------- geometry

void UIComponent::setX(double value)
{
    // Rounding goes toward positive infinity: 10.2 becomes 11 and -10.8 becomes -10. The
    // comparison uses the rounded value, so moving from 10.2 to 10.9 does nothing.
    const double v = roundUp(value);
    if (sameValue(v, _x))
        return;
    _x = v;
    Sprite::setX(v);
}

void UIComponent::setY(double value)
{
    const double v = roundUp(value);
    if (sameValue(v, _y))
        return;
    _y = v;
    Sprite::setY(v);
}

// Only NaN falls back to the measured size; an explicit 0 is a real size.
double UIComponent::width() const { return std::isnan(_width) ? _measuredWidth : _width; }
double UIComponent::height() const { return std::isnan(_height) ? _measuredHeight : _height; }

// Storing NaN clears the explicit size, so the measured one shows through again and the size pass
// queued here measures afresh.
void UIComponent::storeExplicitSize(double& field, double value)
{
    const double v = roundUp(value);
    if (sameValue(v, field))
        return;
    field = v;
    invalidateSize();
    invalidateDisplayList();
    invalidateSkin();
    requestResizeEvent();
}

// The measured value is stored even while an explicit size hides it, ready for when that is
// cleared. With an explicit width of 200, a measured width going from 0 to 80 is kept, but width()
// stays 200 and no pass is queued.
void UIComponent::storeMeasuredSize(double& field, double value, double explicitSize)
{
    const double v = roundUp(value);
    if (sameValue(v, field))
        return;
    field = v;
    // A measured size never asks for the size pass, and counts only without an explicit one.
    if (std::isnan(explicitSize)) {
        invalidateDisplayList();
        invalidateSkin();
        requestResizeEvent();
    }
}

// NaN means "leave this side alone", so this path cannot clear a size. Storing (120.5, NaN) sets
// the width to 120.5, unrounded, and keeps the height. The display list and skin are invalidated
// even if the value is the same, but the size pass is not.
void UIComponent::storeSizesQuietly(double& widthField, double& heightField, double w, double h)
{
    bool stored = false;
    if (!std::isnan(w)) {
        widthField = w;
        stored = true;
    }
    if (!std::isnan(h)) {
        heightField = h;
        stored = true;
    }
    if (stored) {
        invalidateDisplayList();
        invalidateSkin();
    }
}

void UIComponent::setWidth(double value) { storeExplicitSize(_width, value); }
void UIComponent::setHeight(double value) { storeExplicitSize(_height, value); }
void UIComponent::setMeasuredWidth(double value) { storeMeasuredSize(_measuredWidth, value, _width); }
void UIComponent::setMeasuredHeight(double value) { storeMeasuredSize(_measuredHeight, value, _height); }

void UIComponent::setSizeWithoutDispatchResizeEvent(double w, double h) { storeSizesQuietly(_width, _height, w, h); }

void UIComponent::setmeasuredSizeWithoutDispatchResizeEvent(double w, double h)
{
    storeSizesQuietly(_measuredWidth, _measuredHeight, w, h);
}

// ---------------------------------------------------------------- life cycle

void UIComponent::initialize()
{
    // Runs once per component, so moving it to another parent does not create its children again.
    if (_initialized)
        return;
    // Listeners run before the children exist. Invalidations made here or in createChildren are
    // dropped without loss, because all four passes are queued just below.
    dispatchEvent(UIEvent(UIEvent::PREINITIALIZE));
    createChildren();
    // The four passes go to the front of the own queue, ahead of anything queued before, so
    // a tree entering the application queue runs each component's passes together.
    insertLifeCycleCall(_invalidatePropertiesFlag, 0, &UIComponent::validateProperties,
                        "[LifeCycle] validateProperties()");
    insertLifeCycleCall(_invalidateSizeFlag, 1, &UIComponent::validateSize, "[LifeCycle] validateSize()");
    insertLifeCycleCall(_invalidateDisplayListFlag, 2, &UIComponent::validateDisplayList,
                        "[LifeCycle] validateDisplayList()");
    insertLifeCycleCall(_invalidateSkinFlag, 3, &UIComponent::validateSkin, "[LifeCycle] validateSkin()");
    // Set before the event so that listeners' invalidations count from here on; while the four
    // passes are still pending, they merge into them.
    _initialized = true;
    dispatchEvent(UIEvent(UIEvent::CREATION_COMPLETE));
}

// Inserts into the component's own queue, not the application's. With calls a and b already
// waiting, the result is properties, size, display list, skin, a, b.
void UIComponent::insertLifeCycleCall(bool& flag, int position, void (UIComponent::*validate)(), const char* descript)
{
    if (flag)
        return;
    flag = true;
    // A pointer to a virtual method still dispatches to the subclass's override.
    CallLaterMethodPtr call = makeCall([this, validate](const QList<platform::core::Value>&) { (this->*validate)(); }, {});
    call->descript = QString::fromLatin1(descript);
    // The clamp keeps the insert position within the queue if an earlier pass was skipped because
    // its flag was set.
    const auto at = std::min<size_t>(size_t(position), callLaterMethods.size());
    callLaterMethods.insert(callLaterMethods.begin() + qsizetype(at), call);
}

// The return leaves the enclosing method, so the macro must be its whole body. Requests before
// initialization are dropped, and ten requests before a drain queue one call, since the flag stays
// set until the pass runs.
#define PEXO_INVALIDATE(flag, validateFn, text)                                                         \
    if (!_initialized || flag)                                                                         \
        return;                                                                                        \
    flag = true;                                                                                       \
    callLater([this] { validateFn(); })->descript = QStringLiteral(text);

void UIComponent::invalidateProperties() { PEXO_INVALIDATE(_invalidatePropertiesFlag, validateProperties, "validateProperties()") }
void UIComponent::invalidateSize() { PEXO_INVALIDATE(_invalidateSizeFlag, validateSize, "validateSize()") }
void UIComponent::invalidateDisplayList() { PEXO_INVALIDATE(_invalidateDisplayListFlag, validateDisplayList, "validateDisplayList()") }
void UIComponent::invalidateSkin() { PEXO_INVALIDATE(_invalidateSkinFlag, validateSkin, "validateSkin()") }

#undef PEXO_INVALIDATE

void UIComponent::validateNow()
{
    // Skin before display list here, unlike the deferred order.
    validateProperties();
    // Measuring may change the measured size and so invalidate the skin and display list; both
    // still run below in this same call. The calls already queued stay there and return early,
    // finding their flags cleared.
    validateSize();
    // If updateDisplayList invalidates the skin, that redraw is left to the queue, because the
    // skin pass has already run.
    validateSkin();
    validateDisplayList();
}

void UIComponent::validateProperties()
{
    if (!_invalidatePropertiesFlag)
        return;
    // Cleared before the hook, so an invalidation made inside commitProperties queues a new pass
    // instead of being swallowed. The other three passes follow the same order.
    _invalidatePropertiesFlag = false;
    commitProperties();
}

void UIComponent::validateSize()
{
    if (!_invalidateSizeFlag)
        return;
    _invalidateSizeFlag = false;
    // One missing side is enough to measure; with both sides explicit the result would not show,
    // so the work is skipped.
    if (std::isnan(_width) || std::isnan(_height))
        measure();
}

void UIComponent::validateDisplayList()
{
    if (!_invalidateDisplayListFlag)
        return;
    _invalidateDisplayListFlag = false;
    updateDisplayList();
}

void UIComponent::validateSkin()
{
    if (!_invalidateSkinFlag)
        return;
    _invalidateSkinFlag = false;
    drawSkin();
}

// Fallback for components without content of their own. Going through the setters means a size
// that is already 0 triggers nothing.
void UIComponent::measure()
{
    setMeasuredWidth(0);
    setMeasuredHeight(0);
}

void UIComponent::requestResizeEvent()
{
    // Costs nothing while nobody listens.
    if (!hasEventListener(UIEvent::RESIZE) || _resizeEventFlag)
        return;
    // Merges changes: setWidth followed by setHeight gives one event, not two.
    _resizeEventFlag = true;
    callLater([this] { validateResizeEvent(); })->descript = QStringLiteral("validateResizeEvent()");
}

void UIComponent::validateResizeEvent()
{
    // Cleared first, so a listener that resizes the component gets another event. Listeners are
    // checked again because they may have left since the request.
    _resizeEventFlag = false;
    if (hasEventListener(UIEvent::RESIZE))
        dispatchEvent(UIEvent(UIEvent::RESIZE));
}

// ---------------------------------------------------------------- deferred calls

CallLaterMethodPtr UIComponent::makeCall(CallLaterMethod::Method method, QList<platform::core::Value> args) const
{
    auto call = std::make_shared<CallLaterMethod>();
    call->method = std::move(method);
    call->args = std::move(args);
    call->caller = name();
    // The queued method usually captures a raw this, so the life token travels with the call to
    // show whether the component still exists.
    call->owner = lifeToken();
    call->hasOwner = true;
    return call;
}

// The returned call is the queued object itself, which is why callers can still set its
// description afterwards.
CallLaterMethodPtr UIComponent::callLater(CallLaterMethod::Method method, QList<platform::core::Value> args)
{
    CallLaterMethodPtr call = makeCall(std::move(method), std::move(args));
    // Without an application the call waits in the component's own queue until setApplication
    // moves it on.
    if (Application* app = application())
        app->pushCallLaterMethodToApplicationCallLaterMethods(call);
    else
        callLaterMethods.push_back(call);
    return call;
}

CallLaterMethodPtr UIComponent::callLater(std::function<void()> method)
{
    return callLater([m = std::move(method)](const QList<platform::core::Value>&) { m(); }, {});
}

// ---------------------------------------------------------------- application propagation

void UIComponent::setApplication(Application* application)
{
    // An unchanged application ends the walk here, so the subtree below is not visited again.
    if (_application.get() == application)
        return;
    // Must come before the push, which reads application() to find its target.
    _application.reset(application);
    if (application)
        pushCallLaterMethodsToApplicationCallLaterMethods();
    // Children follow after the component's own calls, so the application queue receives a
    // parent's calls before those of its children, one branch at a time.
    setChildrenApplication();
}

void UIComponent::pushCallLaterMethodsToApplicationCallLaterMethods()
{
    while (!callLaterMethods.empty()) {
        // Read again on each turn, so the rest stays queued here if the application goes away
        // meanwhile.
        Application* app = application();
        if (!app)
            return;
        CallLaterMethodPtr call = callLaterMethods.front();
        callLaterMethods.pop_front();
        app->pushCallLaterMethodToApplicationCallLaterMethods(call);
    }
}

void UIComponent::setChildrenApplication()
{
    // A snapshot: a child's handlers may change the list while it is visited.
    const std::vector<std::shared_ptr<DisplayObject>> kids = children();
    // Plain display objects are skipped, and so are components nested inside them: the walk covers
    // direct toolkit children.
    for (const auto& child : kids)
        if (auto* component = dynamic_cast<UIComponent*>(child.get()))
            component->setApplication(application());
}

// ---------------------------------------------------------------- children

std::shared_ptr<DisplayObject> UIComponent::getChildAt(int index) const
{
    return DisplayObjectContainer::getChildAt(index);
}

std::shared_ptr<DisplayObject> UIComponent::getChildByName(const QString& name) const
{
    for (const auto& child : children()) {
        // Toolkit children are asked through their own name(), which refreshes an automatic name;
        // the stored one may still carry the class part from construction. With duplicate names
        // the lowest index wins.
        const auto* component = dynamic_cast<const IUIComponent*>(child.get());
        if ((component ? component->name() : child->name()) == name)
            return child;
    }
    return nullptr;
}

int UIComponent::getChildIndex(const DisplayObject* child) const
{
    return DisplayObjectContainer::getChildIndex(child);
}

std::shared_ptr<DisplayObject> UIComponent::baseAddChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    std::shared_ptr<DisplayObject> added = DisplayObjectContainer::addChildAt(std::move(child), index);
    if (auto* component = dynamic_cast<UIComponent*>(added.get())) {
        // Must precede setApplication: initialize puts the four passes in the child's own queue,
        // and attaching moves them on. If this parent has no application yet, they wait until it
        // gets one.
        component->initialize();
        component->setApplication(application());
    }
    return added;
}

std::shared_ptr<DisplayObject> UIComponent::baseRemoveChildAt(int index)
{
    std::shared_ptr<DisplayObject> removed = DisplayObjectContainer::removeChildAt(index);
    // Detaches the whole toolkit subtree. Calls already handed to the application queue are not
    // taken back; later ones wait in the component's own queue.
    if (auto* component = dynamic_cast<UIComponent*>(removed.get()))
        component->setApplication(nullptr);
    return removed;
}

std::shared_ptr<DisplayObject> UIComponent::addChild(std::shared_ptr<DisplayObject> child)
{
    // Counts the component's own list; the virtual numChildren() may report an inner component's
    // children instead.
    const int raw = DisplayObjectContainer::numChildren();
    // Adding a present child moves it to the end, and taking it out first leaves one fewer. With
    // A, B, C, adding A again uses index 2 and gives B, C, A, while a new D uses index 3.
    const int at = child && child->parent() == this ? raw - 1 : raw;
    return baseAddChildAt(std::move(child), at);
}

std::shared_ptr<DisplayObject> UIComponent::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    return baseAddChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> UIComponent::removeChild(DisplayObject* child)
{
    const int index = DisplayObjectContainer::getChildIndex(child);
    if (index < 0)
        return DisplayObjectContainer::removeChild(child); // reports the bad argument
    return baseRemoveChildAt(index);
}

std::shared_ptr<DisplayObject> UIComponent::removeChildAt(int index) { return baseRemoveChildAt(index); }

void UIComponent::removeAllChild()
{
    // A removal may take other children with it (a listener of the child's "removed"), so the
    // next index is never past the children that are left.
    for (int i = numChildren() - 1; i >= 0; i = std::min(i - 1, numChildren() - 1))
        removeChildAt(i);
}

platform::core::MaybeText UIComponent::toString() const { return util::NameUtil::displayObjectToString(this); }

// ---------------------------------------------------------------- coordinates

QPointF UIComponent::localToGlobal(const QPointF& point) const
{
    QPointF global = DisplayObject::localToGlobal(point);
    // Without a root there is no design scale: the stage coordinates are the answer.
    if (Application* root = Application::topApplication()) {
        // Dividing by the root's scale turns stage units into design units: at scale 2, (200, 100)
        // becomes (100, 50). An axis with scale 0 is left undivided.
        if (root->scaleX() != 0)
            global.rx() /= root->scaleX();
        if (root->scaleY() != 0)
            global.ry() /= root->scaleY();
    }
    return global;
}

QPointF UIComponent::globalToLocal(const QPointF& point) const
{
    QPointF stagePoint = point;
    if (Application* root = Application::topApplication()) {
        // The reverse of localToGlobal, so the scale is applied before the base conversion: at
        // scale 2, (100, 50) becomes (200, 100).
        stagePoint.rx() *= root->scaleX();
        stagePoint.ry() *= root->scaleY();
    }
    return DisplayObject::globalToLocal(stagePoint);
}

// ---------------------------------------------------------------- animatable properties

double UIComponent::getAnimatableProperty(const QString& name) const
{
    if (name == QLatin1String("x")) return x();
    if (name == QLatin1String("y")) return y();
    if (name == QLatin1String("width")) return width();
    if (name == QLatin1String("height")) return height();
    if (name == QLatin1String("alpha")) return alpha();
    if (name == QLatin1String("scaleX")) return scaleX();
    if (name == QLatin1String("scaleY")) return scaleY();
    if (name == QLatin1String("rotation")) return rotation();
    // An unknown name gives NaN, not an error, so callers must test for it.
    return NaN;
}

// Goes through the normal setters, with their effects: animating x to 10.2 lands on 11 and each
// new width queues passes, while alpha, scale and rotation are passed on unrounded. Unknown names
// are ignored.
void UIComponent::setAnimatableProperty(const QString& name, double value)
{
    if (name == QLatin1String("x")) setX(value);
    else if (name == QLatin1String("y")) setY(value);
    else if (name == QLatin1String("width")) setWidth(value);
    else if (name == QLatin1String("height")) setHeight(value);
    else if (name == QLatin1String("alpha")) setAlpha(value);
    else if (name == QLatin1String("scaleX")) setScaleX(value);
    else if (name == QLatin1String("scaleY")) setScaleY(value);
    else if (name == QLatin1String("rotation")) setRotation(value);
}

} // namespace pexo::core
