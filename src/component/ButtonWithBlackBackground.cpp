#include "ButtonWithBlackBackground.h"

#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"

namespace orvalen::component {

ButtonWithBlackBackground::ButtonWithBlackBackground()
{
    setBackground(theme::AssetsBitmapData::buttonBg2);
    setColor(0xFFFFFF);
}

void ButtonWithBlackBackground::measure()
{
    setMeasuredWidth(DEFAULT_WIDTH);
    setMeasuredHeight(DEFAULT_HEIGHT);
}

void ButtonWithBlackBackground::updateDisplayList()
{
    ButtonWithBackground::updateDisplayList();
    if (labelDisplay)
        labelDisplay->setmeasuredSizeWithoutDispatchResizeEvent(width(), height() - CAPTION_SHORTENING);
}

} // namespace orvalen::component
