// What a record made empty holds. Every own field not named in its row must be absent (an
// absent "any" value included); the rows name the defaults and the irregular starts: numbers
// at 0 rather than NaN, texts that start as "" or "0" on one record but absent on its
// look-alike.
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
