#pragma once
// The on/off switch of the settings rows, 48 x 22 with fully rounded ends. On: green with a
// white 12 px knob 5 px from the right end. Off: white with a 2 px grey border and a grey
// knob 5 px from the left end. Each tap flips it and tells "ui_change".
#include "ui/component/ToggleSwitch.h"

namespace orvalen::view::setting {

class ToggleSwitchForApp : public pexo::component::ToggleSwitch {
public:
    static constexpr double WIDTH = 48;
    static constexpr double HEIGHT = 22;
    static constexpr double KNOB = 12;
    static constexpr double KNOB_INSET = 5;
    static constexpr quint32 ON_COLOR = 0x6ACB9A;
    static constexpr quint32 OFF_COLOR = 0x666666;

    ToggleSwitchForApp();

protected:
    void commitProperties() override;
    void measure() override;
    void drawSkin() override;
};

} // namespace orvalen::view::setting
