#pragma once
// The list row for dark backgrounds (shifts, categories, cart rows, ordered dishes): the label
// field's text in white, left-aligned 12 px in, over a fully transparent fill that still takes
// the row's taps, with a faint white divider along the bottom edge, 15 px short of each side.
// Selection draws nothing here; subclasses that show it do so themselves.
#include "ui/component/DefaultItemRenderer.h"

namespace orvalen::component {

class ItemRendererWithTheme : public pexo::component::DefaultItemRenderer {
public:
    static constexpr double LABEL_LEFT_MARGIN = 12;
    static constexpr double DIVIDER_INSET = 15;
    static constexpr quint32 DIVIDER_COLOR = 0xFFFFFF;
    static constexpr double DIVIDER_ALPHA = 0.3;

protected:
    void createChildren() override;
    void drawSkin() override;
};

} // namespace orvalen::component
