/*
 * Turns menu operations into remote calls to one destination. Each method is a thin forwarder: it
 * names the operation, puts the two handlers next and then passes its own arguments in the order
 * of its signature. Nothing is checked or stored here, so this code asks for no order among the
 * calls, and a null record is handed on as it is. The two calls at the end go through sendWith
 * with a flag; the others use send.
 */
#include "PosPluFacade.h"

namespace orvalen::facade {

using service::CallFlag;
using service::FacadeCall;

namespace {

// One const caller serves the methods below. DESTINATION is an inline variable defined earlier in
// this unit through the header, so it is constructed before this object reads it; defining the
// string in another source file would lose that order.
const FacadeCall facade{PosPluFacade::DESTINATION};

} // namespace

// ---- trees and lists

void PosPluFacade::getTpPluAllTreeDto(SuccessHandler s, FaultHandler f) { facade.send("getTpPluAllTreeDto", s, f); }
void PosPluFacade::getTpPluAllTreeDtoPccode(const MaybeText& pccode, SuccessHandler s, FaultHandler f)
{
    // The operation string is getTpPluAllTreeDto, not the method's own name: the Pccode suffix
    // exists only in C++. The two methods call one operation and differ in the argument count,
    // none against one. Elsewhere in this file the string and the method name are the same.
    facade.send("getTpPluAllTreeDto", s, f, pccode);
}
void PosPluFacade::getPosSortAllTreeDto(SuccessHandler s, FaultHandler f) { facade.send("getPosSortAllTreeDto", s, f); }
void PosPluFacade::getPosPluAllTreeDto(SuccessHandler s, FaultHandler f) { facade.send("getPosPluAllTreeDto", s, f); }
void PosPluFacade::getPosSortAllList(SuccessHandler s, FaultHandler f) { facade.send("getPosSortAllList", s, f); }
void PosPluFacade::getMaxPosPluId(const MaybeText& sortCode, SuccessHandler s, FaultHandler f)
{
    facade.send("getMaxPosPluId", s, f, sortCode);
}
void PosPluFacade::getPosPluByText(const MaybeText& ctext, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosPluByText", s, f, ctext);
}
// ---- settings and flags

void PosPluFacade::updateParamGroup(const platform::core::Value& object, SuccessHandler s, FaultHandler f)
{
    // The argument is a generic Value, so the compiler does not check its content as it does the
    // type of the entity records below.
    facade.send("updateParamGroup", s, f, object);
}
void PosPluFacade::updatePluAllPic(SuccessHandler s, FaultHandler f) { facade.send("updatePluAllPic", s, f); }
void PosPluFacade::updatePosPluFlag(const MaybeText& selSort, const MaybeText& strFlag, const MaybeText& num,
                                    const MaybeText& serverCode, SuccessHandler s, FaultHandler f)
{
    // With four texts in a row the compiler accepts them in any order, so this list has to be
    // matched by eye against the signature. `num` is third here but second in getFlagByCode.
    facade.send("updatePosPluFlag", s, f, selSort, strFlag, num, serverCode);
}
void PosPluFacade::getFlagByCode(const MaybeText& pcode, const MaybeText& num, SuccessHandler s, FaultHandler f)
{
    facade.send("getFlagByCode", s, f, pcode, num);
}
// ---- copying orders

void PosPluFacade::savePosOrderCopyPlu2(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& accnt,
                                        const MaybeText& tableno, const MaybeText& type, const MaybeText& amount,
                                        SuccessHandler s, FaultHandler f)
{
    facade.send("savePosOrderCopyPlu2", s, f, posMaster, accnt, tableno, type, amount);
}
void PosPluFacade::savePosOrderCopyPluAllTable(const MaybeText& accntFrom, const MaybeText& tablenoFrom,
                                               const MaybeText& accntTo, const MaybeText& tablenoTo,
                                               const MaybeText& multiple, SuccessHandler s, FaultHandler f)
{
    // For a copy from account A1 at table 5 to account A2 at table 8 with a multiple of 2, the
    // arguments after the handlers are A1, 5, A2, 8, 2. Swapping the two pairs would still compile
    // and would exchange source and target.
    facade.send("savePosOrderCopyPluAllTable", s, f, accntFrom, tablenoFrom, accntTo, tablenoTo, multiple);
}
// ---- open dishes

void PosPluFacade::getOpenFoodList(const MaybeText& code, SuccessHandler s, FaultHandler f)
{
    facade.send("getOpenFoodList", s, f, code);
}
void PosPluFacade::saveOpenFoodHistory(const std::shared_ptr<entity::PosOpenFoodHistory>& posOpenFood, SuccessHandler s,
                                       FaultHandler f)
{
    // Saving, updating and deleting pass the same record type, so the operation string alone tells
    // them apart; a line copied without changing its string would compile and call the wrong
    // operation.
    facade.send("saveOpenFoodHistory", s, f, posOpenFood);
}
void PosPluFacade::updateOpenFoodHistory(const std::shared_ptr<entity::PosOpenFoodHistory>& posOpenFood,
                                         SuccessHandler s, FaultHandler f)
{
    facade.send("updateOpenFoodHistory", s, f, posOpenFood);
}
void PosPluFacade::deleteOpenFoodHistory(const std::shared_ptr<entity::PosOpenFoodHistory>& posOpenFood,
                                         SuccessHandler s, FaultHandler f)
{
    facade.send("deleteOpenFoodHistory", s, f, posOpenFood);
}
// ---- timed dishes

void PosPluFacade::updatePosDetailForTiming(const MaybeText& accnt, const MaybeText& tableno,
                                            const MaybeDate& beginDate, const MaybeText& num,
                                            const std::shared_ptr<entity::PosPluAll>& posPluAll, SuccessHandler s,
                                            FaultHandler f)
{
    facade.send("updatePosDetailForTiming", s, f, accnt, tableno, beginDate, num, posPluAll);
}
void PosPluFacade::getPosDetailForTimingNot(const MaybeText& accnt, const MaybeText& detailId, const MaybeText& type,
                                            SuccessHandler s, FaultHandler f)
{
    facade.send("getPosDetailForTimingNot", s, f, accnt, detailId, type);
}
void PosPluFacade::updatePosDetailForTimingNotByType(const MaybeText& accnt, const MaybeText& type,
                                                     const MaybeDate& date1, qint32 times,
                                                     const std::shared_ptr<entity::PosDetail>& posdetail,
                                                     SuccessHandler s, FaultHandler f)
{
    // `times` is the only plain integer passed in this file and so always carries a value; `num`,
    // `amount` and `multiple` in the other calls are texts.
    facade.send("updatePosDetailForTimingNotByType", s, f, accnt, type, date1, times, posdetail);
}
void PosPluFacade::getTimingRuleByCode(const MaybeText& code, SuccessHandler s, FaultHandler f)
{
    facade.send("getTimingRuleByCode", s, f, code);
}
void PosPluFacade::getTimeingAmountForDetail(const MaybeText& accnt, const MaybeText& detailId,
                                             const MaybeText& tableno, const MaybeText& code, const MaybeDate& begin,
                                             const MaybeDate& end, SuccessHandler s, FaultHandler f)
{
    // `begin` goes before `end`; both are MaybeDate, so an exchange would not be caught at compile
    // time. The spelling Timeing is part of the operation string, and changing the string alone
    // would ask for a different operation.
    facade.send("getTimeingAmountForDetail", s, f, accnt, detailId, tableno, code, begin, end);
}
void PosPluFacade::updatePosDetailTimingFlag(const MaybeText& detailId, const MaybeText& flag, SuccessHandler s,
                                             FaultHandler f)
{
    facade.send("updatePosDetailTimingFlag", s, f, detailId, flag);
}
void PosPluFacade::updatePosDetailInfo(const std::shared_ptr<entity::PosDetail>& posDetail, SuccessHandler s,
                                       FaultHandler f)
{
    facade.send("updatePosDetailInfo", s, f, posDetail);
}
// ---- coupons

void PosPluFacade::getposCouponUserDetailList(const std::shared_ptr<entity::PosCouponUserDetail>& posCouponUserDetail,
                                              SuccessHandler s, FaultHandler f)
{
    // The lower-case p after `get` belongs to the string that is sent, so renaming the C++ method
    // must leave the string as it is.
    facade.send("getposCouponUserDetailList", s, f, posCouponUserDetail);
}
void PosPluFacade::updateCancelCouponUseForFB(const std::shared_ptr<entity::PosCouponUserDetail>& posCouponUserDetail,
                                              const MaybeText& remark, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCancelCouponUseForFB", s, f, posCouponUserDetail, remark);
}
void PosPluFacade::updateCouPonCheckOut(const MaybeText& couPonNo, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCouPonCheckOut", s, f, couPonNo);
}
// ---- sales limits

void PosPluFacade::getPosAccessList(const std::shared_ptr<entity::PosAccess>& posAccess, SuccessHandler s,
                                    FaultHandler f)
{
    facade.send("getPosAccessList", s, f, posAccess);
}
// ---- dish models

void PosPluFacade::savePosPluModelGetList(const std::shared_ptr<entity::PosPluModel>& posPluModel, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("savePosPluModelGetList", s, f, posPluModel);
}
void PosPluFacade::getPosPluModelList(const std::shared_ptr<entity::PosPluModel>& posPluModel, SuccessHandler s,
                                      FaultHandler f)
{
    facade.send("getPosPluModelList", s, f, posPluModel);
}
void PosPluFacade::deletePosPluModelGetList(const std::shared_ptr<entity::PosPluModel>& posPluModel, SuccessHandler s,
                                            FaultHandler f)
{
    facade.send("deletePosPluModelGetList", s, f, posPluModel);
}
void PosPluFacade::deletePosPluModelAll(const std::shared_ptr<entity::PosPluModel>& posPluModel, SuccessHandler s,
                                        FaultHandler f)
{
    facade.send("deletePosPluModelAll", s, f, posPluModel);
}
// ---- hot dishes

void PosPluFacade::doPosHotPlu(const std::shared_ptr<entity::PosHotPlu>& posHotPlu, const MaybeText& type,
                               SuccessHandler s, FaultHandler f)
{
    facade.send("doPosHotPlu", s, f, posHotPlu, type);
}
void PosPluFacade::getPosHotPluList(const std::shared_ptr<entity::PosHotPlu>& posHotPlu, SuccessHandler s,
                                    FaultHandler f)
{
    facade.send("getPosHotPluList", s, f, posHotPlu);
}
// ---- bill list and account state, in the background

void PosPluFacade::getPosBillListByAccnt(SuccessHandler s, FaultHandler f)
{
    // The flag comes ahead of the operation string, and the rest follows as with send. It keeps a
    // background call from putting up the busy mask.
    facade.sendWith(CallFlag::NoBusyMask, "getPosBillListByAccnt", s, f);
}
void PosPluFacade::updatePosWxAccountSta(const MaybeText& accnt, const MaybeText& pccode, const MaybeText& sta,
                                         SuccessHandler s, FaultHandler f)
{
    // Plain send would compile here too, but the call would then go out without the flag.
    facade.sendWith(CallFlag::NoBusyMask, "updatePosWxAccountSta", s, f, accnt, pccode, sta);
}

} // namespace orvalen::facade
