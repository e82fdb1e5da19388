#pragma once
// The server's code tables ("codeCacheFacadeService"): the version rows that tell which table
// changed when, and the rows of one table, plain or compressed. The code-table synchronisation
// runs its calls in the background, without the busy mask.
#include "service/FacadeCall.h"

#include "entity/CodeCache.h"

namespace orvalen::service {

class CodeCacheFacadeService {
public:
    CodeCacheFacadeService() = delete;
    static inline const QString DESTINATION = QStringLiteral("codeCacheFacadeService");

    // ---- rows changed since a time
    static void findCodeBase(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void findTabToolBar(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    static void findSysOption(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);
    static void findCodeTransaction(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    static void findCodeArticle(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void findCodeReason(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    static void findCodeBankcardLink(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void findToolbar(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    static void findSysHelp(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    static void findCodeCurrency(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);
    static void findCodeProfileCardLevel(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                         FaultHandler fault = nullptr);
    static void findSalesGroup(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    static void findSalesMan(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void findCodeRentalShowPeriod(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                         FaultHandler fault = nullptr);
    static void findPhoneCallno(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void findPhoneChargeCode(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    static void findPhoneExtno(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    static void findPhoneParams(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void findPhonePeriodDiscount(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                        FaultHandler fault = nullptr);
    static void findPhoneServiceCode(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void findCodeRound(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);
    static void findCodeCountry(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void findSysConstraint(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    static void findSysConstraintRule(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                      FaultHandler fault = nullptr);
    static void findSysListMeta(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void findWorkSheet(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);
    static void findWorkStatus(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    static void findWorkBtn(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    static void findWorkSheetStatusCfg(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                       FaultHandler fault = nullptr);
    static void findWorkSheetBtnCfg(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    static void findCardLevel(const MaybeDate& modifyDatetime, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);

    // ---- tool bars
    static void findTabToolBarByCondition(const MaybeText& winName, const MaybeText& entityType,
                                          const MaybeText& entityPeriod, const MaybeText& entityStatus,
                                          const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                          SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void findLinkTabToolBarByCondition(const MaybeText& winName, const MaybeText& entityType,
                                              const MaybeText& entityPeriod, const MaybeText& entityStatus,
                                              const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                              SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- version rows
    static void saveCodeCache(const std::shared_ptr<entity::CodeCache>& codeCache, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);
    static void updateCodeCache(const std::shared_ptr<entity::CodeCache>& codeCache, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void deleteCodeCache(const std::shared_ptr<entity::CodeCache>& codeCache, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    // One version row per code table.
    static void findAllCodeCaches(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The rows of one table as one compressed byte block; an empty block stands for no rows.
    static void findCompressedCache(const MaybeDate& modifyDatetime, const MaybeText& entityName,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void findCodecacheByCode(const MaybeText& hotelId, const MaybeText& entityName,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void findCodeTransaction2(const MaybeText& hotelId, const MaybeDate& modifyDatetime,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Sends the number value of the text id, as the server's operation takes a number: "" and
    // none give 0, a text that is no number gives NaN.
    static void findCodeCacheById(const MaybeText& id, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
};

} // namespace orvalen::service
