#pragma once
// A button that shows only a picture: header buttons of the titled views and the plus and
// minus of the quantity steppers. Its caption is kept (screens set a label for their own
// bookkeeping) but never shown, and its skin is a fully transparent box, so the whole button
// takes touches without a pressed look.
//
// Size: as wide as the icon (at least 21 px) and 21 px high unless its user sizes it. The
// icon sits centred at its natural size, or, with iconAutoFillSize, is stretched over the
// whole button.
#include "ui/component/Button.h"
#include "ui/component/ImageSource.h"

#include <cmath>

namespace pexo::component { class Image; }

namespace orvalen::component {

class IconButton : public pexo::component::Button {
public:
    static constexpr double MIN_SIZE = 21;
    static constexpr quint32 LABEL_COLOR = 0xAAAAAA;

    IconButton();
    ~IconButton() override;

    const pexo::component::ImageSource& icon() const { return _icon; }
    void setIcon(const pexo::component::ImageSource& value);
    bool iconAutoFillSize() const { return _iconAutoFillSize; }
    void setIconAutoFillSize(bool value);

    // The width the button measures to: its icon's, at least MIN_SIZE.
    double naturalWidth() const;
    // Whether somebody gave the button a width (its measured one counts otherwise).
    bool hasExplicitWidth() const { return !std::isnan(_width); }

    // The picture child (null before the children are made).
    const std::shared_ptr<pexo::component::Image>& iconDisplay() const { return _iconDisplay; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    pexo::component::ImageSource _icon;
    bool _iconAutoFillSize = false;
    std::shared_ptr<pexo::component::Image> _iconDisplay;
};

} // namespace orvalen::component
