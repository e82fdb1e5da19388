#pragma once
// The title-bar label with a small icon in front (outlet, user, table, hotel, time). With
// `selectedEnabled` it is a toggle: a press flips `selectable` and sends "ui_change", and while
// on, a green rounded bar lies behind the text, which turns white. The text starts 20 px in
// (the icon's place) and the label measures 20 px wider than its text.
//
// `color` is the text's normal colour; the highlighted white never replaces it.
#include "CusLabel.h"

#include "platform/display/BitmapData.h"

namespace orvalen::component {

class LabelWithIcon : public CusLabel {
public:
    static constexpr double ICON_SPACE = 20;
    static constexpr quint32 BAR_COLOR = 0x66CC99;
    static constexpr double BAR_HEIGHT = 20;
    static constexpr double BAR_OVERHANG = 5;

    LabelWithIcon();

    const std::shared_ptr<platform::display::BitmapData>& icon() const { return _icon; }
    void setIcon(const std::shared_ptr<platform::display::BitmapData>& value);
    bool selectedEnabled() const { return _selectedEnabled; }
    void setSelectedEnabled(bool value);
    bool selected() const { return _selected; }
    void setSelected(bool value);
    // Hides the toolkit setter on purpose: the colour given here is the one the text returns to.
    void setColor(quint32 value);
    quint32 normalColor() const { return _normalColor; }
    // Whether the highlight bar is shown now.
    bool highlighted() const { return _selectedEnabled && selectable(); }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    void pressHandler();

    std::shared_ptr<platform::display::BitmapData> _icon;
    bool _selectedEnabled = false;
    bool _selected = false;
    quint32 _normalColor;
    bool _drawnHighlighted = false;
};

} // namespace orvalen::component
