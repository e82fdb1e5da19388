#include "LocalDataHooks.h"

#include "LocalAddressLookup.h"
#include "ServiceCodeCacheSource.h"
#include "StaticVar.h"
#include "SyncDBUtil.h"

#include "service/Service.h"
#include "util/IntSocketUtil.h"

namespace orvalen::localdb {

void LocalDataHooks::install()
{
    service::Service::languageSource = [] { return StaticVar::local(); };
    util::IntSocketUtil::addressLookup = [](const QString& key) { return LocalAddressLookup::getUrlFromLocalDB(key); };
    if (!SyncDBUtil::defaultSource())
        SyncDBUtil::setDefaultSource(std::make_shared<ServiceCodeCacheSource>());
}

} // namespace orvalen::localdb
