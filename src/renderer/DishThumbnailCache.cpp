/*
 * Serves decoded thumbnails from one process-wide store, a list in order of use plus an index into
 * it. A hit moves to the front, a miss is decoded and added there, and the tail is dropped beyond
 * CAPACITY. Nothing here locks the store.
 */
#include "DishThumbnailCache.h"

#include <QImage>
#include <QUrl>

namespace orvalen::renderer {

namespace {

struct Lru {
    using Entry = std::pair<QString, std::shared_ptr<platform::display::BitmapData>>;
    std::list<Entry> order;  // most recent first
    std::unordered_map<QString, std::list<Entry>::iterator> index;
};

Lru& lru()
{
    static Lru cache;
    return cache;
}

} // namespace

std::shared_ptr<platform::display::BitmapData> DishThumbnailCache::get(const QString& address)
{
    auto& c = lru();
    if (auto it = c.index.find(address); it != c.index.end()) {
        c.order.splice(c.order.begin(), c.order, it->second);
        return it->second->second;
    }
    const QUrl url(address);
    QImage image(url.isLocalFile() ? url.toLocalFile() : address);
    // Failures are not remembered, so a file that appears later is found on the next request.
    if (image.isNull())
        return nullptr;
    auto bitmap = platform::display::BitmapData::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    c.order.emplace_front(address, bitmap);
    c.index[address] = c.order.begin();
    while (c.order.size() > CAPACITY) {
        // The index entry goes first, because its key is read from the list node that is removed
        // next.
        c.index.erase(c.order.back().first);
        c.order.pop_back();
    }
    return bitmap;
}

size_t DishThumbnailCache::size() { return lru().order.size(); }

void DishThumbnailCache::clear()
{
    lru().order.clear();
    lru().index.clear();
}

} // namespace orvalen::renderer
