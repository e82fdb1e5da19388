/*
 * Keeps a stack of pop-ups by wrapping each display object in a PopUp holder and finding the
 * holder again by the object it wraps. addPopUp fills a new holder and puts it on top; centerPopUp
 * and removePopUp look it up through holderOf and just return their argument when there is none.
 * Joining a stage subscribes the layer to that stage's clicks, and leaving it or being destroyed
 * ends this, with _clickStage and the two listener ids as the shared record. An outside click ends
 * in the same removePopUp that callers use.
 */
#include "ApplicationPopUp.h"

#include "ui/core/popup/PopUp.h"
#include "ui/util/Trace.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace pexo::core::popup {

using platform::display::DisplayObject;
using platform::events::Event;
using platform::events::EventPhase;
using platform::events::MouseEvent;

namespace {
QString nameOf(const DisplayObject* o)
{
    if (!o)
        return QStringLiteral("null");
    if (const auto* c = dynamic_cast<const IUIComponent*>(o))
        return c->name();
    return o->name();
}
} // namespace

ApplicationPopUp::ApplicationPopUp()
{
    addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == this)
            subscribeClicks();
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() == this)
            unsubscribeClicks();
    });
}

ApplicationPopUp::~ApplicationPopUp() { unsubscribeClicks(); }

std::shared_ptr<PopUp> ApplicationPopUp::holderOf(const DisplayObject* child) const
{
    if (!child)
        return nullptr;
    for (const auto& o : children()) {
        auto holder = std::dynamic_pointer_cast<PopUp>(o);
        if (holder && holder->child().get() == child)
            return holder;
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> ApplicationPopUp::addPopUp(const std::shared_ptr<DisplayObject>& child,
                                                          const std::shared_ptr<DisplayObject>& childParent, bool modal,
                                                          bool closeWhenMouseClickOutside, quint32 backgroundColor,
                                                          double backgroundAlpha)
{
    if (!child)
        return child;
    // Showing a pop-up that is already shown moves it to the top with the new settings.
    removePopUp(child);

    auto holder = std::make_shared<PopUp>();
    holder->setChild(child);
    // Without a parent of its own, the pop-up covers the whole layer.
    holder->setChildParent(childParent ? childParent : sharedFromThis());
    // Plain fields that trigger no redraw, so they are filled in before the holder joins the
    // display list. The child is set first too, because the holder's createChildren adds whatever
    // child it has at that moment.
    holder->modal = modal;
    holder->closeWhenMouseClickOutside = closeWhenMouseClickOutside;
    holder->backgroundColor = backgroundColor;
    holder->backgroundAlpha = backgroundAlpha;
    addChild(holder);
    if (auto* component = dynamic_cast<UIComponent*>(child.get()))
        component->setIsPopUp(true);
    util::debug(QStringLiteral("[ApplicationPopUp] addPopUpUI [") + nameOf(child.get()) + QStringLiteral("] PopUpUI Num: ")
                + QString::number(numChildren()));
    return child;
}

std::shared_ptr<DisplayObject> ApplicationPopUp::centerPopUp(const std::shared_ptr<DisplayObject>& child)
{
    if (auto holder = holderOf(child.get())) {
        holder->setCenter(true);
        util::debug(QStringLiteral("[ApplicationPopUp] centerPopUpUI [") + nameOf(child.get())
                    + QStringLiteral("] PopUpUI Num: ") + QString::number(numChildren()));
    }
    return child;
}

std::shared_ptr<DisplayObject> ApplicationPopUp::removePopUp(const std::shared_ptr<DisplayObject>& child)
{
    // This strong reference keeps the holder alive after removeChild below drops the layer's own.
    const std::shared_ptr<PopUp> holder = holderOf(child.get());
    if (!holder)
        return child;
    // Clearing child and parent first takes the holder's resize listeners off both, so later size
    // changes of either no longer reach it.
    holder->setChild(nullptr);
    holder->setChildParent(nullptr);
    holder->removeAllChild();
    if (holder->parent() == this)
        removeChild(holder.get());
    if (auto* component = dynamic_cast<UIComponent*>(child.get()))
        component->setIsPopUp(false);
    util::debug(QStringLiteral("[ApplicationPopUp] removePopUpUI [") + nameOf(child.get()) + QStringLiteral("] PopUpUI Num: ")
                + QString::number(numChildren()));
    return child;
}

void ApplicationPopUp::subscribeClicks()
{
    unsubscribeClicks();
    platform::display::Stage* s = stage();
    if (!s)
        return;
    // Remembered so that unsubscribeClicks removes the listeners from the very stage that got
    // them, whatever stage() returns by then.
    _clickStage.reset(s);
    // Capture: every click on the stage, before its target. A click on the bare stage has no
    // capture phase, so the stage's own target phase is watched too.
    _captureListener = s->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) { onStageClick(e); }, true);
    _stageTargetListener = s->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) {
        if (e.eventPhase() == EventPhase::AtTarget)
            onStageClick(e);
    });
}

void ApplicationPopUp::unsubscribeClicks()
{
    if (platform::display::Stage* s = _clickStage.get()) {
        s->removeEventListener(MouseEvent::CLICK, _captureListener, true);
        s->removeEventListener(MouseEvent::CLICK, _stageTargetListener);
    }
    _clickStage.reset();
    _captureListener = _stageTargetListener = 0;
}

void ApplicationPopUp::onStageClick(Event& event)
{
    if (DisplayObjectContainer::numChildren() == 0)
        return;
    // Held while the handler runs: the removal below drops the layer's own reference.
    const auto top = std::dynamic_pointer_cast<PopUp>(children().back());
    if (!top || !top->closeWhenMouseClickOutside)
        return;
    // A copy, not the reference child() returns: removePopUp clears the holder's pointer and still
    // uses its argument afterwards.
    const std::shared_ptr<DisplayObject> child = top->child();
    if (!child)
        return;
    const auto* target = dynamic_cast<const DisplayObject*>(event.target());
    // A click on the holder's own dimmed fill has the holder as its target, not the child or
    // something within it, so it counts as outside.
    const bool inside = target && (target == child.get() || (child->asContainer() && child->asContainer()->contains(target)));
    if (!inside)
        removePopUp(child);
}

} // namespace pexo::core::popup
