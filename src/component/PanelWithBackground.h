#pragma once
// The large dialog panel (cooking methods, remark, quantity, dish return, outlet choice ...):
// 640 x 520 px unless sized, the toolkit's own box turned off and the panel's background
// picture stretched over its whole size each time the skin is drawn, so a panel resized by
// its screen shows the picture at the new size. The title keeps the toolkit's 30 px bar.
#include "ui/component/Panel.h"
#include "platform/display/BitmapData.h"

#include <QSizeF>
#include <memory>

namespace orvalen::component {

class PanelWithBackground : public pexo::component::Panel {
public:
    PanelWithBackground();

protected:
    void measure() override;
    void drawSkin() override;

    // The picture painted behind the panel; read at every skin drawing.
    virtual std::shared_ptr<platform::display::BitmapData> backgroundPicture() const;
    virtual QSizeF defaultSize() const { return {640, 520}; }
};

} // namespace orvalen::component
