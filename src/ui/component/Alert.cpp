/*
 * Builds, sizes and closes the message box. show fills in the flags and texts and then hands the
 * alert to PopUpManager; createChildren makes just the parts those settings call for, and the
 * later passes test each pointer to learn which parts exist. Setters store a changed value and ask
 * for the passes it affects, while a label that changes size asks for a new measure and layout
 * through child_resizeHandler. Both buttons end in close, which tells the listeners before it
 * takes the alert off the screen.
 */
#include "Alert.h"

#include "ui/DoroZO.h"
#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/core/Application.h"
#include "ui/event/UIEvent.h"
#include "ui/manager/PopUpManager.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace pexo::component {

using event::UIEvent;
using platform::events::Event;
using platform::events::MouseEvent;

Alert::Alert() : _textAlign(DoroZO::fontAlign) {}
Alert::~Alert() = default;

std::shared_ptr<Alert> Alert::show(const QString& text, const QString& title, quint32 flags, CloseHandler closeHandler,
                                   platform::display::DisplayObject* parent, bool modal,
                                   bool closeWhenMouseClickOutside, quint32 backgroundColor, double backgroundAlpha)
{
    auto alert = std::make_shared<Alert>();
    // Flags, message and title go in before addPopUp, because createChildren reads the flags and
    // title a single time.
    alert->buttonFlags = flags;
    alert->setText(text);
    alert->setTitle(title);
    if (closeHandler)
        alert->addEventListener(UIEvent::CLOSE, std::move(closeHandler));
    manager::PopUpManager::addPopUp(alert, parent, modal, closeWhenMouseClickOutside, backgroundColor, backgroundAlpha);
    manager::PopUpManager::centerPopUp(alert);
    return alert;
}

// Asks for the properties pass alone: if the new title changes the label's size, the label's
// RESIZE brings on the measure. On an alert whose children were made without a title there is no
// label to fill, so the text is stored but not shown.
void Alert::setTitle(const platform::core::MaybeText& value)
{
    if (value == _title)
        return;
    _title = value;
    invalidateProperties();
}

void Alert::setText(const platform::core::MaybeText& value)
{
    if (value == _text)
        return;
    _text = value;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void Alert::setCancelLabel(const QString& value)
{
    if (value == _cancelLabel)
        return;
    _cancelLabel = value;
    invalidateProperties();
}

void Alert::setOkLabel(const QString& value)
{
    if (value == _okLabel)
        return;
    _okLabel = value;
    invalidateProperties();
}

void Alert::setTextAlign(const QString& value)
{
    if (value == _textAlign)
        return;
    _textAlign = value;
    invalidateProperties();
}

void Alert::setHeaderHeight(double value)
{
    // The band is laid out again inside the present size; the measured height takes in the new
    // value at the next measure.
    if (value == _headerHeight)
        return;
    _headerHeight = value;
    invalidateDisplayList();
}

void Alert::setFootHeight(double value)
{
    if (value == _footHeight)
        return;
    _footHeight = value;
    invalidateDisplayList();
}

void Alert::createChildren()
{
    SkinComponent::createChildren();
    // The flags are bits: 12 (4 + 8) makes both buttons, 0 makes neither and leaves the foot band
    // out of the measured height.
    if (buttonFlags & CANCEL) {
        cancelButton = std::make_shared<Button>();
        cancelButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) { cancelButton_clickHandler(e); });
        addChild(cancelButton);
    }
    if (buttonFlags & OK) {
        okButton = std::make_shared<Button>();
        okButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) { okButton_clickHandler(e); });
        addChild(okButton);
    }
    // A title that is present but empty counts as none, so no header band is reserved.
    if (_title && !_title->isEmpty()) {
        titleDisplay = std::make_shared<Label>();
        titleDisplay->addEventListener(UIEvent::RESIZE, lifeToken(), [this](Event& e) { child_resizeHandler(e); });
        addChild(titleDisplay);
    }
    textDisplay = std::make_shared<Label>();
    textDisplay->setLeading(5);
    textDisplay->setX(10);
    textDisplay->addEventListener(UIEvent::RESIZE, lifeToken(), [this](Event& e) { child_resizeHandler(e); });
    addChild(textDisplay);
}

void Alert::commitProperties()
{
    SkinComponent::commitProperties();
    if (cancelButton)
        cancelButton->setLabel(_cancelLabel);
    if (okButton)
        okButton->setLabel(_okLabel);
    if (titleDisplay)
        titleDisplay->setText(_title.value_or(QString()));
    if (textDisplay) {
        textDisplay->setText(_text.value_or(QString()));
        textDisplay->setTextAlign(_textAlign);
    }
}

// The 20 added to each label is a 10 px margin on both sides. With a title 80 wide, a message of
// 300 x 60 and one button, the width is max(250, 100, 320) = 320 and the height 30 + 80 + 30 =
// 140.
void Alert::measure()
{
    SkinComponent::measure();
    double w = 0, h = 0;
    if (titleDisplay) {
        w = titleDisplay->width() + 20;
        h += _headerHeight;
    }
    if (textDisplay) {
        w = std::max(w, textDisplay->width() + 20);
        h += textDisplay->height() + 20;
    }
    if (cancelButton || okButton)
        h += _footHeight;
    setMeasuredWidth(std::max(250.0, w));
    setMeasuredHeight(std::max(120.0, h));
}

// Undoes the sums of measure: at 320 x 140 with a title and a button, the message starts at y 40
// and gets 140 - 30 - 10 - 40 = 60 px, its measured height. The margins here and in measure have
// to stay in step, or the message is cut short or left with a gap.
void Alert::updateDisplayList()
{
    SkinComponent::updateDisplayList();
    const double w = width(), h = height();
    double top = 10;
    if (titleDisplay) {
        titleDisplay->setX(10);
        titleDisplay->setY(0);
        // Sized without a RESIZE event, which would reach child_resizeHandler and ask for another
        // measure and layout from inside this one.
        titleDisplay->setmeasuredSizeWithoutDispatchResizeEvent(w - 20, _headerHeight);
        top = _headerHeight + 10;
    }
    const bool anyButton = cancelButton || okButton;
    if (textDisplay) {
        textDisplay->setX(10);
        textDisplay->setY(top);
        textDisplay->setmeasuredSizeWithoutDispatchResizeEvent(w - 20, anyButton ? h - _footHeight - 10 - top
                                                                                 : h - 10 - top);
    }
    placeFootButtons(w, h, _footHeight);
}

void Alert::placeFootButtons(double w, double h, double foot)
{
    auto place = [&](const std::shared_ptr<Button>& b, double x, double bw) {
        b->setX(x);
        b->setY(h - foot);
        b->setWidth(bw);
        b->setHeight(foot);
    };
    // In a box 320 wide and 140 high with a foot of 30, two buttons get 160 px each at y 110; a
    // lone one gets all 320.
    if (cancelButton && okButton) {
        place(cancelButton, 0, w / 2);
        place(okButton, w / 2, w / 2);
    } else if (cancelButton) {
        place(cancelButton, 0, w);
    } else if (okButton) {
        place(okButton, 0, w);
    }
}

void Alert::child_resizeHandler(Event&)
{
    invalidateSize();
    invalidateDisplayList();
}

void Alert::close(quint32 detail)
{
    // A close handler may drop the last reference to the alert.
    auto self = sharedFromThis();
    UIEvent e(UIEvent::CLOSE);
    e.detail = qint32(detail);
    // Nothing is read back from the event after dispatch, so a handler cannot keep the alert open
    // by changing it.
    dispatchEvent(e);
    manager::PopUpManager::removePopUp(self);
}

void Alert::cancelButton_clickHandler(Event&) { close(CANCEL); }
void Alert::okButton_clickHandler(Event&) { close(OK); }

} // namespace pexo::component
