#pragma once
// The dark picture button of every dialog ("确定", "取消"): 92 x 32 px unless sized, white
// caption. The caption area stops 4 px short of the bottom, which lifts the text 2 px above
// the centre to sit on the picture's optical middle.
#include "component/ButtonWithBackground.h"

namespace orvalen::component {

class ButtonWithBlackBackground : public ButtonWithBackground {
public:
    static constexpr double DEFAULT_WIDTH = 92;
    static constexpr double DEFAULT_HEIGHT = 32;
    static constexpr double CAPTION_SHORTENING = 4;
    // The picture's corner (radius 5 and its border) with a pixel to spare.
    static constexpr double CORNER_GRID = 7;

    ButtonWithBlackBackground();

protected:
    void measure() override;
    void updateDisplayList() override;
};

} // namespace orvalen::component
