/*
 * Shows a dish name in a bar and, on demand, its description above it. The setters only store
 * values and mark a pass as due; commitProperties copies the texts into the labels, and
 * updateDisplayList draws background and triangle and places both labels according to _isOpen. A
 * press goes through setIsOpen like any caller, so both share one path.
 */
#include "FoodNameWithDescript.h"

#include "ui/component/Label.h"
#include "platform/events/MouseEvent.h"

namespace orvalen::component {

FoodNameWithDescript::FoodNameWithDescript()
{
    setWidth(WIDTH);
    setHeight(HEIGHT);
    setMouseChildren(false);
    addEventListener(platform::events::MouseEvent::MOUSE_DOWN, lifeToken(),
                     [this](platform::events::Event&) { setIsOpen(!_isOpen); });
}

FoodNameWithDescript::~FoodNameWithDescript() = default;

void FoodNameWithDescript::setText(const QString& value)
{
    _text = value;
    invalidateProperties();
}

void FoodNameWithDescript::setDescript(const QString& value)
{
    _descript = value;
    invalidateProperties();
}

void FoodNameWithDescript::setIsOpen(bool value)
{
    if (_isOpen == value)
        return;
    _isOpen = value;
    invalidateDisplayList();
}

void FoodNameWithDescript::createChildren()
{
    UIComponent::createChildren();
    _descriptDisplay = std::make_shared<pexo::component::Label>();
    _descriptDisplay->setFontSize(15);
    _descriptDisplay->setWordWrap(true);
    _descriptDisplay->setTextAlign(QStringLiteral("left"));
    _descriptDisplay->setLeftMargin(10);
    _descriptDisplay->setRightMargin(TRIANGLE_FROM_RIGHT + 2);  // clear of the triangle
    // Matches the closed starting state until the first layout pass sets visibility from _isOpen.
    _descriptDisplay->setVisible(false);
    addChild(_descriptDisplay);
    _name = std::make_shared<pexo::component::Label>();
    _name->setFontSize(15);
    addChild(_name);
}

void FoodNameWithDescript::commitProperties()
{
    UIComponent::commitProperties();
    _name->setText(_text);
    _descriptDisplay->setText(_descript);
}

void FoodNameWithDescript::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double w = width();
    const double h = height();
    // Top of the name bar and also the height left for the description: 210 - 30 = 180 at the
    // default size.
    const double barTop = h - BAR_HEIGHT;
    auto& g = graphics();
    // Without the clear, the large open card would stay visible behind the closed bar.
    g.clear();
    g.beginFill(0xFFFFFF);
    if (_isOpen)
        g.drawRoundRect(0, 0, w, h, 10, 10);
    else
        g.drawRoundRect(0, barTop, w, BAR_HEIGHT, 10, 10);
    g.endFill();

    // At a width of 180 the triangle spans x 158 to 170, its tip at 164.
    const double left = w - TRIANGLE_FROM_RIGHT;
    const double right = w - TRIANGLE_TO_RIGHT;
    const double mid = (left + right) / 2;
    g.beginFill(TRIANGLE_COLOR);
    if (_isOpen) {
        // Pointing down, near the top-right corner: tap to fold the card away.
        g.moveTo(left, 10);
        g.lineTo(right, 10);
        g.lineTo(mid, 17);
    } else {
        // Centres the 7 px high triangle in the bar: 180 + 11.5 puts the tip at 191.5 and the base
        // at 198.5.
        const double top = barTop + (BAR_HEIGHT - 7) / 2;
        g.moveTo(mid, top);
        g.lineTo(right, top + 7);
        g.lineTo(left, top + 7);
    }
    g.endFill();

    _name->setX(0);
    _name->setY(barTop);
    _name->setWidth(w);
    _name->setHeight(BAR_HEIGHT);
    // Only visibility depends on the state; the geometry below is set even while closed.
    _descriptDisplay->setVisible(_isOpen);
    _descriptDisplay->setX(0);
    _descriptDisplay->setY(0);
    _descriptDisplay->setWidth(w);
    _descriptDisplay->setHeight(barTop);
}

} // namespace orvalen::component
