/*
 * Shows one table of the map from a row read by field name. A new row only marks the passes as
 * due: commitProperties then fills the two labels, updateDisplayList lays them over the bottom
 * strip and drawSkin picks the pictures. The state is decided in stateOf alone, so the code text,
 * the background and the corner icon agree.
 */
#include "ItemRendererForTable.h"

#include "RowFields.h"

#include "theme/AssetsBitmapData.h"

#include "ui/component/Label.h"
#include "ui/util/GraphicsDrawer.h"
#include "platform/core/TypedObject.h"

#include <cmath>

namespace orvalen::renderer {

using entity::PosTableMap;
using platform::core::Value;
using theme::AssetsBitmapData;


ItemRendererForTable::ItemRendererForTable()
{
    // The later passes read width() and height(), not these constants, so a tile given another
    // size still lays out and draws to that size.
    setWidth(TILE_WIDTH);
    setHeight(TILE_HEIGHT);
}

ItemRendererForTable::~ItemRendererForTable() = default;

PosTableMap::TableState ItemRendererForTable::stateOf(const Value& row)
{
    // A missing `sta` goes on as no value at all instead of a text made from null, so tableStateOf
    // can tell it from a real state.
    const Value v = fieldOf(row, QStringLiteral("sta"));
    if (v.isNullish())
        return PosTableMap::tableStateOf(std::nullopt);
    return PosTableMap::tableStateOf(v.toString());
}

QString ItemRendererForTable::codeText(const Value& row)
{
    const QString code = presentText(row, QStringLiteral("code")).value_or(QString());
    if (stateOf(row) != PosTableMap::TableState::Occupied)
        return code;
    // A row with only the code "A08" and no `sta` counts as occupied and reads "A08/1 (0)".
    return code + QLatin1Char('/') + presentText(row, QStringLiteral("inumber")).value_or(QStringLiteral("1")) +
           QStringLiteral(" (") + presentText(row, QStringLiteral("gsts")).value_or(QStringLiteral("0")) + QLatin1Char(')');
}

void ItemRendererForTable::setData(const Value& value)
{
    ItemRenderer::setData(value);
    // Both passes on every new row, so a tile reused for another table redraws everything.
    invalidateProperties();
    invalidateSkin();
}

void ItemRendererForTable::createChildren()
{
    ItemRenderer::createChildren();
    _codeDisplay = std::make_shared<pexo::component::Label>();
    _codeDisplay->setColor(0xFFFFFF);
    _codeDisplay->setTextAlign(QStringLiteral("left"));
    _codeDisplay->setLeftMargin(LABEL_MARGIN);
    addChild(_codeDisplay);
    _nameDisplay = std::make_shared<pexo::component::Label>();
    _nameDisplay->setColor(0xFFFFFF);
    _nameDisplay->setTextAlign(QStringLiteral("right"));
    _nameDisplay->setRightMargin(LABEL_MARGIN);
    addChild(_nameDisplay);
}

void ItemRendererForTable::commitProperties()
{
    ItemRenderer::commitProperties();
    // Without this test a tile that has no row would count as occupied and show "/1 (0)".
    const bool empty = _data.isNullish();
    _codeDisplay->setText(empty ? QString() : codeText(_data));
    _nameDisplay->setText(empty ? QString() : presentText(_data, QStringLiteral("tableDescript")).value_or(QString()));
}

void ItemRendererForTable::updateDisplayList()
{
    ItemRenderer::updateDisplayList();
    const double w = width();
    // At the default height of 125 the strip starts at y 100.
    const double top = height() - STRIP_HEIGHT;
    // The two labels share the strip; each may run into the other's half when that one is short.
    for (const auto& label : {_codeDisplay, _nameDisplay}) {
        label->setX(0);
        label->setY(top);
        label->setWidth(w);
        label->setHeight(STRIP_HEIGHT);
    }
}

void ItemRendererForTable::drawSkin()
{
    auto& g = graphics();
    // Cleared before the early return, so a tile that loses its row also loses its old pictures.
    g.clear();
    const double w = width();
    const double h = height();
    if (_data.isNullish() || w <= 0 || h <= 0)
        return;
    const auto state = stateOf(_data);
    // Only an occupied table gets tableBg; the other states, reserved included, share tableBg1.
    const auto& background = state == PosTableMap::TableState::Occupied ? AssetsBitmapData::tableBg : AssetsBitmapData::tableBg1;
    if (background)
        pexo::util::GraphicsDrawer::drawBitmapdata(g, background, w, h);
    // The empty Bitmap() stands for no icon and is skipped below. It also makes the whole choice a
    // temporary, which the const reference keeps alive to the end of the method.
    const auto& icon = state == PosTableMap::TableState::Reserved   ? AssetsBitmapData::reserveIcon
                       : state == PosTableMap::TableState::Occupied ? AssetsBitmapData::occupyIcon
                                                                    : AssetsBitmapData::Bitmap();
    if (icon)
        pexo::util::GraphicsDrawer::drawBitmapdata(g, icon, icon->width(), icon->height(), 0, 0, 0, QStringLiteral("clip"));
    // Drawn after the background, so that it darkens the picture under the labels.
    g.beginFill(0x000000, STRIP_ALPHA);
    g.drawRect(0, h - STRIP_HEIGHT, w, STRIP_HEIGHT);
    g.endFill();
}

} // namespace orvalen::renderer
