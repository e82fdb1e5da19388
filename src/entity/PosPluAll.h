#pragma once
// A dish of the menu (a synchronised code table).
#include "entity/OperationInfo.h"
#include "entity/PosAccess.h"
#include <vector>

#define ORVALEN_POSPLUALL_FIELDS(F) \
    F(MaybeText, code, Code)                     /* picture files are named by it */ \
    F(MaybeText, sortCode, SortCode)             /* the dish's category */ \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, helpcode, Helpcode) \
    F(MaybeText, price, Price)                   /* "时价" on the tile when absent, empty or 0 */ \
    F(MaybeText, referencePrice, ReferencePrice) \
    F(MaybeText, unit, Unit) \
    F(MaybeText, costPrice, CostPrice) \
    F(MaybeText, mode, Mode) \
    F(MaybeText, menu, Menu) \
    F(MaybeText, flag, Flag)                     /* the dish flag string (DishFlag) */ \
    F(MaybeText, condgp1, Condgp1)               /* codes of the dish's own cooking methods, comma-separated */ \
    F(MaybeText, tocode, Tocode) \
    F(MaybeText, timecode, Timecode) \
    F(MaybeText, ptNum, PtNum) \
    F(MaybeText, hasPic, HasPic) \
    F(MaybeText, picPath1, PicPath1) \
    F(MaybeText, isCentral, IsCentral) \
    F(MaybeText, introduction, Introduction) \
    F(MaybeText, pluMaterial, PluMaterial) \
    F(MaybeText, remark, Remark) \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, codeType, CodeType) \
    F(MaybeText, groupCode, GroupCode) \
    F(MaybeText, isGroup, IsGroup) \
    F(MaybeText, scanCode, ScanCode) \
    F(bool, itemClear, ItemClear)                /* screen-only */ \
    F(MaybeText, itemNum, ItemNum, "")           /* screen-only: the dish's quantity in the cart */ \
    F(MaybeText, itemUidNum, ItemUidNum, "")     /* screen-only */ \
    F(MaybeText, materialCode, MaterialCode) \
    F(MaybeText, baseunit, Baseunit) \
    F(MaybeText, subjectCode, SubjectCode) \
    F(MaybeText, conversionRate, ConversionRate) \
    F(MaybeText, insideCode, InsideCode) \
    F(MaybeText, consignFlag, ConsignFlag) \
    F(MaybeText, uidCode, UidCode)               /* head of the dish's price-variant group */ \
    F(MaybeText, isSellOff, IsSellOff, "F")      /* screen-only: "T" when sold out today */ \
    F(MaybeText, uidNumber, UidNumber, "0")      /* dishes in use in the group this dish heads, head included */

namespace orvalen::entity {

class PosPluAll : public OperationInfo {
    ORVALEN_RECORD(PosPluAll, OperationInfo, ORVALEN_POSPLUALL_FIELDS)

public:
    // The menu lists a dish only when it heads its price-variant group or stands in none:
    // `uidCode` empty, absent or its own code.
    bool isListedInMenu() const;
    // A group's head (its `uidCode` is its own `code`) whose `uidNumber` reads above 1 has other
    // variants to choose among.
    bool hasPriceVariants() const;
    // Sold out today: a count of the day names this dish and its `number` minus `number1` is 0.
    bool isSoldOutBy(const std::vector<std::shared_ptr<PosAccess>>& counts) const;

    // Flag positions, through DishFlag.
    bool isSetMainDish() const;
    bool isTemporaryDish() const;
    bool isRecommended() const;
    bool isNotOfferedHere() const;
    bool isWine() const;
    bool isGiftDish() const;
};

} // namespace orvalen::entity
