/*
 * Asks a question in a small titled box and reports the first press as an event of type OK or
 * CANCEL. The setters only store values and invalidate; commitProperties then copies them into the
 * label and the cancel button, while updateDisplayList places the children. Both buttons lead to
 * answer, which lets one event through and leaves the box on the screen for its opener to remove.
 */
#include "AlertView.h"

#include "component/ButtonWithBlackBackground.h"
#include "event/EventForApp.h"

#include "ui/component/Label.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::other {

using platform::events::Event;
using platform::events::MouseEvent;

AlertView::AlertView()
{
    setTitle(QStringLiteral("提示"));
    setTitleHeight(TITLE_LINE);
    setWidth(BOX_WIDTH);
    setHeight(BOX_HEIGHT);
}

AlertView::~AlertView() = default;

void AlertView::setMsg(const QString& value)
{
    if (value == _msg)
        return;
    _msg = value;
    invalidateProperties();
}

// Changes two things: commitProperties switches the cancel button's visibility, and
// updateDisplayList moves the OK button between the centre and the right half. Hence both
// invalidations.
void AlertView::setHideCancelButton(bool value)
{
    if (value == _hideCancelButton)
        return;
    _hideCancelButton = value;
    invalidateProperties();
    invalidateDisplayList();
}

void AlertView::createChildren()
{
    PanelWithSmallBackground::createChildren();
    if (titleDisplay)
        titleDisplay->setColor(0x999999);
    msgDisplay = std::make_shared<pexo::component::Label>();
    msgDisplay->setName(QStringLiteral("alertViewMsg"));
    msgDisplay->setTextAlign(QStringLiteral("center"));
    msgDisplay->setWordWrap(true);
    msgDisplay->setColor(0x333333);
    msgDisplay->setFontSize(16);
    addChild(msgDisplay);
    auto cancel = std::make_shared<component::ButtonWithBlackBackground>();
    cancel->setName(QStringLiteral("alertViewCancel"));
    cancel->setLabel(QStringLiteral("取消"));
    cancel->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) { answer(event::EventForApp::CANCEL); });
    cancelButton = cancel;
    addChild(cancelButton);
    auto ok = std::make_shared<component::ButtonWithBlackBackground>();
    ok->setName(QStringLiteral("alertViewOk"));
    ok->setLabel(QStringLiteral("确定"));
    ok->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) { answer(event::EventForApp::OK); });
    okButton = ok;
    addChild(okButton);
}

// Nothing in this class resets _answered, so another question needs a new box.
void AlertView::answer(const QString& type)
{
    if (_answered)
        return;
    // Set before the dispatch, so a listener that causes another press while it runs finds the box
    // already answered.
    _answered = true;
    event::EventForApp e(type);
    dispatchEvent(e);
}

// The message and the cancel flag may be set before the children exist; the values wait in the
// fields and are applied here, hence the null tests.
void AlertView::commitProperties()
{
    PanelWithSmallBackground::commitProperties();
    if (msgDisplay)
        msgDisplay->setText(_msg);
    if (cancelButton)
        cancelButton->setVisible(!_hideCancelButton);
}

void AlertView::updateDisplayList()
{
    PanelWithSmallBackground::updateDisplayList();
    const double w = width();
    // Children lie in the content area, which starts below the title line.
    msgDisplay->setX(0);
    msgDisplay->setY(0);
    msgDisplay->setWidth(w);
    msgDisplay->setHeight(MESSAGE_HEIGHT);
    const double bw = component::ButtonWithBlackBackground::DEFAULT_WIDTH;
    const double bh = component::ButtonWithBlackBackground::DEFAULT_HEIGHT;
    // Content coordinates, so the title line is taken off: at height 200 the rule lies at 200 - 70
    // - 50 = 80. The buttons are then centred in the 70 px below it.
    const double ruleY = height() - RULE_ABOVE_BOTTOM - TITLE_LINE;
    const double by = ruleY + (RULE_ABOVE_BOTTOM - bh) / 2;
    for (const auto& b : {okButton, cancelButton}) {
        b->setWidth(bw);
        b->setHeight(bh);
        b->setY(by);
    }
    // At width 320 the cancel button ends at 145 and the OK button starts at 175; a lone OK button
    // is centred on 160.
    if (_hideCancelButton) {
        okButton->setX((w - bw) / 2);
    } else {
        cancelButton->setX(w / 2 - BUTTON_GAP - bw);
        okButton->setX(w / 2 + BUTTON_GAP);
    }
}

void AlertView::drawSkin()
{
    PanelWithSmallBackground::drawSkin();
    auto& g = graphics();
    g.beginFill(RULE_COLOR, 1);
    // Drawn in the box's own coordinates, title line included: y is 130 here, the same place as 80
    // in the content area. At width 320 the rule runs from 35 to 285.
    g.drawRect(RULE_INSET, height() - RULE_ABOVE_BOTTOM, width() - 2 * RULE_INSET, 1);
    g.endFill();
}

} // namespace orvalen::view::other
