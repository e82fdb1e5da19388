#pragma once
// A button with a selected state that each click flips and reports as "ui_change"; setting
// `selected` in code reports nothing. Drawn in backgroundColorSelected while selected, with
// no pressed fill.
#include "ui/component/Button.h"

namespace pexo::component {

class ToggleButton : public Button {
public:
    ToggleButton();

    bool selected() const { return _selected; }
    void setSelected(bool value);
    quint32 backgroundColorSelected() const { return _backgroundColorSelected; }
    void setBackgroundColorSelected(quint32 value);

protected:
    void drawSkin() override;
    virtual void this_clickHandler(platform::events::Event& event);

private:
    bool _selected = false;
    quint32 _backgroundColorSelected;
};

} // namespace pexo::component
