#pragma once
// The underlined entry of the login and dialog forms (hotel code, user, password, table
// number, statistics code): no box, an icon at half its natural size 15 px from the left and
// centred vertically, and by default a thin grey line along the bottom, 15 px in from either
// side. With useUpperCase every change of the text turns it into upper case (the hotel code).
#include "component/TextInputWithPrompt.h"
#include "platform/display/BitmapData.h"

#include <memory>

namespace orvalen::component {

class TextInputWithIcon : public TextInputWithPrompt {
public:
    using Bitmap = std::shared_ptr<platform::display::BitmapData>;
    static constexpr double ICON_LEFT = 15;
    static constexpr double LINE_INSET = 15;
    static constexpr quint32 LINE_COLOR = 0xDCDCDC;

    const Bitmap& icon() const { return _icon; }
    void setIcon(const Bitmap& value);
    bool bottomLine() const { return _bottomLine; }
    void setBottomLine(bool value);
    bool useUpperCase() const { return _useUpperCase; }
    void setUseUpperCase(bool value);

protected:
    void commitProperties() override;
    void drawSkin() override;
    void textField_changeHandler(platform::events::Event& event) override;

private:
    Bitmap _icon;
    bool _bottomLine = true;
    bool _useUpperCase = false;
};

} // namespace orvalen::component
