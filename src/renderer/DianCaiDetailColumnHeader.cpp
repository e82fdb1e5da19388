/*
 * Draws a dark bar with one bold title per column of the list rows. Labels, column widths and left
 * inset come from ItemRendererForDianCaiDetail, so a change to its columns moves titles and cells
 * together.
 */
#include "DianCaiDetailColumnHeader.h"

#include "ItemRendererForDianCaiDetail.h"

#include "ui/component/Label.h"

namespace orvalen::renderer {

DianCaiDetailColumnHeader::DianCaiDetailColumnHeader()
{
    setHeight(HEIGHT);
    setMouseEnabled(false);
    setMouseChildren(false);
}

DianCaiDetailColumnHeader::~DianCaiDetailColumnHeader() = default;

void DianCaiDetailColumnHeader::createChildren()
{
    SkinComponent::createChildren();
    for (const auto& column : ItemRendererForDianCaiDetail::COLUMNS) {
        auto l = ItemRendererForDianCaiDetail::cellLabel(column);
        l->setText(QString::fromUtf8(column.title));
        l->setBold(true);
        // The order must stay that of COLUMNS, as layOutColumns receives the labels as a plain
        // list.
        _titles.push_back(l);
        addChild(l);
    }
}

void DianCaiDetailColumnHeader::updateDisplayList()
{
    SkinComponent::updateDisplayList();
    ItemRendererForDianCaiDetail::layOutColumns(_titles, ItemRendererForDianCaiDetail::LEFT_INSET, height());
}

void DianCaiDetailColumnHeader::drawSkin()
{
    auto& g = graphics();
    // Without clearing, each redraw would lay another translucent bar over the last and darken it.
    g.clear();
    g.beginFill(0x1E1E1E, 0.85);
    g.drawRect(0, 0, width(), height());
    g.endFill();
}

} // namespace orvalen::renderer
