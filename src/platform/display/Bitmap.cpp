#include "platform/display/Bitmap.h"

#include <QPainter>

namespace platform::display {

void Bitmap::paintContent(QPainter& painter, double alpha) const
{
    if (!_data || _data->isDisposed())
        return;
    painter.setOpacity(alpha);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
    painter.drawImage(QPointF(0, 0), _data->image());
}

} // namespace platform::display
