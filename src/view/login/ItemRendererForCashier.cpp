/*
 * Draws a row of the shift list in two states: commitProperties sets the text colour and drawSkin
 * paints box and rule, both from the same selected flag.
 */
#include "ItemRendererForCashier.h"

#include "LoginPanel.h"

#include "ui/component/Label.h"

namespace orvalen::view::login {

void ItemRendererForCashier::createChildren()
{
    ItemRendererWithTheme::createChildren();
    labelDisplay->setTextAlign(QStringLiteral("center"));
    labelDisplay->setLeftMargin(0);
    labelDisplay->setColor(TEXT_COLOR);
    labelDisplay->setFontSize(18);
}

void ItemRendererForCashier::commitProperties()
{
    ItemRendererWithTheme::commitProperties();
    labelDisplay->setColor(selected() ? 0xFFFFFF : TEXT_COLOR);
    // The green box depends on the selection as well, so the skin must be redrawn along with the
    // colour change.
    invalidateSkin();
}

void ItemRendererForCashier::drawSkin()
{
    auto& g = graphics();
    g.clear();
    const double w = width(), h = height();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
    // A 284 x 50 row with inset 15 gets a box of 254 x 42 at (15, 4) and its rule at y 49.
    if (selected()) {
        g.beginFill(LoginPanel::LOGIN_GREEN, 1);
        g.drawRoundRect(DIVIDER_INSET, 4, w - 2 * DIVIDER_INSET, h - 8, 12, 12);
        g.endFill();
    }
    g.beginFill(RULE_COLOR, 1);
    g.drawRect(DIVIDER_INSET, h - 1, w - 2 * DIVIDER_INSET, 1);
    g.endFill();
}

} // namespace orvalen::view::login
