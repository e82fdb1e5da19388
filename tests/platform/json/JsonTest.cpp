#include "platform/json/Json.h"

#include "platform/core/TypedObject.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::core::Value;
using platform::json::Json;

TEST(Json, ParsesRepliesKeepingMemberOrderAndKinds)
{
    auto r = Json::parse(QString(QChar(0xFEFF)) + QStringLiteral("{\"errorCode\":0,\"result\":[\"A01.JPG\",\"B02.JPG\"],\"msg\":null,"
                                        "\"empty\":\"\",\"rate\":12.5,\"big\":9007199254740993,\"huge\":1e400,"
                                        "\"ok\":true,\"zh\":\"\\u4e0b\\u5355\\u6210\\u529f\\uff01\",\"pair\":\"\\ud83d\\ude00\"}"));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    auto o = r.value.asObject();
    ASSERT_TRUE(o);
    QStringList order;
    for (const auto& p : o->properties)
        order << p.first;
    EXPECT_EQ(order, QStringList({"errorCode", "result", "msg", "empty", "rate", "big", "huge", "ok", "zh", "pair"}));
    EXPECT_EQ(o->get("errorCode"), Value(qint64(0)));
    EXPECT_EQ(o->get("result").asArray()->dense.at(1).toString(), "B02.JPG");
    EXPECT_TRUE(o->get("msg").isNull());
    EXPECT_TRUE(o->get("empty").isString());
    EXPECT_EQ(o->get("rate").toDouble(), 12.5);
    EXPECT_EQ(o->get("big").toInt(), 9007199254740993LL);  // beyond a double's exact range
    EXPECT_TRUE(std::isinf(o->get("huge").toDouble()));
    EXPECT_EQ(o->get("zh").toString(), QStringLiteral("下单成功！"));
    EXPECT_EQ(o->get("pair").toString(), QString::fromUtf8("\xF0\x9F\x98\x80"));
}

// A number too small for a double is zero (keeping its sign), not an infinity: only a number
// too large for one overflows.
TEST(Json, NumbersBeyondADoublesRangeOverflowOrUnderflowByTheirMagnitude)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1e-400", 0.0}, {"-1e-400", -0.0}, {"0.5e-330", 0.0}, {"123e-500", 0.0}, {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL}, {"0.001e312", HUGE_VAL}, {"1000e-310", 1e-307},
    };
    for (const Case& c : cases) {
        auto r = Json::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.error.toStdString();
        const double d = r.value.toDouble();
        EXPECT_EQ(d, c.expected) << c.text;
        EXPECT_EQ(std::signbit(d), std::signbit(c.expected)) << c.text;
    }
    QString zeros = QStringLiteral("0.");
    zeros += QString(400, QLatin1Char('0')) + QLatin1Char('7');
    auto tiny = Json::parse(zeros);
    ASSERT_TRUE(tiny.ok()) << tiny.error.toStdString();
    EXPECT_EQ(tiny.value.toDouble(), 0.0);
}

TEST(Json, MalformedTextGivesAnErrorWithItsPlace)
{
    struct Case {
        const char* text;
        int position;
    };
    const Case cases[] = {
        {"", 0},            {"{", 1},          {"{\"a\":1,}", 7}, {"[1,2", 4},      {"{'a':1}", 1},
        {"01", 1},          {"1.", 2},         {"tru", 0},        {"\"a\nb\"", 2},  {"\"\\x\"", 2},
        {"[1] [2]", 4},     {"{\"a\" 1}", 5},  {"-", 1},          {"\"\\u12g4\"", 3},
    };
    for (const Case& c : cases) {
        auto r = Json::parse(QString::fromUtf8(c.text));
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text << ": " << r.error.toStdString();
        EXPECT_TRUE(r.value.isUndefined()) << c.text;
    }
    // Deep nesting is refused instead of overflowing the stack.
    auto deep = Json::parse(QString(100000, QLatin1Char('[')));
    EXPECT_FALSE(deep.ok());
    EXPECT_TRUE(deep.error.contains("deeper than 256")) << deep.error.toStdString();
    EXPECT_TRUE(Json::parse(QString(200, '[') + QString(200, ']')).ok());
}

namespace {
class Shift : public platform::core::TypedObject {
public:
    QString className() const override { return "com.orvalen.entity.Shift"; }
    QStringList propertyNames() const override { return {"code", "descript"}; }
    Value getProperty(const QString& n) const override { return n == "code" ? Value("1") : Value::null(); }
    bool setProperty(const QString&, const Value&) override { return false; }
};
} // namespace

TEST(Json, WritesValuesOfEveryKind)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1767170987123LL, Qt::UTC);
    Value v = Value::object({{"s", "a\"b\\c\n\x01"},
                             {"n", 15.0},
                             {"f", 12.5},
                             {"i", qint64(-3)},
                             {"nan", std::nan("")},
                             {"none", Value::null()},
                             {"gone", Value()},
                             {"when", when},
                             {"bytes", QByteArray("\x01\x02")},
                             {"list", Value::array({1, Value(), "x"})},
                             {"shift", Value(std::shared_ptr<platform::core::TypedObject>(std::make_shared<Shift>()))}});
    EXPECT_EQ(Json::stringify(v),
              QStringLiteral("{\"s\":\"a\\\"b\\\\c\\n\\u0001\",\"n\":15,\"f\":12.5,\"i\":-3,\"nan\":null,\"none\":null,"
                             "\"when\":\"2025-12-31T08:49:47.123Z\",\"bytes\":\"AQI=\",\"list\":[1,null,\"x\"],"
                             "\"shift\":{\"code\":\"1\",\"descript\":null}}"));
    EXPECT_EQ(Json::stringify(Value::array({})), "[]");
    EXPECT_EQ(Json::stringify(Value::object({{"a", Value::array({1})}}), 2), "{\n  \"a\": [\n    1\n  ]\n}");

    // Whatever is written reads back the same.
    Value back = Json::parse(Json::stringify(Value::object({{"a", "x"}, {"b", Value::array({1, 2.5, true, Value::null()})}}))).value;
    EXPECT_EQ(back, Value::object({{"a", "x"}, {"b", Value::array({1, 2.5, true, Value::null()})}}));
}

TEST(Json, SelfReferenceIsAnErrorNotARecursion)
{
    Value list = Value::array({1});
    list.asArray()->dense.push_back(list);
    auto w = Json::write(list);
    EXPECT_FALSE(w.ok());
    EXPECT_TRUE(Json::stringify(list).isEmpty());
    list.asArray()->dense.pop_back();  // break the cycle so the test leaks nothing
    // The same value twice side by side is no cycle.
    Value shared = Value::object({{"k", 1}});
    EXPECT_EQ(Json::stringify(Value::array({shared, shared})), "[{\"k\":1},{\"k\":1}]");
}
