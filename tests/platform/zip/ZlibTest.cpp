/*
 * Packs data and unpacks it again, in one call and in pieces, and checks that bad streams are
 * refused. Unpacking takes the largest size the caller accepts; a stream that would exceed it
 * fails and gives no data.
 */
#include "platform/zip/Deflater.h"
#include "platform/zip/Inflater.h"
#include "platform/zip/Zlib.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace platform::zip;

TEST(Zlib, RoundTripsInEveryFormatWithoutALengthPrefix)
{
    const QByteArray data = QByteArray("com.orvalen.entity.PosPluAll ").repeated(200);
    for (ZlibFormat f : {ZlibFormat::Zlib, ZlibFormat::Raw, ZlibFormat::Gzip}) {
        const QByteArray packed = Zlib::compress(data, f);
        // The text repeats 200 times, so 5800 bytes must shrink below 580 in each format.
        EXPECT_LT(packed.size(), data.size() / 10);
        auto r = Zlib::uncompress(packed, data.size(), f);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.data, data);
    }
    // Plain zlib starts with its header byte 0x78, not with a four-byte length.
    EXPECT_EQ(quint8(Zlib::compress(data).at(0)), 0x78);
    // Qt's own form is not plain zlib.
    EXPECT_EQ(Zlib::uncompress(Zlib::compress(data), data.size()).data, qUncompress(qCompress(data)));
}

TEST(Zlib, InflateRefusesDamagedTruncatedAndOversizedStreams)
{
    const QByteArray data(100000, 'a');
    const QByteArray packed = Zlib::compress(data);

    // One byte below the real size fails, while the round trips above pass with a limit of exactly
    // the size.
    auto tooBig = Zlib::uncompress(packed, data.size() - 1);
    EXPECT_FALSE(tooBig.ok());
    EXPECT_TRUE(tooBig.error.contains("limit of 99999 bytes")) << tooBig.error.toStdString();
    EXPECT_TRUE(tooBig.data.isEmpty());

    auto truncated = Zlib::uncompress(packed.left(packed.size() / 2), data.size());
    EXPECT_FALSE(truncated.ok());
    EXPECT_TRUE(truncated.error.contains("ends before")) << truncated.error.toStdString();

    QByteArray damaged = packed;
    damaged[damaged.size() - 2] = char(damaged.at(damaged.size() - 2) ^ 0x55);  // the checksum
    EXPECT_FALSE(Zlib::uncompress(damaged, data.size()).ok());

    EXPECT_FALSE(Zlib::uncompress("not compressed at all", 1000).ok());
    EXPECT_FALSE(Zlib::uncompress(QByteArray(), 1000).ok());
    EXPECT_FALSE(Zlib::uncompress(qCompress(data), data.size()).ok());  // length-prefixed form
}

TEST(Zlib, StreamsFedInPieces)
{
    QByteArray data;
    for (int i = 0; i < 5000; ++i)
        data += QByteArray::number(i * 7919 % 10007) + ',';
    Deflater d;
    QByteArray packed;
    for (qsizetype at = 0; at < data.size(); at += 333) {
        d.feed(data.mid(at, 333));
        packed += d.takeOutput();
    }
    // The compressor may hold input back, so the end of the stream comes out only after finish().
    d.finish();
    packed += d.takeOutput();

    Inflater inf(data.size());
    QByteArray out;
    // Pieces of seven bytes split the stream at arbitrary places, so state must carry over between
    // calls.
    for (qsizetype at = 0; at < packed.size(); at += 7) {
        ASSERT_TRUE(inf.feed(packed.mid(at, 7)));
        out += inf.takeOutput();
    }
    EXPECT_TRUE(inf.finished());
    EXPECT_TRUE(inf.finish());
    EXPECT_EQ(out, data);
}
