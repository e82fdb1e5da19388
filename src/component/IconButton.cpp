#include "IconButton.h"

#include "ui/component/Image.h"
#include "ui/component/Label.h"
#include "ui/event/UIEvent.h"
#include "platform/display/Graphics.h"

#include <algorithm>

namespace orvalen::component {

using pexo::component::Image;
using pexo::component::ImageSource;

IconButton::IconButton() { setColor(LABEL_COLOR); }

IconButton::~IconButton() = default;

void IconButton::setIcon(const ImageSource& value)
{
    if (_icon == value)
        return;
    _icon = value;
    invalidateProperties();
}

void IconButton::setIconAutoFillSize(bool value)
{
    if (_iconAutoFillSize == value)
        return;
    _iconAutoFillSize = value;
    invalidateSize();
    invalidateDisplayList();
}

void IconButton::createChildren()
{
    Button::createChildren();
    labelDisplay->setVisible(false);
    _iconDisplay = std::make_shared<Image>();
    // A picture that arrives later (an address) or changes size re-measures the button; a
    // stretched icon follows the button instead, so only its place needs redoing.
    _iconDisplay->addEventListener(pexo::event::UIEvent::RESIZE, lifeToken(), [this](platform::events::Event&) {
        if (!_iconAutoFillSize) {
            invalidateSize();
            // A button its container has sized measures no more: the container decides
            // again from the new natural width (the titled view's header rule).
            if (auto* container = dynamic_cast<pexo::core::UIComponent*>(parent())) {
                container->invalidateSize();
                container->invalidateDisplayList();
            }
        }
        invalidateDisplayList();
    });
    addChild(_iconDisplay);
}

void IconButton::commitProperties()
{
    Button::commitProperties();
    if (_iconDisplay)
        _iconDisplay->setSource(_icon);
}

double IconButton::naturalWidth() const
{
    return std::max(MIN_SIZE, _iconDisplay ? _iconDisplay->measuredWidth() : 0.0);
}

void IconButton::measure()
{
    setMeasuredWidth(naturalWidth());
    setMeasuredHeight(MIN_SIZE);
}

void IconButton::updateDisplayList()
{
    Button::updateDisplayList();
    if (!_iconDisplay)
        return;
    const double w = width(), h = height();
    if (_iconAutoFillSize) {
        _iconDisplay->setX(0);
        _iconDisplay->setY(0);
        _iconDisplay->setWidth(w);
        _iconDisplay->setHeight(h);
        return;
    }
    // At its natural size: no explicit size, so the picture keeps reporting its own.
    _iconDisplay->setWidth(NaN);
    _iconDisplay->setHeight(NaN);
    _iconDisplay->setX((w - _iconDisplay->measuredWidth()) / 2);
    _iconDisplay->setY((h - _iconDisplay->measuredHeight()) / 2);
}

void IconButton::drawSkin()
{
    // Transparent, yet filled: a fill at alpha 0 still takes the pointer.
    platform::display::Graphics& g = graphics();
    g.clear();
    g.beginFill(0, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
}

} // namespace orvalen::component
