/*
 * Declares the typed calls for options and business dates as static functions, so callers need no
 * object. Both callbacks can be left out of any call, and results arrive through them rather than
 * as return values.
 */
#pragma once
// System options and business dates ("sysOptionFacadeService").
//
// The server has two option lookups: findSysOptionByCatalogItem (catalogue and item) and
// findSysOptionByCatalogItem1 (catalogue, item, hotel group and hotel). The numbered methods
// here each call the operation numbered one lower, and getMaxTabpages is the plain lookup.
#include "service/FacadeCall.h"

#include "entity/SysOption.h"

namespace orvalen::service {

// Holds no data besides the destination name. Parameter order matters to callers, as most values
// share the type MaybeText and a mix-up still compiles.
class SysOptionFacadeService {
public:
    // There is nothing to instantiate, and deleting the constructor makes an attempt a compile
    // error.
    SysOptionFacadeService() = delete;
    // `inline` gives all sources that include this header one shared definition.
    static inline const QString DESTINATION = QStringLiteral("sysOptionFacadeService");

    // ---- dates
    static void getBizDate(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void findBizDate(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void currentDate(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void findInterfaceActionInfo(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The ids come before the callbacks, so a caller that wants a callback must pass both ids, if
    // need be as std::nullopt. Left out, they are still sent as two unset arguments.
    static void findHotelBizDate(const MaybeText& hotelGroupId = std::nullopt, const MaybeText& hotelId = std::nullopt,
                                 SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- options
    static void findSysOptionListByCatalog(const MaybeText& catalog, SuccessHandler success = nullptr,
                                           FaultHandler fault = nullptr);
    // Catalogue and item have no defaults, unlike the ids above, but either may be passed unset.
    static void findSysOptionByCatalogItem(const MaybeText& catalog, const MaybeText& item,
                                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Sends the same request as findSysOptionByCatalogItem, so the two are interchangeable for a
    // caller.
    static void findSysOptionByCatalogItem1(const MaybeText& catalog, const MaybeText& item,
                                            SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Use this one when the option has to be looked up for a given hotel; the shorter lookups send
    // no hotel.
    static void findSysOptionByCatalogItem2(const MaybeText& catalog, const MaybeText& item,
                                            const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                            SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getMaxTabpages(const MaybeText& catalog, const MaybeText& item, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    static void listProfileDeleteCondition(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                           const MaybeText& catalog, SuccessHandler success = nullptr,
                                           FaultHandler fault = nullptr);
    // The new value is the second argument here but the third in updateSysOption, which takes the
    // catalogue first.
    static void updateByItem(const MaybeText& item, const MaybeText& value, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void updateSysOption(const MaybeText& catalog, const MaybeText& item, const MaybeText& setValue,
                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Takes group and hotel as separate arguments beside the record; nothing here compares them
    // with what the record contains.
    static void updateByItemGroup(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                  const std::shared_ptr<entity::SysOption>& sysOption, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
};

} // namespace orvalen::service
