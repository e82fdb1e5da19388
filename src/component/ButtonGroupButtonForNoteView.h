#pragma once
// A cell of the cooking-method choice: a flat button filled dark with a white caption while
// selected, light grey with a thin border and a dark caption otherwise. Its group sets its
// data, caption and selection.
#include "ui/component/ButtonGroupButton.h"

namespace orvalen::component {

class ButtonGroupButtonForNoteView : public pexo::component::ButtonGroupButton {
public:
    static constexpr quint32 SELECTED_FILL = 0x403F45;
    static constexpr quint32 SELECTED_LABEL = 0xFFFFFF;
    static constexpr quint32 NORMAL_FILL = 0xE3E3E4;
    static constexpr quint32 NORMAL_BORDER = 0xD4D4D5;
    static constexpr quint32 NORMAL_LABEL = 0x403F45;

protected:
    void drawSkin() override;
};

} // namespace orvalen::component
