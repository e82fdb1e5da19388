/*
 * Adds an icon and an optional highlight to a text label. A press flips `selectable` in
 * pressHandler and announces it; commitProperties then picks the text colour and, if the highlight
 * differs from the one last drawn, requests drawSkin, which paints hit area, bar and icon.
 * _drawnHighlighted links the two passes.
 */
#include "LabelWithIcon.h"

#include "ui/event/UIEvent.h"
#include "ui/util/GraphicsDrawer.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace orvalen::component {

LabelWithIcon::LabelWithIcon() : _normalColor(Label::color())
{
    addEventListener(platform::events::MouseEvent::MOUSE_DOWN, lifeToken(),
                     [this](platform::events::Event&) { pressHandler(); });
}

void LabelWithIcon::setIcon(const std::shared_ptr<platform::display::BitmapData>& value)
{
    // Compares pointers, not pixels: the same bitmap set again causes no redraw.
    if (_icon == value)
        return;
    _icon = value;
    invalidateSkin();
}

void LabelWithIcon::setSelectedEnabled(bool value)
{
    if (_selectedEnabled == value)
        return;
    _selectedEnabled = value;
    invalidateProperties();
    invalidateSkin();
}

void LabelWithIcon::setSelected(bool value)
{
    if (_selected == value)
        return;
    _selected = value;
    invalidateSkin();
}

// While highlighted the colour is only stored; commitProperties applies it once the highlight
// ends.
void LabelWithIcon::setColor(quint32 value)
{
    _normalColor = value;
    if (!highlighted())
        Label::setColor(value);
}

void LabelWithIcon::pressHandler()
{
    if (!_selectedEnabled)
        return;
    // Flipped before the event goes out, so listeners already read the new state.
    setSelectable(!selectable());
    pexo::event::UIEvent change(pexo::event::UIEvent::CHANGE);
    dispatchEvent(change);
}

void LabelWithIcon::commitProperties()
{
    // `selectable` is the toolkit's own setter, so a change of it is noticed here.
    const bool on = highlighted();
    // Calls the base setter by name, because this class's own setColor would overwrite
    // _normalColor with the white.
    Label::setColor(on ? 0xFFFFFF : _normalColor);
    Label::commitProperties();
    if (on != _drawnHighlighted)
        invalidateSkin();
}

void LabelWithIcon::measure()
{
    Label::measure();
    // Extends the width Label::measure has just set, so it must come after it: 60 px becomes 80.
    setMeasuredWidth(measuredWidth() + ICON_SPACE);
}

void LabelWithIcon::updateDisplayList()
{
    Label::updateDisplayList();
    textDisplay->setX(ICON_SPACE);
    textDisplay->setWidth(std::max(0.0, width() - ICON_SPACE));
}

void LabelWithIcon::drawSkin()
{
    auto& g = graphics();
    g.clear();
    const double w = width();
    const double h = height();
    _drawnHighlighted = highlighted();
    // Transparent over the whole label, so a press anywhere on it counts.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(BAR_COLOR, _drawnHighlighted ? 1.0 : 0.0);
    // At 100 x 30 the bar starts at x -5, y 5 and is 110 px wide, reaching 5 px past either side.
    g.drawRoundRect(-BAR_OVERHANG, (h - BAR_HEIGHT) / 2, w + 2 * BAR_OVERHANG, BAR_HEIGHT, 8, 8);
    g.endFill();
    // The icon is drawn at half its pixel size, centred in its 20 px space: a 32 x 32 bitmap
    // becomes 16 x 16 at x 2. A null or empty bitmap draws nothing.
    if (_icon && _icon->width() > 0 && _icon->height() > 0) {
        const double iw = _icon->width() / 2.0;
        const double ih = _icon->height() / 2.0;
        pexo::util::GraphicsDrawer::drawBitmapdata(g, _icon, iw, ih, (ICON_SPACE - iw) / 2, (h - ih) / 2);
    }
}

} // namespace orvalen::component
