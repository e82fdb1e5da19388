#pragma once
// Decoded pictures by name, kept for the life of the application (never evicted). The image
// component looks an address up here before loading it and stores the decoded bitmap after,
// while DoroZO::useImageCache is on.
#include "ui/manager/BitmapdataCache.h"

#include <QList>

namespace pexo::manager {

class CacheManager {
public:
    CacheManager() = delete;

    // The bitmap stored under `name`, or null.
    static std::shared_ptr<platform::display::BitmapData> getBitmapdata(const QString& name);
    // Replaces the bitmap of that name, or appends a new entry.
    static void setBitmapdata(const QString& name, std::shared_ptr<platform::display::BitmapData> bitmapdata);

    static int size() { return int(s_entries.size()); }
    // Empties the cache (tests, between cases).
    static void clear() { s_entries.clear(); }

private:
    static inline QList<BitmapdataCache> s_entries;
};

} // namespace pexo::manager
