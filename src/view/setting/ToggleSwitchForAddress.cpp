/*
 * Combines the shared row frame with an on/off switch and reports a press of "确定" as an event. The
 * state lives in `_selected` until `createChildren` builds the switch, and in the switch from then
 * on. Flipping it raises no row event here, so a listener reads `selected()` when "okClick"
 * arrives.
 */
#include "ToggleSwitchForAddress.h"

#include "SettingRowFrame.h"
#include "ToggleSwitchForApp.h"

#include "theme/AssetsBitmapData.h"
#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "platform/events/MouseEvent.h"

namespace orvalen::view::setting {

using platform::events::Event;
using platform::events::MouseEvent;

ToggleSwitchForAddress::ToggleSwitchForAddress() : _icon(theme::AssetsBitmapData::loginhotelicon) {}

ToggleSwitchForAddress::~ToggleSwitchForAddress() = default;

void ToggleSwitchForAddress::setTitle(const platform::core::MaybeText& value)
{
    if (_title == value)
        return;
    _title = value;
    invalidateProperties();
}

// A tap changes the switch without updating `_selected`, so the field may be out of date once the
// switch exists and must not be read in its place.
bool ToggleSwitchForAddress::selected() const { return _switch ? _switch->selected() : _selected; }

void ToggleSwitchForAddress::setSelected(bool value)
{
    // Kept even without a switch, because `createChildren` hands this value on; a row set to on
    // before it is built therefore starts on.
    _selected = value;
    if (_switch)
        _switch->setSelected(value);
}

void ToggleSwitchForAddress::setIcon(const std::shared_ptr<platform::display::BitmapData>& value)
{
    if (_icon == value)
        return;
    _icon = value;
    // The icon is painted by the skin and is no child, so a redraw is enough.
    invalidateSkin();
}

void ToggleSwitchForAddress::createChildren()
{
    UIComponent::createChildren();
    _titleDisplay = SettingRowFrame::makeTitle();
    addChild(_titleDisplay);
    _switch = std::make_shared<ToggleSwitchForApp>();
    _switch->setName(QStringLiteral("toggle"));
    _switch->setSelected(_selected);
    addChild(_switch);
    _okButton = SettingRowFrame::makeButton(QStringLiteral("okButton"), QStringLiteral("确定"));
    _okButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) { dispatchEvent(Event(SettingRowFrame::OK_CLICK)); });
    addChild(_okButton);
}

void ToggleSwitchForAddress::commitProperties()
{
    UIComponent::commitProperties();
    if (_titleDisplay)
        _titleDisplay->setText(_title.value_or(QString()));
}

void ToggleSwitchForAddress::measure()
{
    setMeasuredWidth(SettingRowFrame::WIDTH);
    setMeasuredHeight(SettingRowFrame::HEIGHT);
}

void ToggleSwitchForAddress::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double w = width(), h = height();
    // Null stands for "no 测速 button"; `drawSkin` passes the matching width of 0.
    SettingRowFrame::layOut(w, h, *_titleDisplay, *_okButton, nullptr);
    const double space = w - SettingRowFrame::OK_WIDTH;
    // Centred in the space left of the button, not in what the title leaves free: at 610 x 45 the
    // switch lands at x 226, y 11.5, clear of the title's end at 150.
    _switch->setX((space - ToggleSwitchForApp::WIDTH) / 2);
    _switch->setY((h - ToggleSwitchForApp::HEIGHT) / 2);
}

void ToggleSwitchForAddress::drawSkin() { SettingRowFrame::draw(graphics(), width(), height(), _icon, 0); }

} // namespace orvalen::view::setting
