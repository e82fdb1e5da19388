// What a record made empty holds. Every own field not named in its row must be absent (an
// absent "any" value included); the rows name the defaults and the irregular starts: numbers
// at 0 rather than NaN, texts that start as "" or "0" on one record but absent on its
// look-alike.
#include "entity/BaseEntity.h"
#include "entity/PosMeituanRecord.h"
#include "entity/Record.h"
#include "entity/RecordCatalog.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>

using namespace orvalen::entity;
using platform::core::Value;

namespace {

struct Start {
    const char* field;
    Value value;
};

struct DefaultsCase {
    const char* className;
    std::vector<Start> starts;  // the own fields that do not start absent
};

Value text(const char* t) { return Value(QString::fromUtf8(t)); }
Value real(double d) { return Value(d); }
Value nan() { return Value(std::numeric_limits<double>::quiet_NaN()); }
Value int32(int i) { return Value(i); }
Value boolean(bool b) { return Value(b); }

bool sameStart(const Value& expected, const Value& actual)
{
    if (expected.isDouble() && std::isnan(expected.toDouble()))
        return actual.isDouble() && std::isnan(actual.toDouble());
    return expected.kind() == actual.kind() && expected == actual;
}

const std::vector<DefaultsCase>& cases()
{
    static const std::vector<DefaultsCase> list = {
        // staff rights: texts without defaults
        {"UserPosAuth", {}},
        {"UserPosAuthUserAuth", {}},
        {"PosUserRole", {}},
        {"PosRoleAuth", {}},
        {"PosUserCfgUserRole", {}},
        {"PosRoleDiscounts", {}},
        // small value objects
        {"LocalStore", {}},  // id too, until the settings database assigns one
        {"CompressedResult", {}},
        {"ROResult", {}},
        {"OperationVO", {{"count", real(0)}, {"request", real(0)}, {"response", real(0)}, {"average", real(0)}}},
        {"Locale", {}},
        {"LocaleXml", {}},
        {"QueryConditionDto", {}},
        // tables, stations, printers and reservations
        {"PosTableMap", {{"hotelGroupId", text("0")}, {"hotelId", text("0")}, {"gsts", nan()}, {"inumber", nan()}}},
        {"PosPccodeTable", {}},
        {"PosStation", {}},
        {"PosVirtualStation", {}},
        {"PosPrinter", {{"available", boolean(false)}}},
        {"PosRes", {}},
        {"PosResLocal", {{"gsts", int32(0)}, {"children", int32(0)}, {"lastnum", int32(0)}}},
        {"PosResLocalOrder", {}},
        {"PosKitchenScreenMessage", {}},
        // other menu transfer records
        {"PosHotPlu", {{"number", nan()}, {"number1", nan()}}},
        {"PosPluModel", {}},
        {"PosOpenFoodHistory", {}},
        {"PosPluTimeRule", {}},
        {"PosTimingPluNote", {}},
        {"PosPluDto", {}},
        // payments, accounts, coupons and receipts
        {"PosPay", {}},
        {"PosAccount", {}},
        {"PosCouponType", {}},
        {"PosCouponUserDetail", {}},
        {"PosHotelTransfer", {}},
        {"ReceiptEnterprise", {}},
        // no base: the hotel pair is its own and starts absent, not "0"
        {"QRCodeRSDto", {{"resultCode", int32(0)}, {"expireSeconds", int32(0)}, {"sceneId", int32(0)}}},
        // createUser starts "" but modifyUser absent
        {"PosReceiptListDto", {{"accnt", text("")}, {"pcrec", text("")}, {"tableno", text("")}, {"sta", text("")},
                               {"companyName", text("")}, {"receiptNo", text("")}, {"remark", text("")},
                               {"createUser", text("")}}},
        {"PosCheckOutInfoDto", {{"payCode", text("")}, {"reason", text("")}, {"info1", text("")}, {"info2", text("")},
                                {"cardNo", text("")}, {"masterId", text("")}, {"raccnt", text("")}, {"foliono", text("")},
                                {"orderno", text("")}, {"sign", text("00000000000000000000")}, {"orgPayCode", text("")},
                                {"passWord", text("")}, {"vipType", text("orvalen")}, {"issHotel", text("")}}},
        {"ScanPayInfoDto", {}},
        {"KestroInvoiceInfo", {}},  // sourceFlag too: the class texts only name its values
        // outside-platform records
        {"WeChatPosMaster", {}},
        {"PosMeituanRecord", {{"hotelGroupId", text("0")}, {"hotelId", text("0")}, {"createUser", text("")},
                              {"modifyUser", text("")}, {"isNeedPosAccount", boolean(false)}}},
        {"PosMeituanHexiaoRecord", {{"hotelGroupId", text("0")}, {"hotelId", text("0")}, {"createUser", text("")},
                                    {"modifyUser", text("")}}},
        {"PosMeituanSetForWSId", {}},
        {"PosMeituanSetWorkstation", {}},
        {"POSInterfaceScanDto", {}},
    };
    return list;
}

} // namespace

TEST(RecordDefaults, FreshRecordsHoldTheirDefaultsAndNothingElse)
{
    for (const DefaultsCase& c : cases()) {
        SCOPED_TRACE(c.className);
        const RecordDescriptor* d = RecordCatalog::byClassName(QString::fromUtf8(c.className));
        ASSERT_NE(d, nullptr);
        auto r = d->create();
        for (const Start& s : c.starts)
            ASSERT_NE(d->field(QString::fromUtf8(s.field)), nullptr) << s.field;
        for (const FieldDescriptor& f : d->ownFields()) {
            const Value actual = r->getProperty(f.name);
            const Start* named = nullptr;
            for (const Start& s : c.starts)
                if (f.name == QString::fromUtf8(s.field))
                    named = &s;
            if (named)
                EXPECT_TRUE(sameStart(named->value, actual))
                    << f.name.toStdString() << " is " << platform::core::debugString(actual).toStdString();
            else
                EXPECT_TRUE(actual.isNullish())
                    << f.name.toStdString() << " should start absent, is " << platform::core::debugString(actual).toStdString();
        }
    }
}

// The JSON text of a fresh record: base defaults, bare zeros of 32-bit integers, and nothing of
// NaN reals, booleans, absent values or a missing key.
TEST(RecordDefaults, FreshRecordsAsJson)
{
    struct Case { const char* className; const char* json; };
    const Case cases[] = {
        {"PosTableMap", R"({"hotelGroupId":"0","hotelId":"0"})"},
        {"PosResLocal", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":"","gsts":0,"children":0,"lastnum":0})"},
        {"PosPrinter", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":""})"},
        {"PosHotPlu", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":""})"},
        {"PosMeituanRecord", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":""})"},
        {"PosMeituanHexiaoRecord", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":""})"},
    };
    for (const Case& c : cases) {
        const RecordDescriptor* d = RecordCatalog::byClassName(QString::fromUtf8(c.className));
        ASSERT_NE(d, nullptr) << c.className;
        auto r = std::dynamic_pointer_cast<BaseEntity>(d->create());
        ASSERT_TRUE(r) << c.className;
        EXPECT_EQ(r->toJson(), QString::fromUtf8(c.json)) << c.className;
    }
}

TEST(RecordDefaults, MeituanRecordsKeepTheirOwnAuditNamesAndLeaveTheBooleanOutOfJson)
{
    auto r = PosMeituanRecord::create();
    const QStringList names = r->propertyNames();
    EXPECT_TRUE(names.contains(QStringLiteral("createTime")));
    EXPECT_TRUE(names.contains(QStringLiteral("modifyTime")));
    EXPECT_FALSE(names.contains(QStringLiteral("createDatetime")));
    EXPECT_FALSE(names.contains(QStringLiteral("modifyDatetime")));
    EXPECT_EQ(r->recordDescriptor().idField(), nullptr);  // its own id carries no key tag

    r->setIsNeedPosAccount(true);
    r->setCouponEndTime(QStringLiteral("2024-03-05"));  // a text, not a date-time
    r->setCreateTime(QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3), Qt::UTC));
    EXPECT_EQ(r->toJson(), QStringLiteral(R"({"hotelGroupId":"0","hotelId":"0","couponEndTime":"2024-03-05",)"
                                          R"("createUser":"","createTime":"2024-03-05 09:02:03","modifyUser":""})"));
}
