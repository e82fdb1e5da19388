#include "platform/display/Stage.h"

#include "platform/events/FocusEvent.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

using events::Event;
using events::FocusEvent;

Stage::Stage(int width, int height)
    : _width(width), _height(height), _fullScreenWidth(width), _fullScreenHeight(height)
{
    setName(QStringLiteral("stage"));
}

Stage::~Stage() = default;

void Stage::setStageSize(int width, int height)
{
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;
    touchDisplay();
    dispatchEvent(Event(Event::RESIZE));
}

void Stage::setFrameRate(double fps)
{
    if (std::isnan(fps))
        return;
    fps = std::clamp(fps, 0.01, 1000.0);
    if (fps == _frameRate)
        return;
    _frameRate = fps;
    if (onFrameRateChanged)
        onFrameRateChanged();
}

InteractiveObject* Stage::focus() const
{
    auto f = _focus.lock();
    if (!f || f->stage() != this)
        return nullptr;
    return f->asInteractive();
}

void Stage::setFocus(InteractiveObject* object)
{
    if (object && object->stage() != this)
        object = nullptr;
    if (focus() == object)
        return;
    std::shared_ptr<DisplayObject> newRef = object ? object->sharedFromThis() : nullptr;
    if (focus() && onFocusLeaving) {
        onFocusLeaving();
        // What the hook set off (a committed text and its listeners) may have moved things.
        if (object && object->stage() != this) {
            object = nullptr;
            newRef.reset();
        }
    }
    InteractiveObject* old = focus();
    if (old == object)
        return;
    std::shared_ptr<DisplayObject> oldRef = old ? old->sharedFromThis() : nullptr;
    _focus = newRef;
    if (old) {
        old->handleFocusChange(false);
        old->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT, true, false, object));
    }
    // A focus-out listener may have moved the focus on; only announce what still holds.
    if (object && focus() == object) {
        object->handleFocusChange(true);
        object->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN, true, false, old));
    }
    touchDisplay();
    if (onFocusChanged)
        onFocusChanged();
}

void Stage::requestRedraw()
{
    if (onRedrawRequested)
        onRedrawRequested();
}

namespace {

enum class HitKind { Miss, Content, Target };
struct Hit {
    HitKind kind = HitKind::Miss;
    InteractiveObject* target = nullptr;
};

// Pointer hit rules, topmost first. `inheritOnly`: we are inside a container whose
// mouseChildren is off, so any drawn content counts and no inner object becomes the target.
Hit pointerHit(DisplayObject& o, const QPointF& parentPoint, bool inheritOnly)
{
    if (!o.visible() || o.isMask())
        return {};
    const std::optional<QPointF> inside = o.parentToContent(parentPoint);
    if (!inside || !o.passesClip(*inside))
        return {};
    const QPointF local = *inside;
    InteractiveObject* io = o.asInteractive();
    DisplayObjectContainer* c = o.asContainer();
    const bool childrenTake = c && c->mouseChildren() && !inheritOnly;
    const bool selfTakes = io && io->mouseEnabled() && !inheritOnly;
    if (c) {
        const auto& kids = c->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Hit h = pointerHit(**it, local, inheritOnly || !childrenTake);
            if (h.kind == HitKind::Miss)
                continue;
            if (inheritOnly)
                return {HitKind::Content, nullptr};
            if (h.kind == HitKind::Target && childrenTake)
                return h;
            // Drawn content of a child (or any hit when children take no input) belongs to
            // this container; a disabled container lets it pass through.
            if (selfTakes)
                return {HitKind::Target, io};
            if (!childrenTake)
                return {};
        }
    }
    if (o.hitContent(local)) {
        if (inheritOnly || !io)
            return {HitKind::Content, nullptr};
        if (selfTakes)
            return {HitKind::Target, io};
    }
    return {};
}

void collectListeners(DisplayObject& node, const QString& type, std::vector<std::shared_ptr<DisplayObject>>& out)
{
    if (node.hasEventListener(type))
        out.push_back(node.sharedFromThis());
    if (DisplayObjectContainer* c = node.asContainer())
        for (const auto& child : c->children())
            collectListeners(*child, type, out);
}

} // namespace

InteractiveObject* Stage::pointerTargetAt(const QPointF& stagePoint)
{
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Hit h = pointerHit(**it, stagePoint, false);
        if (h.kind == HitKind::Target)
            return h.target;
        // Drawn content that takes no input of its own (a shape, a bitmap) belongs to its
        // container, here the stage, and hides what lies beneath it.
        if (h.kind == HitKind::Content)
            return this;
    }
    return this;
}

void Stage::broadcast(const Event& event)
{
    std::vector<std::shared_ptr<DisplayObject>> receivers;
    collectListeners(*this, event.type(), receivers);
    for (const auto& r : receivers) {
        std::unique_ptr<Event> copy = event.clone();
        r->dispatchEvent(*copy);
    }
}

} // namespace platform::display
