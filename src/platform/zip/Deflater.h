#pragma once
// Compresses bytes fed in pieces into one deflate stream.
#include "ZlibFormat.h"

#include <QByteArray>
#include <memory>

namespace platform::zip {

class Deflater {
public:
    explicit Deflater(ZlibFormat format = ZlibFormat::Zlib, int level = -1);  // -1: zlib's default
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void feed(const QByteArray& input);
    QByteArray takeOutput();
    // Ends the stream; the remaining output follows with takeOutput.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> _d;
};

} // namespace platform::zip
