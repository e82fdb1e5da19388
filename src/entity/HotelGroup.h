#pragma once
// The hotel group. Unlike Hotel it carries no Id tag, and its audit texts start absent.
#include "entity/BaseEntity.h"

#define ORVALEN_HOTELGROUP_FIELDS(F) \
    F(MaybeText, id, Id) \
    F(MaybeText, code, Code)                     /* compared with the group of the previous login: a change rebuilds the local cache */ \
    F(MaybeText, sta, Sta, "R") \
    F(MaybeText, audit, Audit, "0") \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn, "") \
    F(MaybeText, descriptShort, DescriptShort) \
    F(MaybeText, country, Country, "") \
    F(MaybeText, city, City, "") \
    F(MaybeText, address1, Address1, "") \
    F(MaybeText, address2, Address2, "") \
    F(MaybeText, phone, Phone, "") \
    F(MaybeText, fax, Fax, "") \
    F(MaybeText, phoneRsv, PhoneRsv) \
    F(MaybeText, website, Website) \
    F(MaybeText, email, Email, "") \
    F(MaybeText, dns, Dns) \
    F(MaybeText, remark, Remark) \
    F(MaybeBytes, logo, Logo) \
    F(MaybeText, photo, Photo) \
    F(MaybeText, htmlInfo, HtmlInfo) \
    F(MaybeText, listOrder, ListOrder, "0") \
    F(MaybeText, createUser, CreateUser)         /* audit fields without the "" defaults of the other records */ \
    F(MaybeDate, createDatetime, CreateDatetime) \
    F(MaybeText, modifyUser, ModifyUser) \
    F(MaybeDate, modifyDatetime, ModifyDatetime) \
    F(MaybeText, isSingle, IsSingle)

namespace orvalen::entity {

class HotelGroup : public BaseEntity {
    ORVALEN_RECORD(HotelGroup, BaseEntity, ORVALEN_HOTELGROUP_FIELDS)
};

} // namespace orvalen::entity
