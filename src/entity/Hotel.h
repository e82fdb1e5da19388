/*
 * Declares the Hotel record through one field list, which the class here and the definition in the
 * .cpp both expand. A field is added or changed in that list alone, and both places follow.
 */
#pragma once
// The hotel logged in to. It carries its key, its group and its audit fields itself, and has
// no hotelId.
#include "entity/BaseEntity.h"

// A fourth argument is the text a fresh record starts with, such as "R" for sta; without one the
// field starts absent. Absent and "" differ: website reads as null until set, country as an empty
// text. Notes inside the list must be block comments, because the backslash joins the lines and a
// line comment would swallow the remaining fields.
#define ORVALEN_HOTEL_FIELDS(F) \
    F(MaybeText, id, Id) \
    F(MaybeText, hotelGroupId, HotelGroupId, "0") \
    F(MaybeText, code, Code) \
    F(MaybeText, sta, Sta, "R") \
    F(MaybeText, audit, Audit, "0") \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn, "") \
    F(MaybeText, descriptShort, DescriptShort)               /* shown as the hotel's name on the ordering screens */ \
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
    F(MaybeText, createUser, CreateUser, "") \
    F(MaybeDate, createDatetime, CreateDatetime) \
    F(MaybeText, modifyUser, ModifyUser, "") \
    F(MaybeDate, modifyDatetime, ModifyDatetime) \
    F(MaybeText, provinceCode, ProvinceCode) \
    F(MaybeText, cityCode, CityCode) \
    F(MaybeText, districtCode, DistrictCode) \
    F(MaybeText, townCode, TownCode) \
    F(MaybeText, shoppingDistrictCode, ShoppingDistrictCode) \
    F(MaybeText, scenicSpotCode, ScenicSpotCode) \
    F(MaybeText, bookListOrder, BookListOrder, "0") \
    F(MaybeText, startLevelCode, StartLevelCode) \
    F(MaybeText, brandCode, BrandCode) \
    F(MaybeText, score, Score) \
    F(MaybeText, categoryCode, CategoryCode) \
    F(MaybeText, manageType, ManageType) \
    F(MaybeText, mapHtml, MapHtml) \
    F(MaybeText, pairPic, PairPic) \
    F(MaybeText, appType, AppType) \
    F(MaybeText, onlineCheck, OnlineCheck, "T") \
    F(MaybeText, clientType, ClientType)

namespace orvalen::entity {

// Derives from BaseEntity and not EntityInfo, which would declare id and hotelGroupId a second
// time.
class Hotel : public BaseEntity {
    ORVALEN_RECORD(Hotel, BaseEntity, ORVALEN_HOTEL_FIELDS)
};

} // namespace orvalen::entity
