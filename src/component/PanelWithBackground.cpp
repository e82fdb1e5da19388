/*
 * Paints a panel as one picture in place of the toolkit's skin. Size and picture come from virtual
 * functions, so a subclass replaces either without touching measure or drawSkin.
 */
#include "PanelWithBackground.h"

#include "theme/AssetsBitmapData.h"
#include "ui/util/GraphicsDrawer.h"
#include "platform/display/Graphics.h"

#include <QSizeF>

namespace orvalen::component {

PanelWithBackground::PanelWithBackground() { setAutoDrawSkin(false); }

void PanelWithBackground::measure()
{
    const QSizeF size = defaultSize();
    setMeasuredWidth(size.width());
    setMeasuredHeight(size.height());
}

void PanelWithBackground::drawSkin()
{
    platform::display::Graphics& g = graphics();
    // Without the clear, each redraw would add another picture over the earlier ones.
    g.clear();
    pexo::util::GraphicsDrawer::drawBitmapdata(g, backgroundPicture(), width(), height());
}

std::shared_ptr<platform::display::BitmapData> PanelWithBackground::backgroundPicture() const
{
    return theme::AssetsBitmapData::panelBg;
}

} // namespace orvalen::component
