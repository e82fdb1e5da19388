/*
 * Paints the picture at the local origin with the given opacity, or nothing when it is absent or
 * disposed.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/DisplayObject_p.h"

#include <QPainter>
#include <utility>

namespace platform::display {

void Bitmap::paintContent(QPainter& painter, double alpha) const
{
    if (!_data || _data->isDisposed())
        return;
    painter.setOpacity(alpha);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
    // The const overload of image() is chosen on purpose: the other one counts a pixel change, so
    // every paint would make the picture look modified.
    painter.drawImage(QPointF(0, 0), std::as_const(*_data).image());
    detail::notePictureUse(_data);
}

} // namespace platform::display
