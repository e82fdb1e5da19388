#pragma once
// Table maps, reservations and their pre-ordered dishes, reservation payments, access lists and
// shift-close lists ("posResFacade").
//
// A query or filter text runs on the server as it stands: a caller that puts values into one
// writes text values between single quotes with every quote inside doubled, and numbers as
// plain numbers.
#include "service/FacadeCall.h"

#include "entity/PosMaster.h"
#include "entity/PosPay.h"
#include "entity/PosPluAll.h"
#include "entity/PosRes.h"
#include "entity/PosResLocal.h"
#include "entity/PosStation.h"

namespace orvalen::service {

class PosResFacade {
public:
    PosResFacade() = delete;
    static inline const QString DESTINATION = QStringLiteral("posResFacade");

    // ---- table map
    static void getTableMap(const MaybeText& hotelGroupId, const MaybeText& hotelId, const MaybeText& bizDate,
                            const MaybeText& shift, const MaybeText& pccode, const MaybeText& status,
                            const MaybeText& type, const MaybeText& flag, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    // The table map rows of an outlet ("all" for every outlet). Takes the parameters of
    // getTableMap but sends six of them: status and flag stay here.
    static void getTableMap2(const MaybeText& hotelGroupId, const MaybeText& hotelId, const MaybeText& bizDate,
                             const MaybeText& shift, const MaybeText& pccode, const MaybeText& status,
                             const MaybeText& type, const MaybeText& flag, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void RefreshAllTableSta(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateTableStaClear(const MaybeText& pccode, const MaybeText& tableno, double inumber,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- query texts
    static void getResList(const MaybeText& sql, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getMasterList(const MaybeText& sql, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosPayByLikeFoliono(const MaybeText& foliono, const MaybeText& filterSql,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- shift close
    static void getShiftCloseList(const MaybeText& hotelGroupId, const MaybeText& hotelId, const MaybeText& pccode,
                                  const MaybeText& empid, const MaybeText& shift, const MaybeText& biz_date,
                                  const MaybeText& reportNo, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);

    // ---- access lists
    static void saveAccess(const MaybeText& tnum, const AnyList& code, SuccessHandler success = nullptr,
                           FaultHandler fault = nullptr);
    static void getAccessList(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getAccessBycode(const MaybeText& pcode, const MaybeText& uidcode, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void removeAccess(const MaybeText& posPluCodes, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);

    // ---- stations and payments
    static void savePosStation(const std::shared_ptr<entity::PosStation>& posStation, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    static void getResPayList(const std::shared_ptr<entity::PosPay>& posPay, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);
    static void getResPayRemoteList(const std::shared_ptr<entity::PosPay>& posPay, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);

    // ---- reservation to bill
    static void updateMasterChooseRes(const std::shared_ptr<entity::PosRes>& posRes,
                                      const std::shared_ptr<entity::PosMaster>& posMaster,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void saveResLocalToMaster(const std::shared_ptr<entity::PosResLocal>& posResLocal,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- pre-ordering reservations
    static void savePosResLocal(const std::shared_ptr<entity::PosResLocal>& posResLocal,
                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosResLocals(const std::shared_ptr<entity::PosResLocal>& posResLocal,
                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosResLocal(const std::shared_ptr<entity::PosResLocal>& posResLocal,
                                  SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateResLocal(const std::shared_ptr<entity::PosResLocal>& posResLocalOld,
                               const std::shared_ptr<entity::PosResLocal>& posResLocalUpdate,
                               SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateResLocalCancle(const std::shared_ptr<entity::PosResLocal>& posResLocal,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void savePosResLocalOrder(const std::shared_ptr<entity::PosResLocal>& posResLocal,
                                     const std::shared_ptr<entity::PosPluAll>& posPluAll, const MaybeText& dishNum,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosResLocalOrders(const std::shared_ptr<entity::PosResLocal>& posResLocal,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void deletePosResLocalOrder(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosResLocalOrderAmount(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                             const MaybeText& num, SuccessHandler success = nullptr,
                                             FaultHandler fault = nullptr);
    static void updatePosResLocalOrderCook(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                           const MaybeText& codes, const MaybeText& cook, const MaybeText& remark,
                                           const PlainArray& cookList, SuccessHandler success = nullptr,
                                           FaultHandler fault = nullptr);
    static void updatePosResLocalOrderPrice(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                            const MaybeText& price, SuccessHandler success = nullptr,
                                            FaultHandler fault = nullptr);
    static void updatePosResLocalOrderDescript(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                               const MaybeText& descript, const MaybeText& num, const MaybeText& price,
                                               const MaybeText& unit, SuccessHandler success = nullptr,
                                               FaultHandler fault = nullptr);
    static void getPosResLocalStdList(const std::shared_ptr<entity::PosResLocal>& posResLocal, double id,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void posResLocalUpdateIn(const std::shared_ptr<entity::PosResLocal>& posResLocal, const MaybeText& ids,
                                    double id, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void posResLocalUpdateOut(const std::shared_ptr<entity::PosResLocal>& posResLocal, const MaybeText& ids,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
};

} // namespace orvalen::service
