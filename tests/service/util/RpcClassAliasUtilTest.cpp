// Wire class registration: records come back typed by their wire names, including the three
// names outside the package rule, and an unknown name stays a plain object.
#include "util/RpcClassAliasUtil.h"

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

TEST(RpcClassAliasUtil, RegistersTheModelAndTheLocalClassesOnce)
{
    QStringList local;
    util::RpcClassAliasUtil::registerLocalClasses = [&](platform::core::TypeRegistry& r) {
        local << "called";
        r.registerClass(QStringLiteral("com.orvalen.util.Table"), [] { return entity::PosOrder::create(); });
    };
    util::RpcClassAliasUtil::init();
    util::RpcClassAliasUtil::init();  // again: the same pairs, nothing new
    auto& registry = platform::core::TypeRegistry::instance();
    for (const char* name : {"com.orvalen.dto.LoginAppDto", "com.orvalen.dto.UserDto", "com.orvalen.entity.PosOrder",
                             "com.orvalen.util.ROResult", "com.orvalen.util.CompressedResult",
                             "com.orvalen.dto.opera.QueryConditionDto", "com.orvalen.entity.PosResLocalOrder",
                             "com.orvalen.vo.LocalStore", "com.orvalen.util.Table"})
        EXPECT_TRUE(registry.contains(QString::fromLatin1(name))) << name;
    for (const char* name : {"com.orvalen.vo.CompressedResult", "com.orvalen.dto.QueryConditionDto", "com.orvalen.entity.PosPccode"})
        EXPECT_FALSE(registry.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(local.size(), 2);
    registry.unregisterClass(QStringLiteral("com.orvalen.util.Table"));
    util::RpcClassAliasUtil::registerLocalClasses = nullptr;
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
