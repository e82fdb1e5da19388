/*
 * The label is made in createChildren, filled in commitProperties and stretched over the cell in
 * updateDisplayList, while the skin is drawn from the selection state that ItemRenderer keeps.
 */
#include "DefaultItemRenderer.h"

#include "ui/DoroZO.h"
#include "ui/component/Label.h"
#include "ui/util/CellSkin.h"
#include "ui/util/ItemData.h"

namespace pexo::component {

DefaultItemRenderer::DefaultItemRenderer() = default;
DefaultItemRenderer::~DefaultItemRenderer() = default;

void DefaultItemRenderer::setData(const platform::core::Value& value)
{
    ItemRenderer::setData(value);
    // Asked for without comparing values, so an item changed in place shows its new text when set
    // again. The inherited setLabelField merely stores, so a new field is taken up by the commit
    // requested here.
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

void DefaultItemRenderer::drawSkin() { util::drawCellSkin(*this, _selected, DoroZO::themeBackgroundColorSelected); }

} // namespace pexo::component
