/*
 * Builds the outlet list fully configured but without rows; the caller supplies the data and the
 * place on screen.
 */
#include "OutletTileRow.h"

#include "ItemRendererForRoom.h"

#include "ui/component/List.h"

namespace orvalen::renderer {

std::shared_ptr<pexo::component::List> makeOutletTileRow(double tileWidth, double tileHeight, double gap)
{
    auto list = std::make_shared<pexo::component::List>();
    list->setName(QStringLiteral("outletList"));
    list->setItemRendererClass(pexo::component::ItemRendererClass::of<ItemRendererForRoom>());
    list->setItemRendererWidth(tileWidth);
    list->setItemRendererHeight(tileHeight);
    // One row with vertical scrolling off: outlets that do not fit continue to the right and are
    // reached by scrolling sideways.
    list->setItemRendererRowCount(1);
    list->setGap(gap);
    list->setVerticalAlign(QStringLiteral("middle"));
    list->setVerticalScrollEnabled(false);
    list->setHorizontalScrollEnabled(true);
    list->setLabelField(QStringLiteral("descript"));
    list->setBackgroundAlpha(0);
    list->setBorderAlpha(0);
    return list;
}

} // namespace orvalen::renderer
