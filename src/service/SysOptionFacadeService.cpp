/*
 * Turns each typed method into one remote operation by handing its name, the two callbacks and the
 * arguments to a shared facade object. Arguments are positional, so their order in each send() is
 * part of the contract with the server. The methods keep no state and return nothing; an answer
 * can reach the caller only through the callbacks.
 */
#include "SysOptionFacadeService.h"

namespace orvalen::service {

namespace {

// DESTINATION is an inline variable defined in the header included above, so it is initialised
// before this object reads it.
const FacadeCall facade{SysOptionFacadeService::DESTINATION};

} // namespace

// ---- dates

void SysOptionFacadeService::getBizDate(SuccessHandler s, FaultHandler f) { facade.send("getBizDate", s, f); }
void SysOptionFacadeService::findBizDate(SuccessHandler s, FaultHandler f) { facade.send("findBizDate", s, f); }
void SysOptionFacadeService::currentDate(SuccessHandler s, FaultHandler f) { facade.send("currentDate", s, f); }
void SysOptionFacadeService::findInterfaceActionInfo(SuccessHandler s, FaultHandler f)
{
    facade.send("findInterfaceActionInfo", s, f);
}
// The group goes before the hotel. Both have the same type, so the compiler would not notice a
// swap.
void SysOptionFacadeService::findHotelBizDate(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                              SuccessHandler s, FaultHandler f)
{
    facade.send("findHotelBizDate", s, f, hotelGroupId, hotelId);
}
// ---- options

void SysOptionFacadeService::findSysOptionListByCatalog(const MaybeText& catalog, SuccessHandler s, FaultHandler f)
{
    facade.send("findSysOptionListByCatalog", s, f, catalog);
}
void SysOptionFacadeService::findSysOptionByCatalogItem(const MaybeText& catalog, const MaybeText& item,
                                                        SuccessHandler s, FaultHandler f)
{
    facade.send("findSysOptionByCatalogItem", s, f, catalog, item);
}
void SysOptionFacadeService::findSysOptionByCatalogItem1(const MaybeText& catalog, const MaybeText& item,
                                                         SuccessHandler s, FaultHandler f)
{
    // The text is the server's name, not this method's. Adding the "1" would send two arguments to
    // the lookup that takes four.
    facade.send("findSysOptionByCatalogItem", s, f, catalog, item);
}
void SysOptionFacadeService::findSysOptionByCatalogItem2(const MaybeText& catalog, const MaybeText& item,
                                                         const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                         SuccessHandler s, FaultHandler f)
{
    // The only lookup here that sends the group and hotel, and they follow the catalogue and item.
    facade.send("findSysOptionByCatalogItem1", s, f, catalog, item, hotelGroupId, hotelId);
}
// Neither the catalogue nor the item is fixed here; the caller must pass the pair that holds the
// setting.
void SysOptionFacadeService::getMaxTabpages(const MaybeText& catalog, const MaybeText& item, SuccessHandler s,
                                            FaultHandler f)
{
    facade.send("findSysOptionByCatalogItem", s, f, catalog, item);
}
void SysOptionFacadeService::listProfileDeleteCondition(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                        const MaybeText& catalog, SuccessHandler s, FaultHandler f)
{
    // Group and hotel come first here and the catalogue last, the reverse of the four-argument
    // lookup above.
    facade.send("listProfileDeleteCondition", s, f, hotelGroupId, hotelId, catalog);
}
void SysOptionFacadeService::updateByItem(const MaybeText& item, const MaybeText& value, SuccessHandler s,
                                          FaultHandler f)
{
    // Sends no catalogue, group or hotel, so the item name alone identifies the option in this
    // request.
    facade.send("updateByItem", s, f, item, value);
}
void SysOptionFacadeService::updateSysOption(const MaybeText& catalog, const MaybeText& item, const MaybeText& setValue,
                                             SuccessHandler s, FaultHandler f)
{
    facade.send("updateSysOption", s, f, catalog, item, setValue);
}
void SysOptionFacadeService::updateByItemGroup(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                               const std::shared_ptr<entity::SysOption>& sysOption, SuccessHandler s,
                                               FaultHandler f)
{
    // Sends the whole option record as the third argument, where the other updates send single
    // texts.
    facade.send("updateByItemGroup", s, f, hotelGroupId, hotelId, sysOption);
}

} // namespace orvalen::service
