/*
 * Keeps a picture and an optional grid and paints from both in the skin pass, which a different
 * picture or any grid assignment requests.
 */
#include "ButtonWithBackground.h"

#include "ui/util/GraphicsDrawer.h"
#include "platform/display/Graphics.h"

namespace orvalen::component {

void ButtonWithBackground::setBackground(const Bitmap& value)
{
    // Compares pointers, so setting the same bitmap object again after its pixels changed requests
    // no repaint.
    if (_background == value)
        return;
    _background = value;
    invalidateSkin();
}

void ButtonWithBackground::setBackgroundGrid(const std::optional<pexo::util::Scale9Grid>& value)
{
    _backgroundGrid = value;
    invalidateSkin();
}

void ButtonWithBackground::drawSkin()
{
    platform::display::Graphics& g = graphics();
    g.clear();
    if (_backgroundGrid && _background)
        pexo::util::GraphicsDrawer::drawScale9GridBitmapdata(g, _background, *_backgroundGrid, width(), height());
    else
        pexo::util::GraphicsDrawer::drawBitmapdata(g, _background, width(), height());
}

} // namespace orvalen::component
