#include "LocalDataHooks.h"

#include "ServiceCodeCacheSource.h"
#include "StaticVar.h"
#include "SyncDBUtil.h"

#include "service/Service.h"

namespace orvalen::localdb {

void LocalDataHooks::install()
{
    service::Service::languageSource = [] { return StaticVar::local(); };
    if (!SyncDBUtil::defaultSource())
        SyncDBUtil::setDefaultSource(std::make_shared<ServiceCodeCacheSource>());
}

} // namespace orvalen::localdb
