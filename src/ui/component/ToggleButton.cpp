/*
 * Keeps a selected flag that picks the fill colour. A click flips it through setSelected, which
 * asks for a redraw, and then sends the change event; drawSkin reads the flag when it runs.
 */
#include "ToggleButton.h"

#include "ui/DoroZO.h"
#include "ui/event/UIEvent.h"
#include "platform/display/Graphics.h"
#include "platform/events/MouseEvent.h"

namespace pexo::component {

using platform::events::Event;

ToggleButton::ToggleButton() : _backgroundColorSelected(DoroZO::themeBackgroundColorSelected)
{
    setMouseChildren(false);
    addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](Event& e) { this_clickHandler(e); });
}

void ToggleButton::setSelected(bool value)
{
    if (value == _selected)
        return;
    _selected = value;
    invalidateSkin();
}

void ToggleButton::setBackgroundColorSelected(quint32 value)
{
    _backgroundColorSelected = value;
    invalidateSkin();
}

void ToggleButton::drawSkin()
{
    platform::display::Graphics& g = graphics();
    // Cleared before the autoDrawSkin test, so with that off the old drawing goes away and nothing
    // replaces it.
    g.clear();
    if (!autoDrawSkin())
        return;
    g.lineStyle(borderThickness(), borderColor() & 0xFFFFFF, borderAlpha(), true);
    g.beginFill((_selected ? _backgroundColorSelected : backgroundColor()) & 0xFFFFFF, backgroundAlpha());
    g.drawRoundRectComplex(0, 0, width(), height(), topLeftRadius(), topRightRadius(), bottomLeftRadius(),
                           bottomRightRadius());
    g.endFill();
}

void ToggleButton::this_clickHandler(Event&)
{
    // Flipped before the event goes out, so a listener already reads the new value from
    // selected().
    setSelected(!_selected);
    dispatchEvent(event::UIEvent(event::UIEvent::CHANGE));
}

} // namespace pexo::component
