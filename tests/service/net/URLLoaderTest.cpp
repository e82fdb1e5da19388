// The HTTP loader with a time-out over the whole load, on the fake clock against a loopback
// server that holds its answers.
#include "net/URLLoader.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "support/AmfTestEndpoint.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using orvalen::net::URLLoader;
using platform::net::HttpRequest;
using Response = LoopbackHttpServer::Response;

namespace {

// Load time-outs run on the fake clock, while the requests really travel over loopback. Tests
// therefore wait for a request to arrive before they advance the clock.
class URLLoaderTest : public ::testing::Test {
protected:
    platform::core::FakeClock clock;
    LoopbackHttpServer server;
    QStringList log;

    URLLoaderTest()
    {
        // Three kinds of answer: none at all, one held until releaseStalled() lets it go, and one
        // sent at once.
        server.route("/never", [](const auto&) { return Response::never(); });
        server.route("/held", [](const auto&) { return Response::stall(Response::text(200, "done"), -1); });
        server.route("/now", [](const auto&) { return Response::text(200, "now"); });
    }
    // The scheduler is shared by the whole program, so a countdown left over here would reach into
    // the next test. This body runs before the members are destroyed, while the clock and server
    // still exist.
    ~URLLoaderTest() override { platform::core::Scheduler::instance().clear(); }

    // The handler refers to the loader, so the loader must stay in place while it can still fire.
    // A bare "ioError:" in the log means that the error had no text.
    void watch(URLLoader& loader)
    {
        loader.onComplete = [this, &loader] { log << "complete:" + loader.text(); };
        loader.onIoError = [this](const platform::net::NetError& e) { log << "ioError:" + e.message; };
    }
    bool arrived(int n) { return AmfTestEndpoint::spinUntil([&] { return server.requestCount() >= n; }); }
    // The condition never holds, so the events run for the full limit and a late callback gets its
    // chance to show up.
    void settle() { AmfTestEndpoint::spinUntil([] { return false; }, 30); }
};

} // namespace

TEST_F(URLLoaderTest, ExpiresOnceWithATextlessIoError)
{
    URLLoader loader(HttpRequest(server.url("/never")));  // loads at once, 10 s by default
    watch(loader);
    ASSERT_TRUE(arrived(1));
    // One step short of the 10000 default, so the next step of 1 hits the limit exactly.
    clock.advance(9999);
    EXPECT_TRUE(log.isEmpty());
    clock.advance(1);
    EXPECT_EQ(log, QStringList({"ioError:"}));
    EXPECT_FALSE(loader.countdownRunning());
    clock.advance(30000);
    settle();
    EXPECT_EQ(log, QStringList({"ioError:"}));  // once, and no complete after it
}

TEST_F(URLLoaderTest, CompleteJustBeforeTheTimeOutLeavesNoExpiry)
{
    URLLoader loader;
    watch(loader);
    loader.load(HttpRequest(server.url("/held")));
    ASSERT_TRUE(arrived(1));
    clock.advance(9999);
    server.releaseStalled(-1);
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return !log.isEmpty(); }));
    // Goes well past 10000 in total; a countdown that survived the completion would add an error
    // to the log.
    clock.advance(10000);
    EXPECT_EQ(log, QStringList({"complete:done"}));
}

TEST_F(URLLoaderTest, CloseStopsTheCountdown)
{
    URLLoader loader;
    watch(loader);
    loader.load(HttpRequest(server.url("/never")));
    ASSERT_TRUE(arrived(1));
    clock.advance(5000);
    loader.close();
    // The clock reaches 25000, far beyond the 10000 at which an open load would have expired.
    clock.advance(20000);
    settle();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(URLLoaderTest, SecondLoadGetsTheFullTimeOut)
{
    URLLoader loader;
    watch(loader);
    loader.load(HttpRequest(server.url("/never")));
    ASSERT_TRUE(arrived(1));
    clock.advance(9000);
    loader.load(HttpRequest(server.url("/never")));
    ASSERT_TRUE(arrived(2));
    // The clock is at 18999 now. The first load's countdown would have ended at 10000, so an empty
    // log shows that it was dropped; the second ends at 9000 + 10000 = 19000.
    clock.advance(9999);
    EXPECT_TRUE(log.isEmpty());
    clock.advance(1);
    EXPECT_EQ(log, QStringList({"ioError:"}));
}

TEST_F(URLLoaderTest, TimeOutIsReadAgainAtEachLoad)
{
    URLLoader loader(std::nullopt, 15000);
    watch(loader);
    // Set after construction but before the load, so 2000 counts and not the 15000 given to the
    // constructor.
    loader.timeout = 2000;
    loader.load(HttpRequest(server.url("/never")));
    ASSERT_TRUE(arrived(1));
    clock.advance(2000);
    EXPECT_EQ(log, QStringList({"ioError:"}));
}

TEST_F(URLLoaderTest, UnarmedLoaderWaitsForTheBase)
{
    // Zero and a negative time-out must both leave the loader without a countdown.
    for (double timeout : {0.0, -5.0}) {
        log.clear();
        URLLoader loader(std::nullopt, timeout);
        watch(loader);
        loader.timeout = 1000;  // too late: a loader built without a time-out never gets one
        loader.base().setIdleTimeoutMs(0);
        loader.load(HttpRequest(server.url("/never")));
        clock.advance(60000);
        EXPECT_FALSE(loader.armed());
        EXPECT_TRUE(log.isEmpty()) << timeout;
        // The same loader is used again while its first request is still unanswered; only the new
        // load reports.
        loader.load(HttpRequest(server.url("/now")));
        ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return !log.isEmpty(); }));
        EXPECT_EQ(log, QStringList({"complete:now"}));
    }
}
