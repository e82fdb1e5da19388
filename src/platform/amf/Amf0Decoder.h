#pragma once
// Reads AMF0 values, switching to AMF3 at the "avmplus" marker. AMF0 numbers are doubles and
// stay doubles. Typed objects resolve through the TypeRegistry as in AMF3. Bad input gives a
// decode error (see Amf3Decoder for the list of checks).
#include "Amf3Decoder.h"
#include "AmfResult.h"

#include "platform/core/Value.h"

#include <QByteArrayView>
#include <vector>

namespace platform::amf {

class AmfReader;

class Amf0Decoder {
public:
    using Options = Amf3Decoder::Options;

    static AmfResult<core::Value> decode(QByteArrayView data, const Options& options);
    static AmfResult<core::Value> decode(QByteArrayView data) { return decode(data, Options{}); }

    // On a shared cursor (the packet reader). Throws AmfDecodeFailure (internal).
    Amf0Decoder(AmfReader& reader, const Options& options);
    core::Value readValue(int depth = 0);
    // Forgets the AMF0 and AMF3 reference tables.
    void reset();
    QString readUtf8();      // 16-bit length + UTF-8
    QString readLongUtf8();  // 32-bit length + UTF-8

private:
    void readMembers(std::vector<std::pair<QString, core::Value>>& into, int depth);
    core::Value readTyped(int depth);
    size_t reserveSlot();

    AmfReader& _in;
    Options _options;
    Amf3Decoder _amf3;
    std::vector<core::Value> _objects;
    std::vector<char> _complete;
};

} // namespace platform::amf
