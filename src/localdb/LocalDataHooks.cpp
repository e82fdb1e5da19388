#include "LocalDataHooks.h"

#include "BaseDaoImpl.h"
#include "LocalAddressLookup.h"
#include "LocalDBUtil.h"
#include "ServiceCodeCacheSource.h"
#include "StaticVar.h"
#include "SyncDBUtil.h"
#include "UUIDUtil.h"

#include "service/Service.h"
#include "util/IntSocketUtil.h"
#include "util/LoadConfig.h"
#include "util/LoginUtil.h"
#include "util/UserPosAuthUtil.h"

namespace orvalen::localdb {

void LocalDataHooks::install()
{
    service::Service::languageSource = [] { return StaticVar::local(); };
    util::IntSocketUtil::addressLookup = [](const QString& key) { return LocalAddressLookup::getUrlFromLocalDB(key); };
    util::LoadConfig::serverUrlConnOpener = [] { return LocalDBUtil::getServerUrlDBConnection(); };
    util::LoginUtil::deviceId = [] { return UUIDUtil::getUUID(); };
    util::UserPosAuthUtil::store.findWithClass = [](const QString& sql, const std::vector<platform::core::Value>& values,
                                                   const entity::RecordDescriptor& desc) {
        SQLHelper sh(sql);
        for (const auto& v : values)
            sh.insertValue(v);
        const RecordListPtr found = BaseDaoImpl().findShWithClass(sh, desc);
        return found ? found->items() : std::vector<RecordPtr>{};
    };
    if (!SyncDBUtil::defaultSource())
        SyncDBUtil::setDefaultSource(std::make_shared<ServiceCodeCacheSource>());
}

} // namespace orvalen::localdb
