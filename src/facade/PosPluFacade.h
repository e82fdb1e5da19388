/*
 * Declares a static front for the menu service, with no state beyond the destination name. A call
 * takes its data first and then two optional handlers, success before fault. It returns nothing,
 * so a result can reach the caller only through `success`. The using-declarations bring the
 * handler and value types into orvalen::facade, where code that includes this header sees them
 * too.
 */
#pragma once
// The menu facade ("posPluFacade"): dish and category trees, dish flags, open dishes, timed
// dishes, coupons, dish models, hot dishes and the day's sales limits. The order-line
// operations of the same destination are service::PosPluFacade; both classes offer
// getTpPluAllTreeDto and updateParamGroup, which send the same calls.
#include "service/FacadeCall.h"

#include "entity/PosAccess.h"
#include "entity/PosCouponUserDetail.h"
#include "entity/PosDetail.h"
#include "entity/PosHotPlu.h"
#include "entity/PosMaster.h"
#include "entity/PosOpenFoodHistory.h"
#include "entity/PosPluAll.h"
#include "entity/PosPluModel.h"

namespace orvalen::facade {

using service::AnyList;
using service::AnyRecord;
using service::FaultHandler;
using service::ListOf;
using service::MaybeDate;
using service::MaybeText;
using service::PlainArray;
using service::SuccessHandler;

// service::PosPluFacade has the same short name, so code that pulls in both namespaces with
// using-directives has to qualify the name, or it is ambiguous.
class PosPluFacade {
public:
    PosPluFacade() = delete;
    // The text names the remote destination, so it is part of the call and not a free label. The
    // FacadeCall in the source file is built from it once, during static initialisation.
    static inline const QString DESTINATION = QStringLiteral("posPluFacade");

    // ---- trees and lists
    static void getTpPluAllTreeDto(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The same tree operation, with the outlet code as its one argument.
    static void getTpPluAllTreeDtoPccode(const MaybeText& pccode, SuccessHandler success = nullptr,
                                         FaultHandler fault = nullptr);
    // With no parameter but the handlers, a caller has no means to narrow this request; the same
    // holds for getPosPluAllTreeDto and getPosSortAllList.
    static void getPosSortAllTreeDto(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosPluAllTreeDto(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosSortAllList(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // To pass a fault handler alone, give nullptr for `success` first, as in getMaxPosPluId(code,
    // nullptr, onFault); default arguments fill in only from the right.
    static void getMaxPosPluId(const MaybeText& sortCode, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    static void getPosPluByText(const MaybeText& ctext, SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- settings and flags
    static void updateParamGroup(const platform::core::Value& object, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);
    static void updatePluAllPic(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosPluFlag(const MaybeText& selSort, const MaybeText& strFlag, const MaybeText& num,
                                 const MaybeText& serverCode, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);
    // Takes `num` second, where updatePosPluFlag takes it third, so an argument list cannot be
    // carried over from one to the other unchanged.
    static void getFlagByCode(const MaybeText& pcode, const MaybeText& num, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);

    // ---- copying orders
    static void savePosOrderCopyPlu2(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& accnt,
                                     const MaybeText& tableno, const MaybeText& type, const MaybeText& amount,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Takes no PosMaster, unlike savePosOrderCopyPlu2, and names two pairs of account and table
    // instead of one. `multiple` is a text, so a caller holding a number converts it first.
    static void savePosOrderCopyPluAllTable(const MaybeText& accntFrom, const MaybeText& tablenoFrom,
                                            const MaybeText& accntTo, const MaybeText& tablenoTo,
                                            const MaybeText& multiple, SuccessHandler success = nullptr,
                                            FaultHandler fault = nullptr);

    // ---- open dishes
    static void getOpenFoodList(const MaybeText& code, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The record comes as a const reference to a shared_ptr: the method cannot replace the
    // caller's pointer, but the object behind it is not const and both sides refer to the same
    // one. The other entity parameters in this class follow the same pattern.
    static void saveOpenFoodHistory(const std::shared_ptr<entity::PosOpenFoodHistory>& posOpenFood,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateOpenFoodHistory(const std::shared_ptr<entity::PosOpenFoodHistory>& posOpenFood,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void deleteOpenFoodHistory(const std::shared_ptr<entity::PosOpenFoodHistory>& posOpenFood,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- timed dishes
    static void updatePosDetailForTiming(const MaybeText& accnt, const MaybeText& tableno, const MaybeDate& beginDate,
                                         const MaybeText& num, const std::shared_ptr<entity::PosPluAll>& posPluAll,
                                         SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosDetailForTimingNot(const MaybeText& accnt, const MaybeText& detailId, const MaybeText& type,
                                         SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosDetailForTimingNotByType(const MaybeText& accnt, const MaybeText& type, const MaybeDate& date1,
                                                  qint32 times, const std::shared_ptr<entity::PosDetail>& posdetail,
                                                  SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getTimingRuleByCode(const MaybeText& code, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    // Four texts are followed by two dates. The compiler catches a date put among the texts, but
    // not an exchange of two texts or of the two dates.
    static void getTimeingAmountForDetail(const MaybeText& accnt, const MaybeText& detailId, const MaybeText& tableno,
                                          const MaybeText& code, const MaybeDate& begin, const MaybeDate& end,
                                          SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Needs just an id and a flag, so a caller without a full PosDetail can use it;
    // updatePosDetailInfo takes the whole record.
    static void updatePosDetailTimingFlag(const MaybeText& detailId, const MaybeText& flag,
                                          SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosDetailInfo(const std::shared_ptr<entity::PosDetail>& posDetail,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- coupons
    static void getposCouponUserDetailList(const std::shared_ptr<entity::PosCouponUserDetail>& posCouponUserDetail,
                                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // `remark` sits between the record and the handlers and has no default, so it must be given
    // even when there is nothing to remark.
    static void updateCancelCouponUseForFB(const std::shared_ptr<entity::PosCouponUserDetail>& posCouponUserDetail,
                                           const MaybeText& remark, SuccessHandler success = nullptr,
                                           FaultHandler fault = nullptr);
    static void updateCouPonCheckOut(const MaybeText& couPonNo, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);

    // ---- sales limits
    // The sales-limit rows of the example's business date.
    static void getPosAccessList(const std::shared_ptr<entity::PosAccess>& posAccess, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);

    // ---- dish models
    static void savePosPluModelGetList(const std::shared_ptr<entity::PosPluModel>& posPluModel,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The save, the query and both deletions of dish models share one parameter list, so calling
    // the wrong one compiles without complaint.
    static void getPosPluModelList(const std::shared_ptr<entity::PosPluModel>& posPluModel,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void deletePosPluModelGetList(const std::shared_ptr<entity::PosPluModel>& posPluModel,
                                         SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The parameters are those of deletePosPluModelGetList; which deletion takes place depends on
    // the operation called, as no argument selects it.
    static void deletePosPluModelAll(const std::shared_ptr<entity::PosPluModel>& posPluModel,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- hot dishes
    static void doPosHotPlu(const std::shared_ptr<entity::PosHotPlu>& posHotPlu, const MaybeText& type,
                            SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Has no `type` argument, unlike doPosHotPlu, so the record is the whole request.
    static void getPosHotPluList(const std::shared_ptr<entity::PosHotPlu>& posHotPlu, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);

    // ---- bill list and account state, in the background
    static void getPosBillListByAccnt(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Goes out with the no-busy-mask flag, like getPosBillListByAccnt. A caller whose next step
    // depends on the new state has to continue from `success`, not from the line after the call.
    static void updatePosWxAccountSta(const MaybeText& accnt, const MaybeText& pccode, const MaybeText& sta,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
};

} // namespace orvalen::facade
