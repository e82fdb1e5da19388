#pragma once
// The dish tiles' thumbnails, decoded from the local picture folder and kept for the most
// recently shown dishes only. The toolkit's picture cache keeps every picture for the life of
// the application; flinging through a menu of thousands of dishes would then keep them all,
// so the tiles take their thumbnails from here instead: a picture of a page left far behind
// is released and decoded again when its page comes back.
#include "platform/display/BitmapData.h"

#include <QString>
#include <list>
#include <memory>
#include <unordered_map>

namespace orvalen::renderer {

class DishThumbnailCache {
public:
    // About ten pages of the largest grid the settings allow.
    static constexpr size_t CAPACITY = 96;

    // The thumbnail at this local file address (a file URL), decoded once while it stays
    // among the CAPACITY most recently asked; none when the file cannot be read.
    static std::shared_ptr<platform::display::BitmapData> get(const QString& address);
    static size_t size();
    static void clear();
};

} // namespace orvalen::renderer
