#pragma once
// The AMF envelope of one HTTP exchange: a version, headers and bodies. Each header and body
// is an AMF0 value with its own reference tables (values switch to AMF3 inside), so a body
// never refers into another.
//
// Layout: u16 version, u16 header count, headers (u16-length name, must-understand byte,
// u32 length, value), u16 body count, bodies (u16-length target URI, u16-length response
// URI, u32 length, value). Lengths are written exactly; on reading they are not trusted (a
// writer may leave them unknown) and the value is read by its own structure.
#include "AmfResult.h"

#include "platform/core/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace platform::amf {

class AmfPacket {
public:
    struct Header {
        QString name;
        bool mustUnderstand = false;
        core::Value value;
    };
    struct Body {
        QString targetUri;    // "null" on requests of a remoting client; "/1/onResult" on replies
        QString responseUri;  // "/1" on requests; "null" on replies
        core::Value value;
    };

    quint16 version = 3;
    std::vector<Header> headers;
    std::vector<Body> bodies;

    static AmfResult<AmfPacket> decode(QByteArrayView data);
    AmfResult<QByteArray> encode() const;
};

} // namespace platform::amf
