#include "ButtonWithBlackBackground.h"

#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"

namespace orvalen::component {

ButtonWithBlackBackground::ButtonWithBlackBackground()
{
    setBackground(theme::AssetsBitmapData::buttonBg2);
    // Wide buttons (a whole form's width) would stretch the rounded corners and the 1 px
    // border with the face; the grid keeps both as drawn.
    setBackgroundGrid(pexo::util::Scale9Grid(CORNER_GRID, CORNER_GRID, CORNER_GRID, CORNER_GRID));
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
