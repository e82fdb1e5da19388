#pragma once
// The order-line facade ("posPluFacade"): putting dishes on a bill, caching cart lines on a bill
// and turning them into order lines, changing, moving, cancelling, freeing, discounting and
// revoking lines, cooking methods with prices, kitchen dish cards, check-out and scan pay.
// The menu operations of the same destination are facade::PosPluFacade; both classes offer
// getTpPluAllTreeDto and updateParamGroup, which send the same calls.
//
// Line types the client uses: "0" a line of the bill, "1" a cached (held) line.
#include "service/FacadeCall.h"

#include "dto/POSInterfaceScanDto.h"
#include "dto/PosCheckOutInfoDto.h"
#include "dto/ScanPayInfoDto.h"
#include "entity/PosDetail.h"
#include "entity/PosHotelTransfer.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"

namespace orvalen::service {

class PosPluFacade {
public:
    PosPluFacade() = delete;
    static inline const QString DESTINATION = QStringLiteral("posPluFacade");

    // ---- dishes, pictures and menu data
    static void getTpPluAllTreeDto(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateParamGroup(const platform::core::Value& object, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);
    static void wechatPluAllCacheRebuildMsg(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                            const MaybeText& hotelGroupCode, const MaybeText& hotelCode,
                                            const MaybeText& workStationCode, SuccessHandler success = nullptr,
                                            FaultHandler fault = nullptr);
    static void getPluAllPhotoZip(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPluAllPhotoByOne(const MaybeText& name, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);

    // ---- putting dishes on a bill
    static void savePosOrder(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                             const std::shared_ptr<entity::PosPluAll>& posPluAll, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void savePosOrderMulity(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                   const std::shared_ptr<entity::PosPluAll>& posPluAll, const MaybeText& mulity,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void savePosOrderBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                  const PlainArray& plucode, const MaybeText& type, const MaybeText& mulity,
                                  const MaybeText& chooseCode, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    static void savePosOrderNew(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                const std::shared_ptr<entity::PosPluAll>& posPluAll, const MaybeText& dishNum,
                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void deletePosOrder(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                               SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- cached lines and order lines
    // Caches the cart lines on the bill, as one list of typed lines.
    static void saveCachePosOrder(const MaybeText& accnt, const MaybeText& tableNo,
                                  const ListOf<std::shared_ptr<entity::PosOrder>>& arr,
                                  SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Turns the bill's cached lines into order lines.
    static void updateOrderToDetail(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                    const MaybeText& info, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    static void updateBatchOrderToDetail(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                         const MaybeText& info, const MaybeText& ids, SuccessHandler success = nullptr,
                                         FaultHandler fault = nullptr);

    // ---- changing lines
    static void updateDealNum(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                              const MaybeText& type, const MaybeText& id, const MaybeText& dealType,
                              SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateDealNumBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                   const MaybeText& type, const PlainArray& id, const MaybeText& dealType,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCahngeNum(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                const MaybeText& type, const MaybeText& id, const MaybeText& flag1,
                                const MaybeText& num, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateChangeNumBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                     const PlainArray& id, const MaybeText& num, const MaybeText& chooseCode,
                                     const MaybeText& type, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void updateZhuanSetail(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                  const MaybeText& type, const MaybeText& id, const MaybeText& num,
                                  const MaybeText& zaccnt, const MaybeText& ztable, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    static void updateZhuanSetailBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                       const MaybeText& type, const PlainArray& id, const PlainArray& num,
                                       const MaybeText& zaccnt, const MaybeText& ztable,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCahngePrice(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                  const MaybeText& type, const MaybeText& id, const MaybeText& price,
                                  SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCahngeDescript(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                     const MaybeText& type, const MaybeText& id, const MaybeText& descript,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCahngeDescriptOr(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                       const MaybeText& type, const MaybeText& id, const MaybeText& descript,
                                       const MaybeText& num, const MaybeText& price, const MaybeText& unit,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePluCook(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                              const MaybeText& type, const MaybeText& id, const MaybeText& codes, const MaybeText& cook,
                              const MaybeText& remark, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePluCookPrice(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                   const MaybeText& type, const MaybeText& id, const MaybeText& codes,
                                   const MaybeText& cook, const MaybeText& remark, const PlainArray& cookList,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePluCookPriceBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                        const MaybeText& type, const PlainArray& id, const MaybeText& codes,
                                        const MaybeText& cook, const MaybeText& remark, const PlainArray& cookList,
                                        bool addFlag, SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- cancelling, freeing, discounting and revoking lines
    // Returns a line of the bill, or deletes a cached line with the number "0".
    static void updateCanclePlu(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                const MaybeText& type, const MaybeText& id, const MaybeText& info,
                                const MaybeText& number, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void updateCanclePluBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                     const MaybeText& type, const PlainArray& ids, const MaybeText& info,
                                     const MaybeText& number, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void updateCanclePluSimphony(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                        const std::shared_ptr<entity::PosDetail>& posDetail,
                                        SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateFreePlu(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                              const MaybeText& type, double id, const MaybeText& info, const MaybeText& number,
                              SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCancleFreePlu(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                    const MaybeText& type, const MaybeText& id, const MaybeText& info,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateDecPlu(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                             const MaybeText& type, const MaybeText& id, const MaybeText& reason,
                             const MaybeText& amount5, const MaybeText& dec, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void updateDecPluArray(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                  const MaybeText& type, const PlainArray& id, const MaybeText& reason,
                                  const MaybeText& amount5, const MaybeText& dec, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    static void updateDecPluBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                  const MaybeText& type, const PlainArray& ids, const MaybeText& reason,
                                  const MaybeText& amount5, const MaybeText& dec, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    static void updateDecPluBatch2(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                   const MaybeText& type, const PlainArray& posDetailArray, const MaybeText& reason,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateRevokePlu(const MaybeText& accnt, const MaybeText& id, const MaybeText& info,
                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateRevokePluBatch(const MaybeText& accnt, const MaybeText& ids, const MaybeText& info,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- set-menu lines by account
    static void getStdList(const MaybeText& accnt, const MaybeText& tableNo, const MaybeText& type, const MaybeText& id,
                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateIn(const MaybeText& accnt, const MaybeText& tableNo, const MaybeText& type, const MaybeText& ids,
                         const MaybeText& mainId, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateOut(const MaybeText& accnt, const MaybeText& tableNo, const MaybeText& type, const MaybeText& ids,
                          const MaybeText& mainId, SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- kitchen dish cards and printers
    static void updateKitchenInputDishcard(const MaybeText& accnt, const MaybeText& id, const MaybeText& type,
                                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateKitchenInputDishcardBatch(const MaybeText& accnt, const PlainArray& ids, const MaybeText& type,
                                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateInputDishcardReplay(const MaybeText& accnt, const MaybeText& tableno, const MaybeText& id,
                                          const MaybeText& type, const MaybeText& changed, const MaybeText& kitmsg,
                                          SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void listPrinterCode(const platform::core::Value& detailIds, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);

    // ---- check-out and payment
    static void updateCheckOut(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                               const MaybeText& tableNo, const MaybeText& accnts, const MaybeText& taCode,
                               const MaybeText& pay, const MaybeText& reason, const MaybeText& reasonDesc,
                               const MaybeText& cardno, const MaybeText& remark, const MaybeText& balance,
                               SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCheckOutMinRenTicket(const MaybeText& ticketsn, const MaybeText& coi,
                                           const std::shared_ptr<entity::PosMaster>& posMaster,
                                           const MaybeText& tableNo, const MaybeText& accnts, const MaybeText& taCode,
                                           const MaybeText& pay, const MaybeText& reason, const MaybeText& reasonDesc,
                                           const MaybeText& cardno, const MaybeText& remark, const MaybeText& balance,
                                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCheckOutHotelTransfer(const std::shared_ptr<entity::PosHotelTransfer>& obj, const MaybeText& coi,
                                            const std::shared_ptr<entity::PosMaster>& posMaster,
                                            const MaybeText& tableNo, const MaybeText& accnts, const MaybeText& taCode,
                                            const MaybeText& pay, const MaybeText& reason, const MaybeText& reasonDesc,
                                            const MaybeText& cardno, const MaybeText& remark, const MaybeText& balance,
                                            SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCheckOutForVipTreat(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                                          const MaybeText& tableNo, const MaybeText& accnts, const AnyList& checkOutArr,
                                          SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCheckOutForZedoVeCouPon(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                                              const MaybeText& tableNo, const MaybeText& accnts,
                                              const std::shared_ptr<dto::PosCheckOutInfoDto>& posCheckOutInfo,
                                              SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCheckOutForZedoVeCouPon2(const MaybeText& coi,
                                               const std::shared_ptr<entity::PosMaster>& posMaster,
                                               const MaybeText& tableNo, const MaybeText& accnts,
                                               const std::shared_ptr<dto::PosCheckOutInfoDto>& posCheckOutInfo,
                                               const MaybeText& jsonValue, SuccessHandler success = nullptr,
                                               FaultHandler fault = nullptr);
    static void updateCheckOutWithDto(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                                      const MaybeText& tableNo, const MaybeText& accnts,
                                      const std::shared_ptr<dto::PosCheckOutInfoDto>& posCheckOutInfo,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCancleAccount(const MaybeText& id, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    static void getPosBillDtoByAccnt(const MaybeText& accnt, const MaybeText& tableNo, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void createQrCode(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& money,
                             const MaybeText& scanChannel, const MaybeText& type, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void updateCheckOutScanPay(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                                      const MaybeText& tableNo, const MaybeText& accnts,
                                      const std::shared_ptr<dto::PosCheckOutInfoDto>& posCheckOutInfo,
                                      const std::shared_ptr<dto::ScanPayInfoDto>& scanPayInfoDto,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateRefundScanPay(const MaybeText& accountId,
                                    const std::shared_ptr<dto::ScanPayInfoDto>& scanPayInfoDto,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getScanPayCheckOutChek(const std::shared_ptr<dto::ScanPayInfoDto>& scanPayInfoDto,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getRefundScanPayCheck(const MaybeText& accountId,
                                      const std::shared_ptr<dto::ScanPayInfoDto>& scanPayInfoDto,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateScanSat(const std::shared_ptr<dto::POSInterfaceScanDto>& obj, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);
};

} // namespace orvalen::service
