/*
 * Declares the enterprise record on top of the operation base. Its own fields are all optional
 * text and start absent, and the class adds no checks of its own: a setter stores a tax number or
 * an e-mail address as given.
 */
#pragma once
// An enterprise that issues receipts: tax, contact and bank data, invoicing-platform codes and
// access fields. The cashier field is spelt casherName on the wire.
#include "OperationInfo.h"

// One entry here yields the accessors, the stored member and the descriptor entry together. The
// second column is also the name that getProperty and setProperty look up, so respelling
// casherName here would break access under that name.
#define ORVALEN_RECEIPTENTERPRISE_FIELDS(F)                \
    F(MaybeText, enterpriseName, EnterpriseName)           \
    F(MaybeText, taxpayerNum, TaxpayerNum)                 \
    F(MaybeText, legalPersonName, LegalPersonName)         \
    F(MaybeText, contactsName, ContactsName)               \
    F(MaybeText, contactsEmail, ContactsEmail)             \
    F(MaybeText, contactsPhone, ContactsPhone)             \
    F(MaybeText, contactsBankName, ContactsBankName)       \
    F(MaybeText, contactsBankAccount, ContactsBankAccount) \
    F(MaybeText, regionCode, RegionCode)                   \
    F(MaybeText, cityName, CityName)                       \
    F(MaybeText, enterpriseAddress, EnterpriseAddress)     \
    F(MaybeText, enterpriseMobile, EnterpriseMobile)       \
    F(MaybeText, taxMode, TaxMode)                         \
    F(MaybeText, customerCode, CustomerCode)               \
    F(MaybeText, platformCode, PlatformCode)               \
    F(MaybeText, platformCodeShort, PlatformCodeShort)     \
    F(MaybeText, casherName, CasherName)                   \
    F(MaybeText, reviewerName, ReviewerName)               \
    F(MaybeText, drawerName, DrawerName)                   \
    F(MaybeText, deviceType, DeviceType)                   \
    F(MaybeText, appKey, AppKey)                           \
    F(MaybeText, appSecret, AppSecret)                     \
    F(MaybeText, userName, UserName)                       \
    F(MaybeText, password, Password)                       \
    F(MaybeText, userSalt, UserSalt)                       \
    F(MaybeText, defaultInfo, DefaultInfo)

namespace orvalen::entity {

// Setters compare before they store, so setting an equal value sends no event. Whether a change to
// an inherited field is announced depends on how OperationInfo was defined, not on this class.
class ReceiptEnterprise : public OperationInfo {
    ORVALEN_RECORD(ReceiptEnterprise, OperationInfo, ORVALEN_RECEIPTENTERPRISE_FIELDS)
};

} // namespace orvalen::entity
