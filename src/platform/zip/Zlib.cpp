/*
 * Wraps zlib's streaming calls in two classes that take input in pieces and collect output until
 * takeOutput() empties it, and builds the one-shot functions on top of them. Both work through a
 * 64 KB stack buffer. The order is feed, then finish, then a last takeOutput; the inflater's
 * errors stick, so after a failure its later calls only return false.
 */
#include "Zlib.h"

#include "Deflater.h"
#include "Inflater.h"

#include <zlib.h>

namespace platform::zip {

namespace {
// zlib packs the framing into the window size: with MAX_WBITS at 15, raw is -15, gzip 31 and plain
// zlib 15.
int windowBits(ZlibFormat f)
{
    switch (f) {
    case ZlibFormat::Raw: return -MAX_WBITS;
    case ZlibFormat::Gzip: return MAX_WBITS + 16;
    case ZlibFormat::Zlib: break;
    }
    return MAX_WBITS;
}
constexpr int kChunk = 64 * 1024;
} // namespace

// ---- Inflater ---------------------------------------------------------------------------

struct Inflater::Impl {
    // Zeroed because zlib reads the allocator fields at initialisation, where null selects its
    // own. zlib's state also points back to this struct, so it must stay at one address.
    z_stream z{};
    bool initialised = false;
    bool ended = false;
    qint64 maxOutput = 0;
    qint64 produced = 0;
    QByteArray output;
};

Inflater::Inflater(qint64 maxOutput, ZlibFormat format) : _d(std::make_unique<Impl>())
{
    // A negative limit counts as 0, under which the first byte of output is already an error.
    _d->maxOutput = maxOutput < 0 ? 0 : maxOutput;
    if (inflateInit2(&_d->z, windowBits(format)) == Z_OK)
        _d->initialised = true;
    else
        _error = QStringLiteral("the decompressor could not start");
}

Inflater::~Inflater()
{
    if (_d->initialised)
        inflateEnd(&_d->z);
}

bool Inflater::feed(const QByteArray& input)
{
    if (failed())
        return false;
    if (_d->ended || input.isEmpty())
        return true;
    z_stream& z = _d->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    z.avail_in = uInt(input.size());
    char buffer[kChunk];
    while (z.avail_in > 0 && !_d->ended) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = kChunk;
        const int rc = inflate(&z, Z_NO_FLUSH);
        const qint64 got = kChunk - qint64(z.avail_out);
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
            _error = QStringLiteral("the compressed data is damaged (%1)")
                         .arg(z.msg ? QString::fromUtf8(z.msg) : QStringLiteral("code %1").arg(rc));
            return false;
        }
        // Counts the whole stream, including output already taken, so emptying the buffer between
        // feeds does not raise the limit. At a limit of 70000 with 65536 produced, 4464 more bytes
        // pass and 4465 fail.
        if (_d->produced + got > _d->maxOutput) {
            _error = QStringLiteral("the decompressed data exceeds the limit of %1 bytes").arg(_d->maxOutput);
            return false;
        }
        _d->produced += got;
        _d->output.append(buffer, int(got));
        if (rc == Z_STREAM_END)
            _d->ended = true;
        else if (rc == Z_BUF_ERROR && got == 0)
            break;  // no progress possible: needs more input
    }
    // The input belongs to the caller and may be gone after this call, so no pointer to it is
    // kept.
    z.next_in = nullptr;
    z.avail_in = 0;
    return true;
}

QByteArray Inflater::takeOutput()
{
    QByteArray out;
    out.swap(_d->output);
    return out;
}

bool Inflater::finished() const { return _d->ended; }

bool Inflater::finish()
{
    if (failed())
        return false;
    if (!_d->ended) {
        _error = QStringLiteral("the compressed data ends before the end of its stream");
        return false;
    }
    return true;
}

// ---- Deflater ---------------------------------------------------------------------------

struct Deflater::Impl {
    z_stream z{};
    bool finished = false;
    QByteArray output;

    // Repeats while the output buffer comes back full, since more may be waiting inside zlib.
    // Output of 70000 bytes takes two rounds, 65536 and then 4464; the space left in the second
    // ends the loop.
    void run(const QByteArray& input, int flush)
    {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        z.avail_in = uInt(input.size());
        char buffer[kChunk];
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = kChunk;
            deflate(&z, flush);
            output.append(buffer, int(kChunk - z.avail_out));
        } while (z.avail_out == 0);
        z.next_in = nullptr;
    }
};

Deflater::Deflater(ZlibFormat format, int level) : _d(std::make_unique<Impl>())
{
    // zlib refuses levels outside -1 to 9, so a level such as 12 falls back to the default.
    if (level < -1 || level > 9)
        level = Z_DEFAULT_COMPRESSION;
    deflateInit2(&_d->z, level, Z_DEFLATED, windowBits(format), 8, Z_DEFAULT_STRATEGY);
}

Deflater::~Deflater() { deflateEnd(&_d->z); }

void Deflater::feed(const QByteArray& input)
{
    if (!_d->finished && !input.isEmpty())
        _d->run(input, Z_NO_FLUSH);
}

QByteArray Deflater::takeOutput()
{
    QByteArray out;
    out.swap(_d->output);
    return out;
}

void Deflater::finish()
{
    if (_d->finished)
        return;
    // Runs even when nothing was fed, so empty data still gives a complete stream with its header
    // and trailer.
    _d->run(QByteArray(), Z_FINISH);
    _d->finished = true;
}

// ---- one-shot ---------------------------------------------------------------------------

QByteArray Zlib::compress(const QByteArray& data, ZlibFormat format, int level)
{
    Deflater d(format, level);
    d.feed(data);
    d.finish();
    return d.takeOutput();
}

InflateResult Zlib::uncompress(const QByteArray& data, qint64 maxOutput, ZlibFormat format)
{
    Inflater inf(maxOutput, format);
    InflateResult r;
    // On failure the partial output is discarded and only the message is returned.
    if (inf.feed(data) && inf.finish())
        r.data = inf.takeOutput();
    else
        r.error = inf.error();
    return r;
}

} // namespace platform::zip
