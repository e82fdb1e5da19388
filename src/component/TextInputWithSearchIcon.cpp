#include "TextInputWithSearchIcon.h"

#include "theme/AssetsBitmapData.h"
#include "ui/util/GraphicsDrawer.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"
#include "platform/events/FocusEvent.h"

namespace orvalen::component {

using theme::AssetsBitmapData;

TextInputWithSearchIcon::TextInputWithSearchIcon()
{
    setTextAlign(QStringLiteral("left"));
    // Text set in code sends no "ui_change", which is what leaving the box must do.
    addEventListener(platform::events::FocusEvent::FOCUS_OUT, lifeToken(),
                     [this](platform::events::Event&) { setText(QString()); });
}

double TextInputWithSearchIcon::iconWidth() const
{
    const auto& icon = AssetsBitmapData::searchIcon;
    return icon ? icon->width() / 2.0 : 0;
}

void TextInputWithSearchIcon::updateDisplayList()
{
    TextInputWithPrompt::updateDisplayList();
    // The text stops short of the magnifier instead of running under it.
    if (textDisplay && iconWidth() > 0)
        textDisplay->setWidth(std::max(0.0, textDisplay->width() - iconWidth() - ICON_RIGHT_INSET));
}

void TextInputWithSearchIcon::drawSkin()
{
    TextInputWithPrompt::drawSkin();
    const auto& icon = AssetsBitmapData::searchIcon;
    if (!icon || icon->width() <= 0 || icon->height() <= 0)
        return;
    const double iw = icon->width() / 2.0, ih = icon->height() / 2.0;
    // The box's border line is still the pen: without this it would frame the magnifier too.
    graphics().lineStyle();
    pexo::util::GraphicsDrawer::drawBitmapdata(graphics(), icon, iw, ih, width() - ICON_RIGHT_INSET - iw,
                                               (height() - ih) / 2);
}

} // namespace orvalen::component
