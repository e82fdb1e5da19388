// The HTTP loader with a time-out, on the fake clock against a loopback server that holds its
// answers.
#include "ui/net/URLLoaderWithTimeout.h"

#include "ui/DoroZO.h"
#include "ui/util/Trace.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using pexo::net::URLLoaderWithTimeout;
using platform::net::HttpRequest;
using platform::net::NetError;
using Response = LoopbackHttpServer::Response;

namespace {

// Time comes from the fake clock, while the requests travel over real loopback sockets. The cases
// therefore advance the clock to reach a time-out, but run the event loop to let an answer arrive.
class URLLoaderWithTimeoutTest : public ::testing::Test {
protected:
    URLLoaderWithTimeoutTest()
    {
        server.route("/never", [](const auto&) { return Response::never(); });
        server.route("/now", [](const auto&) { return Response::text(200, "now"); });
        server.route("/gone", [](const auto&) { return Response::hangUp(); });
        pexo::DoroZO::useDebug = true;
        // The sink captures this fixture, so it must be taken out again before the fixture goes
        // away.
        pexo::util::setTraceSink([this](const QString& line) { traces << line; });
    }
    ~URLLoaderWithTimeoutTest() override
    {
        // The destructor body runs before the members are destroyed, so the sink is removed while
        // the trace list still exists. Clearing the scheduler afterwards keeps leftover tasks from
        // reaching the next case.
        pexo::util::setTraceSink(nullptr);
        pexo::DoroZO::resetToDefaults();
        platform::core::Scheduler::instance().clear();
    }

    // Records each outcome as one line in the log, marking time-outs apart from other errors. The
    // completion handler refers to the loader itself, so the loader must outlive its callbacks.
    void watch(URLLoaderWithTimeout& loader)
    {
        loader.onComplete = [this, &loader] { log << "complete:" + loader.text(); };
        loader.onIoError = [this](const NetError& e) {
            log << QStringLiteral("ioError%1:").arg(e.kind == NetError::Kind::Timeout ? "(timeout)" : "") + e.message;
        };
    }
    bool arrived(int n) { return waitUntil([&] { return server.requestCount() >= n; }); }

    platform::core::FakeClock clock;
    LoopbackHttpServer server;
    QStringList log;
    QStringList traces;
};

} // namespace

TEST_F(URLLoaderWithTimeoutTest, ALoadWithoutAReplyEndsInOneIoErrorAtTheTimeOut)
{
    URLLoaderWithTimeout loader(5000);
    watch(loader);
    const QString url = server.url("/never");
    loader.load(HttpRequest(url));
    EXPECT_EQ(traces, QStringList({"[dorozo4.0.8][Debug] [URLLoader] Url:" + url + " TimeoutEnable:true 5000"}));
    // Waits until the server really has the request, so that the time-out hits a load under way
    // and not one still connecting.
    ASSERT_TRUE(arrived(1));
    // One millisecond short of 5000 nothing may be reported; the next one completes the time-out.
    clock.advance(4999);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(loader.counting());
    clock.advance(1);
    EXPECT_EQ(log, QStringList({"ioError(timeout):"}));
    EXPECT_FALSE(loader.counting());
    EXPECT_EQ(traces.last(), "[dorozo4.0.8][Debug] [URLLoader]加载:" + url + "超时");
    // Once: the repeating count-down is stopped and the aborted load says nothing more.
    clock.advance(20000);
    // The condition never becomes true, so the wait runs its full length and gives the aborted
    // request a chance to report something late.
    waitUntil([] { return false; }, 30);
    EXPECT_EQ(log.size(), 1);
}

TEST_F(URLLoaderWithTimeoutTest, OutcomesBeforeTheTimeOutStopTheCountDown)
{
    struct Row {
        const char* path;
        const char* outcome;
    };
    // One success and one broken connection. Error rows are compared by their prefix, as the
    // message text after it may vary.
    for (const Row& row : {Row{"/now", "complete:now"}, Row{"/gone", "ioError:"}}) {
        URLLoaderWithTimeout loader(5000);
        watch(loader);
        loader.load(HttpRequest(server.url(row.path)));
        ASSERT_TRUE(waitUntil([&] { return !log.isEmpty(); })) << row.path;
        EXPECT_TRUE(log.first().startsWith(row.outcome)) << log.first().toStdString();
        EXPECT_FALSE(loader.counting()) << row.path;
        // Beyond the 5000 limit: a count-down left running would add a second line here.
        clock.advance(6000);
        EXPECT_EQ(log.size(), 1) << row.path;
        // The log belongs to the fixture and is shared by the rows, so the next wait would end at
        // once on an old line.
        log.clear();
    }
    // close() stops it too, and reports nothing.
    URLLoaderWithTimeout loader(5000);
    watch(loader);
    loader.load(HttpRequest(server.url("/never")));
    loader.close();
    EXPECT_FALSE(loader.counting());
    clock.advance(6000);
    EXPECT_TRUE(log.isEmpty());
    loader.close(); // nothing under way: no error
}

TEST_F(URLLoaderWithTimeoutTest, EachLoadStartsTheCountDownAfreshWithTheCurrentTimeOut)
{
    URLLoaderWithTimeout loader(5000);
    watch(loader);
    loader.load(HttpRequest(server.url("/never")));
    clock.advance(3000);
    loader.timeout = 2000;
    // The first load has used 3000 of its 5000 when the second begins with 2000. Both would end at
    // 5000 on the clock, so the single line in the log shows that the replaced load does not
    // report too.
    loader.load(HttpRequest(server.url("/never")));
    clock.advance(1999);
    EXPECT_TRUE(log.isEmpty());
    clock.advance(1);
    EXPECT_EQ(log, QStringList({"ioError(timeout):"}));
    // A non-positive time-out set later leaves the next load without one.
    log.clear();
    loader.timeout = 0;
    loader.load(HttpRequest(server.url("/never")));
    EXPECT_TRUE(traces.last().endsWith(" TimeoutEnable:false 0")) << traces.last().toStdString();
    clock.advance(60000);
    EXPECT_TRUE(log.isEmpty());
    loader.close();
}

TEST_F(URLLoaderWithTimeoutTest, ALoaderMadeWithoutATimeOutNeverTimesOut)
{
    URLLoaderWithTimeout loader;
    // The default of -1 means no time-out. Whether a loader has a count-down is settled when it is
    // constructed, so raising the field later does not give it one.
    EXPECT_EQ(loader.timeout, -1);
    watch(loader);
    loader.timeout = 100;  // too late: the loader has no count-down
    const QString url = server.url("/never");
    loader.load(HttpRequest(url));
    // The trace reflects the field's current value and not whether a count-down runs: it says true
    // although counting() is false.
    EXPECT_EQ(traces.last(), "[dorozo4.0.8][Debug] [URLLoader] Url:" + url + " TimeoutEnable:true 100");
    clock.advance(60000);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(loader.counting());
    loader.close();

    // Without a time-out it still completes as the runtime's loader does.
    URLLoaderWithTimeout plain;
    watch(plain);
    plain.load(HttpRequest(server.url("/now")));
    ASSERT_TRUE(waitUntil([&] { return !log.isEmpty(); }));
    EXPECT_EQ(log, QStringList({"complete:now"}));
}
