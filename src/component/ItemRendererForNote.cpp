/*
 * Shows an entry's name with an optional price line below. commitProperties fills the price label
 * through priceLine, and updateDisplayList then reads that label's text back to choose between a
 * name over the full height and a split cell.
 */
#include "ItemRendererForNote.h"

#include "ButtonCellBackground.h"

#include "ui/component/Label.h"
#include "ui/util/ItemData.h"

namespace orvalen::component {

using pexo::util::ItemData;

ItemRendererForNote::ItemRendererForNote() = default;
ItemRendererForNote::~ItemRendererForNote() = default;

// Trimming serves only the tests; the price is put out as it came. "0.00" gives an empty line, "5"
// with unit "份" gives "5元/份".
QString ItemRendererForNote::priceLine(const platform::core::Value& entry)
{
    if (!ItemData::hasProperty(entry, QStringLiteral("price")))
        return QString();
    const QString price = ItemData::propertyText(entry, QStringLiteral("price"));
    const QString trimmed = price.trimmed();
    if (trimmed.isEmpty())
        return QString();
    bool ok = false;
    // A failed conversion also returns 0, so ok must be checked too, or a text such as "时价" would
    // be hidden as a zero price.
    const double value = trimmed.toDouble(&ok);
    // Only a price that reads as zero hides the line; any other text is shown as it came.
    if (ok && value == 0)
        return QString();
    return price + QStringLiteral("元/") + ItemData::propertyText(entry, QStringLiteral("unit"));
}

void ItemRendererForNote::createChildren()
{
    DefaultItemRenderer::createChildren();
    labelDisplay->setFontSize(14);
    labelDisplay->setColor(TEXT_COLOR);
    labelDisplay->setTextAlign(QStringLiteral("center"));
    _priceDisplay = std::make_shared<pexo::component::Label>();
    _priceDisplay->setFontSize(9);
    _priceDisplay->setColor(TEXT_COLOR);
    _priceDisplay->setTextAlign(QStringLiteral("center"));
    addChild(_priceDisplay);
}

void ItemRendererForNote::commitProperties()
{
    DefaultItemRenderer::commitProperties();
    _priceDisplay->setText(ItemData::isWithoutData(_data) ? QString() : priceLine(_data));
    // The layout depends on whether the price line is empty, so it must be redone even when the
    // cell size stays the same.
    invalidateDisplayList();
}

void ItemRendererForNote::updateDisplayList()
{
    DefaultItemRenderer::updateDisplayList();
    const double w = width();
    const double h = height();
    const bool withPrice = !_priceDisplay->text().isEmpty();
    _priceDisplay->setVisible(withPrice);
    labelDisplay->setWidth(w);
    _priceDisplay->setWidth(w);
    // Gives the name the whole cell again, undoing a split left by an earlier entry.
    if (!withPrice) {
        labelDisplay->setY(0);
        labelDisplay->setHeight(h);
        return;
    }
    // Half of the unused 18 % goes above the pair. At h = 50, top is 4.5, the name takes 21, and
    // the price line starts at 25.5 and takes 20, leaving 4.5 below.
    const double top = h * (1 - NAME_SHARE - PRICE_SHARE) / 2;
    labelDisplay->setY(top);
    labelDisplay->setHeight(h * NAME_SHARE);
    _priceDisplay->setY(top + h * NAME_SHARE);
    _priceDisplay->setHeight(h * PRICE_SHARE);
}

void ItemRendererForNote::drawSkin() { drawButtonCellBackground(*this, _selected); }

} // namespace orvalen::component
