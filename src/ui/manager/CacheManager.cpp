/*
 * Finds and stores bitmaps by a linear scan over one static list; names are compared exactly, case
 * included, and setBitmapdata overwrites a match, so no name has two entries.
 */
#include "CacheManager.h"

#include "ui/util/Trace.h"

namespace pexo::manager {

std::shared_ptr<platform::display::BitmapData> CacheManager::getBitmapdata(const QString& name)
{
    for (const BitmapdataCache& entry : s_entries) {
        if (entry.name == name) {
            util::debug(QStringLiteral("[CacheManager] Get Cache: ") + name);
            return entry.bitmapdata;
        }
    }
    return nullptr;
}

void CacheManager::setBitmapdata(const QString& name, std::shared_ptr<platform::display::BitmapData> bitmapdata)
{
    util::debug(QStringLiteral("[CacheManager] Set Cache: ") + name);
    for (BitmapdataCache& entry : s_entries) {
        if (entry.name == name) {
            // A null bitmap is stored as well; getBitmapdata then returns null, just as for an
            // unknown name.
            entry.bitmapdata = std::move(bitmapdata);
            return;
        }
    }
    s_entries.append(BitmapdataCache(name, std::move(bitmapdata)));
}

} // namespace pexo::manager
