#pragma once
// One dot of the page indicator: no skin of its own, only the selected or the normal dot
// picture at half its natural size at the dot's top-left corner.
#include "ui/component/ItemRenderer.h"

namespace orvalen::component {

class ButtonGroupButtonForPageIndicator : public pexo::component::ItemRenderer {
protected:
    void drawSkin() override;
};

} // namespace orvalen::component
