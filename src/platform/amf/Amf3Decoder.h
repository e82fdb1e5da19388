#pragma once
// Reads AMF3 values into platform::core::Value.
//
// Typed objects whose alias the TypeRegistry knows become instances of the registered class;
// an unknown alias gives an Object that keeps the alias as its className. The externalizable
// classes the codec knows by itself are ArrayCollection (an Array of kind Collection),
// ObjectProxy (an Object marked objectProxy) and the small message forms "DSK", "DSA" and
// "DSC" (Objects of the full message class names). Any other externalizable class cannot be
// read, since only its own code knows its layout, and is a decode error.
//
// Bad input gives an error, never a crash: truncation, references past their table, counts
// larger than the rest of the data, nesting deeper than `maxDepth`, references back into
// an object that is still being read (a cyclic graph, which shared values cannot hold), and
// collections or proxies whose bodies, given by reference, would copy more members than the
// input holds.
#include "AmfResult.h"

#include "platform/core/TypedObject.h"
#include "platform/core/Value.h"

#include <QByteArrayView>
#include <deque>
#include <memory>
#include <vector>

namespace platform::amf {

class AmfReader;

class Amf3Decoder {
public:
    struct Options {
        int maxDepth = 256;
        const core::TypeRegistry* registry = nullptr;  // nullptr: TypeRegistry::instance()
    };

    // Decodes exactly one value; bytes left after it are an error.
    static AmfResult<core::Value> decode(QByteArrayView data, const Options& options);
    static AmfResult<core::Value> decode(QByteArrayView data) { return decode(data, Options{}); }

    // For the AMF0 decoder, which switches into AMF3 on its own cursor. Throws
    // AmfDecodeFailure (internal to the codec).
    Amf3Decoder(AmfReader& reader, const Options& options);
    ~Amf3Decoder();
    core::Value readValue(int depth = 0);
    // Forgets the reference tables (each packet header and body starts afresh).
    void reset();

private:
    struct Traits {
        QString className;
        bool externalizable = false;
        bool dynamic = false;
        std::vector<QString> sealed;
        // For a generic object: where each sealed member's value goes among the object's
        // members, worked out once when the traits are read. Members keep the order of their
        // first name; a repeated name takes the later value in the earlier place, a member
        // without a name is read and dropped (-1). `plain` when every name is new and not empty:
        // the values then simply follow one another.
        std::vector<int> memberOf;
        size_t memberCount = 0;
        bool plain = true;
        // For a registered class: each sealed member's position in the record, found on the
        // first record of these traits (a class lists its properties the same way every time).
        bool positionsKnown = false;
        std::vector<int> positions;
        // The registered factory of the class, looked up on the first record of these traits.
        bool factoryKnown = false;
        core::TypeRegistry::Factory factory;
    };
    // A string as it was read: its bytes in the input, turned into a text only when a
    // reference asks for it again (most strings of a large payload are never referred to).
    struct StringSlot {
        const char* utf8;
        quint32 size;
        quint32 text;  // 1 + index into _stringTexts, 0 while no reference asked for it
    };

    QString readString();
    QString readStringBody(quint32 header);
    core::Value readObject(int depth);
    void layOutMembers(Traits& traits) const;
    core::Value readGenericObject(const Traits& traits, size_t slot, int depth);
    core::Value readExternal(const Traits& traits, size_t slot, int depth);
    core::Value readSmallMessage(const QString& className, int depth);
    core::Value readArray(int depth);
    core::Value readDate();
    core::Value readXml(bool legacy);
    core::Value readBytes();
    core::Value readVector(quint8 marker, int depth);
    core::Value readDictionary(int depth);
    core::Value objectReference(quint32 index);
    void chargeCopy(size_t items, const char* what);
    size_t reserveSlot();
    void fill(size_t slot, core::Value v);

    AmfReader& _in;
    Options _options;
    const core::TypeRegistry* _registry;
    std::vector<StringSlot> _strings;
    std::vector<QString> _stringTexts;
    std::vector<core::Value> _objects;
    std::vector<char> _complete;  // parallel to _objects: false while the object is being read
    std::deque<Traits> _traits;   // deque: references stay valid while nested reads add traits
    // A collection or proxy whose body is a reference copies that body's members: a few bytes
    // could otherwise copy a large body again and again. Such copies may take, all together,
    // one member per byte of the whole input (reset() leaves this alone).
    quint64 _copyBudget;
};

} // namespace platform::amf
