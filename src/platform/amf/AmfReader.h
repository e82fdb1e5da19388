#pragma once
// A bounds-checked cursor over the input of the AMF decoders. Every read checks what is left
// first, so a truncated packet or a length larger than the data fails cleanly; counts read
// from the input are checked against what is left before anything is allocated for them.
#include "AmfDecodeFailure.h"
#include "AmfResult.h"

#include <QByteArrayView>
#include <QString>
#include <cstring>
#include <new>

namespace platform::amf {

class AmfReader {
public:
    explicit AmfReader(QByteArrayView data)
        : _begin(data.data()), _p(data.data()), _end(data.data() + data.size()) {}

    qsizetype pos() const { return _p - _begin; }
    qsizetype remaining() const { return _end - _p; }
    bool atEnd() const { return _p >= _end; }

    [[noreturn]] void fail(const QString& what) const { throw AmfDecodeFailure{what, pos()}; }

    // The checks are inline and the failures out of line: every value of a large payload
    // passes through them.
    void need(qsizetype n, const char* what) const
    {
        if (Q_UNLIKELY(n < 0 || n > remaining()))
            failTruncated(n, what);
    }
    // A count of items, each at least `minBytes` long, must fit in what is left.
    void needItems(quint64 count, quint64 minBytes, const char* what) const
    {
        if (Q_UNLIKELY(count * minBytes > quint64(remaining())))
            failCount(count, what);
    }

    quint8 u8()
    {
        if (Q_UNLIKELY(_p >= _end))
            failTruncated(1, "byte");
        return quint8(*_p++);
    }
    quint16 u16()
    {
        need(2, "16-bit integer");
        quint16 v = quint16((quint8(_p[0]) << 8) | quint8(_p[1]));
        _p += 2;
        return v;
    }
    quint32 u32()
    {
        need(4, "32-bit integer");
        quint32 v = (quint32(quint8(_p[0])) << 24) | (quint32(quint8(_p[1])) << 16) | (quint32(quint8(_p[2])) << 8) | quint32(quint8(_p[3]));
        _p += 4;
        return v;
    }
    double f64()
    {
        need(8, "double");
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | quint8(_p[i]);
        _p += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // AMF3 variable-length unsigned 29-bit integer: up to three 7-bit groups and a final 8-bit one.
    quint32 u29()
    {
        // Most are one byte; with four bytes left none of the groups can run past the end.
        if (Q_LIKELY(_end - _p >= 4)) {
            const quint8 b0 = quint8(_p[0]);
            if (!(b0 & 0x80)) {
                ++_p;
                return b0;
            }
            quint32 v = b0 & 0x7f;
            for (int i = 1; i < 3; ++i) {
                const quint8 b = quint8(_p[i]);
                if (!(b & 0x80)) {
                    _p += i + 1;
                    return (v << 7) | b;
                }
                v = (v << 7) | (b & 0x7f);
            }
            const quint8 last = quint8(_p[3]);
            _p += 4;
            return (v << 8) | last;
        }
        quint32 v = 0;
        for (int i = 0; i < 3; ++i) {
            quint8 b = u8();
            if (!(b & 0x80))
                return (v << 7) | b;
            v = (v << 7) | (b & 0x7f);
        }
        return (v << 8) | u8();
    }
    const char* take(qsizetype n, const char* what)
    {
        need(n, what);
        const char* p = _p;
        _p += n;
        return p;
    }

private:
    [[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void failTruncated(qsizetype n, const char* what) const
    {
        fail(QStringLiteral("truncated input: %1 needs %2 bytes, %3 left").arg(QLatin1String(what)).arg(n).arg(remaining()));
    }
    [[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void failCount(quint64 count, const char* what) const
    {
        fail(QStringLiteral("%1 count %2 is larger than the rest of the data").arg(QLatin1String(what)).arg(count));
    }

    const char* _begin;
    const char* _p;
    const char* _end;
};

// Runs a whole decode on `reader`; a failure anywhere inside becomes the error result, and
// input left over after the value (when `whole`) is a failure too.
template <class T, class F>
AmfResult<T> decodeGuarded(AmfReader& reader, bool whole, F&& read)
{
    try {
        T v = read();
        if (whole && !reader.atEnd())
            reader.fail(QStringLiteral("%1 bytes left after the value").arg(reader.remaining()));
        return AmfResult<T>::success(std::move(v));
    } catch (const AmfDecodeFailure& f) {
        return AmfResult<T>::failure(f.message, f.offset);
    } catch (const std::bad_alloc&) {
        return AmfResult<T>::failure(QStringLiteral("out of memory while decoding"), reader.pos());
    }
}

} // namespace platform::amf
