#include "ItemRendererForTheme.h"

#include "ui/util/ItemData.h"

namespace orvalen::component {

ItemRendererForTheme::ItemRendererForTheme()
{
    // The image takes the width of the corner ellipse: twice the radius.
    setRadius(14);
}

void ItemRendererForTheme::setData(const platform::core::Value& value)
{
    _data = value;
    setSource(pexo::component::ImageSource(pexo::util::ItemData::propertyText(value, QStringLiteral("themeicon"))));
}

} // namespace orvalen::component
