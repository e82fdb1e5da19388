/*
 * Turns each press into a change of the stored flag and paints the picture chosen by `selected()`,
 * not by the flag itself. Both setters request a repaint only when their value changes, and the
 * press handler goes through the setter, so a press repaints the same way.
 */
#include "ButtonWithSelectedState.h"

#include "theme/AssetsBitmapData.h"
#include "ui/util/GraphicsDrawer.h"
#include "platform/display/Graphics.h"

namespace orvalen::component {

using theme::AssetsBitmapData;

void ButtonWithSelectedState::setSelected(bool value)
{
    if (_selected == value)
        return;
    // Stored even while selectedEnabled is off; it then shows once that is turned on again.
    _selected = value;
    invalidateSkin();
}

void ButtonWithSelectedState::setSelectedEnabled(bool value)
{
    if (_selectedEnabled == value)
        return;
    _selectedEnabled = value;
    invalidateSkin();
}

void ButtonWithSelectedState::measure()
{
    setMeasuredWidth(DEFAULT_WIDTH);
    setMeasuredHeight(DEFAULT_HEIGHT);
}

void ButtonWithSelectedState::drawSkin()
{
    platform::display::Graphics& g = graphics();
    g.clear();
    pexo::util::GraphicsDrawer::drawBitmapdata(
        g, selected() ? AssetsBitmapData::buttonSelectedBg : AssetsBitmapData::buttonNormalBg, width(), height());
}

void ButtonWithSelectedState::mouseDownHandler(platform::events::Event& event)
{
    Button::mouseDownHandler(event);
    // From the reading, not the stored flag: a disabled state never flips a hidden one.
    setSelected(!selected());
}

} // namespace orvalen::component
