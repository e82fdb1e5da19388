// Regression: an empty key in the associative part of an array collection was written as is,
// and since the empty key marks the end of that part, the decoder stopped there and read the
// rest of the stream as garbage. Plain arrays and collections now both leave it out.
#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace platform;
using core::Value;

TEST(Amf3EncoderEmptyKey, IsLeftOutOfPlainArraysAndCollectionsAlike)
{
    using Assoc = std::vector<std::pair<QString, Value>>;
    const struct {
        const char* name;
        core::Array::Kind kind;
        Assoc assoc;
        Assoc expected;
    } rows[] = {
        {"collection, empty key first", core::Array::Kind::Collection, {{"", Value(1)}, {"a", Value("x")}}, {{"a", Value("x")}}},
        {"collection, empty key between", core::Array::Kind::Collection,
         {{"a", Value("x")}, {"", Value(2)}, {"b", Value(true)}}, {{"a", Value("x")}, {"b", Value(true)}}},
        {"collection, empty key alone", core::Array::Kind::Collection, {{"", Value("lost")}}, {}},
        {"plain array, empty key between", core::Array::Kind::Plain,
         {{"a", Value("x")}, {"", Value(2)}, {"b", Value(true)}}, {{"a", Value("x")}, {"b", Value(true)}}},
        {"collection without an empty key", core::Array::Kind::Collection, {{"a", Value("x")}}, {{"a", Value("x")}}},
    };
    for (const auto& row : rows) {
        auto array = std::make_shared<core::Array>();
        array->kind = row.kind;
        array->dense = {Value("d0"), Value(7)};
        array->assoc = row.assoc;
        // Something after the array in the same stream shows whether the stream is still whole.
        const Value message = Value::object({{"list", Value(array)}, {"after", Value("尾")}});
        auto bytes = amf::Amf3Encoder::encode(message);
        ASSERT_TRUE(bytes.ok()) << row.name;
        auto back = amf::Amf3Decoder::decode(*bytes.value);
        ASSERT_TRUE(back.ok()) << row.name;
        const auto object = back.value->asObject();
        ASSERT_TRUE(object) << row.name;
        EXPECT_EQ(object->get("after"), Value("尾")) << row.name;
        const auto list = object->get("list").asArray();
        ASSERT_TRUE(list) << row.name;
        EXPECT_EQ(list->kind, row.kind) << row.name;
        EXPECT_EQ(list->dense, array->dense) << row.name;
        EXPECT_EQ(list->assoc, row.expected) << row.name;
    }
}
