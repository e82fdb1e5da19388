#include "DefaultItemRenderer.h"

#include "ui/DoroZO.h"
#include "ui/component/Label.h"
#include "ui/util/ItemData.h"

namespace pexo::component {

DefaultItemRenderer::DefaultItemRenderer() = default;
DefaultItemRenderer::~DefaultItemRenderer() = default;

void DefaultItemRenderer::setData(const platform::core::Value& value)
{
    ItemRenderer::setData(value);
    invalidateProperties();
}

void DefaultItemRenderer::createChildren()
{
    ItemRenderer::createChildren();
    labelDisplay = std::make_shared<Label>();
    addChild(labelDisplay);
}

void DefaultItemRenderer::commitProperties()
{
    ItemRenderer::commitProperties();
    if (labelDisplay)
        labelDisplay->setText(util::ItemData::isWithoutData(_data) ? QString()
                                                                  : util::ItemData::labelText(_data, _labelField));
}

void DefaultItemRenderer::updateDisplayList()
{
    ItemRenderer::updateDisplayList();
    if (labelDisplay) {
        labelDisplay->setWidth(width());
        labelDisplay->setHeight(height());
    }
}

void DefaultItemRenderer::drawSkin()
{
    platform::display::Graphics& g = graphics();
    g.clear();
    if (!autoDrawSkin())
        return;
    const quint32 fill = _selected ? DoroZO::themeBackgroundColorSelected : backgroundColor();
    g.lineStyle(borderThickness(), borderColor() & 0xFFFFFF, borderAlpha(), true);
    g.beginFill(fill & 0xFFFFFF, backgroundAlpha());
    g.drawRoundRectComplex(0, 0, width(), height(), topLeftRadius(), topRightRadius(), bottomLeftRadius(),
                           bottomRightRadius());
    g.endFill();
}

} // namespace pexo::component
