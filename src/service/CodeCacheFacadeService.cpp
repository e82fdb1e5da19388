/*
 * Turns each method into one remote call through a shared facade, passing the operation's name,
 * the two handlers and then the arguments. The methods return nothing; an answer or a failure
 * reaches the caller through the handlers. No method waits for or calls another, so a caller that
 * needs one answer before the next request has to start that request from its success handler.
 * Arguments go on as given, except the id of findCodeCacheById, which is first turned into a
 * number.
 */
#include "CodeCacheFacadeService.h"

#include <limits>

namespace orvalen::service {

namespace {

// One constant object serves all the methods, which keep no state of their own between calls.
const FacadeCall facade{CodeCacheFacadeService::DESTINATION};
// The number a text stands for: blank or none is 0, anything else that does not read as a
// decimal number is not a number.
double numberValue(const MaybeText& text)
{
    // Makes no value, an empty text and a text of spaces the same case.
    const QString t = text.value_or(QString()).trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double n = t.toDouble(&ok);
    // " 12 " gives 12 and "12a" gives NaN. The parsing ignores the user's locale, so "1,5" with a
    // comma is NaN too.
    return ok ? n : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// ---- rows changed since a time

void CodeCacheFacadeService::findCodeBase(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    // The handlers come before the operation's own arguments, which differ in number from call to
    // call. The time is passed on as it is, unset included; no default is put in its place here.
    // The other calls of this group work the same way and differ only in the operation's name.
    facade.send("findCodeBase", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findTabToolBar(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    // The operation's name is plain text that the compiler cannot check. Renaming the C++ method
    // does not change the call, and a slip in the text shows only when the call is made.
    facade.send("findTabToolBar", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findSysOption(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findSysOption", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeTransaction(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeTransaction", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeArticle(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeArticle", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeReason(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeReason", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeBankcardLink(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeBankcardLink", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findToolbar(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    // Spelled with a small b, unlike the "ToolBar" of findTabToolBar; the two are separate
    // operations.
    facade.send("findToolbar", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findSysHelp(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findSysHelp", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeCurrency(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeCurrency", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeProfileCardLevel(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeProfileCardLevel", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findSalesGroup(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findSalesGroup", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findSalesMan(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findSalesMan", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeRentalShowPeriod(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeRentalShowPeriod", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findPhoneCallno(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    // "Callno" has a small n, as has "Extno" below. The spelling is part of the operation's name,
    // so tidying it up would ask for another operation.
    facade.send("findPhoneCallno", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findPhoneChargeCode(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findPhoneChargeCode", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findPhoneExtno(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findPhoneExtno", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findPhoneParams(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findPhoneParams", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findPhonePeriodDiscount(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findPhonePeriodDiscount", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findPhoneServiceCode(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findPhoneServiceCode", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeRound(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeRound", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCodeCountry(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCodeCountry", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findSysConstraint(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findSysConstraint", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findSysConstraintRule(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    // A separate operation from findSysConstraint above; a caller that wants both kinds of rows
    // makes both calls.
    facade.send("findSysConstraintRule", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findSysListMeta(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findSysListMeta", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findWorkSheet(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findWorkSheet", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findWorkStatus(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findWorkStatus", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findWorkBtn(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findWorkBtn", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findWorkSheetStatusCfg(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    // Several names here begin with findWorkSheet, and each is written out in full because nothing
    // derives it from the method. When copying a method, change the text as well, or the new
    // method silently repeats the old call.
    facade.send("findWorkSheetStatusCfg", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findWorkSheetBtnCfg(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findWorkSheetBtnCfg", s, f, modifyDatetime);
}
void CodeCacheFacadeService::findCardLevel(const MaybeDate& modifyDatetime, SuccessHandler s, FaultHandler f)
{
    facade.send("findCardLevel", s, f, modifyDatetime);
}
// ---- tool bars

void CodeCacheFacadeService::findTabToolBarByCondition(const MaybeText& winName, const MaybeText& entityType,
                                                       const MaybeText& entityPeriod, const MaybeText& entityStatus,
                                                       const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                       SuccessHandler s, FaultHandler f)
{
    // All six filters have the same type, so swapping two still compiles: with the last two
    // exchanged, the hotel group would be sent as the hotel. Keep the order of the parameter list.
    facade.send("findTabToolBarByCondition", s, f, winName, entityType, entityPeriod, entityStatus, hotelGroupId,
                hotelId);
}
void CodeCacheFacadeService::findLinkTabToolBarByCondition(const MaybeText& winName, const MaybeText& entityType,
                                                           const MaybeText& entityPeriod, const MaybeText& entityStatus,
                                                           const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                           SuccessHandler s, FaultHandler f)
{
    // The same six filters in the same order as above; only the operation's name tells the two
    // calls apart.
    facade.send("findLinkTabToolBarByCondition", s, f, winName, entityType, entityPeriod, entityStatus, hotelGroupId,
                hotelId);
}
// ---- version rows

void CodeCacheFacadeService::saveCodeCache(const std::shared_ptr<entity::CodeCache>& codeCache, SuccessHandler s,
                                           FaultHandler f)
{
    // Takes the whole row object, and the pointer is passed on as given, null included.
    facade.send("saveCodeCache", s, f, codeCache);
}
void CodeCacheFacadeService::updateCodeCache(const std::shared_ptr<entity::CodeCache>& codeCache, SuccessHandler s,
                                             FaultHandler f)
{
    facade.send("updateCodeCache", s, f, codeCache);
}
void CodeCacheFacadeService::deleteCodeCache(const std::shared_ptr<entity::CodeCache>& codeCache, SuccessHandler s,
                                             FaultHandler f)
{
    // Deleting also takes the row object, not just its id, so the caller needs the row at hand.
    facade.send("deleteCodeCache", s, f, codeCache);
}
void CodeCacheFacadeService::findAllCodeCaches(SuccessHandler s, FaultHandler f)
{
    // sendWith takes the flag ahead of the name; the rest of the order is that of send. This call
    // has no arguments, so it cannot be narrowed to a time or an entity.
    facade.sendWith(CallFlag::NoBusyMask, "findAllCodeCaches", s, f);
}
void CodeCacheFacadeService::findCompressedCache(const MaybeDate& modifyDatetime, const MaybeText& entityName,
                                                 SuccessHandler s, FaultHandler f)
{
    // Carries the same flag as findAllCodeCaches; the other calls go through plain send. The time
    // comes first here and the entity name second.
    facade.sendWith(CallFlag::NoBusyMask, "findCompressedCache", s, f, modifyDatetime, entityName);
}
void CodeCacheFacadeService::findCodecacheByCode(const MaybeText& hotelId, const MaybeText& entityName,
                                                 SuccessHandler s, FaultHandler f)
{
    // The name has "Codecache" with a small c, while findCodeCacheById below has a capital one.
    // Both arguments are texts, so an exchange of hotel and entity name would compile.
    facade.send("findCodecacheByCode", s, f, hotelId, entityName);
}
void CodeCacheFacadeService::findCodeTransaction2(const MaybeText& hotelId, const MaybeDate& modifyDatetime,
                                                  SuccessHandler s, FaultHandler f)
{
    // Unlike findCodeTransaction, this one takes a hotel, and it stands before the time.
    facade.send("findCodeTransaction2", s, f, hotelId, modifyDatetime);
}
void CodeCacheFacadeService::findCodeCacheById(const MaybeText& id, SuccessHandler s, FaultHandler f)
{
    // The id is sent as a number while the hotel ids above stay text. "15" goes out as 15, a blank
    // or missing id as 0 and "x1" as NaN; the call is made in each case, so a caller that wants no
    // request for a blank id has to test it first.
    facade.send("findCodeCacheById", s, f, numberValue(id));
}

} // namespace orvalen::service
