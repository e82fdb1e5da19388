#pragma once
// JSON text to and from the one value type. Objects keep their members in text order (a
// reply's first member stays first), integers without a fraction or exponent that fit 64 bits
// stay integers, and null stays apart from the empty text.
#include "platform/core/Value.h"

#include <QString>

namespace platform::json {

struct JsonParseResult {
    platform::core::Value value;
    QString error;      // empty on success
    int position = -1;  // character offset of the error
    bool ok() const { return error.isEmpty(); }
};

struct JsonWriteResult {
    QString text;
    QString error;  // a value that refers to itself cannot be written
    bool ok() const { return error.isEmpty(); }
};

class Json {
public:
    // Strict JSON (a leading byte-order mark is allowed). Nesting deeper than `maxDepth`
    // fails instead of exhausting the stack.
    static JsonParseResult parse(const QString& text, int maxDepth = 256);

    // Members whose value is undefined are left out (as undefined array items become null);
    // not-a-number and infinities become null; dates become ISO-8601 UTC texts with
    // milliseconds; bytes become base64 texts; typed records write their properties in order;
    // XML writes its text. `indent` > 0 pretty-prints with that many blanks per level.
    static JsonWriteResult write(const platform::core::Value& value, int indent = 0);
    // `write`, giving "" for a value that cannot be written.
    static QString stringify(const platform::core::Value& value, int indent = 0);
};

} // namespace platform::json
