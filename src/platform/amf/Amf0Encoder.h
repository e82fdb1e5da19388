#pragma once
// Writes AMF0 values. In `Amf3Objects` mode (what remoting envelopes use) every value but a
// plain list is written through the "avmplus" switch as AMF3; a plain list becomes an AMF0
// strict array of switched values, the layout remoting peers expect for a body's arguments.
// In `Amf0` mode values are written as AMF0 where the format has a type for them and switch
// to AMF3 only for what AMF0 lacks (byte arrays, vectors, dictionaries, collections, proxies).
#include "Amf3Encoder.h"
#include "AmfResult.h"

#include "platform/core/Value.h"

#include <QByteArray>
#include <unordered_map>
#include <vector>

namespace platform::amf {

class Amf0Encoder {
public:
    enum class Mode { Amf0, Amf3Objects };
    struct Options {
        Mode mode = Mode::Amf3Objects;
        int maxDepth = 512;
    };

    static AmfResult<QByteArray> encode(const core::Value& value, const Options& options);
    static AmfResult<QByteArray> encode(const core::Value& value) { return encode(value, Options{}); }

    // Appends to `out`. Throws AmfEncodeFailure (internal).
    Amf0Encoder(QByteArray& out, const Options& options);
    void writeValue(const core::Value& value, int depth = 0);
    void reset();
    void writeUtf8(const QString& s);  // 16-bit length + UTF-8 (longer texts are cut to fit)

private:
    void writeU16(quint16 v);
    void writeU32(quint32 v);
    void writeDouble(double d);
    bool writeReference(const void* identity);
    void writeMembers(const std::vector<std::pair<QString, core::Value>>& members, int depth);
    void switchToAmf3(const core::Value& value, int depth);

    QByteArray& _out;
    Options _options;
    Amf3Encoder _amf3;
    std::unordered_map<const void*, int> _objects;
    std::vector<core::Value> _keepAlive;  // values read off typed records, whose identities _objects holds
};

} // namespace platform::amf
