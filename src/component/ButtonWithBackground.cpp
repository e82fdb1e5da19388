#include "ButtonWithBackground.h"

#include "ui/util/GraphicsDrawer.h"
#include "platform/display/Graphics.h"

namespace orvalen::component {

void ButtonWithBackground::setBackground(const Bitmap& value)
{
    if (_background == value)
        return;
    _background = value;
    invalidateSkin();
}

void ButtonWithBackground::drawSkin()
{
    platform::display::Graphics& g = graphics();
    g.clear();
    pexo::util::GraphicsDrawer::drawBitmapdata(g, _background, width(), height());
}

} // namespace orvalen::component
