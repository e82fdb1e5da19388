/*
 * Inflates and deflates whole buffers through the zlib library. Inflating loops because the output
 * size is unknown: the buffer doubles when full until the stream ends, the input fails or the cap
 * is reached. Deflating takes a single call into a buffer sized for the worst case.
 */
#include "Zlib.h"

#include <zlib.h>

namespace platform::amf {

AmfResult<QByteArray> Zlib::inflate(QByteArrayView compressed, qsizetype maxOutput)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return AmfResult<QByteArray>::failure(QStringLiteral("zlib: cannot start inflating"));
    QByteArray out;
    // Code tables inflate to four or five times their size: starting at eight, a buffer is not
    // grown (and copied) just before the end.
    out.resize(std::min<qsizetype>(maxOutput, std::max<qsizetype>(1024, compressed.size() * 8)));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    zs.avail_in = uInt(compressed.size());
    qsizetype produced = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (produced == out.size()) {
            if (out.size() >= maxOutput) {
                inflateEnd(&zs);
                return AmfResult<QByteArray>::failure(QStringLiteral("zlib: inflated data larger than %1 bytes").arg(maxOutput));
            }
            // For 1000 compressed bytes the buffer goes 8000, 16000, 32000 and so on, the last
            // step clipped to maxOutput.
            out.resize(std::min<qsizetype>(maxOutput, out.size() * 2));
        }
        // Set again on each pass, since a resize may have moved the buffer.
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        zs.avail_out = uInt(out.size() - produced);
        rc = ::inflate(&zs, Z_NO_FLUSH);
        produced = out.size() - zs.avail_out;
        if (rc == Z_STREAM_END)
            break;
        // Z_BUF_ERROR only means no progress was possible and is sorted out below; a stream asking
        // for a preset dictionary fails here.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            const QString why = QString::fromLatin1(zs.msg ? zs.msg : "corrupt data");
            inflateEnd(&zs);
            return AmfResult<QByteArray>::failure(QStringLiteral("zlib: %1").arg(why), qsizetype(zs.total_in));
        }
        // With output room left and no input to read, the stream cannot finish and looping again
        // would never end.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && produced < out.size()) {
            inflateEnd(&zs);
            return AmfResult<QByteArray>::failure(QStringLiteral("zlib: truncated stream"), qsizetype(zs.total_in));
        }
    }
    inflateEnd(&zs);
    out.resize(produced);
    return AmfResult<QByteArray>::success(std::move(out));
}

// An empty array means failure, since even empty input compresses to a few bytes.
QByteArray Zlib::deflate(QByteArrayView data, int level)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()), uLong(data.size()), level) != Z_OK)
        return QByteArray();
    out.resize(qsizetype(size));
    return out;
}

} // namespace platform::amf
