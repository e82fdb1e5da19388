#pragma once
// A drawing with no children and no input of its own: a press on it goes to its container.
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

class Shape : public DisplayObject {
public:
    Graphics& graphics() { touchDisplay(); return _graphics; }
    const Graphics& graphics() const { return _graphics; }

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
};

} // namespace platform::display
