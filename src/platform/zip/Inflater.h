#pragma once
// Decompresses a deflate stream fed in pieces, as they arrive. The caller gives the most
// bytes it will accept: a stream that would inflate beyond that stops with an error instead
// of filling memory (a few kilobytes of crafted input can expand to gigabytes).
#include "ZlibFormat.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::zip {

class Inflater {
public:
    explicit Inflater(qint64 maxOutput, ZlibFormat format = ZlibFormat::Zlib);
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Feeds more input; false once the stream failed (see error()). Bytes after the end of
    // the stream are ignored.
    bool feed(const QByteArray& input);
    // Takes the output produced so far.
    QByteArray takeOutput();
    bool finished() const;  // the stream's end was seen
    bool failed() const { return !_error.isEmpty(); }
    QString error() const { return _error; }
    // Call after the last piece: an error when the stream ended early.
    bool finish();

private:
    struct Impl;
    std::unique_ptr<Impl> _d;
    QString _error;
};

} // namespace platform::zip
