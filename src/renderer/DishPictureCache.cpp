/*
 * Decodes pictures on demand and keeps the latest in a list ordered by use, with an index from
 * address to list position. Both structures must change together; there is no locking.
 */
#include "DishPictureCache.h"

#include <QImage>
#include <QUrl>

namespace orvalen::renderer {

DishPictureCache& DishPictureCache::thumbnails()
{
    static DishPictureCache cache(96);
    return cache;
}

DishPictureCache& DishPictureCache::photos()
{
    static DishPictureCache cache(3);
    return cache;
}

std::shared_ptr<platform::display::BitmapData> DishPictureCache::get(const QString& address)
{
    if (auto it = _index.find(address); it != _index.end()) {
        // Splicing moves the node without invalidating the iterator held in the index.
        _order.splice(_order.begin(), _order, it->second);
        return it->second->second;
    }
    const QUrl url(address);
    QImage image(url.isLocalFile() ? url.toLocalFile() : address);
    if (image.isNull())
        return nullptr;
    auto bitmap = platform::display::BitmapData::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    _order.emplace_front(address, bitmap);
    _index[address] = _order.begin();
    // With capacity 3, a fourth picture drops the one unasked for longest; holders of its pointer
    // keep it alive.
    while (_order.size() > _capacity) {
        _index.erase(_order.back().first);
        _order.pop_back();
    }
    return bitmap;
}

void DishPictureCache::clear()
{
    _order.clear();
    _index.clear();
}

} // namespace orvalen::renderer
