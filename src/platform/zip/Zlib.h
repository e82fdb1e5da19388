#pragma once
// One-shot compression of byte arrays. The form is plain zlib, as byte arrays compress on the
// wire, never Qt's qCompress form with its four-byte length in front.
#include "ZlibFormat.h"

#include <QByteArray>
#include <QString>

namespace platform::zip {

struct InflateResult {
    QByteArray data;
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

class Zlib {
public:
    static QByteArray compress(const QByteArray& data, ZlibFormat format = ZlibFormat::Zlib, int level = -1);
    // Fails with a clear message on a damaged or truncated stream, or when the output would
    // exceed `maxOutput` bytes.
    static InflateResult uncompress(const QByteArray& data, qint64 maxOutput, ZlibFormat format = ZlibFormat::Zlib);
};

} // namespace platform::zip
