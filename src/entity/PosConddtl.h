#pragma once
// A cooking method or taste, with an optional price (a synchronised code table).
#include "entity/OperationInfo.h"

#define ORVALEN_POSCONDDTL_FIELDS(F) \
    F(MaybeText, code, Code)             /* named by a dish's condgp1 and a category's condst */ \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, helpcode, Helpcode) \
    F(MaybeText, unit, Unit)             /* unit of the add-on line of a priced method */ \
    F(MaybeText, price, Price)           /* absent or "0": free; anything else (even "0.00") makes it priced */ \
    F(MaybeText, empflag, Empflag) \
    F(MaybeText, barflag, Barflag) \
    F(MaybeText, condstCode, CondstCode) /* the method's group */ \
    F(MaybeText, empid, Empid) \
    F(MaybeDate, date, Date) \
    F(MaybeText, logid, Logid) \
    F(MaybeText, wpcode, Wpcode) \
    F(MaybeText, numbmode, Numbmode) \
    F(MaybeText, number, Number) \
    F(MaybeText, ratemode, Ratemode) \
    F(MaybeText, dscmode, Dscmode) \
    F(MaybeText, dscrate, Dscrate) \
    F(MaybeText, paycode, Paycode) \
    F(MaybeText, billprint, Billprint) \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, kitchenmsg, Kitchenmsg) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, codeType, CodeType) \
    F(MaybeText, groupCode, GroupCode) \
    F(MaybeText, isGroup, IsGroup)

namespace orvalen::entity {

class PosConddtl : public OperationInfo {
    ORVALEN_RECORD(PosConddtl, OperationInfo, ORVALEN_POSCONDDTL_FIELDS)

public:
    // A priced method, ordered with a dish line, becomes an add-on line of it.
    bool isPriced() const { return _price && *_price != QLatin1String("0"); }
};

} // namespace orvalen::entity
