#include "AssetsUtil.h"

#include "platform/core/AppPaths.h"

#include <QDir>
#include <stdexcept>

namespace orvalen::util {

namespace {
bool g_constructing = false;
bool g_made = false;
} // namespace

AssetsUtil::AssetsUtil()
{
    if (!g_constructing || g_made)
        throw std::runtime_error("AssetsUtil must be single class");
    g_made = true;
}

AssetsUtil::~AssetsUtil() = default;

AssetsUtil& AssetsUtil::getInstance()
{
    // Shared-owned so listeners and dispatch paths can hold it like any other source.
    static std::shared_ptr<AssetsUtil> instance = [] {
        g_constructing = true;
        auto made = std::make_shared<AssetsUtil>();
        g_constructing = false;
        return made;
    }();
    return *instance;
}

AssetsUtil::MaybeText AssetsUtil::storageFile() const
{
    const QString dir = platform::core::AppPaths::storageDirectory();
    if (dir.isEmpty())
        return std::nullopt;
    return dir;
}

AssetsUtil::MaybeText AssetsUtil::assetsFolder() const
{
    const MaybeText storage = storageFile();
    if (!storage)
        return std::nullopt;
    return QDir(*storage).filePath(ASSETS_FOLDER);
}

} // namespace orvalen::util
