#include "LocalAddressLookup.h"

#include "EncryptedLocalStoreUtil.h"
#include "SysOptionUtil.h"

namespace orvalen::localdb {

QString LocalAddressLookup::getUrlFromLocalDB(const QString& key)
{
    const auto stored = EncryptedLocalStoreUtil::getItem(key);
    if (stored && !stored->isEmpty())
        return *stored;
    const auto option = SysOptionUtil::getSysOption(SYS_CATALOG, key);
    if (option && option->setValue() && !option->setValue()->isEmpty())
        return *option->setValue();
    return LOCAL_HOST;
}

} // namespace orvalen::localdb
