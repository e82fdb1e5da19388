// Wire class registration: all 64 names as init() leaves the registry, records coming back
// typed by their wire names (the three outside the package rule included), and an unknown name
// staying a plain object.
#include "util/RpcClassAliasUtil.h"
#include "util/Table.h"

#include "dto/QueryConditionDto.h"
#include "entity/PosOrder.h"
#include "vo/CompressedResult.h"

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen;
using platform::core::Value;

namespace {

Value roundTrip(const Value& v)
{
    auto bytes = platform::amf::Amf3Encoder::encode(v);
    EXPECT_TRUE(bytes.ok());
    auto back = platform::amf::Amf3Decoder::decode(*bytes.value);
    EXPECT_TRUE(back.ok());
    return back.ok() ? *back.value : Value();
}

} // namespace

// The 64 registrations, in the order they are made.
const char* const kWireNames[] = {
    "com.orvalen.util.Table", "com.orvalen.util.IdColumn", "com.orvalen.util.Column",
    "com.orvalen.dto.LoginAppDto", "com.orvalen.dto.UserDto", "com.orvalen.entity.App",
    "com.orvalen.entity.HotelGroup", "com.orvalen.entity.WorkStation", "com.orvalen.entity.Hotel",
    "com.orvalen.entity.User", "com.orvalen.vo.LocalStore", "com.orvalen.util.ROResult",
    "com.orvalen.util.CompressedResult", "com.orvalen.entity.CodeTransaction", "com.orvalen.entity.PosCondst",
    "com.orvalen.entity.PosConddtl", "com.orvalen.entity.PosPccodeNote", "com.orvalen.entity.PosPccodeNoteType",
    "com.orvalen.entity.PosDetail", "com.orvalen.entity.PosOrder", "com.orvalen.entity.PosSortAll",
    "com.orvalen.entity.PosPluAll", "com.orvalen.entity.PosAccess", "com.orvalen.entity.PosStation",
    "com.orvalen.entity.PosVirtualStation", "com.orvalen.entity.CodeBase", "com.orvalen.entity.CodeCache",
    "com.orvalen.entity.SysOption", "com.orvalen.entity.PosIp", "com.orvalen.entity.PosAccount",
    "com.orvalen.entity.PosPay", "com.orvalen.entity.PosRes", "com.orvalen.entity.PosMaster",
    "com.orvalen.entity.WeChatPosMaster", "com.orvalen.entity.MrtReport", "com.orvalen.entity.PosCouponType",
    "com.orvalen.entity.PosCouponUserDetail", "com.orvalen.entity.EdmVerify", "com.orvalen.dto.PosMasterDto",
    "com.orvalen.dto.CondstDto", "com.orvalen.dto.OrderPageDto", "com.orvalen.dto.PosPluDto",
    "com.orvalen.dto.POSInterfaceScanDto", "com.orvalen.dto.PosCheckOutInfoDto", "com.orvalen.entity.UserPosAuth",
    "com.orvalen.entity.UserPosAuthUserAuth", "com.orvalen.dto.SessionDto", "com.orvalen.entity.PosHotelTransfer",
    "com.orvalen.entity.PosOpenFoodHistory", "com.orvalen.entity.PosPrinter", "com.orvalen.entity.ReceiptEnterprise",
    "com.orvalen.entity.PosTableMap", "com.orvalen.dto.PosReceiptListDto", "com.orvalen.dto.opera.QueryConditionDto",
    "com.orvalen.dto.KestroInvoiceInfo", "com.orvalen.entity.PosTimingPluNote", "com.orvalen.entity.PosPluTimeRule",
    "com.orvalen.entity.PosHotPlu", "com.orvalen.entity.PosUserCfgUserRole", "com.orvalen.entity.PosUserRole",
    "com.orvalen.entity.PosRoleAuth", "com.orvalen.entity.PosResLocal", "com.orvalen.entity.PosPccodeTable",
    "com.orvalen.entity.PosResLocalOrder",
};

TEST(RpcClassAliasUtil, RegistersAllSixtyFourWireClassesInOrderAndOnce)
{
    util::RpcClassAliasUtil::init();
    auto& registry = platform::core::TypeRegistry::instance();
    const QStringList before = registry.aliases();
    util::RpcClassAliasUtil::init();  // again: the same pairs, nothing new
    EXPECT_EQ(registry.aliases().size(), before.size());

    QStringList expected;
    for (const char* name : kWireNames)
        expected << QString::fromLatin1(name);
    ASSERT_EQ(expected.size(), 64);
    EXPECT_EQ(util::RpcClassAliasUtil::wireClassNames(), expected);
    for (const QString& name : expected) {
        EXPECT_TRUE(registry.contains(name)) << qPrintable(name);
        auto made = registry.create(name);
        ASSERT_NE(made, nullptr) << qPrintable(name);
        EXPECT_EQ(made->className(), name) << "a record made for a wire name carries it back";
    }
    for (const char* name : {"com.orvalen.vo.CompressedResult", "com.orvalen.dto.QueryConditionDto",
                             "com.orvalen.entity.PosPccode", "com.orvalen.vo.Table"})
        EXPECT_FALSE(registry.contains(QString::fromLatin1(name))) << name;
}

TEST(RpcClassAliasUtil, TableDescriptionsTravelWithTheirKeyAndColumns)
{
    util::RpcClassAliasUtil::init();
    auto table = util::Table::create();
    table->setName(QStringLiteral("PosPluAll"));
    auto key = util::IdColumn::create();
    key->setName(QStringLiteral("id"));
    key->setType(QStringLiteral("TEXT"));
    key->setAutoIncrement(true);
    table->setIdColumn(key);
    auto column = util::Column::create();
    column->setName(QStringLiteral("hotelGroupId"));
    column->setField(QStringLiteral("hotelGroupId"));
    column->setType(QStringLiteral("INTEGER"));
    table->setColumns(std::vector<std::shared_ptr<util::Column>>{column});
    const Value copy = roundTrip(Value(std::static_pointer_cast<platform::core::TypedObject>(table)));
    auto back = std::dynamic_pointer_cast<util::Table>(copy.asTyped());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), QStringLiteral("PosPluAll"));
    ASSERT_NE(back->idColumn(), nullptr);
    EXPECT_TRUE(back->idColumn()->autoIncrement());
    EXPECT_EQ(back->idColumn()->type(), QStringLiteral("TEXT"));
    ASSERT_TRUE(back->columns().has_value());
    ASSERT_EQ(back->columns()->size(), 1u);
    EXPECT_EQ((*back->columns())[0]->type(), QStringLiteral("INTEGER"));
}

TEST(RpcClassAliasUtil, RecordsTravelUnderTheirWireNames)
{
    util::RpcClassAliasUtil::init();
    auto order = entity::PosOrder::create();
    order->setPluCode(QStringLiteral("P001"));
    const Value copy = roundTrip(Value(std::static_pointer_cast<platform::core::TypedObject>(order)));
    auto typed = std::dynamic_pointer_cast<entity::PosOrder>(copy.asTyped());
    ASSERT_NE(typed, nullptr);  // a copy by encoding is a PosOrder again
    EXPECT_EQ(typed->pluCode(), QStringLiteral("P001"));

    auto query = dto::QueryConditionDto::create();
    EXPECT_EQ(query->className(), QStringLiteral("com.orvalen.dto.opera.QueryConditionDto"));
    auto compressed = roundTrip(Value::object({}, QStringLiteral("com.orvalen.util.CompressedResult")));
    EXPECT_NE(std::dynamic_pointer_cast<vo::CompressedResult>(compressed.asTyped()), nullptr);

    const Value unknown = roundTrip(Value::object({{QStringLiteral("code"), Value("x")}}, QStringLiteral("com.orvalen.entity.PosPccode")));
    ASSERT_TRUE(unknown.isObject());
    EXPECT_EQ(unknown.asObject()->get(QStringLiteral("code")), Value("x"));
}
