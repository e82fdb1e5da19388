// The shape of each record class as the server and the local cache know it: package, base,
// observability, how many fields it declares and lists, its first and last own field (which
// catch a field dropped or moved at either end) and the wire name it travels under.
#include "entity/PropertyChangeEvent.h"
#include "entity/Record.h"
#include "entity/RecordCatalog.h"

#include "support/QtPrint.h"

#include <QHash>
#include <gtest/gtest.h>
#include <utility>

using namespace orvalen::entity;
using platform::core::Value;

namespace {

struct Shape {
    const char* className;
    const char* package;
    const char* base;  // nearest record base, "" for none
    bool observable;
    int ownFields;
    int allFields;
    const char* firstOwn;
    const char* lastOwn;
    const char* wireName;  // "" for a class that travels as a plain object
};

// clang-format off
const Shape kShapes[] = {
    // staff rights
    {"UserPosAuth",         "entity", "OperationInfo", true, 8,  15, "appCode",  "listOrder",   "com.orvalen.entity.UserPosAuth"},
    {"UserPosAuthUserAuth", "entity", "OperationInfo", true, 5,  12, "userCode", "authHotelId", "com.orvalen.entity.UserPosAuthUserAuth"},
    {"PosUserRole",         "entity", "OperationInfo", true, 12, 19, "saveId",   "tempHotelId", "com.orvalen.entity.PosUserRole"},
    {"PosRoleAuth",         "entity", "OperationInfo", true, 5,  12, "userCode", "authCode",    "com.orvalen.entity.PosRoleAuth"},
    {"PosUserCfgUserRole",  "entity", "OperationInfo", true, 5,  12, "saveId",   "authHotelId", "com.orvalen.entity.PosUserCfgUserRole"},
    {"PosRoleDiscounts",    "entity", "OperationInfo", true, 16, 23, "fullDsc",  "p4",          ""},
    // small value objects
    {"LocalStore",        "vo",  "", true,  3, 3, "id",       "value",         "com.orvalen.vo.LocalStore"},
    {"CompressedResult",  "vo",  "", false, 1, 1, "data",     "data",          "com.orvalen.util.CompressedResult"},
    {"ROResult",          "vo",  "", false, 1, 1, "result",   "result",        "com.orvalen.util.ROResult"},
    {"OperationVO",       "vo",  "", false, 7, 7, "endpoint", "average",       ""},
    {"Locale",            "vo",  "", false, 3, 3, "label",    "path",          ""},
    {"LocaleXml",         "vo",  "", false, 2, 2, "locale",   "xml",           ""},
    {"QueryConditionDto", "dto", "", false, 6, 6, "roomNum",  "workstationId", "com.orvalen.dto.opera.QueryConditionDto"},
    // tables, stations, printers and reservations
    {"PosTableMap",             "entity", "BaseEntity",    true, 23, 23, "hotelGroupId", "charge",    "com.orvalen.entity.PosTableMap"},
    {"PosPccodeTable",          "entity", "OperationInfo", true, 25, 32, "code",         "listOrder", "com.orvalen.entity.PosPccodeTable"},
    {"PosStation",              "entity", "OperationInfo", true, 24, 31, "code",         "codeType",  "com.orvalen.entity.PosStation"},
    {"PosVirtualStation",       "entity", "OperationInfo", true, 14, 21, "code",         "isHalt",    "com.orvalen.entity.PosVirtualStation"},
    {"PosPrinter",              "entity", "OperationInfo", true, 21, 28, "code",         "available", "com.orvalen.entity.PosPrinter"},
    {"PosRes",                  "entity", "OperationInfo", true, 47, 54, "accnt",        "qrCode",    "com.orvalen.entity.PosRes"},
    {"PosResLocal",             "entity", "OperationInfo", true, 23, 30, "accnt",        "lastnum",   "com.orvalen.entity.PosResLocal"},
    {"PosResLocalOrder",        "entity", "OperationInfo", true, 41, 48, "pcid",         "cardno",    "com.orvalen.entity.PosResLocalOrder"},
    {"PosKitchenScreenMessage", "entity", "OperationInfo", true, 7,  14, "mode",         "isDone",    ""},
    // other menu transfer records
    {"PosHotPlu",          "entity", "OperationInfo", true,  8,  15, "bizDate", "listOrder",       "com.orvalen.entity.PosHotPlu"},
    {"PosPluModel",        "entity", "OperationInfo", true,  7,  14, "code",    "workStationCode", ""},
    {"PosOpenFoodHistory", "entity", "OperationInfo", true,  7,  14, "code",    "cook",            "com.orvalen.entity.PosOpenFoodHistory"},
    {"PosPluTimeRule",     "entity", "OperationInfo", true,  45, 52, "code",    "number2",         "com.orvalen.entity.PosPluTimeRule"},
    {"PosTimingPluNote",   "entity", "",              true,  14, 14, "accnt",   "number2",         "com.orvalen.entity.PosTimingPluNote"},
    {"PosPluDto",          "dto",    "",              false, 2,  2,  "list1",   "list2",           "com.orvalen.dto.PosPluDto"},
    // payments, accounts, coupons and receipts
    {"PosPay",              "entity", "OperationInfo", true,  37, 44, "accnt",                "dtlAccnt",              "com.orvalen.entity.PosPay"},
    {"PosAccount",          "entity", "OperationInfo", true,  29, 36, "accnt",                "dtlAccnt",              "com.orvalen.entity.PosAccount"},
    {"PosCouponType",       "entity", "OperationInfo", true,  19, 26, "code",                 "shift",                 "com.orvalen.entity.PosCouponType"},
    {"PosCouponUserDetail", "entity", "OperationInfo", true,  23, 30, "couponCode",           "number2",               "com.orvalen.entity.PosCouponUserDetail"},
    {"PosHotelTransfer",    "entity", "OperationInfo", true,  9,  16, "transferHotelGroupId", "transferHotelDescript", "com.orvalen.entity.PosHotelTransfer"},
    {"ReceiptEnterprise",   "entity", "OperationInfo", true,  26, 33, "enterpriseName",       "defaultInfo",           "com.orvalen.entity.ReceiptEnterprise"},
    {"QRCodeRSDto",         "entity", "",              true,  21, 21, "resultCode",           "createDatetime",        ""},
    {"PosReceiptListDto",   "dto",    "",              true,  13, 13, "accnt",                "modifyUser",            "com.orvalen.dto.PosReceiptListDto"},
    {"PosCheckOutInfoDto",  "dto",    "",              false, 18, 18, "payCode",              "issHotel",              "com.orvalen.dto.PosCheckOutInfoDto"},
    {"ScanPayInfoDto",      "dto",    "",              false, 18, 18, "errorCode",            "payCode",               ""},
    {"KestroInvoiceInfo",   "dto",    "",              true,  25, 25, "accnt",                "amountWithTax",         "com.orvalen.dto.KestroInvoiceInfo"},
    // outside-platform records
    {"WeChatPosMaster",          "entity", "OperationInfo", true,  61, 68, "accnt",        "stateFlag",        "com.orvalen.entity.WeChatPosMaster"},
    {"PosMeituanRecord",         "entity", "BaseEntity",    true,  28, 28, "id",           "isNeedPosAccount", ""},
    {"PosMeituanHexiaoRecord",   "entity", "BaseEntity",    true,  12, 12, "id",           "modifyTime",       ""},
    {"PosMeituanSetForWSId",     "entity", "OperationInfo", true,  3,  10, "code",         "functionValue",    ""},
    {"PosMeituanSetWorkstation", "entity", "OperationInfo", true,  3,  10, "code",         "functionValue",    ""},
    {"POSInterfaceScanDto",      "dto",    "",              false, 12, 12, "hotel_out_id", "empno",            "com.orvalen.dto.POSInterfaceScanDto"},
};
// clang-format on

// The own fields that are not texts, as "name:kind" separated by blanks; every other own field
// of a class in the table above is a text.
const std::pair<const char*, const char*> kNonTextFields[] = {
    {"CompressedResult", "data:bytes"},
    {"ROResult", "result:any"},
    {"OperationVO", "count:real request:real response:real average:real"},
    {"LocaleXml", "locale:record xml:xml"},
    {"PosTableMap", "gsts:real inumber:real"},
    {"PosPrinter", "available:bool"},
    {"PosRes", "resDate:date-time bizDate:date-time"},
    {"PosResLocal", "resDate:date-time bizDate:date-time gsts:int children:int lastnum:int"},
    {"PosResLocalOrder", "logdate:date-time"},
    {"PosKitchenScreenMessage", "bizDate:date-time"},
    {"PosHotPlu", "bizDate:date-time number:real number1:real"},
    {"PosTimingPluNote", "logdate:date-time date1:date-time"},
    {"PosPluDto", "list1:list list2:list"},
    {"PosPay", "bizDate:date-time logdate:date-time tbdate:date-time oldate:date-time"},
    {"PosAccount", "bizDate:date-time logdate:date-time"},
    {"PosCouponType", "date1:date-time date2:date-time date3:date-time"},
    {"PosCouponUserDetail", "bizDate:date-time date1:date-time date2:date-time"},
    {"QRCodeRSDto", "resultCode:int expireSeconds:int sceneId:int qrCodeByte:bytes req:any createDatetime:date-time"},
    {"PosReceiptListDto", "createDatetime:date-time"},
    {"KestroInvoiceInfo", "bizDate:date-time invoiceDate:date-time"},
    {"WeChatPosMaster", "bizDate:date-time"},
    {"PosMeituanRecord", "bizDate:date-time createTime:date-time modifyTime:date-time isNeedPosAccount:bool"},
    {"PosMeituanHexiaoRecord", "createTime:date-time modifyTime:date-time"},
};

QString q(const char* s) { return QString::fromUtf8(s); }

// A value of the field's kind that differs from a fresh record's, for the notification check.
Value freshChange(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return Value(QStringLiteral("changed"));
    case FieldKind::Real: return Value(2.5);
    case FieldKind::Int: return Value(7);
    case FieldKind::Bool: return Value(true);
    case FieldKind::DateTime: return Value(QDateTime::fromMSecsSinceEpoch(86400000, Qt::UTC));
    default: return Value();
    }
}

} // namespace

TEST(RecordShapes, EachClassAsTheServerKnowsIt)
{
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.className);
        const RecordDescriptor* d = RecordCatalog::byClassName(q(s.className));
        ASSERT_NE(d, nullptr) << "not in the record catalogue";
        EXPECT_EQ(d->packageName(), q(s.package));
        EXPECT_EQ(d->base() ? d->base()->className() : QString(), q(s.base));
        EXPECT_EQ(d->observable(), s.observable);
        ASSERT_EQ(int(d->ownFields().size()), s.ownFields);
        EXPECT_EQ(int(d->fields().size()), s.allFields);
        EXPECT_EQ(d->ownFields().front().name, q(s.firstOwn));
        EXPECT_EQ(d->ownFields().back().name, q(s.lastOwn));
        EXPECT_EQ(d->wireName(), q(s.wireName));
        EXPECT_EQ(RecordCatalog::byWireName(d->wireName()), *s.wireName ? d : nullptr);

        auto r = d->create();
        EXPECT_EQ(r->className(), q(s.wireName));
        EXPECT_EQ(r->propertyNames(), d->fieldNames());
        // An observable class reports a real change of each own field it can; the others
        // have no channel worth the name: subscribing hears nothing.
        int heard = 0;
        r->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](const PropertyChangeEvent&) { ++heard; });
        int changed = 0;
        for (const FieldDescriptor& f : d->ownFields()) {
            Value v = freshChange(f.kind);
            if (v.isUndefined())
                continue;
            ASSERT_TRUE(r->setProperty(f.name, v)) << f.name.toStdString();
            ++changed;
        }
        EXPECT_EQ(heard, s.observable ? changed : 0);
    }
}

TEST(RecordShapes, FieldKindsAsDeclared)
{
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.className);
        QHash<QString, QString> kinds;
        for (const auto& [cls, list] : kNonTextFields)
            if (q(cls) == q(s.className))
                for (const QString& item : q(list).split(QLatin1Char(' ')))
                    kinds.insert(item.section(QLatin1Char(':'), 0, 0), item.section(QLatin1Char(':'), 1));
        const RecordDescriptor* d = RecordCatalog::byClassName(q(s.className));
        ASSERT_NE(d, nullptr);
        for (const QString& name : kinds.keys())
            EXPECT_NE(d->field(name), nullptr) << name.toStdString();
        for (const FieldDescriptor& f : d->ownFields())
            EXPECT_EQ(fieldKindName(f.kind), kinds.value(f.name, QStringLiteral("text"))) << f.name.toStdString();
    }
}
