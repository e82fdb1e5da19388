#pragma once
// The shift-confirmation panel: the small panel picture at 400 x 420 px unless sized, its
// title in size 15 on a 50 px line that starts 10 px below the top edge.
#include "component/PanelWithSmallBackground.h"

namespace orvalen::component {

class PanelShiftWithSmallBackground : public PanelWithSmallBackground {
protected:
    QSizeF defaultSize() const override { return {400, 420}; }
    double titleLineHeight() const override { return 50; }
};

} // namespace orvalen::component
