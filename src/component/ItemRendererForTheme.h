#pragma once
// A picture cell of the background-theme choice: the entry's `themeicon` picture with rounded
// corners (radius 7), loaded anew whenever the cell gets an entry. Selection and the label
// field are kept for the list and change nothing on screen.
#include "ui/component/IItemRenderer.h"
#include "ui/component/Image.h"

namespace orvalen::component {

class ItemRendererForTheme : public pexo::component::Image, public pexo::component::IItemRenderer {
public:
    ItemRendererForTheme();

    pexo::core::UIComponent* asComponent() override { return this; }
    const platform::core::Value& data() const override { return _data; }
    void setData(const platform::core::Value& value) override;
    qint32 index() const override { return _index; }
    void setIndex(qint32 value) override { _index = value; }
    bool selected() const override { return _selected; }
    void setSelected(bool value) override { _selected = value; }
    const platform::core::MaybeText& labelField() const override { return _labelField; }
    void setLabelField(const platform::core::MaybeText& value) override { _labelField = value; }

private:
    platform::core::Value _data;
    platform::core::MaybeText _labelField = QStringLiteral("label");
    qint32 _index = 0;
    bool _selected = false;
};

} // namespace orvalen::component
