#pragma once
// The search box of the menu and table screens ("快速查询"): the toolkit entry's box with the
// text from the left and a magnifier at half size near the right edge. Leaving the box empties
// it, without a change event, so the lists it filters are left as the last typed change made
// them until the screen reloads them.
#include "component/TextInputWithPrompt.h"

namespace orvalen::component {

class TextInputWithSearchIcon : public TextInputWithPrompt {
public:
    static constexpr double ICON_RIGHT_INSET = 6;

    TextInputWithSearchIcon();

protected:
    void updateDisplayList() override;
    void drawSkin() override;

private:
    double iconWidth() const;
};

} // namespace orvalen::component
