/*
 * Draws the tag's background and builds its label in createChildren, then hands the stored text
 * settings to that label in the first commitProperties that finds it.
 */
#include "ItemRaidLabe.h"

#include "ui/DoroZO.h"
#include "ui/component/Label.h"

namespace orvalen::component {

ItemRaidLabe::ItemRaidLabe() : _textColor(pexo::DoroZO::fontColor) {}
ItemRaidLabe::~ItemRaidLabe() = default;

void ItemRaidLabe::createChildren()
{
    UIComponent::createChildren();
    const double w = width();
    const double h = height();
    auto& g = graphics();
    g.beginFill(BACKGROUND_COLOR);
    g.drawRoundRect(0, 0, w, h, CORNER_ELLIPSE, CORNER_ELLIPSE);
    g.endFill();
    _label = std::make_shared<pexo::component::Label>();
    _label->setX(TEXT_LEFT);
    // Keeps the width from going negative on a narrow tag: 100 px leaves 80, 12 px gives 0.
    _label->setWidth(std::max(0.0, w - TEXT_LEFT));
    _label->setHeight(h);
    _label->setRightMargin(TEXT_RIGHT_MARGIN);
    addChild(_label);
}

void ItemRaidLabe::commitProperties()
{
    UIComponent::commitProperties();
    // Without a label _taken stays false, so a later pass can still take the values.
    if (_taken || !_label)
        return;
    _taken = true;
    _label->setText(_text);
    _label->setTextAlign(_textAlign);
    _label->setFontSize(_fontSize);
    _label->setColor(_textColor);
}

} // namespace orvalen::component
