#pragma once
// One redeemed Meituan coupon. It declares its own key, hotel pair and audit fields.
#include "BaseEntity.h"

#define ORVALEN_POSMEITUANHEXIAORECORD_FIELDS(F)     \
    F(MaybeText, id, Id)                             \
    F(MaybeText, hotelGroupId, HotelGroupId, "0")    \
    F(MaybeText, hotelId, HotelId, "0")              \
    F(MaybeText, couponCode, CouponCode)             \
    F(MaybeText, dealId, DealId)                     \
    F(MaybeText, sta, Sta)                           \
    F(MaybeText, endTime, EndTime)                   \
    F(MaybeText, parentCouponCode, ParentCouponCode) \
    F(MaybeText, createUser, CreateUser, "")         \
    F(MaybeDate, createTime, CreateTime)             \
    F(MaybeText, modifyUser, ModifyUser, "")         \
    F(MaybeDate, modifyTime, ModifyTime)

namespace orvalen::entity {

class PosMeituanHexiaoRecord : public BaseEntity {
    ORVALEN_RECORD(PosMeituanHexiaoRecord, BaseEntity, ORVALEN_POSMEITUANHEXIAORECORD_FIELDS)
};

} // namespace orvalen::entity
