#pragma once
// A row of the shift list: the shift's name in black, centred, over a light grey rule along
// the bottom (15 px in on each side); while selected, a green rounded box behind the text.
#include "component/ItemRendererWithTheme.h"

namespace orvalen::view::login {

class ItemRendererForCashier : public component::ItemRendererWithTheme {
public:
    static constexpr quint32 RULE_COLOR = 0xE3E6E9;
    static constexpr quint32 TEXT_COLOR = 0x000000;

protected:
    void createChildren() override;
    void commitProperties() override;
    void drawSkin() override;
};

} // namespace orvalen::view::login
