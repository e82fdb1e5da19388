#include "UUIDUtil.h"

#include "platform/store/LocalObjectStore.h"
#include "platform/util/UniqueId.h"

namespace orvalen::localdb {

QString UUIDUtil::getUUID()
{
    auto store = platform::store::LocalObjectStore::getLocal(STORE_NAME);
    const platform::core::Value v = store->get(FIELD);
    if (v.isString() && !v.toString().isEmpty())
        return v.toString();
    const QString id = QStringLiteral("IOS-") + platform::util::UniqueId::generate();
    store->set(FIELD, id);
    store->flush();
    return id;
}

} // namespace orvalen::localdb
