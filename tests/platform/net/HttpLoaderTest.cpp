/*
 * Drives HttpLoader against a loopback HTTP server and checks what the loader reports, in which
 * order, and what can be read from it afterwards. A typical test registers routes, attaches a
 * Recorder to a loader, calls load and runs the event loop through waitUntil until an end notice
 * arrives; then it compares the recorded lines, the loader's state and the requests the server
 * kept. Time-out tests create a FakeClock before the load, so a countdown moves with advance while
 * the socket traffic runs on its own. The fixture empties the shared Scheduler after each test.
 */
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/log/Trace.h"
#include "platform/net/HttpLoader.h"

#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"
#include "support/TestCertificate.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>
#include <memory>

using namespace platform::net;
using platform::core::FakeClock;
using platform::core::Scheduler;
using Response = LoopbackHttpServer::Response;

namespace {

// Records every notice of a loader as one line, in order.
struct Recorder {
    QStringList events;
    // Grows together with the "ioError" and "securityError" lines, so its size is the number of
    // error notices of both kinds.
    QList<NetError> errors;
    // The usual condition for waitUntil. Nothing sets it back, so a recorder that hears a second
    // load already reads as ended.
    bool ended = false;

    // The handlers keep a pointer to this recorder, so the loader must not report anything once
    // the recorder is gone.
    void attach(HttpLoader& loader)
    {
        loader.onOpen = [this] { events << "open"; };
        loader.onProgress = [this](qint64 loaded, qint64 total) { events << QStringLiteral("progress %1/%2").arg(loaded).arg(total); };
        loader.onHttpStatus = [this](int status) { events << QStringLiteral("status %1").arg(status); };
        loader.onComplete = [this] { events << "complete"; ended = true; };
        loader.onIoError = [this](const NetError& e) { events << "ioError"; errors << e; ended = true; };
        loader.onSecurityError = [this](const NetError& e) { events << "securityError"; errors << e; ended = true; };
    }
    // How many progress notices come depends on how the body is split on its way. Without them the
    // sequence is fixed and can be compared as a whole list. The test relies on the "progress"
    // prefix written in attach.
    QStringList withoutProgress() const
    {
        QStringList out;
        for (const QString& e : events)
            if (!e.startsWith("progress"))
                out << e;
        return out;
    }
};

class HttpLoaderTest : public ::testing::Test {
protected:
    // The Scheduler is one instance for the whole process, so a timer left over from one test
    // could otherwise fire in the next.
    void TearDown() override { Scheduler::instance().clear(); }
};

} // namespace

// Sends the same variables once in a body and once in a query, then decodes what the server
// received and compares the pairs as lists, so order and empty values count too.
TEST_F(HttpLoaderTest, FormVariablesArriveExactlyAsGiven)
{
    // "+" must not turn into a blank on the way, nor "&" or "=" split a value.
    LoopbackHttpServer server;
    server.route("/form", [](const auto&) { return Response::text(200, "ok"); });
    // Each value tries one hazard: a plus beside a blank, the separators with a percent sign, text
    // outside ASCII, and an empty value that must still arrive as a pair.
    const UrlVariables vars = {{"userName", "a+b c"}, {"password", "p&q=r%s"}, {"typeCode", "点菜"}, {"empty", ""}};

    // The order matters below: requests()[0] is taken for the POST and requests()[1] for the GET.
    for (auto method : {HttpRequest::Method::Post, HttpRequest::Method::Get}) {
        HttpLoader loader;
        Recorder rec;
        rec.attach(loader);
        // The GET address already has a query, so the variables have to be added to it and not
        // replace it.
        HttpRequest req(server.url(method == HttpRequest::Method::Get ? "/form?fixed=1" : "/form"), method);
        req.variables = vars;
        loader.load(req);
        ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
        ASSERT_EQ(rec.withoutProgress().last(), "complete");
    }
    ASSERT_EQ(server.requestCount(), 2);
    const auto& post = server.requests()[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(UrlVariables::fromEncoded(post.body).pairs(), vars.pairs());
    // Decoding alone would not show how the blank travelled. On the wire "a+b c" must be
    // "a%2Bb%20c", with the blank as %20 and not as a plus.
    EXPECT_TRUE(post.body.contains("a%2Bb%20c")) << post.body.toStdString();

    const auto& get = server.requests()[1];
    EXPECT_EQ(get.method, "GET");
    // The pair from the address comes first, then the variables in their given order.
    UrlVariables expected{{"fixed", "1"}};
    for (const auto& p : vars.pairs())
        expected.add(p.first, p.second);
    EXPECT_EQ(UrlVariables::fromEncoded(get.query).pairs(), expected.pairs());
}

TEST_F(HttpLoaderTest, AnAddressWithBlanksOrOtherUnsafeCharactersIsSentEncoded)
{
    // Addresses are built from names the server lists ("A 01.JPG"): they load like any other.
    LoopbackHttpServer server;
    server.setFallback([](const auto&) { return Response::text(200, "found"); });
    // The expected path and query are the encoded bytes as the server sees them, before any
    // decoding.
    struct Row {
        const char* address;
        QByteArray path;
        QByteArray query;
    };
    // In the second row the Chinese character becomes its three UTF-8 bytes E7 82 B9 and the bar
    // becomes 7C. In the third only the blank is encoded, while "?" and "=" keep their meaning as
    // separators.
    const Row rows[] = {
        {"/pics/H1/A 01.JPG", "/pics/H1/A%2001.JPG", ""},
        {"/pics/H1/点|菜.JPG", "/pics/H1/%E7%82%B9%7C%E8%8F%9C.JPG", ""},
        {"/find.do?hotelCode=H 1", "/find.do", "hotelCode=H%201"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        HttpLoader loader;
        Recorder rec;
        rec.attach(loader);
        // The literals hold UTF-8, so they are decoded as such; read as Latin-1, one Chinese
        // character would become three wrong ones.
        loader.load(HttpRequest(server.url(QString::fromUtf8(row.address))));
        ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
        EXPECT_EQ(rec.withoutProgress(), QStringList({"open", "status 200", "complete"}));
        // Stops the test before last() is called on an empty list. The server is shared by the
        // rows, so the last request belongs to the current one.
        ASSERT_FALSE(server.requests().isEmpty());
        EXPECT_EQ(server.requests().last().path, row.path);
        EXPECT_EQ(server.requests().last().query, row.query);
    }
}

TEST_F(HttpLoaderTest, TextAndBytesWithHeadersStatusAndProgressInOrder)
{
    LoopbackHttpServer server;
    // The reply repeats the request's Cache-Control value in its body, so the body itself proves
    // that the header arrived.
    server.route("/text", [](const LoopbackHttpServer::Request& r) {
        Response resp = Response::text(200, "\xEF\xBB\xBF" "你好 " + r.header("Cache-Control"));
        resp.headers.append(std::pair<QByteArray, QByteArray>("X-Reply", "yes"));
        return resp;
    });
    HttpLoader loader;
    Recorder rec;
    rec.attach(loader);
    HttpRequest req(server.url("/text"));
    req.headers.append({QStringLiteral("Cache-Control"), QStringLiteral("no-cache")});
    // A line break inside a value would end this header and start another, so both the header and
    // the name after the break are looked for at the end.
    req.headers.append({QStringLiteral("X-Evil"), QStringLiteral("a\r\nInjected: 1")});  // dropped, never sent
    loader.load(req);
    ASSERT_TRUE(waitUntil([&] { return rec.ended; }));

    EXPECT_EQ(rec.withoutProgress(), QStringList({"open", "status 200", "complete"}));
    // This is 18 bytes: 3 for the byte-order mark, 6 for the two Chinese characters, 1 for the
    // blank and 8 for "no-cache".
    const QByteArray expectedBody = "\xEF\xBB\xBF" "你好 no-cache";
    // One arg fills both places, so the line sought is "progress 18/18": a notice in which
    // everything has been loaded.
    EXPECT_TRUE(rec.events.contains(QStringLiteral("progress %1/%1").arg(expectedBody.size()))) << rec.events.join(", ").toStdString();
    EXPECT_EQ(loader.text(), QStringLiteral("你好 no-cache"));  // byte-order mark dropped
    // Only the decoded text loses the mark; the raw bytes stay as they were received.
    EXPECT_EQ(loader.bytes(), expectedBody);
    EXPECT_EQ(loader.status(), 200);
    // The server sent "X-Reply"; header names are found whatever their case.
    EXPECT_EQ(loader.responseHeader("x-reply"), "yes");
    EXPECT_TRUE(server.requests()[0].header("Injected").isEmpty());
    EXPECT_TRUE(server.requests()[0].header("X-Evil").isEmpty());
}

TEST_F(HttpLoaderTest, FailuresEndInOneErrorOfTheirKind)
{
    LoopbackHttpServer server;
    server.route("/missing", [](const auto&) { return Response::text(404, "no such page"); });
    server.route("/broken", [](const auto&) { return Response::text(500, "boom"); });
    server.route("/hangup", [](const auto&) { return Response::hangUp(); });
    quint16 closedPort = 0;
    {
        // Port 0 lets the system choose a free port. The probe closes at the end of this block,
        // which leaves a port number nobody listens on for the "refused" row.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }

    // A status of 0 stands for a failure without any HTTP status. The body is what bytes() must
    // still return after the error.
    struct Row {
        const char* name;
        QString url;
        NetError::Kind kind;
        int status;
        QByteArray body;
    };
    const QList<Row> rows = {
        {"404 keeps the body", server.url("/missing"), NetError::Kind::HttpStatus, 404, "no such page"},
        {"500", server.url("/broken"), NetError::Kind::HttpStatus, 500, "boom"},
        {"hang-up", server.url("/hangup"), NetError::Kind::Network, 0, ""},
        {"refused", QStringLiteral("http://127.0.0.1:%1/").arg(closedPort), NetError::Kind::Network, 0, ""},
        {"not http", QStringLiteral("file:///etc/passwd"), NetError::Kind::Network, 0, ""},
        {"garbage address", QStringLiteral("http://[::1"), NetError::Kind::Network, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HttpLoader loader;
        Recorder rec;
        rec.attach(loader);
        loader.load(HttpRequest(row.url));
        ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
        // The anchors match whole lines, so this picks out the end notices alone. The list must
        // hold one entry: an error is neither repeated nor followed by "complete".
        const QStringList ends = rec.events.filter(QRegularExpression("^(complete|ioError|securityError)$"));
        EXPECT_EQ(ends, QStringList({"ioError"}));
        ASSERT_EQ(rec.errors.size(), 1);
        EXPECT_EQ(rec.errors[0].kind, row.kind);
        EXPECT_EQ(rec.errors[0].status, row.status);
        // An error status does not discard the reply: after the 404 the page text can still be
        // read, while the network failures leave nothing.
        EXPECT_EQ(loader.bytes(), row.body);
        // The full sequence is checked only where a status arrived. For the other rows the test
        // leaves open what comes before the error.
        if (row.status)
            EXPECT_EQ(rec.withoutProgress(), QStringList({"open", QStringLiteral("status %1").arg(row.status), "ioError"}));
        EXPECT_FALSE(loader.isLoading());
    }
}

TEST_F(HttpLoaderTest, AReplyLargerThanTheLimitEndsInAnIoError)
{
    LoopbackHttpServer server;
    const QByteArray big(5000, 'x');
    // With a length in the head the loader can know at once that 5000 bytes are too many. The next
    // route leaves the length out, so the excess shows only as the bytes come in.
    server.route("/announced", [&](const auto&) { return Response::text(200, big); });
    server.route("/unannounced", [&](const auto&) {
        Response r = Response::text(200, big);
        r.announceLength = false;
        return r;
    });
    // Exactly as long as the limit set below, which shows that the limit itself is still allowed.
    server.route("/fits", [](const auto&) { return Response::text(200, QByteArray(1000, 'y')); });
    // 256 shifted left by 20 is 268435456 bytes, the limit of a loader that was given none.
    EXPECT_EQ(HttpLoader().maxReplyBytes(), qint64(256) << 20);

    struct Row {
        const char* path;
        bool completes;
    };
    for (const Row& row : {Row{"/announced", false}, Row{"/unannounced", false}, Row{"/fits", true}}) {
        SCOPED_TRACE(row.path);
        HttpLoader loader;
        loader.setMaxReplyBytes(1000);
        Recorder rec;
        rec.attach(loader);
        loader.load(HttpRequest(server.url(QString::fromLatin1(row.path))));
        ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
        // The status precedes the body, so an oversized reply is still announced as 200 before it
        // fails.
        EXPECT_EQ(rec.withoutProgress(), QStringList({"open", "status 200", row.completes ? "complete" : "ioError"}));
        // However much the server sends, no more than the limit is kept.
        EXPECT_LE(loader.bytes().size(), 1000);
        EXPECT_FALSE(loader.isLoading());
        if (!row.completes) {
            ASSERT_EQ(rec.errors.size(), 1);
            EXPECT_EQ(rec.errors[0].kind, NetError::Kind::Network);
            EXPECT_TRUE(rec.errors[0].message.contains(QStringLiteral("larger than 1000 bytes"))) << rec.errors[0].message.toStdString();
        }
    }
}

TEST_F(HttpLoaderTest, IdleTimeOutGivesOneIoErrorAndLateDataIsDropped)
{
    // Made before the load, so the countdown starts on this clock and stands still during the real
    // waits.
    FakeClock clock;
    LoopbackHttpServer server;
    server.route("/never", [](const auto&) { return Response::never(); });
    HttpLoader loader;
    loader.setIdleTimeoutMs(4000);
    Recorder rec;
    rec.attach(loader);
    loader.load(HttpRequest(server.url("/never")));
    // The clock may move only after the request has arrived, or the time-out could strike before
    // there is a connection to give up.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));

    // 3999 ms is one short of the limit and must change nothing; the next one completes 4000.
    clock.advance(3999);
    EXPECT_FALSE(rec.ended);
    clock.advance(1);
    // There is no waiting here: the error is reported from inside advance. No status appears
    // because no reply began.
    EXPECT_EQ(rec.withoutProgress(), QStringList({"open", "ioError"}));
    ASSERT_EQ(rec.errors.size(), 1);
    EXPECT_EQ(rec.errors[0].kind, NetError::Kind::Timeout);
    EXPECT_FALSE(loader.isLoading());
    // The connection is given up, and nothing more is heard however long we wait.
    EXPECT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
    clock.advance(60000);
    EXPECT_EQ(rec.errors.size(), 1);
    // The ended load must not leave its countdown in the Scheduler.
    EXPECT_EQ(Scheduler::instance().pendingCount(), 0);
}

TEST_F(HttpLoaderTest, DataArrivingRestartsTheIdleCountdown)
{
    FakeClock clock;
    LoopbackHttpServer server;
    // The reply is held back until releaseStalled lets parts of it go, so the test decides when
    // data arrives.
    server.route("/slow", [](const auto&) { return Response::stall(Response::text(200, "0123456789"), -1); });
    HttpLoader loader;
    loader.setIdleTimeoutMs(1000);
    Recorder rec;
    rec.attach(loader);
    loader.load(HttpRequest(server.url("/slow")));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    clock.advance(999);
    EXPECT_FALSE(rec.ended);
    server.releaseStalled(3);  // the head and 3 bytes of the body, then silence again
    // Once the loader has counted the 3 bytes it has seen the data. Advancing earlier could end
    // the load on the old countdown.
    ASSERT_TRUE(waitUntil([&] { return loader.bytesLoaded() == 3; }));
    clock.advance(999);  // 1998 ms since the load: only a restarted countdown is still running
    EXPECT_FALSE(rec.ended) << rec.events.join(", ").toStdString() << " "
                            << (rec.errors.isEmpty() ? std::string() : rec.errors[0].message.toStdString());
    EXPECT_EQ(rec.withoutProgress(), QStringList({"open", "status 200"}));
    // Lets the remaining 7 of the 10 bytes go.
    server.releaseStalled(-1);
    ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
    EXPECT_EQ(rec.withoutProgress().last(), "complete");
    EXPECT_EQ(loader.text(), "0123456789");
}

TEST_F(HttpLoaderTest, CloseAndReloadReportNothingForTheEarlierLoad)
{
    FakeClock clock;
    LoopbackHttpServer server;
    server.route("/never", [](const auto&) { return Response::never(); });
    server.route("/ok", [](const auto&) { return Response::text(200, "second"); });
    HttpLoader loader;
    loader.setIdleTimeoutMs(1000);
    Recorder rec;
    rec.attach(loader);
    loader.load(HttpRequest(server.url("/never")));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    loader.close();
    // Five times the time-out: a countdown that survived close would fire here.
    clock.advance(5000);
    // The pattern covers both error notices and "complete". An "open" from before the close is
    // allowed.
    EXPECT_TRUE(rec.events.filter(QRegularExpression("Error|complete")).isEmpty()) << rec.events.join(", ").toStdString();

    loader.load(HttpRequest(server.url("/never")));
    // Makes sure the second load is really under way, so that the next one replaces a running
    // request.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2; }));
    loader.load(HttpRequest(server.url("/ok")));  // replaces the running one silently
    ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
    clock.advance(5000);
    // The recorder heard all three loads, so a single entry means that the first two ended without
    // a word.
    EXPECT_EQ(rec.events.filter(QRegularExpression("Error|complete")), QStringList({"complete"}));
    EXPECT_EQ(loader.text(), "second");
}

TEST_F(HttpLoaderTest, AHandlerMayDestroyTheLoader)
{
    LoopbackHttpServer server;
    server.route("/ok", [](const auto&) { return Response::text(200, "x"); });
    auto loader = std::make_unique<HttpLoader>();
    int completes = 0;
    // The handler destroys the object that is calling it, and itself with it, so it does nothing
    // after the reset. The loader in turn must not touch its members once this returns.
    loader->onHttpStatus = [&](int) { loader.reset(); };
    loader->onComplete = [&] { ++completes; };
    loader->load(HttpRequest(server.url("/ok")));
    ASSERT_TRUE(waitUntil([&] { return !loader; }));
    // A completion would normally follow the status; destroying the loader cuts that off.
    EXPECT_EQ(completes, 0);
}

TEST_F(HttpLoaderTest, AnUntrustedCertificateIsASecurityError)
{
    const TestCertificate& cert = TestCertificate::localhost();
    if (!cert.isValid())
        GTEST_SKIP() << "openssl is not installed";
    // Given a certificate, the server speaks TLS. This loader was not told to trust it.
    LoopbackHttpServer server(&cert);
    server.route("/secret", [](const auto&) { return Response::text(200, "should not be read"); });
    HttpLoader loader;
    Recorder rec;
    rec.attach(loader);
    // A POST with a password makes the check below matter: neither head nor body may go out before
    // the certificate is accepted.
    HttpRequest req(server.url("/secret"), HttpRequest::Method::Post);
    req.variables = UrlVariables{{"password", "hunter2"}};
    loader.load(req);
    ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
    EXPECT_EQ(rec.events.last(), "securityError");
    ASSERT_EQ(rec.errors.size(), 1);
    EXPECT_EQ(rec.errors[0].kind, NetError::Kind::Security);
    EXPECT_EQ(server.requestCount(), 0);  // nothing was sent over the refused connection
    EXPECT_TRUE(loader.bytes().isEmpty());
}

TEST_F(HttpLoaderTest, TheProcessDefaultTimeOutAppliesAtEachLoad)
{
    FakeClock clock;
    LoopbackHttpServer server;
    server.route("/never", [](const auto&) { return Response::never(); });
    // The default belongs to the whole process, so it is kept here and put back at the end for the
    // tests that follow.
    const qint64 saved = HttpLoader::defaultIdleTimeoutMs();
    HttpLoader loader;  // made before the default changes, as at start-up
    HttpLoader::setDefaultIdleTimeoutMs(90000);
    Recorder rec;
    rec.attach(loader);
    // The limit that counts is the default at this moment, not the one in force when the loader
    // was made: 89999 ms pass quietly and the next one ends the load.
    loader.load(HttpRequest(server.url("/never")));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    clock.advance(89999);
    EXPECT_FALSE(rec.ended);
    clock.advance(1);
    EXPECT_EQ(rec.events.last(), "ioError");

    // A time-out of 0 disables it: only the server (or close) can end that load.
    loader.setIdleTimeoutMs(0);
    loader.load(HttpRequest(server.url("/never")));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2; }));
    // Ten times the default passes without a second error, so 0 really means no limit and does not
    // fall back to the default.
    clock.advance(10 * 90000);
    EXPECT_EQ(rec.errors.size(), 1);
    EXPECT_TRUE(loader.isLoading());
    HttpLoader::setDefaultIdleTimeoutMs(saved);
}

TEST_F(HttpLoaderTest, TheTraceNamesTheAddressButNoSecret)
{
    using platform::log::Trace;
    LoopbackHttpServer server;
    server.route("/loginCenter", [](const auto&) { return Response::text(200, "TOKEN-abc"); });
    QStringList lines;
    Trace::setEnabled(true);
    // The sink writes into a local list, so it has to be removed before that list goes out of
    // scope.
    Trace::setSink([&](const QString& l) { lines << l; });
    // POST carries the password in the body and GET in the address, so both ways into the trace
    // are tried. The token is part of the address each time, and the reply text must stay out as
    // well.
    for (auto method : {HttpRequest::Method::Post, HttpRequest::Method::Get}) {
        HttpLoader loader;
        Recorder rec;
        rec.attach(loader);
        HttpRequest req(server.url("/loginCenter?token=t0ken"), method);
        req.variables = UrlVariables{{"userName", "waiter"}, {"password", "hunter2"}};
        loader.load(req);
        ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
    }
    Trace::setSink(nullptr);
    Trace::setEnabled(false);
    const QString all = lines.join(u'\n');
    // Also guards the checks below, which an empty trace would pass.
    EXPECT_TRUE(all.contains("/loginCenter")) << all.toStdString();
    EXPECT_FALSE(all.contains("hunter2")) << all.toStdString();
    EXPECT_FALSE(all.contains("t0ken")) << all.toStdString();
    EXPECT_FALSE(all.contains("TOKEN-abc")) << all.toStdString();
}

TEST_F(HttpLoaderTest, AFollowedRedirectReportsTheFinalReplysStatusOnce)
{
    LoopbackHttpServer server;
    // Builds a route handler. The path is captured by value because the parameter is gone when the
    // handler runs; the server is captured by reference and outlives its routes' use here.
    auto redirectTo = [&](const char* path) {
        return [&server, path](const auto&) {
            Response r = Response::text(302, "moved");
            r.headers.append(std::pair<QByteArray, QByteArray>("Location", server.url(QString::fromLatin1(path)).toUtf8()));
            return r;
        };
    };
    server.route("/old", redirectTo("/new"));
    server.route("/gone", redirectTo("/missing"));
    server.route("/new", [](const auto&) {
        Response r = Response::text(200, "there");
        r.headers.append(std::pair<QByteArray, QByteArray>("X-Final", "yes"));
        return r;
    });
    server.route("/missing", [](const auto&) { return Response::text(404, "no such page"); });

    struct Row {
        const char* path;
        int status;
        const char* end;
        QByteArray body;
    };
    for (const Row& row : {Row{"/old", 200, "complete", "there"}, Row{"/gone", 404, "ioError", "no such page"}}) {
        SCOPED_TRACE(row.path);
        HttpLoader loader;
        Recorder rec;
        rec.attach(loader);
        loader.load(HttpRequest(server.url(QString::fromLatin1(row.path))));
        ASSERT_TRUE(waitUntil([&] { return rec.ended; }));
        // The 302 in between is not reported: one "open", one status and one end, as if the final
        // address had been asked for directly.
        EXPECT_EQ(rec.withoutProgress(), QStringList({"open", QStringLiteral("status %1").arg(row.status), row.end}));
        EXPECT_EQ(loader.status(), row.status);
        EXPECT_EQ(loader.bytes(), row.body);
        // The total is that of the final reply: 12 bytes for "/gone", not the 5 of the redirect's
        // own body.
        EXPECT_EQ(loader.bytesTotal(), row.body.size());
        if (row.status == 200)
            EXPECT_EQ(loader.responseHeader("X-Final"), "yes");
        else {
            ASSERT_EQ(rec.errors.size(), 1);
            EXPECT_EQ(rec.errors[0].kind, NetError::Kind::HttpStatus);
        }
    }
}
