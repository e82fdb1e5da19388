#include "PosPluFacade.h"

namespace orvalen::service {

namespace {

const FacadeCall facade{PosPluFacade::DESTINATION};

} // namespace

// ---- dishes, pictures and menu data

void PosPluFacade::getTpPluAllTreeDto(SuccessHandler s, FaultHandler f) { facade.send("getTpPluAllTreeDto", s, f); }
void PosPluFacade::updateParamGroup(const platform::core::Value& object, SuccessHandler s, FaultHandler f)
{
    facade.send("updateParamGroup", s, f, object);
}
void PosPluFacade::wechatPluAllCacheRebuildMsg(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                               const MaybeText& hotelGroupCode, const MaybeText& hotelCode,
                                               const MaybeText& workStationCode, SuccessHandler s, FaultHandler f)
{
    facade.send("wchatPluAllSync", s, f, hotelGroupId, hotelId, hotelGroupCode, hotelCode, workStationCode);
}
void PosPluFacade::getPluAllPhotoZip(SuccessHandler s, FaultHandler f) { facade.send("getPluAllPhotoZip", s, f); }
void PosPluFacade::getPluAllPhotoByOne(const MaybeText& name, SuccessHandler s, FaultHandler f)
{
    facade.send("getPluAllPhotoByOne", s, f, name);
}
// ---- putting dishes on a bill

void PosPluFacade::savePosOrder(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                const std::shared_ptr<entity::PosPluAll>& posPluAll, SuccessHandler s, FaultHandler f)
{
    facade.send("savePosOrder", s, f, posMaster, tableNo, posPluAll);
}
void PosPluFacade::savePosOrderMulity(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                      const std::shared_ptr<entity::PosPluAll>& posPluAll, const MaybeText& mulity,
                                      SuccessHandler s, FaultHandler f)
{
    facade.send("savePosOrderMulity", s, f, posMaster, tableNo, posPluAll, mulity);
}
void PosPluFacade::savePosOrderBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                     const PlainArray& plucode, const MaybeText& type, const MaybeText& mulity,
                                     const MaybeText& chooseCode, SuccessHandler s, FaultHandler f)
{
    facade.send("savePosOrderBatch", s, f, posMaster, tableNo, plucode, type, mulity, chooseCode);
}
void PosPluFacade::savePosOrderNew(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                   const std::shared_ptr<entity::PosPluAll>& posPluAll, const MaybeText& dishNum,
                                   SuccessHandler s, FaultHandler f)
{
    facade.send("savePosOrderNew", s, f, posMaster, tableNo, posPluAll, dishNum);
}
void PosPluFacade::deletePosOrder(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                  SuccessHandler s, FaultHandler f)
{
    facade.send("deletePosOrder", s, f, posMaster, tableNo);
}
// ---- cached lines and order lines

void PosPluFacade::saveCachePosOrder(const MaybeText& accnt, const MaybeText& tableNo,
                                     const ListOf<std::shared_ptr<entity::PosOrder>>& arr, SuccessHandler s,
                                     FaultHandler f)
{
    facade.send("saveCachePosOrder", s, f, accnt, tableNo, arr);
}
void PosPluFacade::updateOrderToDetail(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                       const MaybeText& info, SuccessHandler s, FaultHandler f)
{
    facade.send("updateOrderToDetail", s, f, posMaster, tableNo, info);
}
void PosPluFacade::updateBatchOrderToDetail(const std::shared_ptr<entity::PosMaster>& posMaster,
                                            const MaybeText& tableNo, const MaybeText& info, const MaybeText& ids,
                                            SuccessHandler s, FaultHandler f)
{
    facade.send("updateBatchOrderToDetail", s, f, posMaster, tableNo, info, ids);
}
// ---- changing lines

void PosPluFacade::updateDealNum(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                 const MaybeText& type, const MaybeText& id, const MaybeText& dealType,
                                 SuccessHandler s, FaultHandler f)
{
    facade.send("updateDealNum", s, f, posMaster, tableNo, type, id, dealType);
}
void PosPluFacade::updateDealNumBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                      const MaybeText& type, const PlainArray& id, const MaybeText& dealType,
                                      SuccessHandler s, FaultHandler f)
{
    facade.send("updateDealNumBatch", s, f, posMaster, tableNo, type, id, dealType);
}
void PosPluFacade::updateCahngeNum(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                   const MaybeText& type, const MaybeText& id, const MaybeText& flag1,
                                   const MaybeText& num, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCahngeNum", s, f, posMaster, tableNo, type, id, flag1, num);
}
void PosPluFacade::updateChangeNumBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                        const PlainArray& id, const MaybeText& num, const MaybeText& chooseCode,
                                        const MaybeText& type, SuccessHandler s, FaultHandler f)
{
    facade.send("updateChangeNumBatch", s, f, posMaster, tableNo, id, num, chooseCode, type);
}
void PosPluFacade::updateZhuanSetail(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                     const MaybeText& type, const MaybeText& id, const MaybeText& num,
                                     const MaybeText& zaccnt, const MaybeText& ztable, SuccessHandler s, FaultHandler f)
{
    facade.send("updateZhuanSetail", s, f, posMaster, tableNo, type, id, num, zaccnt, ztable);
}
void PosPluFacade::updateZhuanSetailBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                          const MaybeText& type, const PlainArray& id, const PlainArray& num,
                                          const MaybeText& zaccnt, const MaybeText& ztable, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("updateZhuanSetailBatch", s, f, posMaster, tableNo, type, id, num, zaccnt, ztable);
}
void PosPluFacade::updateCahngePrice(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                     const MaybeText& type, const MaybeText& id, const MaybeText& price,
                                     SuccessHandler s, FaultHandler f)
{
    facade.send("updateCahngePrice", s, f, posMaster, tableNo, type, id, price);
}
void PosPluFacade::updateCahngeDescript(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                        const MaybeText& type, const MaybeText& id, const MaybeText& descript,
                                        SuccessHandler s, FaultHandler f)
{
    facade.send("updateCahngeDescript", s, f, posMaster, tableNo, type, id, descript);
}
void PosPluFacade::updateCahngeDescriptOr(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                          const MaybeText& type, const MaybeText& id, const MaybeText& descript,
                                          const MaybeText& num, const MaybeText& price, const MaybeText& unit,
                                          SuccessHandler s, FaultHandler f)
{
    facade.send("updateCahngeDescriptOr", s, f, posMaster, tableNo, type, id, descript, num, price, unit);
}
void PosPluFacade::updatePluCook(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                 const MaybeText& type, const MaybeText& id, const MaybeText& codes,
                                 const MaybeText& cook, const MaybeText& remark, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePluCook", s, f, posMaster, tableNo, type, id, codes, cook, remark);
}
void PosPluFacade::updatePluCookPrice(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                      const MaybeText& type, const MaybeText& id, const MaybeText& codes,
                                      const MaybeText& cook, const MaybeText& remark, const PlainArray& cookList,
                                      SuccessHandler s, FaultHandler f)
{
    facade.send("updatePluCookPrice", s, f, posMaster, tableNo, type, id, codes, cook, remark, cookList);
}
void PosPluFacade::updatePluCookPriceBatch(const std::shared_ptr<entity::PosMaster>& posMaster,
                                           const MaybeText& tableNo, const MaybeText& type, const PlainArray& id,
                                           const MaybeText& codes, const MaybeText& cook, const MaybeText& remark,
                                           const PlainArray& cookList, bool addFlag, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePluCookPriceBatch", s, f, posMaster, tableNo, type, id, codes, cook, remark, cookList, addFlag);
}
// ---- cancelling, freeing, discounting and revoking lines

void PosPluFacade::updateCanclePlu(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                   const MaybeText& type, const MaybeText& id, const MaybeText& info,
                                   const MaybeText& number, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCanclePlu", s, f, posMaster, tableNo, type, id, info, number);
}
void PosPluFacade::updateCanclePluBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                        const MaybeText& type, const PlainArray& ids, const MaybeText& info,
                                        const MaybeText& number, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCanclePluBatch", s, f, posMaster, tableNo, type, ids, info, number);
}
void PosPluFacade::updateCanclePluSimphony(const std::shared_ptr<entity::PosMaster>& posMaster,
                                           const MaybeText& tableNo,
                                           const std::shared_ptr<entity::PosDetail>& posDetail, SuccessHandler s,
                                           FaultHandler f)
{
    facade.send("updateCanclePluSimphony", s, f, posMaster, tableNo, posDetail);
}
void PosPluFacade::updateFreePlu(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                 const MaybeText& type, double id, const MaybeText& info, const MaybeText& number,
                                 SuccessHandler s, FaultHandler f)
{
    facade.send("updateFreePlu", s, f, posMaster, tableNo, type, id, info, number);
}
void PosPluFacade::updateCancleFreePlu(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                       const MaybeText& type, const MaybeText& id, const MaybeText& info,
                                       SuccessHandler s, FaultHandler f)
{
    facade.send("updateCancleFreePlu", s, f, posMaster, tableNo, type, id, info);
}
void PosPluFacade::updateDecPlu(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                const MaybeText& type, const MaybeText& id, const MaybeText& reason,
                                const MaybeText& amount5, const MaybeText& dec, SuccessHandler s, FaultHandler f)
{
    facade.send("updateDecPlu", s, f, posMaster, tableNo, type, id, reason, amount5, dec);
}
void PosPluFacade::updateDecPluArray(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                     const MaybeText& type, const PlainArray& id, const MaybeText& reason,
                                     const MaybeText& amount5, const MaybeText& dec, SuccessHandler s, FaultHandler f)
{
    facade.send("updateDecPluArray", s, f, posMaster, tableNo, type, id, reason, amount5, dec);
}
void PosPluFacade::updateDecPluBatch(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                     const MaybeText& type, const PlainArray& ids, const MaybeText& reason,
                                     const MaybeText& amount5, const MaybeText& dec, SuccessHandler s, FaultHandler f)
{
    facade.send("updateDecPluBatch", s, f, posMaster, tableNo, type, ids, reason, amount5, dec);
}
void PosPluFacade::updateDecPluBatch2(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& tableNo,
                                      const MaybeText& type, const PlainArray& posDetailArray, const MaybeText& reason,
                                      SuccessHandler s, FaultHandler f)
{
    facade.send("updateDecPluBatch2", s, f, posMaster, tableNo, type, posDetailArray, reason);
}
void PosPluFacade::updateRevokePlu(const MaybeText& accnt, const MaybeText& id, const MaybeText& info, SuccessHandler s,
                                   FaultHandler f)
{
    facade.send("updateRevokePlu", s, f, accnt, id, info);
}
void PosPluFacade::updateRevokePluBatch(const MaybeText& accnt, const MaybeText& ids, const MaybeText& info,
                                        SuccessHandler s, FaultHandler f)
{
    facade.send("updateRevokePluBatch", s, f, accnt, ids, info);
}
// ---- set-menu lines by account

void PosPluFacade::getStdList(const MaybeText& accnt, const MaybeText& tableNo, const MaybeText& type,
                              const MaybeText& id, SuccessHandler s, FaultHandler f)
{
    facade.send("getStdList", s, f, accnt, tableNo, type, id);
}
void PosPluFacade::updateIn(const MaybeText& accnt, const MaybeText& tableNo, const MaybeText& type,
                            const MaybeText& ids, const MaybeText& mainId, SuccessHandler s, FaultHandler f)
{
    facade.send("updateIn", s, f, accnt, tableNo, type, ids, mainId);
}
void PosPluFacade::updateOut(const MaybeText& accnt, const MaybeText& tableNo, const MaybeText& type,
                             const MaybeText& ids, const MaybeText& mainId, SuccessHandler s, FaultHandler f)
{
    facade.send("updateOut", s, f, accnt, tableNo, type, ids, mainId);
}
// ---- kitchen dish cards and printers

void PosPluFacade::updateKitchenInputDishcard(const MaybeText& accnt, const MaybeText& id, const MaybeText& type,
                                              SuccessHandler s, FaultHandler f)
{
    facade.send("updateKitchenInputDishcard", s, f, accnt, id, type);
}
void PosPluFacade::updateKitchenInputDishcardBatch(const MaybeText& accnt, const PlainArray& ids, const MaybeText& type,
                                                   SuccessHandler s, FaultHandler f)
{
    facade.send("updateKitchenInputDishcardBatch", s, f, accnt, ids, type);
}
void PosPluFacade::updateInputDishcardReplay(const MaybeText& accnt, const MaybeText& tableno, const MaybeText& id,
                                             const MaybeText& type, const MaybeText& changed, const MaybeText& kitmsg,
                                             SuccessHandler s, FaultHandler f)
{
    facade.send("updateInputDishcardReplay", s, f, accnt, tableno, id, type, changed, kitmsg);
}
void PosPluFacade::listPrinterCode(const platform::core::Value& detailIds, SuccessHandler s, FaultHandler f)
{
    facade.send("listPrinterCode", s, f, detailIds);
}
// ---- check-out and payment

void PosPluFacade::updateCheckOut(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                                  const MaybeText& tableNo, const MaybeText& accnts, const MaybeText& taCode,
                                  const MaybeText& pay, const MaybeText& reason, const MaybeText& reasonDesc,
                                  const MaybeText& cardno, const MaybeText& remark, const MaybeText& balance,
                                  SuccessHandler s, FaultHandler f)
{
    facade.send("updateCheckOut", s, f, coi, posMaster, tableNo, accnts, taCode, pay, reason, reasonDesc, cardno,
                remark, balance);
}
void PosPluFacade::updateCheckOutMinRenTicket(const MaybeText& ticketsn, const MaybeText& coi,
                                              const std::shared_ptr<entity::PosMaster>& posMaster,
                                              const MaybeText& tableNo, const MaybeText& accnts,
                                              const MaybeText& taCode, const MaybeText& pay, const MaybeText& reason,
                                              const MaybeText& reasonDesc, const MaybeText& cardno,
                                              const MaybeText& remark, const MaybeText& balance, SuccessHandler s,
                                              FaultHandler f)
{
    facade.send("updateCheckOutMinRenTicket", s, f, ticketsn, coi, posMaster, tableNo, accnts, taCode, pay, reason,
                reasonDesc, cardno, remark, balance);
}
void PosPluFacade::updateCheckOutHotelTransfer(const std::shared_ptr<entity::PosHotelTransfer>& obj,
                                               const MaybeText& coi,
                                               const std::shared_ptr<entity::PosMaster>& posMaster,
                                               const MaybeText& tableNo, const MaybeText& accnts,
                                               const MaybeText& taCode, const MaybeText& pay, const MaybeText& reason,
                                               const MaybeText& reasonDesc, const MaybeText& cardno,
                                               const MaybeText& remark, const MaybeText& balance, SuccessHandler s,
                                               FaultHandler f)
{
    facade.send("updateCheckOutHotelTransfer", s, f, obj, coi, posMaster, tableNo, accnts, taCode, pay, reason,
                reasonDesc, cardno, remark, balance);
}
void PosPluFacade::updateCheckOutForVipTreat(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                                             const MaybeText& tableNo, const MaybeText& accnts,
                                             const AnyList& checkOutArr, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCheckOutForVipTreat", s, f, coi, posMaster, tableNo, accnts, checkOutArr);
}
void PosPluFacade::updateCheckOutForZedoVeCouPon(const MaybeText& coi,
                                                 const std::shared_ptr<entity::PosMaster>& posMaster,
                                                 const MaybeText& tableNo, const MaybeText& accnts,
                                                 const std::shared_ptr<dto::PosCheckOutInfoDto>& posCheckOutInfo,
                                                 SuccessHandler s, FaultHandler f)
{
    facade.send("updateCheckOutForZedoVeCouPon", s, f, coi, posMaster, tableNo, accnts, posCheckOutInfo);
}
void PosPluFacade::updateCheckOutForZedoVeCouPon2(const MaybeText& coi,
                                                  const std::shared_ptr<entity::PosMaster>& posMaster,
                                                  const MaybeText& tableNo, const MaybeText& accnts,
                                                  const std::shared_ptr<dto::PosCheckOutInfoDto>& posCheckOutInfo,
                                                  const MaybeText& jsonValue, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCheckOutForZedoVeCouPon2", s, f, coi, posMaster, tableNo, accnts, posCheckOutInfo, jsonValue);
}
void PosPluFacade::updateCheckOutWithDto(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                                         const MaybeText& tableNo, const MaybeText& accnts,
                                         const std::shared_ptr<dto::PosCheckOutInfoDto>& posCheckOutInfo,
                                         SuccessHandler s, FaultHandler f)
{
    facade.send("updateCheckOutWithDto", s, f, coi, posMaster, tableNo, accnts, posCheckOutInfo);
}
void PosPluFacade::updateCancleAccount(const MaybeText& id, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCancleAccount", s, f, id);
}
void PosPluFacade::getPosBillDtoByAccnt(const MaybeText& accnt, const MaybeText& tableNo, SuccessHandler s,
                                        FaultHandler f)
{
    facade.send("getPosBillDtoByAccnt", s, f, accnt, tableNo);
}
void PosPluFacade::createQrCode(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& money,
                                const MaybeText& scanChannel, const MaybeText& type, SuccessHandler s, FaultHandler f)
{
    facade.send("createQrCode", s, f, posMaster, money, scanChannel, type);
}
void PosPluFacade::updateCheckOutScanPay(const MaybeText& coi, const std::shared_ptr<entity::PosMaster>& posMaster,
                                         const MaybeText& tableNo, const MaybeText& accnts,
                                         const std::shared_ptr<dto::PosCheckOutInfoDto>& posCheckOutInfo,
                                         const std::shared_ptr<dto::ScanPayInfoDto>& scanPayInfoDto, SuccessHandler s,
                                         FaultHandler f)
{
    facade.send("updateCheckOutScanPay", s, f, coi, posMaster, tableNo, accnts, posCheckOutInfo, scanPayInfoDto);
}
void PosPluFacade::updateRefundScanPay(const MaybeText& accountId,
                                       const std::shared_ptr<dto::ScanPayInfoDto>& scanPayInfoDto, SuccessHandler s,
                                       FaultHandler f)
{
    facade.send("updateRefundScanPay", s, f, accountId, scanPayInfoDto);
}
void PosPluFacade::getScanPayCheckOutChek(const std::shared_ptr<dto::ScanPayInfoDto>& scanPayInfoDto, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("getScanPayCheckOutChek", s, f, scanPayInfoDto);
}
void PosPluFacade::getRefundScanPayCheck(const MaybeText& accountId,
                                         const std::shared_ptr<dto::ScanPayInfoDto>& scanPayInfoDto, SuccessHandler s,
                                         FaultHandler f)
{
    facade.send("getRefundScanPayCheck", s, f, accountId, scanPayInfoDto);
}
void PosPluFacade::updateScanSat(const std::shared_ptr<dto::POSInterfaceScanDto>& obj, SuccessHandler s, FaultHandler f)
{
    facade.send("updateScanSat", s, f, obj);
}

} // namespace orvalen::service
