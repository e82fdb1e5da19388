#pragma once
// The default list cell: one label showing the item's text for the label field ("" without
// data) over a rounded skin filled with the theme's selected colour while selected.
#include "ui/component/ItemRenderer.h"

namespace pexo::component {

class Label;

class DefaultItemRenderer : public ItemRenderer {
public:
    DefaultItemRenderer();
    ~DefaultItemRenderer() override;

    void setData(const platform::core::Value& value) override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;

    // Subclasses restyle, move or hide it.
    std::shared_ptr<Label> labelDisplay;
};

} // namespace pexo::component
