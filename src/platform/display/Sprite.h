/*
 * Joins a Graphics drawing to a container: painting, bounds, fill area and hit tests of the
 * sprite's own content all go to that one drawing, while children are left to the base class.
 */
#pragma once
// A container with a drawing surface of its own (drawn beneath its children).
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform::display {

class Sprite : public DisplayObjectContainer {
public:
    // touchDisplay() comes first because the caller may draw through the returned reference
    // afterwards, with no further call into the sprite.
    Graphics& graphics() { touchDisplay(); return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool on) { _useHandCursor = on; }

    bool hitContent(const QPointF& local) const override { return _graphics.hitTest(local); }

protected:
    QRectF contentBounds(bool withLines) const override
    {
        return withLines ? _graphics.bounds() : _graphics.fillBounds();
    }
    void paintContent(QPainter& painter, double alpha) const override { _graphics.paint(painter, alpha); }
    QPainterPath contentFillArea() const override { return _graphics.fillArea(); }

private:
    Graphics _graphics;
    bool _buttonMode = false;
    bool _useHandCursor = true;
};

} // namespace platform::display
