#pragma once
// zlib streams (RFC 1950) of byte arrays: the compressed code-table payloads and their
// encoding side. Inflating stops with an error at `maxOutput` bytes, so a small payload
// cannot make the client allocate without bound.
#include "AmfResult.h"

#include <QByteArray>
#include <QByteArrayView>

namespace platform::amf {

class Zlib {
public:
    static constexpr qsizetype DefaultMaxOutput = qsizetype(512) * 1024 * 1024;

    static AmfResult<QByteArray> inflate(QByteArrayView compressed, qsizetype maxOutput = DefaultMaxOutput);
    static QByteArray deflate(QByteArrayView data, int level = 6);
};

} // namespace platform::amf
