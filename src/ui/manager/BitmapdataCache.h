#pragma once
#include <QString>
#include <memory>

namespace platform::display { class BitmapData; }

namespace pexo::manager {

// One entry of the picture cache: a decoded bitmap under its name (the picture's address).
struct BitmapdataCache {
    BitmapdataCache(QString name, std::shared_ptr<platform::display::BitmapData> bitmapdata)
        : name(std::move(name)), bitmapdata(std::move(bitmapdata))
    {
    }
    QString name;
    std::shared_ptr<platform::display::BitmapData> bitmapdata;
};

} // namespace pexo::manager
