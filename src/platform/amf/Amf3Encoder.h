#pragma once
// Writes platform::core::Value as AMF3, with the string, object and traits reference tables.
//
// Integers inside the 29-bit range travel as AMF3 integers, all others (and every double) as
// doubles, so an Int and a Double keep their kinds on a round trip within that range. An
// Array of kind Collection travels as the externalizable ArrayCollection, an Object marked
// objectProxy inside an ObjectProxy, an Object with a className as a sealed typed object, an
// Object without one as an anonymous dynamic object, a TypedObject as a sealed object of its
// class. Shared arrays, objects, byte arrays and typed records are written once and referred
// to after that, which also keeps a cyclic graph from recursing forever.
#include "AmfEncodeFailure.h"
#include "AmfResult.h"
#include "TextTable.h"

#include "platform/core/Value.h"

#include <QByteArray>
#include <QHash>
#include <unordered_map>
#include <vector>

namespace platform::amf {

class Amf3Encoder {
public:
    struct Options {
        int maxDepth = 512;
    };

    // One value; fails only on nesting deeper than maxDepth.
    static AmfResult<QByteArray> encode(const core::Value& value, const Options& options);
    static AmfResult<QByteArray> encode(const core::Value& value) { return encode(value, Options{}); }

    // Appends to `out`, which must outlive the encoder. Throws AmfEncodeFailure (internal).
    Amf3Encoder(QByteArray& out, const Options& options);
    explicit Amf3Encoder(QByteArray& out) : Amf3Encoder(out, Options{}) {}
    void writeValue(const core::Value& value, int depth = 0);
    void reset();

private:
    void writeU29(quint32 v);
    void writeDouble(double d);
    void writeString(const QString& s);
    void writeText(const QString& s);            // U29 length header + UTF-8, no table
    void writeUtf8Body(const QByteArray& utf8);  // U29 length header + bytes, no table
    bool writeReference(const void* identity);   // true when a reference was written
    void registerInline();                        // an object-table entry that nothing refers to
    void writeArray(const core::Array& a, const void* identity, int depth);
    // Count, associative part (an empty key left out: it would end the part early), dense part.
    void writeArrayBody(const core::Array& a, int depth);
    void writeVector(const core::Array& a, int depth);
    void writeObject(const core::Object& o, int depth);
    void writeTyped(const core::TypedObject& t, int depth);
    // Inline traits the first time a signature is seen, a traits reference after.
    void writeTraits(const QString& key, const QString& className, bool externalizable, bool dynamic, const QStringList& sealed);
    void writeDictionary(const core::Dictionary& d, int depth);

    QByteArray& _out;
    Options _options;
    TextTable _strings;
    QHash<QString, int> _traits;
    QHash<QString, QStringList> _typedNames;     // sealed members of each typed class
    std::unordered_map<const void*, int> _objects;
    std::vector<core::Value> _keepAlive;  // values read off typed records, whose identities _objects holds
    int _objectCount = 0;
};

} // namespace platform::amf
