#include "PosResFacade.h"

namespace orvalen::service {

namespace {

const FacadeCall facade{PosResFacade::DESTINATION};

} // namespace

// ---- table map

void PosResFacade::getTableMap(const MaybeText& hotelGroupId, const MaybeText& hotelId, const MaybeText& bizDate,
                               const MaybeText& shift, const MaybeText& pccode, const MaybeText& status,
                               const MaybeText& type, const MaybeText& flag, SuccessHandler s, FaultHandler f)
{
    facade.send("getTableMap", s, f, hotelGroupId, hotelId, bizDate, shift, pccode, status, type, flag);
}
void PosResFacade::getTableMap2(const MaybeText& hotelGroupId, const MaybeText& hotelId, const MaybeText& bizDate,
                                const MaybeText& shift, const MaybeText& pccode, const MaybeText&,
                                const MaybeText& type, const MaybeText&, SuccessHandler s, FaultHandler f)
{
    facade.send("getTableMap2", s, f, hotelGroupId, hotelId, bizDate, shift, pccode, type);
}
void PosResFacade::RefreshAllTableSta(SuccessHandler s, FaultHandler f) { facade.send("RefreshAllTableSta", s, f); }
void PosResFacade::updateTableStaClear(const MaybeText& pccode, const MaybeText& tableno, double inumber,
                                       SuccessHandler s, FaultHandler f)
{
    facade.send("updateTableStaClear", s, f, pccode, tableno, inumber);
}
// ---- query texts

void PosResFacade::getResList(const MaybeText& sql, SuccessHandler s, FaultHandler f)
{
    facade.send("getResList", s, f, sql);
}
void PosResFacade::getMasterList(const MaybeText& sql, SuccessHandler s, FaultHandler f)
{
    facade.send("getMasterList", s, f, sql);
}
void PosResFacade::getPosPayByLikeFoliono(const MaybeText& foliono, const MaybeText& filterSql, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("getPosPayByLikeFoliono", s, f, foliono, filterSql);
}
// ---- shift close

void PosResFacade::getShiftCloseList(const MaybeText& hotelGroupId, const MaybeText& hotelId, const MaybeText& pccode,
                                     const MaybeText& empid, const MaybeText& shift, const MaybeText& biz_date,
                                     const MaybeText& reportNo, SuccessHandler s, FaultHandler f)
{
    facade.send("getShiftCloseList", s, f, hotelGroupId, hotelId, pccode, empid, shift, biz_date, reportNo);
}
// ---- access lists

void PosResFacade::saveAccess(const MaybeText& tnum, const AnyList& code, SuccessHandler s, FaultHandler f)
{
    facade.send("saveAccess", s, f, tnum, code);
}
void PosResFacade::getAccessList(SuccessHandler s, FaultHandler f) { facade.send("getAccessList", s, f); }
void PosResFacade::getAccessBycode(const MaybeText& pcode, const MaybeText& uidcode, SuccessHandler s, FaultHandler f)
{
    facade.send("getAccessBycode", s, f, pcode, uidcode);
}
void PosResFacade::removeAccess(const MaybeText& posPluCodes, SuccessHandler s, FaultHandler f)
{
    facade.send("removeAccess", s, f, posPluCodes);
}
// ---- stations and payments

void PosResFacade::savePosStation(const std::shared_ptr<entity::PosStation>& posStation, SuccessHandler s,
                                  FaultHandler f)
{
    facade.send("savePosStation", s, f, posStation);
}
void PosResFacade::getResPayList(const std::shared_ptr<entity::PosPay>& posPay, SuccessHandler s, FaultHandler f)
{
    facade.send("getResPayList", s, f, posPay);
}
void PosResFacade::getResPayRemoteList(const std::shared_ptr<entity::PosPay>& posPay, SuccessHandler s, FaultHandler f)
{
    facade.send("getResPayRemoteList", s, f, posPay);
}
// ---- reservation to bill

void PosResFacade::updateMasterChooseRes(const std::shared_ptr<entity::PosRes>& posRes,
                                         const std::shared_ptr<entity::PosMaster>& posMaster, SuccessHandler s,
                                         FaultHandler f)
{
    facade.send("updateMasterChooseRes", s, f, posRes, posMaster);
}
void PosResFacade::saveResLocalToMaster(const std::shared_ptr<entity::PosResLocal>& posResLocal, SuccessHandler s,
                                        FaultHandler f)
{
    facade.send("saveResLocalToMaster", s, f, posResLocal);
}
// ---- pre-ordering reservations

void PosResFacade::savePosResLocal(const std::shared_ptr<entity::PosResLocal>& posResLocal, SuccessHandler s,
                                   FaultHandler f)
{
    facade.send("savePosResLocal", s, f, posResLocal);
}
void PosResFacade::getPosResLocals(const std::shared_ptr<entity::PosResLocal>& posResLocal, SuccessHandler s,
                                   FaultHandler f)
{
    facade.send("getPosResLocals", s, f, posResLocal);
}
void PosResFacade::updatePosResLocal(const std::shared_ptr<entity::PosResLocal>& posResLocal, SuccessHandler s,
                                     FaultHandler f)
{
    facade.send("updatePosResLocal", s, f, posResLocal);
}
void PosResFacade::updateResLocal(const std::shared_ptr<entity::PosResLocal>& posResLocalOld,
                                  const std::shared_ptr<entity::PosResLocal>& posResLocalUpdate, SuccessHandler s,
                                  FaultHandler f)
{
    facade.send("updateResLocal", s, f, posResLocalOld, posResLocalUpdate);
}
void PosResFacade::updateResLocalCancle(const std::shared_ptr<entity::PosResLocal>& posResLocal, SuccessHandler s,
                                        FaultHandler f)
{
    facade.send("updateResLocalCancle", s, f, posResLocal);
}
void PosResFacade::savePosResLocalOrder(const std::shared_ptr<entity::PosResLocal>& posResLocal,
                                        const std::shared_ptr<entity::PosPluAll>& posPluAll, const MaybeText& dishNum,
                                        SuccessHandler s, FaultHandler f)
{
    facade.send("savePosResLocalOrder", s, f, posResLocal, posPluAll, dishNum);
}
void PosResFacade::getPosResLocalOrders(const std::shared_ptr<entity::PosResLocal>& posResLocal, SuccessHandler s,
                                        FaultHandler f)
{
    facade.send("getPosResLocalOrders", s, f, posResLocal);
}
void PosResFacade::deletePosResLocalOrder(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                          SuccessHandler s, FaultHandler f)
{
    facade.send("deletePosResLocalOrder", s, f, posResLocal, id);
}
void PosResFacade::updatePosResLocalOrderAmount(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                                const MaybeText& num, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosResLocalOrderAmount", s, f, posResLocal, id, num);
}
void PosResFacade::updatePosResLocalOrderCook(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                              const MaybeText& codes, const MaybeText& cook, const MaybeText& remark,
                                              const PlainArray& cookList, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosResLocalOrderCook", s, f, posResLocal, id, codes, cook, remark, cookList);
}
void PosResFacade::updatePosResLocalOrderPrice(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                               const MaybeText& price, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosResLocalOrderPrice", s, f, posResLocal, id, price);
}
void PosResFacade::updatePosResLocalOrderDescript(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                                  const MaybeText& descript, const MaybeText& num,
                                                  const MaybeText& price, const MaybeText& unit, SuccessHandler s,
                                                  FaultHandler f)
{
    facade.send("updatePosResLocalOrderDescript", s, f, posResLocal, id, descript, num, price, unit);
}
void PosResFacade::getPosResLocalStdList(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                         SuccessHandler s, FaultHandler f)
{
    facade.send("getPosResLocalStdList", s, f, posResLocal, id);
}
void PosResFacade::posResLocalUpdateIn(const std::shared_ptr<entity::PosResLocal>& posResLocal, const MaybeText& ids,
                                       double id, SuccessHandler s, FaultHandler f)
{
    facade.send("posResLocalUpdateIn", s, f, posResLocal, ids, id);
}
void PosResFacade::posResLocalUpdateOut(const std::shared_ptr<entity::PosResLocal>& posResLocal, const MaybeText& ids,
                                        SuccessHandler s, FaultHandler f)
{
    facade.send("posResLocalUpdateOut", s, f, posResLocal, ids);
}

} // namespace orvalen::service
