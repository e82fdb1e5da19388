#include "platform/util/Gb2312Decoder.h"

#include "support/QtPrint.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using platform::util::Gb2312Decoder;

TEST(Gb2312Decoder, ACharacterSplitAcrossPiecesComesOutWhole)
{
    // "中" is D6 D0 and "文" CE C4 in GB2312.
    Gb2312Decoder d;
    ASSERT_TRUE(d.isValid());
    EXPECT_EQ(d.decode(QByteArray("ab\xD6")), "ab");
    EXPECT_EQ(d.decode(QByteArray("\xD0\xCE")), QStringLiteral("中"));
    EXPECT_EQ(d.decode(QByteArray("\xC4:")), QStringLiteral("文:"));
    EXPECT_EQ(d.finish(), QString());
}

TEST(Gb2312Decoder, EverySplitPointOfACommandOutputLineDecodesTheSame)
{
    const QString line = QStringLiteral("   主机名  . . . . . . . . . . . . . : PC-前台01\r\n   节点类型  . . . . . : 混合\r\n");
    QStringEncoder enc("GB2312");
    ASSERT_TRUE(enc.isValid());
    const QByteArray bytes = enc.encode(line);
    ASSERT_FALSE(enc.hasError());
    EXPECT_EQ(Gb2312Decoder::decodeAll(bytes), line);
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        Gb2312Decoder d;
        QString out = d.decode(bytes.left(cut));
        out += d.decode(bytes.mid(cut));
        out += d.finish();
        EXPECT_EQ(out, line) << "cut at " << cut;
    }
}

TEST(Gb2312Decoder, BadAndTruncatedInputBecomesReplacementCharacters)
{
    Gb2312Decoder d;
    EXPECT_EQ(d.decode(QByteArray("ok\xD6")), "ok");
    EXPECT_EQ(d.finish(), QString(QChar::ReplacementCharacter));  // a half character at the end
    // After finish the decoder starts afresh.
    EXPECT_EQ(d.decode(QByteArray("\xD6\xD0")), QStringLiteral("中"));
    // A lead byte followed by a byte that cannot end it: the lead is bad, the rest stands.
    EXPECT_EQ(Gb2312Decoder::decodeAll(QByteArray("\x81 A")), QString(QChar::ReplacementCharacter) + " A");
    Gb2312Decoder e;
    EXPECT_EQ(e.decode(QByteArray("\x81")), QString());
    EXPECT_EQ(e.decode(QByteArray(" \xD6")), QString(QChar::ReplacementCharacter) + " ");
    EXPECT_EQ(e.decode(QByteArray("\xD0")), QStringLiteral("中"));
}
