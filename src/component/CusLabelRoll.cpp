#include "CusLabelRoll.h"

#include "platform/display/TextField.h"
#include "platform/events/Event.h"

#include <cmath>

namespace orvalen::component {

CusLabelRoll::CusLabelRoll()
{
    // A name that fits begins at the left edge, where a rolling one comes back to.
    setTextAlign(QStringLiteral("left"));
    addEventListener(platform::events::Event::ENTER_FRAME, lifeToken(),
                     [this](platform::events::Event&) { enterFrameHandler(); });
}

void CusLabelRoll::setTextDisplayWidth(double length)
{
    double size = DEFAULT_FONT_SIZE;
    if (textDisplay && textDisplay->defaultTextFormat().size)
        size = *textDisplay->defaultTextFormat().size;
    const double w = size * length + 1;
    // A count that is not a number leaves nothing to measure: the text stands still.
    _widthText = std::isfinite(w) ? w : 0;
    // A new name starts again from the right edge.
    _isRoll = _widthText > width();
    _rollFollowsWidth = true;
    _placed = false;
    invalidateDisplayList();
}

void CusLabelRoll::setIsRoll(bool value)
{
    _rollFollowsWidth = false;
    if (_isRoll == value)
        return;
    _isRoll = value;
    _placed = false;
    invalidateDisplayList();
}

double CusLabelRoll::textX() const { return textDisplay ? textDisplay->x() : 0; }

void CusLabelRoll::updateDisplayList()
{
    const double rollingX = textDisplay ? textDisplay->x() : 0;
    Label::updateDisplayList();
    clip();
    if (_rollFollowsWidth && (_widthText > width()) != _isRoll) {
        _isRoll = !_isRoll;
        _placed = false;
    }
    // A rolling name moves every frame: a cached tile leaves it out of its picture and paints
    // it live, rather than painting the whole tile again each frame.
    setCacheExcluded(_isRoll);
    if (!_isRoll) {
        textDisplay->setX(0);
        textDisplay->setWidth(width());
        return;
    }
    // The field is as wide as the whole text, so nothing of it is cut but by the clip.
    textDisplay->setWidth(std::max({width(), _widthText, textDisplay->textWidth() + 4}));
    if (!_placed) {
        textDisplay->setX(width());
        // The frame that placed the name shows it at the edge; moving starts with the next.
        _holdOneFrame = true;
    } else {
        textDisplay->setX(rollingX);
    }
    _placed = true;
}

void CusLabelRoll::clip() { setScrollRect(QRectF(0, 0, std::max(0.0, width()), std::max(0.0, height()))); }

void CusLabelRoll::enterFrameHandler()
{
    if (!_isRoll || !textDisplay || !_placed)
        return;
    if (_holdOneFrame) {
        _holdOneFrame = false;
        return;
    }
    double x = textDisplay->x() - STEP;
    if (x <= -_widthText)
        x = width();
    textDisplay->setX(x);
}

} // namespace orvalen::component
