#include "PosSystemFacade.h"

namespace orvalen::service {

namespace {

const FacadeCall facade{PosSystemFacade::DESTINATION};

} // namespace

// ---- query texts

void PosSystemFacade::getDataBySql(const MaybeText& sql, SuccessHandler s, FaultHandler f)
{
    facade.send("getDataBySql", s, f, sql);
}
void PosSystemFacade::updateDataBySql(const MaybeText& sql, SuccessHandler s, FaultHandler f)
{
    facade.send("updateDataBySql", s, f, sql);
}
// ---- code records

void PosSystemFacade::getCodeBaseByParentCode(const MaybeText& parentCode, SuccessHandler s, FaultHandler f)
{
    facade.send("getCodeBaseByParentCode", s, f, parentCode);
}
void PosSystemFacade::getCodeDetail(const AnyRecord& object, SuccessHandler s, FaultHandler f)
{
    facade.send("getCodeDetail", s, f, object);
}
void PosSystemFacade::getCodeList(const MaybeText& ename, const AnyRecord& object, SuccessHandler s, FaultHandler f)
{
    facade.send("getCodeList", s, f, ename, object);
}
void PosSystemFacade::getCodeDetailHistory(const MaybeText& ename, const AnyRecord& object, SuccessHandler s,
                                           FaultHandler f)
{
    facade.send("getCodeDetailHistory", s, f, ename, object);
}
void PosSystemFacade::getCondstDto(const MaybeText& pccode, const MaybeText& sortCode, SuccessHandler s, FaultHandler f)
{
    facade.send("getCondstDto", s, f, pccode, sortCode);
}
void PosSystemFacade::getBillDefineCode(const MaybeText& pccode, const MaybeText& tableType, const MaybeText& tableno,
                                        SuccessHandler s, FaultHandler f)
{
    facade.send("getBillDefineCode", s, f, pccode, tableType, tableno);
}
// ---- hotels and users

void PosSystemFacade::getHotelTree(bool filterR, SuccessHandler s, FaultHandler f)
{
    facade.send("getHotelTree", s, f, filterR);
}
void PosSystemFacade::login(const MaybeText& username, const MaybeText& password, SuccessHandler s, FaultHandler f)
{
    facade.send("login", s, f, username, password);
}
void PosSystemFacade::updateUserPassword(const MaybeText& userId, const MaybeText& oldPwd, const MaybeText& pwd,
                                         SuccessHandler s, FaultHandler f)
{
    facade.send("updateUserPassword", s, f, userId, oldPwd, pwd);
}
void PosSystemFacade::getPassWordCheck(const MaybeText& userId, const MaybeText& userCode, const MaybeText& passWord,
                                       SuccessHandler s, FaultHandler f)
{
    facade.send("getPassWordCheck", s, f, userId, userCode, passWord);
}
void PosSystemFacade::saveLogAndAuthorization(const std::shared_ptr<entity::User>& user, const MaybeText& authCode,
                                              SuccessHandler s, FaultHandler f)
{
    facade.send("saveLogAndAuthorization", s, f, user, authCode);
}
// ---- audit and synchronisation settings

void PosSystemFacade::updatePosAuditProcess(SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosAuditProcess", s, f);
}
void PosSystemFacade::updatePosAuditProcessForOhterPms(SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosAuditProcessForOhterPms", s, f);
}
void PosSystemFacade::updatePosPccodeAuditFlag(const MaybeText& pcid, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosPccodeAuditFlag", s, f, pcid);
}
void PosSystemFacade::getSyncProperties(SuccessHandler s, FaultHandler f) { facade.send("getSyncProperties", s, f); }
void PosSystemFacade::saveSyncProperties(const MaybeText& properties, SuccessHandler s, FaultHandler f)
{
    facade.send("saveSyncProperties", s, f, properties);
}
void PosSystemFacade::saveSyncSpringQuartz(const MaybeText& tasks, SuccessHandler s, FaultHandler f)
{
    facade.send("saveSyncSpringQuartz", s, f, tasks);
}
// ---- selections and printing

void PosSystemFacade::savePosSelectedObject(const MaybeText& accnt, const MaybeText& pcrec, const MaybeText& mode,
                                            SuccessHandler s, FaultHandler f)
{
    facade.send("savePosSelectedObject", s, f, accnt, pcrec, mode);
}
void PosSystemFacade::deletePosSelectedObject(SuccessHandler s, FaultHandler f)
{
    facade.send("deletePosSelectedObject", s, f);
}
void PosSystemFacade::getPosSelectedObjectByAccnt(const MaybeText& accnt, const MaybeText& pcrec, SuccessHandler s,
                                                  FaultHandler f)
{
    facade.send("getPosSelectedObjectByAccnt", s, f, accnt, pcrec);
}
void PosSystemFacade::uploadingPosPrintData(const MaybeText& serverCode, SuccessHandler s, FaultHandler f)
{
    facade.send("uploadingPosPrintData", s, f, serverCode);
}
void PosSystemFacade::updatePosWecheatUrl(const MaybeText& serverCode, const MaybeText& serverIp, const MaybeText& port,
                                          const AnyList& code, SuccessHandler s, FaultHandler f)
{
    facade.send("updatePosWecheatUrl", s, f, serverCode, serverIp, port, code);
}

} // namespace orvalen::service
