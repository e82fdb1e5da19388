#pragma once
// The catering server's system options as the synchronisation left them in the cache: typed
// getters for the session's hotel, the in-force and default rules, a colour map from one
// option, and a lookup that can go to the server instead. Nothing is caught: a database
// failure reaches the caller.
#include "RecordLists.h"

#include "entity/SysOption.h"

#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <functional>
#include <memory>

namespace orvalen::localdb {

class SysOptionUtil {
public:
    SysOptionUtil() = delete;
    using MaybeText = platform::core::MaybeText;
    using Callback = std::function<void(const platform::core::Value& result)>;
    static std::shared_ptr<entity::SysOption> getSysOption(const QString& catalog, const QString& item);
    static std::shared_ptr<entity::SysOption> getSysOption2(const QString& catalog, const QString& item,
                                                            const MaybeText& hotelGroupId, const MaybeText& hotelId);
    // setValue; "" without a row or a value. The halt flag is not looked at.
    static QString getSysOptionByCatalogItem(const QString& catalog, const QString& item);
    // setValue as stored; none without a row.
    static MaybeText getSysOptionByCatalogItem2(const QString& catalog, const QString& item,
                                                const MaybeText& hotelGroupId, const MaybeText& hotelId);
    // setValue as stored (none when it holds none); "" without a row.
    static MaybeText getSysOptionString(const QString& catalog, const QString& item);
    static TypedListPtr<entity::SysOption> getSysOptionsByCatalog(const QString& catalog);
    // The trimmed setValue of an option in force ("F") with a value; else defReturn.
    static QString getStringSysOptionByCatalogAndItem(const QString& catalog, const QString& item,
                                                      const QString& defReturn = QStringLiteral("F"));
    static int getIntSysOptionByCatalogAndItem(const QString& catalog, const QString& item, int defReturn = 0);
    // From the map of "sales"/"catering_colors" (state:colour,...), built once per run.
    static MaybeText getCateringColor(const QString& sta);
    // Forgets the colour map (a new run).
    static void resetColorMap();

    // With the remoting core's local-query switch on (RemoteConn::NEED_LOCAL_QUERY, on from
    // start-up), answers from the cache through `success` before returning; otherwise asks
    // the server's "findSysOptionByCatalogItem".
    static void findSysOptionByCatalogItem(const QString& catalog, const QString& item, Callback success = nullptr,
                                           Callback fault = nullptr);
    // Always asks the server, for the given hotel group and hotel.
    static void findSysOptionByCatalogItem2(const QString& catalog, const QString& item, const MaybeText& hotelGroupId,
                                            const MaybeText& hotelId, Callback success = nullptr, Callback fault = nullptr);
};

} // namespace orvalen::localdb
