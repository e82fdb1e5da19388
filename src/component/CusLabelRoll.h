#pragma once
// A one-line label that runs a text too long for it across itself like a marquee (dish names
// on the tiles). While rolling, the text starts at the right edge and moves 2 px left every
// frame; once its left edge reaches -widthText it starts again at the right edge. The label
// clips to its own bounds. A text that fits (setTextDisplayWidth) stands still at the left.
#include "ui/component/Label.h"

namespace orvalen::component {

class CusLabelRoll : public pexo::component::Label {
public:
    static constexpr double STEP = 2;
    static constexpr double DEFAULT_FONT_SIZE = 15;

    CusLabelRoll();

    // The caller's count of characters (the dish tile counts a character below code 112 as
    // 0.5, any other as 1). The text width is the field's font size (15 without a field) times
    // the count, plus 1; a width within the label stops the rolling. The label's width is
    // often set only after the text, so the choice is made again whenever the width changes.
    void setTextDisplayWidth(double length);

    double widthText() const { return _widthText; }
    bool isRoll() const { return _isRoll; }
    // Fixes the rolling until the next setTextDisplayWidth.
    void setIsRoll(bool value);
    // Where the text is now, in the label's space.
    double textX() const;

protected:
    void updateDisplayList() override;

private:
    void enterFrameHandler();
    void clip();

    double _widthText = 0;
    bool _isRoll = true;
    bool _rollFollowsWidth = false;
    bool _placed = false;
    bool _holdOneFrame = false;
};

} // namespace orvalen::component
