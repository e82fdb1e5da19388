/*
 * Starts real system programs and checks what the process wrapper reports through its callbacks.
 * Output, errors and exit arrive while waitUntil waits, so each test sets its handlers before
 * start and then waits for a condition. Tests that need a tool the machine lacks are skipped.
 */
#include "platform/util/NativeProcess.h"

#include "support/EventLoopWait.h"
#include "support/QtPrint.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <csignal>
#include <memory>

using platform::util::NativeProcess;

namespace {
// Gives an empty string when the tool isn't on the PATH, which callers take as the sign to skip.
QString tool(const char* name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    return path;
}
} // namespace

TEST(NativeProcess, OutputArrivesInPiecesAsTheProgramWritesIt)
{
    const QString cat = tool("cat");
    if (cat.isEmpty())
        GTEST_SKIP() << "no cat";
    NativeProcess p;
    QList<QByteArray> pieces;
    // Starts at -1 so that the final 0 must have come from onExit.
    int exitCode = -1;
    bool exited = false;
    p.onStandardOutput = [&](const QByteArray& piece) { pieces << piece; };
    p.onExit = [&](int code, bool crashed) { exitCode = code; exited = !crashed; };
    ASSERT_TRUE(p.start(cat));
    // The second piece is written only after the first has been read back: two arrivals.
    p.writeInput("主机名:PC-01\r\n");
    ASSERT_TRUE(waitUntil([&] { return pieces.join() == "主机名:PC-01\r\n"; }));
    p.writeInput("second\r\n");
    ASSERT_TRUE(waitUntil([&] { return pieces.join().endsWith("second\r\n"); }));
    // cat runs until its input ends, so closing the input is what lets it exit.
    p.closeInput();
    ASSERT_TRUE(waitUntil([&] { return exited; }));
    EXPECT_GE(pieces.size(), 2);
    EXPECT_EQ(pieces.first(), QByteArray("主机名:PC-01\r\n"));
    EXPECT_EQ(pieces.join(), QByteArray("主机名:PC-01\r\nsecond\r\n"));
    EXPECT_EQ(exitCode, 0);
}

TEST(NativeProcess, ArgumentsReachTheProgramUninterpreted)
{
    const QString printf = tool("printf");
    if (printf.isEmpty())
        GTEST_SKIP() << "no printf";
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("made-by-a-shell"));
    NativeProcess p;
    QByteArray out;
    bool exited = false;
    p.onStandardOutput = [&](const QByteArray& piece) { out += piece; };
    p.onExit = [&](int, bool) { exited = true; };
    // printf repeats its format for the remaining arguments, so five arguments give five bracketed
    // groups. A shell would have split, expanded or run some of them.
    const QStringList args = {"[%s]", "a b", "$(touch " + marker + ")", "*", ";ls", "-all"};
    ASSERT_TRUE(p.start(printf, args, dir.path()));
    // The check after this relies on all output having been delivered before onExit.
    ASSERT_TRUE(waitUntil([&] { return exited; }));
    EXPECT_EQ(out, ("[a b][$(touch " + marker + ")][*][;ls][-all]").toUtf8());
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST(NativeProcess, AMissingProgramIsOneErrorAndDestroyingKillsARunningOne)
{
    {
        NativeProcess p;
        QStringList errors;
        bool exited = false;
        p.onError = [&](const QString& m) { errors << m; };
        p.onExit = [&](int, bool) { exited = true; };
        // The failure is awaited through onError; onExit must stay silent, as no program ever ran.
        p.start(QStringLiteral("/nonexistent/ipconfig.exe"), {QStringLiteral("-all")});
        ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
        EXPECT_EQ(errors.size(), 1);
        EXPECT_FALSE(exited);
    }
    const QString sleep = tool("sleep");
    if (sleep.isEmpty())
        GTEST_SKIP() << "no sleep";
    qint64 pid = 0;
    {
        auto p = std::make_unique<NativeProcess>();
        ASSERT_TRUE(p->start(sleep, {QStringLiteral("300")}));
        ASSERT_TRUE(waitUntil([&] { return p->processId() > 0 && p->isRunning(); }));
        pid = p->processId();
        // Signal 0 sends nothing and only asks whether the process exists. A killed child that
        // nobody has waited for would still answer, so the check after the block needs it reaped
        // as well.
        EXPECT_EQ(::kill(pid_t(pid), 0), 0);
    }
    EXPECT_NE(::kill(pid_t(pid), 0), 0);  // gone (and reaped) with its owner
}

TEST(NativeProcess, AHandlerMayDestroyItsProcess)
{
    const QString cat = tool("cat");
    if (cat.isEmpty())
        GTEST_SKIP() << "no cat";
    auto p = std::make_unique<NativeProcess>();
    int pieces = 0;
    p->onStandardOutput = [&](const QByteArray&) {
        ++pieces;
        // This destroys the process object while it is calling this very handler, so nothing after
        // it may use the captures.
        p.reset();
    };
    ASSERT_TRUE(p->start(cat));
    p->writeInput("x\n");
    ASSERT_TRUE(waitUntil([&] { return !p; }));
    EXPECT_EQ(pieces, 1);
}
