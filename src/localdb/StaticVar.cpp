#include "StaticVar.h"

#include "platform/store/LocalObjectStore.h"

namespace orvalen::localdb {

QString StaticVar::local() { return _local; }

// Nothing in the client switches the locale at run time; a localisation manager that follows
// it would be told here.
void StaticVar::setLocal(const QString& code) { _local = code; }

platform::core::MaybeText StaticVar::vostPlatformURL()
{
    const auto v = platform::store::LocalObjectStore::getLocal(STORE_NAME)->get(PLATFORM_URL_FIELD);
    if (v.isString() && !v.toString().isEmpty())
        return v.toString();
    return std::nullopt;
}

void StaticVar::setVostPlatformURL(const MaybeText& url)
{
    auto store = platform::store::LocalObjectStore::getLocal(STORE_NAME);
    store->set(PLATFORM_URL_FIELD, url ? platform::core::Value(*url) : platform::core::Value::null());
    store->flush();
}

} // namespace orvalen::localdb
