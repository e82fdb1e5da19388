#include "PosMasterFacade.h"

namespace orvalen::service {

namespace {

const FacadeCall facade{PosMasterFacade::DESTINATION};

} // namespace

// ---- bills, tables and bill records

void PosMasterFacade::savePosMaster(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& pcid,
                                    SuccessHandler s, FaultHandler f)
{
    facade.send("savePosMaster", s, f, posMaster, pcid);
}
void PosMasterFacade::updateResNewMaster(const std::shared_ptr<entity::PosRes>& posRes,
                                         const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& pcid,
                                         SuccessHandler s, FaultHandler f)
{
    facade.send("updateResNewMaster", s, f, posRes, posMaster, pcid);
}
void PosMasterFacade::getPosMasterDtoByAccnt(const MaybeText& accnt, const MaybeText& tableNo, const MaybeText& sta,
                                             SuccessHandler s, FaultHandler f)
{
    facade.send("getPosMasterDtoByAccnt", s, f, accnt, tableNo, sta);
}
void PosMasterFacade::getPosMaterByAccnt(const MaybeText& accnt, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosMaterByAccnt", s, f, accnt);
}
void PosMasterFacade::getPosMasterDto(const MaybeText& accnt, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosMasterDto", s, f, accnt);
}
void PosMasterFacade::listPosMaster(const std::shared_ptr<entity::PosMaster>& posMaster, SuccessHandler s,
                                    FaultHandler f)
{
    facade.send("listPosMaster", s, f, posMaster);
}
void PosMasterFacade::getPosMasterHistoryData(const MaybeText& accnt, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosMasterHistoryData", s, f, accnt);
}
void PosMasterFacade::getPosLinkDtot(const MaybeText& accnt, const MaybeText& tableNo, const MaybeDate& bizDate,
                                     SuccessHandler s, FaultHandler f)
{
    facade.send("getPosLinkDtot", s, f, accnt, tableNo, bizDate);
}
void PosMasterFacade::updateGetPosMasterDtoForCo(const MaybeText& accnt, const MaybeText& tableNo,
                                                 const MaybeDate& bizDate, SuccessHandler s, FaultHandler f)
{
    facade.send("updateGetPosMasterDtoForCo", s, f, accnt, tableNo, bizDate);
}
void PosMasterFacade::updatePosMasterByAccnt(const MaybeText& accnt, SuccessHandler s, FaultHandler f,
                                             bool showBusyCursor)
{
    facade.sendWith(showBusyCursor ? CallFlag::None : CallFlag::NoBusyMask, "updatePosMasterByAccnt", s, f, accnt);
}
void PosMasterFacade::updatePosMasterInfo(const std::shared_ptr<entity::PosMaster>& pm, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("updatePosMasterInfo", s, f, pm);
}
void PosMasterFacade::updatePosMasterExtra(const std::shared_ptr<entity::PosMaster>& pm, SuccessHandler s,
                                           FaultHandler f)
{
    facade.send("updatePosMasterExtra", s, f, pm);
}
void PosMasterFacade::updatePosMasterSeat(const std::shared_ptr<entity::PosMaster>& posMaster, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("updatePosMasterSeat", s, f, posMaster);
}
void PosMasterFacade::updateMasterAccountInfo(const MaybeText& accnt, qint32 accntId, const MaybeText& name,
                                              SuccessHandler s, FaultHandler f)
{
    facade.send("updateMasterAccountInfo", s, f, accnt, accntId, name);
}
void PosMasterFacade::updatePosMasterBySQLIsCloud(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                  const MaybeText& sql, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosMasterBySQLIsCloud", s, f, hotelGroupId, hotelId, sql);
}
void PosMasterFacade::updateTableNoByAccnt(const MaybeText& bizDate, const MaybeText& accnt, const MaybeText& shift,
                                           const MaybeText& oldTableNo, const MaybeText& newTableNo, SuccessHandler s,
                                           FaultHandler f)
{
    facade.send("updateTableNoByAccnt", s, f, bizDate, accnt, shift, oldTableNo, newTableNo);
}
void PosMasterFacade::updateMasterMergerTable(const MaybeText& oldAccnt, const MaybeText& newAccnt,
                                              const MaybeText& oldTableno, const MaybeText& newTableno,
                                              const MaybeText& flag, SuccessHandler s, FaultHandler f)
{
    facade.send("updateMasterMergerTable", s, f, oldAccnt, newAccnt, oldTableno, newTableno, flag);
}
void PosMasterFacade::updateMasterPcrec(const MaybeText& oldAccnt, const MaybeText& newAccnt, const MaybeText& flag,
                                        SuccessHandler s, FaultHandler f)
{
    facade.send("updateMasterPcrec", s, f, oldAccnt, newAccnt, flag);
}
void PosMasterFacade::updateMasterByLink(const MaybeText& oldAccnts, const MaybeText& newAccnts, const MaybeText& accnt,
                                         const MaybeText& pcrec, SuccessHandler s, FaultHandler f)
{
    facade.send("updateMasterByLink", s, f, oldAccnts, newAccnts, accnt, pcrec);
}
void PosMasterFacade::updateExtTableno(const MaybeText& accnt, const MaybeText& extTablenos, SuccessHandler s,
                                       FaultHandler f)
{
    facade.send("updateExtTableno", s, f, accnt, extTablenos);
}
void PosMasterFacade::saveSplitPosMasterDto(const MaybeText& type, const MaybeText& accnt, const MaybeText& tableNo,
                                            const AnyList& splitPosMasterDto, SuccessHandler s, FaultHandler f)
{
    facade.send("saveSplitPosMasterDto", s, f, type, accnt, tableNo, splitPosMasterDto);
}
void PosMasterFacade::getTableMapTakeAway(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                          const MaybeText& bizDate, const MaybeText& shift, const MaybeText& pccode,
                                          const MaybeText& status, const MaybeText& type, const MaybeText& flag,
                                          SuccessHandler s, FaultHandler f)
{
    facade.send("getTableMapTakeAway", s, f, hotelGroupId, hotelId, bizDate, shift, pccode, status, type, flag);
}
void PosMasterFacade::getPosPccodeByCode(const MaybeText& code, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosPccodeByCode", s, f, code);
}
// ---- modes, discounts, suspension and revocation

void PosMasterFacade::updatePosMode(const MaybeText& accnts, const MaybeText& mode, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosMode", s, f, accnts, mode);
}
void PosMasterFacade::updatePosDec(const MaybeText& accnts, const MaybeText& dec, const MaybeText& reason,
                                   const MaybeText& mode, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosDec", s, f, accnts, dec, reason, mode);
}
void PosMasterFacade::updatePosSuspend(const MaybeText& accnt, const MaybeText& shift, const MaybeText& user,
                                       SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosSuspend", s, f, accnt, shift, user);
}
void PosMasterFacade::updateMasterRevoke(bool isSure, const MaybeText& accnt, const MaybeText& shift,
                                         const MaybeText& user, const MaybeText& workStation, const MaybeText& reason,
                                         const MaybeText& chudanCode, SuccessHandler s, FaultHandler f)
{
    facade.send("updateMasterRevoke", s, f, isSure, accnt, shift, user, workStation, reason, chudanCode);
}
void PosMasterFacade::updateCheckoutRevoke(const MaybeText& bizDate, const MaybeText& billno, const MaybeText& shift,
                                           const MaybeText& flag, const MaybeText& user, SuccessHandler s,
                                           FaultHandler f)
{
    facade.send("updateCheckoutRevoke", s, f, bizDate, billno, shift, flag, user);
}
void PosMasterFacade::updateMasterCancelWarning(const MaybeText& accnt, SuccessHandler s, FaultHandler f)
{
    facade.send("updateCancelWarning", s, f, accnt);
}
// ---- detail, payment and order views

void PosMasterFacade::getPosDetailModeView(const MaybeText& biz_date, const MaybeText& accnts, const MaybeText& flag,
                                           SuccessHandler s, FaultHandler f)
{
    facade.send("getPosDetailModeView", s, f, biz_date, accnts, flag);
}
void PosMasterFacade::getPosAccountPayView(const MaybeText& biz_date, const MaybeText& accnts, SuccessHandler s,
                                           FaultHandler f)
{
    facade.send("getPosAccountPayView", s, f, biz_date, accnts);
}
void PosMasterFacade::getPosDetailTotalList(const MaybeText& accnt, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosDetailTotalList", s, f, accnt);
}
void PosMasterFacade::getPosOrderDetailInfo(const MaybeText& accnt, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosOrderDetailInfo", s, f, accnt);
}
void PosMasterFacade::getPosAccountList(const std::shared_ptr<entity::PosAccount>& posAccount, SuccessHandler s,
                                        FaultHandler f)
{
    facade.send("getPosAccountList", s, f, posAccount);
}
void PosMasterFacade::updateApportionAll(const MaybeDate& bizDate, SuccessHandler s, FaultHandler f)
{
    facade.send("updateApportionAll", s, f, bizDate);
}
// ---- audit

void PosMasterFacade::updatePosAuditProcessCkeck(const MaybeText& biz_date, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosAuditProcessCkeck", s, f, biz_date);
}
void PosMasterFacade::updatePosAuditBeginCheck(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                               const MaybeText& bizDate, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosAuditBeginCheck", s, f, hotelGroupId, hotelId, bizDate);
}
void PosMasterFacade::updatePrepareBeginAudit(const MaybeDate& bizDate, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePrepareBeginAudit", s, f, bizDate);
}
// ---- synchronisation of accounts

void PosMasterFacade::getPosAccntSyncList(SuccessHandler s, FaultHandler f)
{
    facade.send("getPosAccntSyncList", s, f);
}
void PosMasterFacade::updatePosAccntSyncByPosMasterChanged(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                           const MaybeText& accnt, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosAccntSyncByPosMasterChanged", s, f, hotelGroupId, hotelId, accnt);
}
// ---- look-ups of guests, accounts, companies and cards

void PosMasterFacade::getFoList(const MaybeText& key, const MaybeText& rsvClass, SuccessHandler s, FaultHandler f)
{
    facade.send("getFoList", s, f, key, rsvClass);
}
void PosMasterFacade::getFoListHotelTransfer(const std::shared_ptr<entity::PosHotelTransfer>& obj, const MaybeText& key,
                                             const MaybeText& rsvClass, SuccessHandler s, FaultHandler f)
{
    facade.send("getFoListHotelTransfer", s, f, obj, key, rsvClass);
}
void PosMasterFacade::getArList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getArList", s, f, key);
}
void PosMasterFacade::getArListHotelTransfer(const std::shared_ptr<entity::PosHotelTransfer>& obj, const MaybeText& key,
                                             SuccessHandler s, FaultHandler f)
{
    facade.send("getArListHotelTransfer", s, f, obj, key);
}
void PosMasterFacade::getArGuestList(const MaybeText& arId, const MaybeText& relationCode, SuccessHandler s,
                                     FaultHandler f)
{
    facade.send("getArGuestList", s, f, arId, relationCode);
}
void PosMasterFacade::getArGuestListForOther(const std::shared_ptr<entity::PosHotelTransfer>& hotelTransferData,
                                             const MaybeText& arId, const MaybeText& relationCode, SuccessHandler s,
                                             FaultHandler f)
{
    facade.send("getArGuestListForOther", s, f, hotelTransferData, arId, relationCode);
}
void PosMasterFacade::getCardList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getCardList", s, f, key);
}
void PosMasterFacade::getGuestList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getGuestList", s, f, key);
}
void PosMasterFacade::getCompanyList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getCompanyList", s, f, key);
}
void PosMasterFacade::getFoFkList(const MaybeText& key, const MaybeText& rsvClass, SuccessHandler s, FaultHandler f)
{
    facade.send("getFoFkList", s, f, key, rsvClass);
}
void PosMasterFacade::getArFkList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getArFkList", s, f, key);
}
void PosMasterFacade::getCompanyFkList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getCompanyFkList", s, f, key);
}
void PosMasterFacade::getCardFkList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getCardFkList", s, f, key);
}
void PosMasterFacade::getGuestFkList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getGuestFkList", s, f, key);
}
void PosMasterFacade::getFoListHotelTransferFk(const std::shared_ptr<entity::PosHotelTransfer>& obj,
                                               const MaybeText& key, const MaybeText& rsvClass, SuccessHandler s,
                                               FaultHandler f)
{
    facade.send("getFoListHotelTransferFk", s, f, obj, key, rsvClass);
}
void PosMasterFacade::getArListHotelTransferFk(const std::shared_ptr<entity::PosHotelTransfer>& obj,
                                               const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getArListHotelTransferFk", s, f, obj, key);
}
void PosMasterFacade::getCahFkList(const MaybeText& key, const MaybeText& pccode, SuccessHandler s, FaultHandler f)
{
    facade.send("getCahFkList", s, f, key, pccode);
}
void PosMasterFacade::getCardFkWithPccodeList(const MaybeText& key, const MaybeText& pccode,
                                              const MaybeText& isReadCard, const MaybeText& mustRead, SuccessHandler s,
                                              FaultHandler f)
{
    facade.send("getCardFkWithPccodeList", s, f, key, pccode, isReadCard, mustRead);
}
void PosMasterFacade::getScanList(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getScanList", s, f, key);
}
void PosMasterFacade::getScanListWithDate(const MaybeText& key, const MaybeDate& bDate, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("getScanListWithDate", s, f, key, bDate);
}
void PosMasterFacade::getPosHotelTransfer(SuccessHandler s, FaultHandler f)
{
    facade.send("getPosHotelTransfer", s, f);
}
void PosMasterFacade::getPosFoFkLinkByGuestIdDto(const MaybeText& masterId, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosFoFkLinkByGuestIdDto", s, f, masterId);
}
void PosMasterFacade::getGuestSpecials(const MaybeText& guestId, const MaybeText& type, SuccessHandler s,
                                       FaultHandler f)
{
    facade.send("getGuestSpecials", s, f, guestId, type);
}
// ---- member cards

void PosMasterFacade::getCardYearSaleInfo(const MaybeText& cardId, const MaybeText& year, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("getCardYearSaleInfo", s, f, cardId, year);
}
void PosMasterFacade::getCardAccountMasterInfoByCardId(const MaybeText& cardId, SuccessHandler s, FaultHandler f)
{
    facade.send("getCardAccountMasterInfoByCardId", s, f, cardId);
}
void PosMasterFacade::findCardInfoByCardPayCode(const MaybeText& cardPayCode, const MaybeText& pccode, SuccessHandler s,
                                                FaultHandler f)
{
    facade.send("findCardInfoByCardPayCode", s, f, cardPayCode, pccode);
}
void PosMasterFacade::getCardQuiloList(const MaybeText& key, const MaybeText& passWord, const MaybeText& isNeedPd,
                                       SuccessHandler s, FaultHandler f)
{
    facade.send("getCardQuiloList", s, f, key, passWord, isNeedPd);
}
void PosMasterFacade::getCardQuiloListForVip(const MaybeText& key, const MaybeText& passWord, const MaybeText& isNeedPd,
                                             SuccessHandler s, FaultHandler f)
{
    facade.send("getCardQuiloListForVip", s, f, key, passWord, isNeedPd);
}
void PosMasterFacade::updateKaiyuanVipDiscount(const MaybeText& accnt, const MaybeText& cardno, SuccessHandler s,
                                               FaultHandler f)
{
    facade.send("updateKaiyuanVipDiscount", s, f, accnt, cardno);
}
void PosMasterFacade::updateKaiyuanVipInfo(const MaybeText& accnt, const MaybeText& cardno,
                                           const MaybeText& foodDiscount, const MaybeText& beveDiscount,
                                           const MaybeText& miscDiscount, const MaybeText& discount1,
                                           const MaybeText& discount2, SuccessHandler s, FaultHandler f)
{
    facade.send("updateKaiyuanVipInfo", s, f, accnt, cardno, foodDiscount, beveDiscount, miscDiscount, discount1,
                discount2);
}
void PosMasterFacade::getKaiYuanCardFkList(const MaybeText& key, const MaybeText& pccode, SuccessHandler s,
                                           FaultHandler f)
{
    facade.send("getKaiYuanCardFkList", s, f, key, pccode);
}
void PosMasterFacade::getKaiYuanCardFkListByPos(const MaybeText& accnt, const MaybeText& pccode, const MaybeText& type1,
                                                const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getKaiYuanCardFkListByPos", s, f, accnt, pccode, type1, key);
}
void PosMasterFacade::updateMemberPhotoAndSignByMemberId(const MaybeText& hotelGroupId, const MaybeText& memberId,
                                                         SuccessHandler s, FaultHandler f)
{
    facade.send("updateMemberPhotoAndSignByMemberId", s, f, hotelGroupId, memberId);
}
void PosMasterFacade::createEdmVerify(const MaybeText& linkType, const MaybeText& linkId, const MaybeText& linkCode,
                                      const MaybeText& linkMobile, const MaybeText& linkMoney, const MaybeText& vipType,
                                      SuccessHandler s, FaultHandler f)
{
    facade.send("createEdmVerify", s, f, linkType, linkId, linkCode, linkMobile, linkMoney, vipType);
}
void PosMasterFacade::useEdmVerify(const MaybeText& id, SuccessHandler s, FaultHandler f)
{
    facade.send("useEdmVerify", s, f, id);
}
// ---- kitchen

void PosMasterFacade::updateKitchenMsg(const MaybeText& accnt, const MaybeText& type, const MaybeText& mode,
                                       const MaybeText& id, const MaybeText& oldTableNo, const MaybeText& newTableNo,
                                       const MaybeText& kitMsg, SuccessHandler s, FaultHandler f)
{
    facade.send("updateKitchenMsg", s, f, accnt, type, mode, id, oldTableNo, newTableNo, kitMsg);
}
void PosMasterFacade::updateKitchenMsgBatch(const MaybeText& accnt, const MaybeText& type, const MaybeText& mode,
                                            const PlainArray& id, const MaybeText& oldTableNo,
                                            const MaybeText& newTableNo, const MaybeText& kitMsg, SuccessHandler s,
                                            FaultHandler f)
{
    facade.send("updateKitchenMsgBatch", s, f, accnt, type, mode, id, oldTableNo, newTableNo, kitMsg);
}
void PosMasterFacade::getPosDishcardMsg(const MaybeText& accnt, const MaybeText& flag, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosDishcardMsg", s, f, accnt, flag);
}
void PosMasterFacade::updateKitchenScreenMessage(const std::shared_ptr<entity::PosKitchenScreenMessage>& posKitchenScreenMessage,
                                                 SuccessHandler s, FaultHandler f)
{
    facade.send("updateKitchenScreenMessage", s, f, posKitchenScreenMessage);
}
void PosMasterFacade::saveKitchenScreenMessage(const std::shared_ptr<entity::PosKitchenScreenMessage>& posKitchenScreenMessage,
                                               SuccessHandler s, FaultHandler f)
{
    facade.send("saveKitchenScreenMessage", s, f, posKitchenScreenMessage);
}
void PosMasterFacade::getKitchenScreenMessageList(const std::shared_ptr<entity::PosKitchenScreenMessage>& posKitchenScreenMessage,
                                                  SuccessHandler s, FaultHandler f)
{
    facade.send("getKitchenScreenMessageList", s, f, posKitchenScreenMessage);
}
// ---- receipts and invoices

void PosMasterFacade::getPosReceiptDto(const MaybeText& accnt, const MaybeText& pcrec, const MaybeText& showX,
                                       const MaybeText& showLink, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosReceiptDto", s, f, accnt, pcrec, showX, showLink);
}
void PosMasterFacade::updatePosReceiptCashier(const MaybeText& type, const MaybeText& isHistory,
                                              const std::shared_ptr<dto::PosReceiptListDto>& posReceiptDto,
                                              SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosReceiptCashier", s, f, type, isHistory, posReceiptDto);
}
void PosMasterFacade::checkPosReceiptNo(const MaybeText& receiptNo, SuccessHandler s, FaultHandler f)
{
    facade.send("checkPosReceiptNo", s, f, receiptNo);
}
void PosMasterFacade::getMakeInvoiceList(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& accnts,
                                         const MaybeText& source, SuccessHandler s, FaultHandler f)
{
    facade.send("getMakeInvoiceList", s, f, posMaster, accnts, source);
}
void PosMasterFacade::savePosInvoceInterfaceWebByItem(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                      const std::shared_ptr<dto::KestroInvoiceInfo>& invoiceInfo,
                                                      const PlainArray& dataList, SuccessHandler s, FaultHandler f)
{
    facade.send("savePosInvoceInterfaceWebByItem", s, f, hotelGroupId, hotelId, invoiceInfo, dataList);
}
// ---- WeChat orders and the service bell

void PosMasterFacade::countPosWechatMaster(const MaybeText& hotelId, const MaybeText& hotelGroupId,
                                           const MaybeText& workStationCode, SuccessHandler s, FaultHandler f)
{
    facade.sendWith(CallFlag::NoBusyMask, "countPosWechatMaster", s, f, hotelId, hotelGroupId, workStationCode);
}
void PosMasterFacade::getWeChatMasterList(const MaybeText& hotelId, const MaybeText& hotelGroupId,
                                          const MaybeText& workStationCode, SuccessHandler s, FaultHandler f)
{
    facade.sendWith(CallFlag::NoBusyMask, "getWeChatMasterList", s, f, hotelId, hotelGroupId, workStationCode);
}
void PosMasterFacade::doUpdatePosWechatMasterFlag(const MaybeText& hotelId, const MaybeText& hotelGroupId,
                                                  const MaybeText& accnt, const MaybeText& stateFlag, SuccessHandler s,
                                                  FaultHandler f)
{
    facade.send("doUpdatePosWechatMasterFlag", s, f, hotelId, hotelGroupId, accnt, stateFlag);
}
void PosMasterFacade::getWeChatOrderPaySta(const MaybeText& accnt, SuccessHandler s, FaultHandler f)
{
    facade.send("getWeChatOrderPaySta", s, f, accnt);
}
void PosMasterFacade::getServiceBellBySta(const MaybeText& sta, SuccessHandler s, FaultHandler f)
{
    facade.sendWith(CallFlag::NoBusyMask, "getServiceBellBySta", s, f, sta);
}
void PosMasterFacade::updatePosCallServiceSta(const MaybeText& pccode, const MaybeText& tableno, const MaybeText& sta,
                                              SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosCallServiceSta", s, f, pccode, tableno, sta);
}
// ---- Simphony

void PosMasterFacade::simphonyCheckOutByRoom(const std::shared_ptr<entity::PosMaster>& posMaster,
                                             const std::shared_ptr<dto::PosCheckOutInfoDto>& baseCheckOut,
                                             const MaybeText& pmsHotelId, const MaybeText& guestName,
                                             const MaybeText& guestNum, const MaybeText& roomNum, SuccessHandler s,
                                             FaultHandler f)
{
    facade.send("simphonyCheckOutByRoom", s, f, posMaster, baseCheckOut, pmsHotelId, guestName, guestNum, roomNum);
}
void PosMasterFacade::SimphonyupdateCheckOut(const std::shared_ptr<entity::PosMaster>& posMaster,
                                             const std::shared_ptr<dto::PosCheckOutInfoDto>& baseCheckOut,
                                             SuccessHandler s, FaultHandler f)
{
    facade.send("SimphonyupdateCheckOut", s, f, posMaster, baseCheckOut);
}
void PosMasterFacade::getSimphonyMasterPayInfo(const MaybeText& tableno, SuccessHandler s, FaultHandler f)
{
    facade.send("getSimphonyMasterPayInfo", s, f, tableno);
}
void PosMasterFacade::updateSimphonyCancelPayAccount(const MaybeText& amount,
                                                     const std::shared_ptr<entity::PosAccount>& posAccount,
                                                     SuccessHandler s, FaultHandler f)
{
    facade.send("updateSimphonyCancelPayAccount", s, f, amount, posAccount);
}
void PosMasterFacade::getSimphonyFoFkList(const std::shared_ptr<dto::QueryConditionDto>& queryCondition,
                                          SuccessHandler s, FaultHandler f)
{
    facade.send("getSimphonyFoFkList", s, f, queryCondition);
}
// ---- coupons and ticket platforms

void PosMasterFacade::getZedoVeCouPonInfo(const MaybeText& key, SuccessHandler s, FaultHandler f)
{
    facade.send("getZedoVeCouPonInfo", s, f, key);
}
void PosMasterFacade::savePosMeituanRecord(const std::shared_ptr<entity::PosMeituanRecord>& posMeituanRecord,
                                           SuccessHandler s, FaultHandler f)
{
    facade.send("savePosMeituanRecord", s, f, posMeituanRecord);
}
void PosMasterFacade::getPosMeituanRecords(const std::shared_ptr<entity::PosMeituanRecord>& posMeituanRecord,
                                           const MaybeText& sta, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosMeituanRecords", s, f, posMeituanRecord, sta);
}
void PosMasterFacade::getPosMeituanRecordCount(const std::shared_ptr<entity::PosMeituanRecord>& posMeituanRecord,
                                               SuccessHandler s, FaultHandler f)
{
    facade.send("getPosMeituanRecordCount", s, f, posMeituanRecord);
}
void PosMasterFacade::savePosMeituanHexiaoRecord(const ListOf<std::shared_ptr<entity::PosMeituanHexiaoRecord>>& posMeituanHexiaoRecords,
                                                 SuccessHandler s, FaultHandler f)
{
    facade.send("savePosMeituanHexiaoRecord", s, f, posMeituanHexiaoRecords);
}
void PosMasterFacade::updatePosMeituanHexiaoRecordSta(const std::shared_ptr<entity::PosMeituanHexiaoRecord>& posMeituanHexiaoRecord,
                                                      SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosMeituanHexiaoRecordSta", s, f, posMeituanHexiaoRecord);
}
void PosMasterFacade::readyCheckCoupon(const MaybeText& couponCode, const MaybeText& accnt, const MaybeText& pccode,
                                       SuccessHandler s, FaultHandler f)
{
    facade.send("readyCheckCoupon", s, f, couponCode, accnt, pccode);
}
void PosMasterFacade::checkCoupon(const std::shared_ptr<entity::PosMeituanRecord>& parentPosMeituanRecord,
                                  const MaybeText& parentCouponCode, const MaybeText& dealId, const MaybeText& count,
                                  const MaybeText& couponCode, SuccessHandler s, FaultHandler f)
{
    facade.send("checkCoupon", s, f, parentPosMeituanRecord, parentCouponCode, dealId, count, couponCode);
}
void PosMasterFacade::cancelCoupon(double id, const MaybeText& couponCode, SuccessHandler s, FaultHandler f)
{
    facade.send("cancelCoupon", s, f, id, couponCode);
}
void PosMasterFacade::getOrvalenTicketPlatformMessage(const MaybeText& couponNo, SuccessHandler s, FaultHandler f)
{
    facade.send("getOrvalenTicketPlatformMessage", s, f, couponNo);
}
void PosMasterFacade::getOrvalenTicketCPoint(const MaybeText& combinationCode, SuccessHandler s, FaultHandler f)
{
    facade.send("getOrvalenTicketCPoint", s, f, combinationCode);
}
// ---- scan pay

void PosMasterFacade::getScanPayChannelList(SuccessHandler s, FaultHandler f)
{
    facade.send("getScanPayChannelList", s, f);
}
// ---- workstation function settings

void PosMasterFacade::savePosFunctionSetForWSId(const std::shared_ptr<entity::PosMeituanSetForWSId>& posFunctionSetForWSId,
                                                SuccessHandler s, FaultHandler f)
{
    facade.send("savePosFunctionSetForWSId", s, f, posFunctionSetForWSId);
}
void PosMasterFacade::getPosFunctionSetForWSId(const std::shared_ptr<entity::PosMeituanSetForWSId>& posFunctionSetForWSId,
                                               SuccessHandler s, FaultHandler f)
{
    facade.send("getPosFunctionSetForWSId", s, f, posFunctionSetForWSId);
}
void PosMasterFacade::getPosFunctionSetWorkstation(const std::shared_ptr<entity::PosMeituanSetWorkstation>& posFunctionSetWorkstation,
                                                   SuccessHandler s, FaultHandler f)
{
    facade.send("getPosFunctionSetWorkstation", s, f, posFunctionSetWorkstation);
}
void PosMasterFacade::savePosFunctionSetWorkstation(const std::shared_ptr<entity::PosMeituanSetWorkstation>& posFunctionSetWorkstation,
                                                    SuccessHandler s, FaultHandler f)
{
    facade.send("savePosFunctionSetWorkstation", s, f, posFunctionSetWorkstation);
}
// ---- fast-food self-service

void PosMasterFacade::saveFastFoodForAuto(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& pcid,
                                          const MaybeText& cardId, const MaybeText& type, SuccessHandler s,
                                          FaultHandler f)
{
    facade.send("saveFastFoodForAuto", s, f, posMaster, pcid, cardId, type);
}
void PosMasterFacade::saveFastFoodForAutoSet(const MaybeText& pluAllCode, const MaybeText& pccode,
                                             const MaybeText& payMethodCode, const MaybeText& isDefault,
                                             SuccessHandler s, FaultHandler f)
{
    facade.send("saveFastFoodForAutoSet", s, f, pluAllCode, pccode, payMethodCode, isDefault);
}
void PosMasterFacade::getFastFoodForAutoSet(SuccessHandler s, FaultHandler f)
{
    facade.send("getFastFoodForAutoSet", s, f);
}
// ---- voyages

void PosMasterFacade::findVoyageByBeginAndEndTime(const MaybeText& beginTime, const MaybeText& endTime,
                                                  SuccessHandler s, FaultHandler f)
{
    facade.send("findVoyageByBeginAndEndTime", s, f, beginTime, endTime);
}
void PosMasterFacade::findCurrentVoyage(SuccessHandler s, FaultHandler f) { facade.send("findCurrentVoyage", s, f); }
// ---- change logs and look-ups by number

void PosMasterFacade::getMasterLogInfos(const MaybeText& ishistory, const MaybeText& accnt, SuccessHandler s,
                                        FaultHandler f)
{
    facade.send("getMasterLogInfos", s, f, ishistory, accnt);
}
void PosMasterFacade::getLogInfo(const MaybeText& tableName, const MaybeText& isHistory, const MaybeText& id,
                                 SuccessHandler s, FaultHandler f)
{
    facade.send("getLogInfo", s, f, tableName, isHistory, id);
}
void PosMasterFacade::getLogInfoDelete(const MaybeText& tableName, const MaybeText& id, SuccessHandler s,
                                       FaultHandler f)
{
    facade.send("getLogInfoDelete", s, f, tableName, id);
}
void PosMasterFacade::getDataByLockNumber(const MaybeText& lockNumber, SuccessHandler s, FaultHandler f)
{
    facade.send("getDataByLockNumber", s, f, lockNumber);
}
void PosMasterFacade::getDataBySerialNumber(const MaybeText& serialNumber, SuccessHandler s, FaultHandler f)
{
    facade.send("getDataBySerialNumber", s, f, serialNumber);
}
// ---- users

void PosMasterFacade::updateUserPassword(const MaybeText& userId, const MaybeText& oldPwd, const MaybeText& pwd,
                                         SuccessHandler s, FaultHandler f)
{
    facade.send("updateUserPassword", s, f, userId, oldPwd, pwd);
}

} // namespace orvalen::service
