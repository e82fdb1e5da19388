// The diagnostic log's file: record lengths and line breaks byte by byte, the split of a
// message too long for one record, the empty log, the HTML of the mail and the clean that
// keeps what was written while a mail was on its way.
#include "AppTestSupport.h"
#include "app/PexoLog.h"

#include "platform/core/Clock.h"
#include "support/QtPrint.h"

#include <QFile>
#include <gtest/gtest.h>

using orvalen::app::PexoLog;

namespace {

struct PexoLogTest : ::testing::Test {
    apptest::Installation install;
    platform::core::FakeClock clock;

    QByteArray bytes() const
    {
        QFile f(PexoLog::filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static int lengthAt(const QByteArray& b, qsizetype at) { return (uchar(b[at]) << 8) | uchar(b[at + 1]); }
};

} // namespace

TEST_F(PexoLogTest, FirstRecordHasNoLineBreakAndLaterOnesBeginWithCrLf)
{
    PexoLog::logSet(QStringLiteral("程序启动..."));
    PexoLog::logSet(QStringLiteral("开始登录 TLV01 WAITER"));
    const QByteArray b = bytes();
    const int first = lengthAt(b, 0);
    const QByteArray firstText = b.mid(2, first);
    EXPECT_TRUE(firstText.startsWith('['));
    EXPECT_TRUE(firstText.endsWith(QStringLiteral("]程序启动...").toUtf8()));
    // Bytes, not characters: the Chinese text is three bytes a character.
    EXPECT_EQ(first, firstText.size());
    EXPECT_GT(first, QString::fromUtf8(firstText).size());
    const qsizetype second = 2 + first;
    const int secondLength = lengthAt(b, second);
    EXPECT_EQ(b.size(), second + 2 + secondLength);
    EXPECT_TRUE(b.mid(second + 2).startsWith("\r\n["));
    // The stamp is the runtime's locale text of the fake clock's wall time.
    EXPECT_TRUE(firstText.contains("2026")) << qPrintable(QString(firstText));
}

TEST_F(PexoLogTest, CleanLeavesOneEmptyRecordAndTheNextRecordStillBreaksTheLine)
{
    PexoLog::logSet(QStringLiteral("one"));
    PexoLog::logClean();
    EXPECT_EQ(bytes(), QByteArray(2, '\0'));
    EXPECT_EQ(PexoLog::logGet(), QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\"><th>日志内容</th></table>"));
    PexoLog::logSet(QStringLiteral("two"));
    const QByteArray b = bytes();
    EXPECT_TRUE(b.mid(4).startsWith("\r\n[")) << qPrintable(QString(b));
}

TEST_F(PexoLogTest, MessageTooLongForOneRecordIsSplitAtCharacters)
{
    // 30,000 three-byte characters: about 90,000 bytes, so two records; the boundary falls
    // inside a character unless the split respects them.
    const QString message = QString(30000, QChar(0x83DC));
    PexoLog::logSet(QStringLiteral("before"));
    PexoLog::logSet(message);
    const QStringList records = PexoLog::records();
    ASSERT_EQ(records.size(), 3);
    QString joined;
    for (int i = 1; i < records.size(); ++i) {
        EXPECT_TRUE(records[i].startsWith(QStringLiteral("\r\n"))) << i;
        EXPECT_LE(records[i].toUtf8().size(), PexoLog::MAX_RECORD_BYTES);
        EXPECT_FALSE(records[i].contains(QChar::ReplacementCharacter)) << i;
        joined += records[i].mid(2);
    }
    EXPECT_TRUE(joined.endsWith(message));
    EXPECT_EQ(joined.size() - message.size(), joined.indexOf(QChar(0x83DC)));
}

TEST_F(PexoLogTest, RecordTextsAreEscapedInTheMailedTable)
{
    const struct {
        QString message;
        QString shown;
    } cases[] = {
        {QStringLiteral("<script>x</script>"), QStringLiteral("&lt;script&gt;x&lt;/script&gt;")},
        {QStringLiteral("a & b \"c\""), QStringLiteral("a &amp; b &quot;c&quot;")},
        {QStringLiteral("选中的菜为:1001"), QStringLiteral("选中的菜为:1001")},
    };
    for (const auto& c : cases) {
        PexoLog::logClean();
        PexoLog::logSet(c.message);
        const QString html = PexoLog::logGet();
        EXPECT_TRUE(html.contains(c.shown + QStringLiteral("</td></tr>"))) << qPrintable(QString(html));
        EXPECT_FALSE(html.contains(QStringLiteral("<script>"))) << qPrintable(QString(html));
    }
}

TEST_F(PexoLogTest, MissingFileAndCutRecordEndTheReading)
{
    EXPECT_EQ(PexoLog::logGet(), QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\"><th>日志内容</th></table>"));
    PexoLog::logSet(QStringLiteral("kept"));
    QFile f(PexoLog::filePath());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray("\x00\x40partial", 9));
    f.close();
    const QStringList records = PexoLog::records();
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].endsWith(QStringLiteral("]kept")));
}

TEST_F(PexoLogTest, CleanAfterMailKeepsRecordsWrittenMeanwhile)
{
    PexoLog::logSet(QStringLiteral("sent one"));
    PexoLog::logSet(QStringLiteral("sent two"));
    PexoLog::Snapshot sent;
    const QString html = PexoLog::logGet(&sent);
    EXPECT_TRUE(html.contains(QStringLiteral("sent two")));
    PexoLog::logSet(QStringLiteral("while mailing"));
    PexoLog::logClean(sent);
    const QStringList after = PexoLog::records();
    ASSERT_EQ(after.size(), 2);
    EXPECT_TRUE(after[0].isEmpty());
    EXPECT_TRUE(after[1].startsWith(QStringLiteral("\r\n["))) << qPrintable(QString(after[1]));
    EXPECT_TRUE(after[1].endsWith(QStringLiteral("]while mailing")));

    // A log replaced since the snapshot keeps everything: nothing of it was mailed.
    PexoLog::logClean();
    PexoLog::logSet(QStringLiteral("new"));
    PexoLog::logClean(sent);
    EXPECT_TRUE(PexoLog::records().last().endsWith(QStringLiteral("]new")));
}

TEST_F(PexoLogTest, SecretsInAMessageNeverReachTheFile)
{
    PexoLog::logSet(QStringLiteral("login password=s3cr3t&userName=WAITER"));
    PexoLog::logSet(QStringLiteral("{\"token\":\"abc123token\"}"));
    const QByteArray b = bytes();
    EXPECT_FALSE(b.contains("s3cr3t"));
    EXPECT_FALSE(b.contains("abc123token"));
    EXPECT_TRUE(b.contains("WAITER"));
}
