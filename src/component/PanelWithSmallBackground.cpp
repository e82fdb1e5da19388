/*
 * Specialises the background panel with a smaller picture and its own title placement.
 */
#include "PanelWithSmallBackground.h"

#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"

namespace orvalen::component {

PanelWithSmallBackground::PanelWithSmallBackground() = default;

void PanelWithSmallBackground::createChildren()
{
    // The base call comes first: the next line uses titleDisplay without a null check.
    PanelWithBackground::createChildren();
    titleDisplay->setFontSize(TITLE_FONT_SIZE);
}

void PanelWithSmallBackground::updateDisplayList()
{
    PanelWithBackground::updateDisplayList();
    // Set after the base pass, so these values stand whatever that pass gives the title.
    titleDisplay->setY(TITLE_TOP);
    titleDisplay->setHeight(titleLineHeight());
}

std::shared_ptr<platform::display::BitmapData> PanelWithSmallBackground::backgroundPicture() const
{
    return theme::AssetsBitmapData::panelBgSmall;
}

} // namespace orvalen::component
