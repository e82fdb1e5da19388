#include "platform/core/Utf8Text.h"

#include "support/QtPrint.h"

#include <QByteArray>
#include <gtest/gtest.h>

using platform::core::sameAsciiText;
using platform::core::utf8Text;

namespace {

// Byte runs around each branch of the quick reader: ASCII in and out of whole eight-byte
// words, one- to three-byte characters cut short or malformed, and the forms it leaves to Qt.
const std::vector<QByteArray>& byteCases()
{
    static const std::vector<QByteArray> cases = {
        QByteArray(""),
        QByteArray("F"),
        QByteArray("0"),
        QByteArray("\x7f"),
        QByteArray("\0", 1),
        QByteArray("P000123"),
        QByteArray("P0001234"),                          // exactly one word
        QByteArray("P00012345"),                         // a word and one byte
        QByteArray("Kung Pao Chicken 42"),
        QByteArray("\xe5\xae\xab\xe4\xbf\x9d\xe9\xb8\xa1\xe4\xb8\x81" "12"),  // Chinese then digits
        QByteArray("abcdefg\xe4\xb8\x81"),               // a character across the word's end
        QByteArray("\xc3\xa9t\xc3\xa9"),                 // two-byte characters
        QByteArray("\xc2\x80\xdf\xbf"),                  // the two-byte range's ends
        QByteArray("\xe0\xa0\x80\xef\xbf\xbd"),          // the three-byte range's ends
        QByteArray("\xf0\x9f\x8d\x9c noodles"),          // four bytes: a surrogate pair
        QByteArray("\xef\xbb\xbfBOM"),                   // a byte order mark
        QByteArray("x\xef\xbb\xbf"),
        QByteArray("\xed\xa0\x80"),                      // an encoded surrogate
        QByteArray("\xe0\x80\xaf"),                      // overlong
        QByteArray("\xc0\xaf"),                          // overlong two-byte
        QByteArray("\xe5\xae"),                          // cut short
        QByteArray("abc\xff"),
        QByteArray("\x80"),
        QByteArray("\xc3"),
        QByteArray("\xc3(\xa9"),
    };
    return cases;
}

} // namespace

TEST(Utf8Text, GivesWhatQtsDecoderGivesForEveryByteRun)
{
    for (const QByteArray& b : byteCases()) {
        SCOPED_TRACE(b.toHex().toStdString());
        const QString want = QString::fromUtf8(b.constData(), b.size());
        const QString got = utf8Text(b.constData(), b.size());
        EXPECT_EQ(got, want);
        EXPECT_EQ(got.isNull(), want.isNull());
        // A text from the shared table behaves as any other once changed.
        QString changed = got;
        changed.append(u'!');
        EXPECT_EQ(changed, want + u'!');
        EXPECT_EQ(got, want);
    }
}

TEST(Utf8Text, SameAsciiTextOnlyForTheSameAsciiBytes)
{
    struct Case {
        const char* text;
        QByteArray bytes;
        bool same;
    };
    const std::vector<Case> cases = {
        {"", QByteArray(""), true},
        {"F", QByteArray("F"), true},
        {"F", QByteArray("T"), false},
        {"P1", QByteArray("P10"), false},
        {"P10", QByteArray("P1"), false},
        {"P10", QByteArray("P1\0", 3), false},
        {"\xc3\xa9", QByteArray("\xc3\xa9"), false},  // equal, but not ASCII: decoded again
        {"\x7f", QByteArray("\x7f"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(sameAsciiText(QString::fromUtf8(c.text), c.bytes.constData(), c.bytes.size()), c.same);
    }
}
