/*
 * Adds a title, "确定" and an optional "测速" to an icon text input and turns their clicks into row
 * events. Setters only record a value and invalidate; the text, the layout and the skin follow in
 * the later passes. `hasTest()`, derived from `_code`, is asked in all of those passes, so the
 * button, its green and the typing width change together.
 */
#include "TextInputForAddress.h"

#include "SettingRowFrame.h"

#include "theme/AssetsBitmapData.h"
#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace orvalen::view::setting {

using platform::events::Event;
using platform::events::MouseEvent;

TextInputForAddress::TextInputForAddress()
{
    setIcon(theme::AssetsBitmapData::loginhotelicon);
    setBottomLine(false);
    setFontSize(15);
    setTextAlign(QStringLiteral("left"));
}

TextInputForAddress::~TextInputForAddress() = default;

void TextInputForAddress::setTitle(const platform::core::MaybeText& value)
{
    if (_title == value)
        return;
    _title = value;
    invalidateProperties();
}

// A new code can add or remove "测速", which touches three passes: its visibility, the width left
// for typing, and the green painted behind it. Leaving out one invalidation would let them
// disagree.
void TextInputForAddress::setCode(const QString& value)
{
    if (_code == value)
        return;
    _code = value;
    invalidateProperties();
    invalidateDisplayList();
    invalidateSkin();
}

void TextInputForAddress::createChildren()
{
    TextInputWithIcon::createChildren();
    _titleDisplay = SettingRowFrame::makeTitle();
    addChild(_titleDisplay);
    _okButton = SettingRowFrame::makeButton(QStringLiteral("okButton"), QStringLiteral("确定"));
    _okButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) { dispatchEvent(Event(SettingRowFrame::OK_CLICK)); });
    addChild(_okButton);
    // Built for all codes and merely hidden when not needed, so `setCode` may be called before or
    // after the children exist.
    _testButton = SettingRowFrame::makeButton(QStringLiteral("testButton"), QStringLiteral("测速"));
    _testButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) { dispatchEvent(Event(SettingRowFrame::TEST_CLICK)); });
    addChild(_testButton);
}

void TextInputForAddress::commitProperties()
{
    TextInputWithIcon::commitProperties();
    if (_titleDisplay)
        _titleDisplay->setText(_title.value_or(QString()));
    if (_testButton)
        _testButton->setVisible(hasTest());
}

// The row reports a fixed size, whatever its text or title.
void TextInputForAddress::measure()
{
    setMeasuredWidth(SettingRowFrame::WIDTH);
    setMeasuredHeight(SettingRowFrame::HEIGHT);
}

void TextInputForAddress::updateDisplayList()
{
    // The base lays out first; the positions set below then replace its own for the text and the
    // prompt.
    TextInputWithIcon::updateDisplayList();
    const double w = width(), h = height();
    SettingRowFrame::layOut(w, h, *_titleDisplay, *_okButton, hasTest() ? _testButton.get() : nullptr);
    // The typing area runs from the end of the title to the first button.
    const double left = SettingRowFrame::TITLE_LEFT + SettingRowFrame::TITLE_WIDTH;
    // The 8 px keep text off the button. At 610 wide typing runs from 150 to 492, or to 422 with
    // "测速": 342 or 272 px. A row too narrow for both ends gets width 0 instead of a negative one.
    const double right = w - SettingRowFrame::OK_WIDTH - (hasTest() ? SettingRowFrame::TEST_WIDTH : 0) - 8;
    textDisplay->setX(left);
    textDisplay->setWidth(std::max(0.0, right - left));
    if (const auto& prompt = promptDisplay()) {
        prompt->setX(left);
        prompt->setWidth(std::max(0.0, right - left));
    }
}

void TextInputForAddress::drawSkin()
{
    SettingRowFrame::draw(graphics(), width(), height(), icon(), hasTest() ? SettingRowFrame::TEST_WIDTH : 0);
}

} // namespace orvalen::view::setting
