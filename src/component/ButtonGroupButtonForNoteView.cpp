#include "ButtonGroupButtonForNoteView.h"

#include "platform/display/Graphics.h"

namespace orvalen::component {

void ButtonGroupButtonForNoteView::drawSkin()
{
    const bool on = selected();
    // The caption follows the state it is drawn on; setColor asks for one more properties
    // pass only when the colour really changes.
    setColor(on ? SELECTED_LABEL : NORMAL_LABEL);
    platform::display::Graphics& g = graphics();
    g.clear();
    if (on)
        g.lineStyle();
    else
        g.lineStyle(1, NORMAL_BORDER, 1, true);
    g.beginFill(on ? SELECTED_FILL : NORMAL_FILL);
    g.drawRoundRectComplex(0, 0, width(), height(), topLeftRadius(), topRightRadius(), bottomLeftRadius(),
                           bottomRightRadius());
    g.endFill();
}

} // namespace orvalen::component
