#pragma once
// A toggle button of fixed measured size, which the application draws as an on/off switch.
#include "ui/component/ToggleButton.h"

namespace pexo::component {

class ToggleSwitch : public ToggleButton {
protected:
    void createChildren() override { ToggleButton::createChildren(); }
    // 100 x 30 whatever the caption.
    void measure() override
    {
        setMeasuredWidth(100);
        setMeasuredHeight(30);
    }
};

} // namespace pexo::component
