#pragma once
// The skin of a list cell: one rounded rectangle over the whole cell with its four corner
// radii, outlined with its border (pixel-hinted), filled with its background alpha in the
// selected colour while selected and in its background colour otherwise.
#include "ui/core/SkinComponent.h"
#include "platform/display/Graphics.h"

namespace pexo::util {

inline void drawCellSkin(core::SkinComponent& cell, bool selected, quint32 selectedColor)
{
    platform::display::Graphics& g = cell.graphics();
    g.clear();
    if (!cell.autoDrawSkin())
        return;
    const quint32 fill = selected ? selectedColor : cell.backgroundColor();
    g.lineStyle(cell.borderThickness(), cell.borderColor() & 0xFFFFFF, cell.borderAlpha(), true);
    g.beginFill(fill & 0xFFFFFF, cell.backgroundAlpha());
    g.drawRoundRectComplex(0, 0, cell.width(), cell.height(), cell.topLeftRadius(), cell.topRightRadius(),
                           cell.bottomLeftRadius(), cell.bottomRightRadius());
    g.endFill();
}

} // namespace pexo::util
