#pragma once
// A button usable as a list cell (the cells of a button bar): its caption shows the item's
// text for the label field ("" without data), and its skin is filled with
// backgroundColorSelected while selected instead of the pressed look. Unlike ItemRenderer it
// does not refuse selection when it has no data.
#include "ui/component/Button.h"
#include "ui/component/IItemRenderer.h"

namespace pexo::component {

class ButtonGroupButton : public Button, public IItemRenderer {
public:
    ButtonGroupButton();

    core::UIComponent* asComponent() override { return this; }

    const platform::core::Value& data() const override { return _data; }
    void setData(const platform::core::Value& value) override;
    qint32 index() const override { return _index; }
    void setIndex(qint32 value) override { _index = value; }
    bool selected() const override { return _selected; }
    void setSelected(bool value) override;
    const platform::core::MaybeText& labelField() const override { return _labelField; }
    void setLabelField(const platform::core::MaybeText& value) override;
    // The theme's selected colour when the button is made.
    quint32 backgroundColorSelected() const { return _backgroundColorSelected; }
    void setBackgroundColorSelected(quint32 value);

protected:
    void commitProperties() override;
    void drawSkin() override;

private:
    platform::core::Value _data;
    qint32 _index = -1;
    bool _selected = false;
    platform::core::MaybeText _labelField;
    quint32 _backgroundColorSelected;
};

} // namespace pexo::component
