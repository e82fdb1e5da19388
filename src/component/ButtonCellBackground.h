#pragma once
// The picture background of the choice cells (price variants, cooking methods and notes): the
// selected or the normal button picture stretched over the cell with corners of radius 6.
#include "theme/AssetsBitmapData.h"

#include "ui/core/SkinComponent.h"
#include "ui/util/GraphicsDrawer.h"

namespace orvalen::component {

inline void drawButtonCellBackground(pexo::core::SkinComponent& cell, bool selected)
{
    auto& g = cell.graphics();
    g.clear();
    const auto& picture = selected ? theme::AssetsBitmapData::buttonSelectedBg : theme::AssetsBitmapData::buttonNormalBg;
    if (!picture || cell.width() <= 0 || cell.height() <= 0)
        return;
    // The drawer takes the width of the corner ellipse: twice the radius.
    pexo::util::GraphicsDrawer::drawBitmapdata(g, picture, cell.width(), cell.height(), 0, 0, 12);
}

} // namespace orvalen::component
