#pragma once
// An outlet (restaurant or bar) from the server's outlet list. It has no wire name: the server
// sends it as a plain object.
#include "entity/OperationInfo.h"

#define ORVALEN_POSPCCODE_FIELDS(F) \
    F(MaybeText, taCode, TaCode) \
    F(MaybeText, code, Code)                 /* becomes the session's current outlet */ \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, menuType, MenuType) \
    F(MaybeText, dscRate, DscRate) \
    F(MaybeText, serveRate, ServeRate)       /* service-charge rate as a fraction ("0.1" is ten per cent) */ \
    F(MaybeText, taxRate, TaxRate) \
    F(MaybeText, decLength, DecLength) \
    F(MaybeText, decMode, DecMode) \
    F(MaybeText, groundBmp, GroundBmp) \
    F(MaybeText, quantity, Quantity) \
    F(MaybeText, overquan, Overquan) \
    F(MaybeText, deptno, Deptno) \
    F(MaybeText, language, Language) \
    F(MaybeText, remark, Remark) \
    F(MaybeText, exp1, Exp1) \
    F(MaybeText, exp2, Exp2) \
    F(MaybeText, exp3, Exp3) \
    F(MaybeText, exp4, Exp4) \
    F(MaybeText, isGroup, IsGroup) \
    F(MaybeText, groupCode, GroupCode) \
    F(MaybeText, codeType, CodeType) \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, profitCenter, ProfitCenter) \
    F(MaybeText, storage, Storage) \
    F(MaybeText, staticalCode, StaticalCode) \
    F(MaybeText, sowingNum, SowingNum) \
    F(MaybeText, pccodeType, PccodeType)

namespace orvalen::entity {

class PosPccode : public OperationInfo {
    ORVALEN_RECORD(PosPccode, OperationInfo, ORVALEN_POSPCCODE_FIELDS)
};

} // namespace orvalen::entity
