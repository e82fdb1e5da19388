/*
 * Paints the dot picture that matches `_selected`, or leaves the dot blank when that picture is
 * missing.
 */
#include "ButtonGroupButtonForPageIndicator.h"

#include "theme/AssetsBitmapData.h"

#include "ui/util/GraphicsDrawer.h"

namespace orvalen::component {

void ButtonGroupButtonForPageIndicator::drawSkin()
{
    auto& g = graphics();
    g.clear();
    const auto& dot = _selected ? theme::AssetsBitmapData::pageSelectedIcon : theme::AssetsBitmapData::pageNormaldIcon;
    if (!dot)
        return;
    // Dividing by 2.0 keeps fractions: a 15 px picture is drawn 7.5 px wide.
    pexo::util::GraphicsDrawer::drawBitmapdata(g, dot, dot->width() / 2.0, dot->height() / 2.0);
}

} // namespace orvalen::component
