#pragma once
// The on-disk form of values in the local stores: a tagged binary form that keeps every kind
// the value type has (bytes stay bytes, dates stay dates, null stays apart from undefined),
// so a store reads back what was put in. Typed records are written by class name and
// properties and read back through the type registry (an unknown class comes back as an
// object that keeps its class name).
//
// Reading never trusts the file: counts are checked against the bytes left, nesting is
// bounded, and a damaged file gives an error rather than a partial value.
#include "platform/core/Value.h"

#include <QByteArray>
#include <QString>

namespace platform::store {

struct DecodedValue {
    platform::core::Value value;
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

class StoredValueCodec {
public:
    // Throws StoreError for a value that refers to itself or nests deeper than a file may.
    static QByteArray encode(const platform::core::Value& value);
    static DecodedValue decode(const QByteArray& bytes);
};

} // namespace platform::store
