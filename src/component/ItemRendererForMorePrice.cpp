/*
 * Shows an entry's price and unit as the caption and its chosen quantity as a badge. The caption
 * is written in commitProperties, while the badge belongs to the skin pass: drawSkin paints the
 * cell for _selected, then drawBadge reads the quantity from _data and shows or hides circle and
 * number together. updateDisplayList only keeps both at the right edge.
 */
#include "ItemRendererForMorePrice.h"

#include "ButtonCellBackground.h"

#include "util/StringUtils.h"

#include "ui/component/Label.h"
#include "ui/util/ItemData.h"
#include "platform/display/Sprite.h"

#include <cmath>

namespace orvalen::component {

using pexo::util::ItemData;

ItemRendererForMorePrice::ItemRendererForMorePrice() = default;
ItemRendererForMorePrice::~ItemRendererForMorePrice() = default;

// The emptiness test comes first because itemNum is dereferenced right after it. Outer spaces are
// ignored: " 2.5 " becomes floor(3.0), shown as "3", and "2.4" becomes floor(2.9), shown as "2".
std::optional<QString> ItemRendererForMorePrice::badgeText(const platform::core::MaybeText& itemNum)
{
    if (!util::StringUtils::isNotEmpty(itemNum))
        return std::nullopt;
    bool ok = false;
    const double n = itemNum->trimmed().toDouble(&ok);
    // A count beyond any real order would not fit the badge; it is left out like a bad text.
    if (!ok || !std::isfinite(n) || n <= 0 || n >= 1e9)
        return std::nullopt;
    // Halves go up, as a person rounds a quantity.
    return QString::number(std::floor(n + 0.5), 'f', 0);
}

void ItemRendererForMorePrice::setData(const platform::core::Value& value)
{
    DefaultItemRenderer::setData(value);
    // The badge is drawn in drawSkin, so a new entry needs a skin pass as well.
    invalidateSkin();
}

void ItemRendererForMorePrice::createChildren()
{
    DefaultItemRenderer::createChildren();
    labelDisplay->setFontSize(14);
    labelDisplay->setColor(TEXT_COLOR);
    labelDisplay->setTextAlign(QStringLiteral("center"));

    _badge = std::make_shared<platform::display::Sprite>();
    _badge->setVisible(false);
    _badgeLabel = std::make_shared<pexo::component::Label>();
    _badgeLabel->setFontSize(12);
    _badgeLabel->setColor(0xFFFFFF);
    _badgeLabel->setTextAlign(QStringLiteral("center"));
    _badgeLabel->setWidth(BADGE_SIZE);
    _badgeLabel->setHeight(BADGE_SIZE);
    _badgeLabel->setVisible(false);
    // The circle goes in before the number, which therefore lies on top of it.
    addChild(_badge);
    addChild(_badgeLabel);
}

void ItemRendererForMorePrice::commitProperties()
{
    DefaultItemRenderer::commitProperties();
    if (!ItemData::isWithoutData(_data))
        labelDisplay->setText(ItemData::propertyText(_data, QStringLiteral("price")) + QStringLiteral("元/")
                              + ItemData::propertyText(_data, QStringLiteral("unit")));
}

void ItemRendererForMorePrice::updateDisplayList()
{
    DefaultItemRenderer::updateDisplayList();
    // On a 100 px wide cell both start at 85 and, being 20 px wide, end 5 px past the edge.
    _badge->setX(width() - BADGE_OFFSET);
    _badgeLabel->setX(width() - BADGE_OFFSET);
}

void ItemRendererForMorePrice::drawSkin()
{
    drawButtonCellBackground(*this, _selected);
    drawBadge();
}

void ItemRendererForMorePrice::drawBadge()
{
    const auto text = ItemData::hasProperty(_data, QStringLiteral("itemNum"))
        ? badgeText(ItemData::propertyText(_data, QStringLiteral("itemNum")))
        : std::nullopt;
    auto& g = _badge->graphics();
    // Cleared before the early return, so a circle drawn for an earlier entry never lingers.
    g.clear();
    _badge->setVisible(bool(text));
    _badgeLabel->setVisible(bool(text));
    if (!text)
        return;
    g.beginFill(BADGE_COLOR);
    g.drawCircle(BADGE_SIZE / 2, BADGE_SIZE / 2, BADGE_SIZE / 2);
    g.endFill();
    _badgeLabel->setText(*text);
}

} // namespace orvalen::component
