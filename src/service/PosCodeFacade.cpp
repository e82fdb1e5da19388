#include "PosCodeFacade.h"

namespace orvalen::service {

namespace {

const FacadeCall facade{PosCodeFacade::DESTINATION};

} // namespace

void PosCodeFacade::getPosSortAll(SuccessHandler s, FaultHandler f) { facade.send("getPosSortAll", s, f); }
// ---- any code record

void PosCodeFacade::saveCode(const AnyRecord& object, SuccessHandler s, FaultHandler f)
{
    facade.send("saveCode", s, f, object);
}
void PosCodeFacade::updateCode(const AnyRecord& object, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCode", s, f, object);
}
void PosCodeFacade::updateCodeGroup(const AnyRecord& object, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCodeGroup", s, f, object);
}
void PosCodeFacade::deleteCode(const AnyRecord& object, SuccessHandler s, FaultHandler f)
{
    facade.send("deleteCode", s, f, object);
}
void PosCodeFacade::updateCodeSta(const AnyRecord& object, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCodeSta", s, f, object);
}
void PosCodeFacade::saveCodeCollection(const AnyRecord& object, SuccessHandler s, FaultHandler f)
{
    facade.send("saveCodeCollection", s, f, object);
}
void PosCodeFacade::saveCodeGroup(const AnyRecord& object, const MaybeText& hotels, SuccessHandler s, FaultHandler f)
{
    facade.send("saveCodeGroup", s, f, object, hotels);
}
// ---- interface-server addresses

void PosCodeFacade::updatePosip(const std::shared_ptr<entity::PosIp>& posIp, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosip", s, f, posIp);
}
void PosCodeFacade::getPosIpAll(const std::shared_ptr<entity::PosIp>& posIp, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosIpAll", s, f, posIp);
}
void PosCodeFacade::getPosIpByPosIp(const std::shared_ptr<entity::PosIp>& posIp, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosIpByPosIp", s, f, posIp);
}
void PosCodeFacade::getPosIpByCode(const MaybeText& code, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosIpByCode", s, f, code);
}
// ---- hotels and tables

void PosCodeFacade::updateNewHotelInit(const MaybeText& hotelGroupID, const MaybeText& hotelid, const MaybeText& type,
                                       SuccessHandler s, FaultHandler f)
{
    facade.send("updateNewHotelInit", s, f, hotelGroupID, hotelid, type);
}
void PosCodeFacade::getPosPccodeTableList(const std::shared_ptr<entity::PosPccodeTable>& posTable, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("getPosPccodeTableList", s, f, posTable);
}

} // namespace orvalen::service
