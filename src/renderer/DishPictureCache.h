#pragma once
// Dish pictures decoded from the local picture folder, kept for the most recently shown
// dishes only. The toolkit's picture cache keeps every picture for the life of the
// application; flinging through a menu of thousands of dishes, or swiping through them in the
// preview, would then keep them all. The tiles and the preview take their pictures from here
// instead: a picture left far behind is released and decoded again when it comes back.
#include "platform/display/BitmapData.h"

#include <QString>
#include <list>
#include <memory>
#include <unordered_map>

namespace orvalen::renderer {

class DishPictureCache {
public:
    explicit DishPictureCache(size_t capacity) : _capacity(capacity) {}

    // The tiles' thumbnails: about ten pages of the largest grid the settings allow.
    static DishPictureCache& thumbnails();
    // The preview's full pictures: the one shown and its neighbours.
    static DishPictureCache& photos();

    // The picture at this local file address (a file URL), decoded once while it stays among
    // the `capacity` most recently asked; none when the file cannot be read.
    std::shared_ptr<platform::display::BitmapData> get(const QString& address);
    size_t size() const { return _order.size(); }
    size_t capacity() const { return _capacity; }
    void clear();

private:
    using Entry = std::pair<QString, std::shared_ptr<platform::display::BitmapData>>;
    size_t _capacity;
    std::list<Entry> _order;  // most recent first
    std::unordered_map<QString, std::list<Entry>::iterator> _index;
};

} // namespace orvalen::renderer
