#pragma once
// General server services ("posSystemFacade"): query texts, code records, hotels and users,
// authorisations, audit and synchronisation settings.
//
// A query text runs on the server as it stands: a caller that puts values into one writes text
// values between single quotes with every quote inside doubled, and numbers as plain numbers.
#include "service/FacadeCall.h"

#include "entity/User.h"

namespace orvalen::service {

class PosSystemFacade {
public:
    PosSystemFacade() = delete;
    static inline const QString DESTINATION = QStringLiteral("posSystemFacade");

    // ---- query texts
    // The rows, each a list of the selected columns in the order of the select list.
    static void getDataBySql(const MaybeText& sql, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateDataBySql(const MaybeText& sql, SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- code records
    static void getCodeBaseByParentCode(const MaybeText& parentCode, SuccessHandler success = nullptr,
                                        FaultHandler fault = nullptr);
    static void getCodeDetail(const AnyRecord& object, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getCodeList(const MaybeText& ename, const AnyRecord& object, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    // The record that matches the example, e.g. ename "PosMaster" and a bill holding its hotel and account
    // number.
    static void getCodeDetailHistory(const MaybeText& ename, const AnyRecord& object, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void getCondstDto(const MaybeText& pccode, const MaybeText& sortCode, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void getBillDefineCode(const MaybeText& pccode, const MaybeText& tableType, const MaybeText& tableno,
                                  SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- hotels and users
    static void getHotelTree(bool filterR, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void login(const MaybeText& username, const MaybeText& password, SuccessHandler success = nullptr,
                      FaultHandler fault = nullptr);
    static void updateUserPassword(const MaybeText& userId, const MaybeText& oldPwd, const MaybeText& pwd,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPassWordCheck(const MaybeText& userId, const MaybeText& userCode, const MaybeText& passWord,
                                 SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Another user authorises a right: answers "授权成功" when granted, else the text to show.
    static void saveLogAndAuthorization(const std::shared_ptr<entity::User>& user, const MaybeText& authCode,
                                        SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- audit and synchronisation settings
    static void updatePosAuditProcess(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosAuditProcessForOhterPms(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosPccodeAuditFlag(const MaybeText& pcid, SuccessHandler success = nullptr,
                                         FaultHandler fault = nullptr);
    static void getSyncProperties(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void saveSyncProperties(const MaybeText& properties, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);
    static void saveSyncSpringQuartz(const MaybeText& tasks, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);

    // ---- selections and printing
    static void savePosSelectedObject(const MaybeText& accnt, const MaybeText& pcrec, const MaybeText& mode,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void deletePosSelectedObject(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosSelectedObjectByAccnt(const MaybeText& accnt, const MaybeText& pcrec,
                                            SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void uploadingPosPrintData(const MaybeText& serverCode, SuccessHandler success = nullptr,
                                      FaultHandler fault = nullptr);
    static void updatePosWecheatUrl(const MaybeText& serverCode, const MaybeText& serverIp, const MaybeText& port,
                                    const AnyList& code, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
};

} // namespace orvalen::service
