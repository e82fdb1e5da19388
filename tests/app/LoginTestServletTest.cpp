// The server probe against a loopback server: which answers choose "pos", which "dalvex",
// and when nobody answers; the 4 s limit runs on the fake clock.
#include "view/login/LoginTestServlet.h"

#include "util/LoadConfig.h"

#include "platform/core/Clock.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using orvalen::util::LoadConfig;
using orvalen::view::login::LoginTestServlet;
using Response = LoopbackHttpServer::Response;

TEST(LoginTestServlet, ProbeChoosesTheBackEndThatAnswers)
{
    enum class Outcome { Pos, Dalvex, Unreachable };
    const struct {
        const char* name;
        std::optional<Response> pos;     // none: no route (404)
        std::optional<Response> dalvex;
        Outcome expect;
    } cases[] = {
        {"pos answers 200", Response::text(200, "x"), std::nullopt, Outcome::Pos},
        {"pos 500, dalvex 404 still answers", Response::text(500, "no"), std::nullopt, Outcome::Dalvex},
        {"pos hangs up, dalvex 200", Response::hangUp(), Response::text(200, "x"), Outcome::Dalvex},
        {"pos silent past 4 s, dalvex 200", Response::never(), Response::text(200, "x"), Outcome::Dalvex},
        {"both hang up", Response::hangUp(), Response::hangUp(), Outcome::Unreachable},
    };
    for (const auto& c : cases) {
        // Clock and server are made anew for each row, so no time, route or request carries over.
        // The clock comes before the probe, whose limit runs on it.
        platform::core::FakeClock clock;
        LoopbackHttpServer server;
        if (c.pos)
            server.route("/pos/TestServlet", [r = *c.pos](const auto&) { return r; });
        if (c.dalvex)
            server.route("/dalvex/TestServlet", [r = *c.dalvex](const auto&) { return r; });
        // A marker that no back end uses. It shows in the unreachable case that the probe left the
        // context alone.
        LoadConfig::vostContext = QStringLiteral("unset");
        LoginTestServlet probe;
        // Both callbacks are counted, not just noted, so a probe that reported twice would be
        // seen.
        int answered = 0, unreachable = 0;
        probe.callBackFunction = [&] { ++answered; };
        probe.onUnreachable = [&] { ++unreachable; };
        probe.posPos(server.url(QString()));
        // Each poll moves the fake clock on by 100 ms, so the 4 s limit is reached after about 40
        // polls without really waiting for it.
        ASSERT_TRUE(waitUntil([&] {
            clock.advance(100);
            return answered + unreachable > 0;
        })) << c.name;
        EXPECT_EQ(answered + unreachable, 1) << c.name;
        switch (c.expect) {
        case Outcome::Pos:
            EXPECT_EQ(LoadConfig::vostContext, QStringLiteral("pos")) << c.name;
            break;
        case Outcome::Dalvex:
            EXPECT_EQ(LoadConfig::vostContext, QStringLiteral("dalvex")) << c.name;
            break;
        case Outcome::Unreachable:
            EXPECT_EQ(unreachable, 1) << c.name;
            EXPECT_EQ(LoadConfig::vostContext, QStringLiteral("unset")) << c.name;
            break;
        }
        // This has to stop the test when it fails, because first() on an empty list is not
        // allowed.
        ASSERT_GE(server.requestCount(), 1) << c.name;
        const auto& first = server.requests().first();
        EXPECT_EQ(first.method, "POST") << c.name;
        EXPECT_EQ(first.header("Cache-Control"), "no-cache") << c.name;
        // The two addresses are asked in different ways: "pos" by POST and "dalvex" by GET.
        for (const auto& r : server.requests())
            EXPECT_EQ(r.method, r.path == "/dalvex/TestServlet" ? QByteArray("GET") : QByteArray("POST")) << c.name;
        // The second back end is asked only after the first has failed, so a good answer from
        // "pos" must leave no request for it.
        const bool dalvexAsked = std::any_of(server.requests().begin(), server.requests().end(),
                                             [](const auto& r) { return r.path == "/dalvex/TestServlet"; });
        EXPECT_EQ(dalvexAsked, c.expect != Outcome::Pos) << c.name;
    }
    // The chosen context is static and would otherwise reach the tests that run after this one.
    LoadConfig::resetForTests();
}
