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
    QString field;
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

// Texts that start empty, by name.
std::vector<Start> empties(const char* names)
{
    std::vector<Start> out;
    for (const QString& n : QString::fromUtf8(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back({n, text("")});
    return out;
}

std::vector<Start> cat(std::vector<Start> a, const std::vector<Start>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool sameStart(const Value& expected, const Value& actual)
{
    if (expected.isDouble() && std::isnan(expected.toDouble()))
        return actual.isDouble() && std::isnan(actual.toDouble());
    return expected.kind() == actual.kind() && expected == actual;
}

const std::vector<DefaultsCase>& cases()
{
    static const std::vector<DefaultsCase> list = {
        // record bases: every record derived from them starts with these
        {"BaseEntity", {}},
        {"EntityInfo", {{"hotelGroupId", text("0")}, {"hotelId", text("0")}}},
        {"OperationInfo", {{"createUser", text("")}, {"modifyUser", text("")}}},
        // login context: the hotel pair of the session record is its own and starts absent
        {"UserDto", {}},
        {"SessionDto", {}},
        {"LoginAppDto", {}},
        {"User", {{"code", text("")}, {"lockStatus", text("N")}, {"isHalt", text("F")},
                  {"extraFlag", text("00000000000000000000")}}},
        {"WorkStation", {{"isHalt", text("F")}, {"listOrder", text("100")}, {"codeType", text("")},
                         {"groupCode", text("")}, {"isGroup", text("F")}}},
        // Hotel and HotelGroup look alike, but only the hotel has a group id and "" audit users.
        {"Hotel", cat({{"hotelGroupId", text("0")}, {"sta", text("R")}, {"audit", text("0")}, {"listOrder", text("0")},
                       {"bookListOrder", text("0")}, {"onlineCheck", text("T")}},
                      empties("descriptEn country city address1 address2 phone fax email createUser modifyUser"))},
        {"HotelGroup", cat({{"sta", text("R")}, {"audit", text("0")}, {"listOrder", text("0")}},
                           empties("descriptEn country city address1 address2 phone fax email"))},
        {"App", {{"createUser", text("")}, {"modifyUser", text("")}}},
        // menu
        {"PosPluAll", {{"itemClear", boolean(false)}, {"itemNum", text("")}, {"itemUidNum", text("")},
                       {"isSellOff", text("F")}, {"uidNumber", text("0")}}},
        {"PosSortAll", {{"itemNum", text("0")}}},
        {"PosPccodeNote", {}},
        {"PosPccodeNoteType", {}},
        {"PosAccess", {}},
        {"PosPccode", {}},
        // code tables, system options and cooking methods; CodeBase's isHalt starts "", not "F"
        {"CodeBase", cat({{"isSys", text("F")}, {"isGroup", text("F")}, {"listOrder", text("0")}, {"maxLen", text("30")},
                          {"selected", boolean(false)}},
                         empties("parentId descript descriptEn codeType code codeCategory groupCode isHalt parentCode flag"))},
        {"SysOption", cat({{"isMod", text("F")}, {"isHalt", text("F")}, {"listOrder", text("0")}},
                          empties("remark descriptEn descript"))},
        {"CodeCache", {}},
        {"PosCondst", {{"itemNum", int32(0)}}},
        {"PosConddtl", {}},
        {"CondstDto", {}},
        {"CodeTransaction", cat({{"isGroup", text("F")}},
                                empties("moduCode codeTag commission creditLimit isNeedReason scene categoryCode appScope "
                                        "isRebate catDept catPosting catBal catSum catInv tailCode arrangeCode arAccnt "
                                        "extraCategroy1 extraCategroy2 extraCategroy3 extraCategroy4 isShow isHalt "
                                        "listOrder codeType groupCode"))},
        {"MrtReport", {}},
        {"PosIp", {}},
        {"EdmVerify", {}},
        // bills and order lines
        {"PosMaster", {}},
        {"PosDetail", {}},
        {"PosOrder", {}},
        {"PosMasterDto", {}},
        {"LocalPluDto", {}},
        {"OrderPageDto", {}},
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

const DefaultsCase* caseOf(const QString& className)
{
    for (const DefaultsCase& c : cases())
        if (className == QString::fromUtf8(c.className))
            return &c;
    return nullptr;
}

} // namespace

// Every field a fresh record lists, inherited ones included, against the row of the class
// that declares it: a base's defaults hold on every record derived from it.
TEST(RecordDefaults, FreshRecordsHoldTheirDefaultsAndNothingElse)
{
    for (const DefaultsCase& c : cases()) {
        SCOPED_TRACE(c.className);
        const RecordDescriptor* d = RecordCatalog::byClassName(QString::fromUtf8(c.className));
        ASSERT_NE(d, nullptr);
        auto r = d->create();
        for (const Start& s : c.starts)
            ASSERT_NE(d->field(s.field), nullptr) << s.field.toStdString();
        for (const FieldDescriptor* f : d->fields()) {
            const DefaultsCase* declaring = caseOf(f->declaredIn->className());
            ASSERT_NE(declaring, nullptr) << f->declaredIn->className().toStdString();
            const Value actual = r->getProperty(f->name);
            const Start* named = nullptr;
            for (const Start& s : declaring->starts)
                if (f->name == s.field)
                    named = &s;
            if (named)
                EXPECT_TRUE(sameStart(named->value, actual))
                    << f->name.toStdString() << " is " << platform::core::debugString(actual).toStdString();
            else
                EXPECT_TRUE(actual.isNullish())
                    << f->name.toStdString() << " should start absent, is " << platform::core::debugString(actual).toStdString();
            // The descriptor tells the same start as the record.
            EXPECT_TRUE(sameStart(f->defaultValue.isUndefined() ? Value::null() : f->defaultValue,
                                  actual.isUndefined() ? Value::null() : actual))
                << f->name.toStdString();
        }
    }
}

TEST(RecordDefaults, EveryClassOfTheCatalogueHasARow)
{
    for (const RecordDescriptor* d : RecordCatalog::all())
        EXPECT_NE(caseOf(d->className()), nullptr) << d->className().toStdString();
}

// The JSON text of a fresh record: base defaults, bare zeros of 32-bit integers, and nothing of
// NaN reals, booleans, absent values or a missing key.
TEST(RecordDefaults, FreshRecordsAsJson)
{
    struct Case { const char* className; const char* json; };
    const Case cases[] = {
        {"SessionDto", "{}"},  // no "0" hotel pair of the bases
        {"UserDto", "{}"},
        {"Hotel", R"({"hotelGroupId":"0","sta":"R","audit":"0","descriptEn":"","country":"","city":"","address1":"",)"
                  R"("address2":"","phone":"","fax":"","email":"","listOrder":"0","createUser":"","modifyUser":"",)"
                  R"("bookListOrder":"0","onlineCheck":"T"})"},
        {"HotelGroup", R"({"sta":"R","audit":"0","descriptEn":"","country":"","city":"","address1":"","address2":"",)"
                       R"("phone":"","fax":"","email":"","listOrder":"0"})"},
        {"User", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":"","code":"","lockStatus":"N",)"
                 R"("isHalt":"F","extraFlag":"00000000000000000000"})"},
        {"WorkStation", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":"","isHalt":"F",)"
                        R"("listOrder":"100","codeType":"","groupCode":"","isGroup":"F"})"},
        {"CodeBase", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":"","parentId":"","descript":"",)"
                     R"("descriptEn":"","codeType":"","code":"","codeCategory":"","groupCode":"","isSys":"F","isGroup":"F",)"
                     R"("isHalt":"","listOrder":"0","parentCode":"","maxLen":"30","flag":""})"},
        {"PosCondst", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":"","itemNum":0})"},
        {"PosPluAll", R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":"","itemNum":"",)"
                      R"("itemUidNum":"","isSellOff":"F","uidNumber":"0"})"},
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
