/*
 * Answers whether a destination and operation name belong to the set of remote calls the client
 * may make. One constant table maps each destination to its operation names, and both queries read
 * it through the same accessor, so they cannot disagree. The table holds names only: it has no
 * handlers, parameters or permissions, and being listed says nothing about how a call is carried
 * out. It is built once and never changed afterwards, so queries need no particular order and no
 * setup call.
 */
#include "OperationCatalog.h"

namespace catering {

// Every remote operation the client's facades can send, by destination. The server answers
// each of them: those it implements with their result, the others with a business fault that
// names the operation.
const QHash<QString, QStringList>& OperationCatalog::all()
{
    // A function-local static is built on the first call, and the language makes that construction
    // happen once even if several threads arrive together. It also avoids depending on the order
    // in which globals in different sources are initialised. Each destination must have a single
    // entry: when a key is repeated in the initialiser, the later list replaces the earlier one
    // instead of joining it, so a new operation belongs in the existing list. Names are matched
    // character by character, so spellings such as updateCahngeNum or SimphonyupdateCheckOut are
    // part of the protocol, and tidying them would make lookups of the sent name fail.
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("posTableFacade"), QStringList{
            QStringLiteral("getPosPccode"), QStringLiteral("getPosPccodeAll"), QStringLiteral("getWorkStation"),
            QStringLiteral("getTableType"), QStringLiteral("getCashierData"), QStringLiteral("getPosSortAll"),
            QStringLiteral("getPosPluAllBySort"), QStringLiteral("setCashier")
        }},
        {QStringLiteral("ssoAppFacadeService"), QStringList{
            QStringLiteral("loginAppById"), QStringLiteral("resetSession"), QStringLiteral("destroySession")
        }},
        {QStringLiteral("codeCacheFacadeService"), QStringList{
            QStringLiteral("findCodeBase"), QStringLiteral("findTabToolBar"), QStringLiteral("findSysOption"),
            QStringLiteral("findCodeTransaction"), QStringLiteral("findCodeArticle"), QStringLiteral("findCodeReason"),
            QStringLiteral("findCodeBankcardLink"), QStringLiteral("findToolbar"), QStringLiteral("findSysHelp"),
            QStringLiteral("findCodeCurrency"), QStringLiteral("findCodeProfileCardLevel"),
            QStringLiteral("findSalesGroup"), QStringLiteral("findSalesMan"),
            QStringLiteral("findCodeRentalShowPeriod"), QStringLiteral("findPhoneCallno"),
            QStringLiteral("findPhoneChargeCode"), QStringLiteral("findPhoneExtno"), QStringLiteral("findPhoneParams"),
            QStringLiteral("findPhonePeriodDiscount"), QStringLiteral("findPhoneServiceCode"),
            QStringLiteral("findCodeRound"), QStringLiteral("findCodeCountry"), QStringLiteral("findSysConstraint"),
            QStringLiteral("findSysConstraintRule"), QStringLiteral("findSysListMeta"), QStringLiteral("findWorkSheet"),
            QStringLiteral("findWorkStatus"), QStringLiteral("findWorkBtn"), QStringLiteral("findWorkSheetStatusCfg"),
            QStringLiteral("findWorkSheetBtnCfg"), QStringLiteral("findCardLevel"),
            QStringLiteral("findTabToolBarByCondition"), QStringLiteral("findLinkTabToolBarByCondition"),
            QStringLiteral("saveCodeCache"), QStringLiteral("updateCodeCache"), QStringLiteral("deleteCodeCache"),
            QStringLiteral("findAllCodeCaches"), QStringLiteral("findCompressedCache"),
            QStringLiteral("findCodecacheByCode"), QStringLiteral("findCodeTransaction2"),
            QStringLiteral("findCodeCacheById")
        }},
        {QStringLiteral("sysOptionFacadeService"), QStringList{
            QStringLiteral("getBizDate"), QStringLiteral("findBizDate"), QStringLiteral("currentDate"),
            QStringLiteral("findInterfaceActionInfo"), QStringLiteral("findHotelBizDate"),
            QStringLiteral("findSysOptionListByCatalog"), QStringLiteral("findSysOptionByCatalogItem"),
            QStringLiteral("findSysOptionByCatalogItem1"), QStringLiteral("listProfileDeleteCondition"),
            QStringLiteral("updateByItem"), QStringLiteral("updateSysOption"), QStringLiteral("updateByItemGroup")
        }},
        {QStringLiteral("posSystemFacade"), QStringList{
            QStringLiteral("getDataBySql"), QStringLiteral("updateDataBySql"),
            QStringLiteral("getCodeBaseByParentCode"), QStringLiteral("getCodeDetail"), QStringLiteral("getCodeList"),
            QStringLiteral("getCodeDetailHistory"), QStringLiteral("getCondstDto"), QStringLiteral("getBillDefineCode"),
            QStringLiteral("getHotelTree"), QStringLiteral("login"), QStringLiteral("updateUserPassword"),
            QStringLiteral("getPassWordCheck"), QStringLiteral("saveLogAndAuthorization"),
            QStringLiteral("updatePosAuditProcess"), QStringLiteral("updatePosAuditProcessForOhterPms"),
            QStringLiteral("updatePosPccodeAuditFlag"), QStringLiteral("getSyncProperties"),
            QStringLiteral("saveSyncProperties"), QStringLiteral("saveSyncSpringQuartz"),
            QStringLiteral("savePosSelectedObject"), QStringLiteral("deletePosSelectedObject"),
            QStringLiteral("getPosSelectedObjectByAccnt"), QStringLiteral("uploadingPosPrintData"),
            QStringLiteral("updatePosWecheatUrl")
        }},
        {QStringLiteral("posCodeFacade"), QStringList{
            QStringLiteral("getPosSortAll"), QStringLiteral("saveCode"), QStringLiteral("updateCode"),
            QStringLiteral("updateCodeGroup"), QStringLiteral("deleteCode"), QStringLiteral("updateCodeSta"),
            QStringLiteral("saveCodeCollection"), QStringLiteral("saveCodeGroup"), QStringLiteral("updatePosip"),
            QStringLiteral("getPosIpAll"), QStringLiteral("getPosIpByPosIp"), QStringLiteral("getPosIpByCode"),
            QStringLiteral("updateNewHotelInit"), QStringLiteral("getPosPccodeTableList")
        }},
        {QStringLiteral("workStationStatusFacadeService"), QStringList{
            QStringLiteral("hungWorkStation"), QStringLiteral("exitWorkStation"), QStringLiteral("runWorkStation"),
            QStringLiteral("runWorkStationNoLogintime"), QStringLiteral("listWorkStationStatusDto"),
            QStringLiteral("listAuditWorkStationStatusDto"), QStringLiteral("listInterfaceWorkStationStatusDto"),
            QStringLiteral("listStationCountDto"), QStringLiteral("listStationCountDtoByCode"),
            QStringLiteral("listStationDetail"), QStringLiteral("countStationDetail"),
            QStringLiteral("listStationDetailCount"), QStringLiteral("updateWorkStationDescript")
        }},
        {QStringLiteral("posPluFacade"), QStringList{
            QStringLiteral("getTpPluAllTreeDto"), QStringLiteral("updateParamGroup"),
            QStringLiteral("getPluAllPhotoZip"), QStringLiteral("getPluAllPhotoByOne"), QStringLiteral("savePosOrder"),
            QStringLiteral("savePosOrderMulity"), QStringLiteral("savePosOrderBatch"),
            QStringLiteral("savePosOrderNew"), QStringLiteral("deletePosOrder"), QStringLiteral("saveCachePosOrder"),
            QStringLiteral("updateOrderToDetail"), QStringLiteral("updateBatchOrderToDetail"),
            QStringLiteral("updateDealNum"), QStringLiteral("updateDealNumBatch"), QStringLiteral("updateCahngeNum"),
            QStringLiteral("updateChangeNumBatch"), QStringLiteral("updateZhuanSetail"),
            QStringLiteral("updateZhuanSetailBatch"), QStringLiteral("updateCahngePrice"),
            QStringLiteral("updateCahngeDescript"), QStringLiteral("updateCahngeDescriptOr"),
            QStringLiteral("updatePluCook"), QStringLiteral("updatePluCookPrice"),
            QStringLiteral("updatePluCookPriceBatch"), QStringLiteral("updateCanclePlu"),
            QStringLiteral("updateCanclePluBatch"), QStringLiteral("updateCanclePluSimphony"),
            QStringLiteral("updateFreePlu"), QStringLiteral("updateCancleFreePlu"), QStringLiteral("updateDecPlu"),
            QStringLiteral("updateDecPluArray"), QStringLiteral("updateDecPluBatch"),
            QStringLiteral("updateDecPluBatch2"), QStringLiteral("updateRevokePlu"),
            QStringLiteral("updateRevokePluBatch"), QStringLiteral("getStdList"), QStringLiteral("updateIn"),
            QStringLiteral("updateOut"), QStringLiteral("updateKitchenInputDishcard"),
            QStringLiteral("updateKitchenInputDishcardBatch"), QStringLiteral("updateInputDishcardReplay"),
            QStringLiteral("listPrinterCode"), QStringLiteral("updateCheckOut"),
            QStringLiteral("updateCheckOutMinRenTicket"), QStringLiteral("updateCheckOutHotelTransfer"),
            QStringLiteral("updateCheckOutForVipTreat"), QStringLiteral("updateCheckOutForZedoVeCouPon"),
            QStringLiteral("updateCheckOutForZedoVeCouPon2"), QStringLiteral("updateCheckOutWithDto"),
            QStringLiteral("updateCancleAccount"), QStringLiteral("getPosBillDtoByAccnt"),
            QStringLiteral("createQrCode"), QStringLiteral("updateCheckOutScanPay"),
            QStringLiteral("updateRefundScanPay"), QStringLiteral("getScanPayCheckOutChek"),
            QStringLiteral("getRefundScanPayCheck"), QStringLiteral("updateScanSat"),
            QStringLiteral("getPosSortAllTreeDto"), QStringLiteral("getPosPluAllTreeDto"),
            QStringLiteral("getPosSortAllList"), QStringLiteral("getMaxPosPluId"), QStringLiteral("getPosPluByText"),
            QStringLiteral("updatePluAllPic"), QStringLiteral("updatePosPluFlag"), QStringLiteral("getFlagByCode"),
            QStringLiteral("savePosOrderCopyPlu2"), QStringLiteral("savePosOrderCopyPluAllTable"),
            QStringLiteral("getOpenFoodList"), QStringLiteral("saveOpenFoodHistory"),
            QStringLiteral("updateOpenFoodHistory"), QStringLiteral("deleteOpenFoodHistory"),
            QStringLiteral("updatePosDetailForTiming"), QStringLiteral("getPosDetailForTimingNot"),
            QStringLiteral("updatePosDetailForTimingNotByType"), QStringLiteral("getTimingRuleByCode"),
            QStringLiteral("getTimeingAmountForDetail"), QStringLiteral("updatePosDetailTimingFlag"),
            QStringLiteral("updatePosDetailInfo"), QStringLiteral("getposCouponUserDetailList"),
            QStringLiteral("updateCancelCouponUseForFB"), QStringLiteral("updateCouPonCheckOut"),
            QStringLiteral("getPosAccessList"), QStringLiteral("savePosPluModelGetList"),
            QStringLiteral("getPosPluModelList"), QStringLiteral("deletePosPluModelGetList"),
            QStringLiteral("deletePosPluModelAll"), QStringLiteral("doPosHotPlu"), QStringLiteral("getPosHotPluList"),
            QStringLiteral("getPosBillListByAccnt"), QStringLiteral("updatePosWxAccountSta"),
            QStringLiteral("wchatPluAllSync")
        }},
        {QStringLiteral("posResFacade"), QStringList{
            QStringLiteral("getTableMap"), QStringLiteral("getTableMap2"), QStringLiteral("RefreshAllTableSta"),
            QStringLiteral("updateTableStaClear"), QStringLiteral("getResList"), QStringLiteral("getMasterList"),
            QStringLiteral("getPosPayByLikeFoliono"), QStringLiteral("getShiftCloseList"), QStringLiteral("saveAccess"),
            QStringLiteral("getAccessList"), QStringLiteral("getAccessBycode"), QStringLiteral("removeAccess"),
            QStringLiteral("savePosStation"), QStringLiteral("getResPayList"), QStringLiteral("getResPayRemoteList"),
            QStringLiteral("updateMasterChooseRes"), QStringLiteral("saveResLocalToMaster"),
            QStringLiteral("savePosResLocal"), QStringLiteral("getPosResLocals"), QStringLiteral("updatePosResLocal"),
            QStringLiteral("updateResLocal"), QStringLiteral("updateResLocalCancle"),
            QStringLiteral("savePosResLocalOrder"), QStringLiteral("getPosResLocalOrders"),
            QStringLiteral("deletePosResLocalOrder"), QStringLiteral("updatePosResLocalOrderAmount"),
            QStringLiteral("updatePosResLocalOrderCook"), QStringLiteral("updatePosResLocalOrderPrice"),
            QStringLiteral("updatePosResLocalOrderDescript"), QStringLiteral("getPosResLocalStdList"),
            QStringLiteral("posResLocalUpdateIn"), QStringLiteral("posResLocalUpdateOut")
        }},
        {QStringLiteral("posMasterFacade"), QStringList{
            QStringLiteral("savePosMaster"), QStringLiteral("updateResNewMaster"),
            QStringLiteral("getPosMasterDtoByAccnt"), QStringLiteral("getPosMaterByAccnt"),
            QStringLiteral("getPosMasterDto"), QStringLiteral("listPosMaster"),
            QStringLiteral("getPosMasterHistoryData"), QStringLiteral("getPosLinkDtot"),
            QStringLiteral("updateGetPosMasterDtoForCo"), QStringLiteral("updatePosMasterByAccnt"),
            QStringLiteral("updatePosMasterInfo"), QStringLiteral("updatePosMasterExtra"),
            QStringLiteral("updatePosMasterSeat"), QStringLiteral("updateMasterAccountInfo"),
            QStringLiteral("updatePosMasterBySQLIsCloud"), QStringLiteral("updateTableNoByAccnt"),
            QStringLiteral("updateMasterMergerTable"), QStringLiteral("updateMasterPcrec"),
            QStringLiteral("updateMasterByLink"), QStringLiteral("updateExtTableno"),
            QStringLiteral("saveSplitPosMasterDto"), QStringLiteral("getTableMapTakeAway"),
            QStringLiteral("getPosPccodeByCode"), QStringLiteral("updatePosMode"), QStringLiteral("updatePosDec"),
            QStringLiteral("updatePosSuspend"), QStringLiteral("updateMasterRevoke"),
            QStringLiteral("updateCheckoutRevoke"), QStringLiteral("updateCancelWarning"),
            QStringLiteral("getPosDetailModeView"), QStringLiteral("getPosAccountPayView"),
            QStringLiteral("getPosDetailTotalList"), QStringLiteral("getPosOrderDetailInfo"),
            QStringLiteral("getPosAccountList"), QStringLiteral("updateApportionAll"),
            QStringLiteral("updatePosAuditProcessCkeck"), QStringLiteral("updatePosAuditBeginCheck"),
            QStringLiteral("updatePrepareBeginAudit"), QStringLiteral("getPosAccntSyncList"),
            QStringLiteral("updatePosAccntSyncByPosMasterChanged"), QStringLiteral("getFoList"),
            QStringLiteral("getFoListHotelTransfer"), QStringLiteral("getArList"),
            QStringLiteral("getArListHotelTransfer"), QStringLiteral("getArGuestList"),
            QStringLiteral("getArGuestListForOther"), QStringLiteral("getCardList"), QStringLiteral("getGuestList"),
            QStringLiteral("getCompanyList"), QStringLiteral("getFoFkList"), QStringLiteral("getArFkList"),
            QStringLiteral("getCompanyFkList"), QStringLiteral("getCardFkList"), QStringLiteral("getGuestFkList"),
            QStringLiteral("getFoListHotelTransferFk"), QStringLiteral("getArListHotelTransferFk"),
            QStringLiteral("getCahFkList"), QStringLiteral("getCardFkWithPccodeList"), QStringLiteral("getScanList"),
            QStringLiteral("getScanListWithDate"), QStringLiteral("getPosHotelTransfer"),
            QStringLiteral("getPosFoFkLinkByGuestIdDto"), QStringLiteral("getGuestSpecials"),
            QStringLiteral("getCardYearSaleInfo"), QStringLiteral("getCardAccountMasterInfoByCardId"),
            QStringLiteral("findCardInfoByCardPayCode"), QStringLiteral("getCardQuiloList"),
            QStringLiteral("getCardQuiloListForVip"), QStringLiteral("updateKaiyuanVipDiscount"),
            QStringLiteral("updateKaiyuanVipInfo"), QStringLiteral("getKaiYuanCardFkList"),
            QStringLiteral("getKaiYuanCardFkListByPos"), QStringLiteral("updateMemberPhotoAndSignByMemberId"),
            QStringLiteral("createEdmVerify"), QStringLiteral("useEdmVerify"), QStringLiteral("updateKitchenMsg"),
            QStringLiteral("updateKitchenMsgBatch"), QStringLiteral("getPosDishcardMsg"),
            QStringLiteral("updateKitchenScreenMessage"), QStringLiteral("saveKitchenScreenMessage"),
            QStringLiteral("getKitchenScreenMessageList"), QStringLiteral("getPosReceiptDto"),
            QStringLiteral("updatePosReceiptCashier"), QStringLiteral("checkPosReceiptNo"),
            QStringLiteral("getMakeInvoiceList"), QStringLiteral("savePosInvoceInterfaceWebByItem"),
            QStringLiteral("countPosWechatMaster"), QStringLiteral("getWeChatMasterList"),
            QStringLiteral("doUpdatePosWechatMasterFlag"), QStringLiteral("getWeChatOrderPaySta"),
            QStringLiteral("getServiceBellBySta"), QStringLiteral("updatePosCallServiceSta"),
            QStringLiteral("simphonyCheckOutByRoom"), QStringLiteral("SimphonyupdateCheckOut"),
            QStringLiteral("getSimphonyMasterPayInfo"), QStringLiteral("updateSimphonyCancelPayAccount"),
            QStringLiteral("getSimphonyFoFkList"), QStringLiteral("getZedoVeCouPonInfo"),
            QStringLiteral("savePosMeituanRecord"), QStringLiteral("getPosMeituanRecords"),
            QStringLiteral("getPosMeituanRecordCount"), QStringLiteral("savePosMeituanHexiaoRecord"),
            QStringLiteral("updatePosMeituanHexiaoRecordSta"), QStringLiteral("readyCheckCoupon"),
            QStringLiteral("checkCoupon"), QStringLiteral("cancelCoupon"),
            QStringLiteral("getOrvalenTicketPlatformMessage"), QStringLiteral("getOrvalenTicketCPoint"),
            QStringLiteral("getScanPayChannelList"), QStringLiteral("savePosFunctionSetForWSId"),
            QStringLiteral("getPosFunctionSetForWSId"), QStringLiteral("getPosFunctionSetWorkstation"),
            QStringLiteral("savePosFunctionSetWorkstation"), QStringLiteral("saveFastFoodForAuto"),
            QStringLiteral("saveFastFoodForAutoSet"), QStringLiteral("getFastFoodForAutoSet"),
            QStringLiteral("findVoyageByBeginAndEndTime"), QStringLiteral("findCurrentVoyage"),
            QStringLiteral("getMasterLogInfos"), QStringLiteral("getLogInfo"), QStringLiteral("getLogInfoDelete"),
            QStringLiteral("getDataByLockNumber"), QStringLiteral("getDataBySerialNumber"),
            QStringLiteral("updateUserPassword")
        }},
    };
    // Returned by reference to an object that lives until the program's static data is destroyed,
    // so callers may hold on to the reference and to iterators into it. Being const, it can be
    // read from several threads at once after construction. Iterating it gives destinations in no
    // dependable order, because QHash does not keep the order written above; within one
    // destination the names do keep their order.
    return table;
}

// An operation counts only under its own destination, since the same name can occur in more than
// one. For example, getPosSortAll is known for posTableFacade and for posCodeFacade, but asking
// for it under posSystemFacade gives false. A false result does not tell whether the destination
// or the operation was the unknown part; knowsDestination separates the two cases. Both arguments
// must be passed as listed, because neither is trimmed or changed in case, and an empty name
// matches nothing.
bool OperationCatalog::knows(const QString& destination, const QString& operation)
{
    // The two calls to all() return the same object, which is what makes comparing this iterator
    // with end() valid. If all() returned a copy, the iterator would point into a temporary that
    // is already gone and the comparison would be between different containers.
    const auto it = all().find(destination);
    // The end test has to come first, as dereferencing the end iterator is undefined. The
    // destination is found by hash, then its list is scanned from the front, so an unknown
    // operation costs a pass over the whole list. The longest list holds well under a thousand
    // short names, so the scan stays cheap, and the order of names does not affect the result.
    return it != all().end() && it->contains(operation);
}

// Looks at the key alone, so true here does not mean that any given operation is listed. With
// posTableFacade and a misspelt operation, this returns true while knows returns false, which lets
// a caller tell a wrong operation from a wrong destination.
bool OperationCatalog::knowsDestination(const QString& destination) { return all().contains(destination); }

} // namespace catering
