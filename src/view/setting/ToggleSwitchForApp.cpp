/*
 * Gives the stock toggle switch a fixed size, no caption and a painted look. A properties pass
 * asks for a new skin, and `drawSkin` then picks one of two pictures from `selected()`.
 */
#include "ToggleSwitchForApp.h"

#include "ui/component/Label.h"
#include "platform/display/Graphics.h"

namespace orvalen::view::setting {

ToggleSwitchForApp::ToggleSwitchForApp() { setLabel(QString()); }

void ToggleSwitchForApp::commitProperties()
{
    ToggleSwitch::commitProperties();
    // The label may not have been built yet when properties are committed.
    if (labelDisplay)
        labelDisplay->setVisible(false);
    // The look follows the state, which a tap or the code may have changed.
    invalidateSkin();
}

void ToggleSwitchForApp::measure()
{
    setMeasuredWidth(WIDTH);
    setMeasuredHeight(HEIGHT);
}

void ToggleSwitchForApp::drawSkin()
{
    platform::display::Graphics& g = graphics();
    g.clear();
    const double w = width(), h = height();
    const double knobY = (h - KNOB) / 2;
    if (selected()) {
        g.beginFill(ON_COLOR);
        // Corner ellipses as high as the switch make the ends half circles.
        g.drawRoundRect(0, 0, w, h, h, h);
        g.endFill();
        g.beginFill(0xFFFFFF);
        // At 48 x 22 the knob lies at x 31 when on and x 5 when off, y 5 in both.
        g.drawEllipse(w - KNOB_INSET - KNOB, knobY, KNOB, KNOB);
        g.endFill();
    } else {
        g.beginFill(OFF_COLOR);
        g.drawRoundRect(0, 0, w, h, h, h);
        g.endFill();
        g.beginFill(0xFFFFFF);
        // A smaller white shape over the grey one leaves the 2 px border: 44 x 18 at (2, 2).
        g.drawRoundRect(2, 2, w - 4, h - 4, h - 4, h - 4);
        g.endFill();
        g.beginFill(OFF_COLOR);
        g.drawEllipse(KNOB_INSET, knobY, KNOB, KNOB);
        g.endFill();
    }
}

} // namespace orvalen::view::setting
