#pragma once
// A two-state picture button, 80 x 35 px unless sized: each press turns `selected` over, and
// the selected or the normal background picture is stretched over the button. With
// `selectedEnabled` off it reads as never selected, so it always shows the normal picture and
// serves as a plain button.
#include "ui/component/Button.h"

namespace orvalen::component {

class ButtonWithSelectedState : public pexo::component::Button {
public:
    static constexpr double DEFAULT_WIDTH = 80;
    static constexpr double DEFAULT_HEIGHT = 35;

    // False whenever selectedEnabled is off, whatever was stored.
    bool selected() const { return _selectedEnabled && _selected; }
    void setSelected(bool value);
    bool selectedEnabled() const { return _selectedEnabled; }
    void setSelectedEnabled(bool value);

protected:
    void measure() override;
    void drawSkin() override;
    void mouseDownHandler(platform::events::Event& event) override;

private:
    bool _selected = false;
    bool _selectedEnabled = true;
};

} // namespace orvalen::component
