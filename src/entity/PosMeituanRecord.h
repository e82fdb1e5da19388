#pragma once
// A Meituan coupon and its deal, for a bill. It declares its own key, hotel pair and audit fields,
// the times named createTime and modifyTime.
#include "BaseEntity.h"

#define ORVALEN_POSMEITUANRECORD_FIELDS(F)        \
    F(MaybeText, id, Id)                          \
    F(MaybeText, hotelGroupId, HotelGroupId, "0") \
    F(MaybeText, hotelId, HotelId, "0")           \
    F(MaybeText, accnt, Accnt)                    \
    F(MaybeText, amountSup, AmountSup)            \
    F(MaybeText, count, Count)                    \
    F(MaybeText, couponBuyPrice, CouponBuyPrice)  \
    F(MaybeText, couponCode, CouponCode)          \
    F(MaybeText, isVoucher, IsVoucher)            \
    F(MaybeText, couponEndTime, CouponEndTime)    \
    F(MaybeText, dealBeginTime, DealBeginTime)    \
    F(MaybeText, dealId, DealId)                  \
    F(MaybeText, dealMenu, DealMenu)              \
    F(MaybeText, dealPrice, DealPrice)            \
    F(MaybeText, dealTitle, DealTitle)            \
    F(MaybeText, dealValue, DealValue)            \
    F(MaybeText, message, Message)                \
    F(MaybeText, minConsume, MinConsume)          \
    F(MaybeText, result, Result)                  \
    F(MaybeText, sta, Sta)                        \
    F(MaybeText, epoiId, EpoiId)                  \
    F(MaybeDate, bizDate, BizDate)                \
    F(MaybeText, pccode, Pccode)                  \
    F(MaybeText, createUser, CreateUser, "")      \
    F(MaybeDate, createTime, CreateTime)          \
    F(MaybeText, modifyUser, ModifyUser, "")      \
    F(MaybeDate, modifyTime, ModifyTime)          \
    F(bool, isNeedPosAccount, IsNeedPosAccount)

namespace orvalen::entity {

class PosMeituanRecord : public BaseEntity {
    ORVALEN_RECORD(PosMeituanRecord, BaseEntity, ORVALEN_POSMEITUANRECORD_FIELDS)
};

} // namespace orvalen::entity
