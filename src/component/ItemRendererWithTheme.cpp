/*
 * Restyles the base row's label once in createChildren and replaces its skin with a transparent
 * hit area and a divider line.
 */
#include "ItemRendererWithTheme.h"

#include "ui/component/Label.h"

namespace orvalen::component {

void ItemRendererWithTheme::createChildren()
{
    DefaultItemRenderer::createChildren();
    labelDisplay->setTextAlign(QStringLiteral("left"));
    labelDisplay->setLeftMargin(LABEL_LEFT_MARGIN);
    labelDisplay->setColor(0xFFFFFF);
}

void ItemRendererWithTheme::drawSkin()
{
    auto& g = graphics();
    g.clear();
    const double w = width();
    const double h = height();
    // Invisible but filled, so a tap anywhere on the row hits it.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
    // Skips the divider where its width would be zero or negative: a 200 px row gets 170 px, a 30
    // px row none.
    if (w > 2 * DIVIDER_INSET && h >= 1) {
        g.beginFill(DIVIDER_COLOR, DIVIDER_ALPHA);
        g.drawRect(DIVIDER_INSET, h - 1, w - 2 * DIVIDER_INSET, 1);
        g.endFill();
    }
}

} // namespace orvalen::component
