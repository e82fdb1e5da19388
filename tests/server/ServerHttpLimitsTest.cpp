// The HTTP side against clients that send too much, too little or too slowly, or hold too
// many connections: each is refused or cut off early, and the terminals go on being served.
#include "ServerTestSupport.h"

#include "platform/core/Clock.h"
#include "support/EventLoopWait.h"
#include "support/QtPrint.h"

#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

using namespace catering;
using namespace catering::test;

namespace {

// A connection in the test's hands, from a chosen local address of the loopback range.
struct RawClient {
    QTcpSocket socket;
    QByteArray received;

    bool open(quint16 port, const QHostAddress& from = QHostAddress::LocalHost)
    {
        if (from != QHostAddress(QHostAddress::LocalHost) && !socket.bind(from))
            return false;
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { received += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        // A server that refuses the connection may have closed it again by the time we look.
        waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState || !received.isEmpty(); }, 5000);
        return true;
    }
    bool closedByServer(int capMs = 5000)
    {
        return waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, capMs);
    }
    // The status of the first answer, 0 when none came.
    int status(int capMs = 5000)
    {
        waitUntil([&] { return received.contains("\r\n\r\n"); }, capMs);
        if (!received.startsWith("HTTP/1.1 "))
            return 0;
        return received.mid(9, 3).toInt();
    }
};

QByteArray post(const QByteArray& lengthHeader, const QByteArray& body = {})
{
    return "POST /pos/messagebroker/amf HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n" + lengthHeader + "\r\n" + body;
}

// A request the server must refuse with `status`, then close the connection.
struct Refusal {
    const char* name;
    QByteArray request;
    int status;
};

void expectRefusals(ServerFixture& fx, const std::vector<Refusal>& cases)
{
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client;
        ASSERT_TRUE(client.open(fx.server().port()));
        client.socket.write(c.request);
        EXPECT_EQ(client.status(), c.status) << client.received.left(200).toStdString();
        EXPECT_TRUE(client.received.contains("Connection: close"));
        EXPECT_TRUE(client.closedByServer());
    }
}

long peakResidentKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(ServerHttpLimits, BodyIsJudgedByItsDeclaredLengthBeforeAnyOfItIsRead)
{
    ServerFixture fx;
    expectRefusals(fx, {
        {"four billion bytes announced, three sent", post("Content-Length: 4000000000\r\n", "abc"), 413},
        {"just over the limit", post("Content-Length: 8388609\r\n"), 413},
        {"negative", post("Content-Length: -1\r\n"), 400},
        {"not a number", post("Content-Length: abc\r\n"), 400},
        {"too many digits", post("Content-Length: 100000000000000000000000\r\n"), 400},
        {"a sign", post("Content-Length: +3\r\n", "abc"), 400},
        {"two that disagree", post("Content-Length: 3\r\nContent-Length: 4\r\n", "abcd"), 400},
        {"none", post(""), 411},
        {"chunked", post("Transfer-Encoding: chunked\r\n", "3\r\nabc\r\n0\r\n\r\n"), 411},
    });
    AmfClient terminal(fx);
    EXPECT_FALSE(terminal.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
}

// A gigabyte is announced and sent as fast as the connection takes it: the refusal comes after
// the head, and the server neither waits for nor keeps the body.
TEST(ServerHttpLimits, GigabyteBodyIsRefusedAtOnceWithoutTheMemoryForIt)
{
    ServerFixture fx;
    const long before = peakResidentKb();
    RawClient client;
    ASSERT_TRUE(client.open(fx.server().port()));
    client.socket.write(post("Content-Length: 1073741824\r\n"));
    const QByteArray chunk(1024 * 1024, '\x11');
    qint64 sent = 0;
    while (sent < (qint64(1) << 30) && !client.received.contains("\r\n\r\n") && client.socket.state() == QAbstractSocket::ConnectedState) {
        if (client.socket.bytesToWrite() < 4 * chunk.size()) {
            client.socket.write(chunk);
            sent += chunk.size();
        }
        waitUntil([&] { return client.socket.bytesToWrite() < 4 * chunk.size() || client.received.contains("\r\n\r\n"); }, 1000);
    }
    EXPECT_EQ(client.status(), 413);
    EXPECT_LT(sent, qint64(64) << 20) << sent;
    EXPECT_LT(peakResidentKb() - before, 100 * 1024);
    EXPECT_TRUE(client.closedByServer(15000));
}

TEST(ServerHttpLimits, OversizedOrCrowdedHeadIsRefused)
{
    ServerFixture fx;
    QByteArray many;
    for (int i = 0; i < 150; ++i)
        many += "X-Field-" + QByteArray::number(i) + ": 1\r\n";
    expectRefusals(fx, {
        {"a 20 KB header", "GET /pos/TestServlet HTTP/1.1\r\nX-Big: " + QByteArray(20 * 1024, 'a') + "\r\n\r\n", 431},
        {"a head that never ends", "GET /pos/TestServlet HTTP/1.1\r\nX-Big: " + QByteArray(40 * 1024, 'a'), 431},
        {"150 header fields", "GET /pos/TestServlet HTTP/1.1\r\n" + many + "\r\n", 431},
        {"a folded header", "GET /pos/TestServlet HTTP/1.1\r\nX-A: 1\r\n  folded\r\n\r\n", 400},
        {"another protocol", "GET /pos/TestServlet HTTP/2.0\r\n\r\n", 505},
        {"not a request", "HELLO\r\n\r\n", 400},
    });
}

// Silence is the client's to end: a request that stops arriving, a head that is never
// finished and a kept connection that is never used again are each closed.
TEST(ServerHttpLimits, SilentConnectionsAreClosed)
{
    platform::core::FakeClock clock;
    ServerFixture fx(ServerFixture::Adjust{[](CateringServer::Config& c) {
        c.http.readIdleMs = 2000;
        c.http.keepAliveIdleMs = 5000;
    }});
    struct Case {
        const char* name;
        QByteArray sent;
        qint64 quietMs;  // closed after this much silence, not before
        int status;      // 0: closed without a word
    } cases[] = {
        {"headers only, the body never comes", post("Content-Length: 10\r\n"), 2000, 408},
        {"half a body", post("Content-Length: 10\r\n", "abcde"), 2000, 408},
        {"half a head", "POST /pos/messagebroker/amf HTTP/1.1\r\nHost: 1", 2000, 408},
        {"nothing at all", "", 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client;
        ASSERT_TRUE(client.open(fx.server().port()));
        client.socket.write(c.sent);
        ASSERT_TRUE(waitUntil([&] { return client.socket.bytesToWrite() == 0; }));
        waitUntil([] { return false; }, 50);  // the server reads what was sent
        clock.advance(c.quietMs - 500);
        EXPECT_FALSE(client.closedByServer(100)) << "closed early";
        clock.advance(1000);
        EXPECT_TRUE(client.closedByServer());
        if (c.status)
            EXPECT_EQ(client.status(0), c.status) << client.received.toStdString();
        else
            EXPECT_TRUE(client.received.isEmpty());
    }
    // A terminal's kept connection lives while it is used.
    AmfClient terminal(fx);
    ASSERT_FALSE(terminal.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    for (int i = 0; i < 4; ++i) {
        clock.advance(3000);
        ASSERT_FALSE(terminal.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData")).fault);
    }
    EXPECT_GE(fx.server().connectionCount(), 1);
}

// One client holding many idle connections takes up its own share only: a terminal from
// another address is still answered, and a full server refuses at once instead of hanging.
TEST(ServerHttpLimits, ConnectionsAreCappedPerAddressAndInAll)
{
    ServerFixture fx(ServerFixture::Adjust{[](CateringServer::Config& c) {
        c.http.maxConnectionsPerAddress = 8;
        c.http.maxConnections = 12;
    }});
    const QHostAddress hostile(QStringLiteral("127.0.0.2"));
    std::vector<std::unique_ptr<RawClient>> held;
    int refused = 0;
    for (int i = 0; i < 40; ++i) {
        auto c = std::make_unique<RawClient>();
        if (!c->open(fx.server().port(), hostile))
            GTEST_SKIP() << "this machine cannot bind 127.0.0.2";
        // One at a time, so that the count the server holds is known.
        waitUntil([&] { return fx.server().connectionCount() == std::min(i + 1, 8); }, 1000);
        held.push_back(std::move(c));
    }
    for (auto& c : held)
        if (c->status(200) == 503 && c->closedByServer())
            ++refused;
    EXPECT_EQ(refused, 32);
    EXPECT_EQ(fx.server().connectionCount(), 8);

    AmfClient terminal(fx);  // from 127.0.0.1
    EXPECT_EQ(classNameOf(terminal.ping()), QStringLiteral("flex.messaging.messages.AcknowledgeMessage"));
    ASSERT_FALSE(terminal.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);

    // Up to the cap in all, a third address still gets in; beyond it, it is refused.
    std::vector<std::unique_ptr<RawClient>> third;
    int thirdRefused = 0;
    for (int i = 0; i < 8; ++i) {
        auto c = std::make_unique<RawClient>();
        ASSERT_TRUE(c->open(fx.server().port(), QHostAddress(QStringLiteral("127.0.0.3"))));
        third.push_back(std::move(c));
    }
    for (auto& c : third)
        if (c->status(200) == 503)
            ++thirdRefused;
    // The hostile eight and the terminal's own leave at most four places.
    EXPECT_GE(thirdRefused, 4);
    EXPECT_EQ(fx.server().connectionCount(), 12);
    // Once the hostile client lets go, its share is free again.
    held.clear();
    EXPECT_TRUE(waitUntil([&] { return fx.server().connectionCount() <= 4; }));
}

} // namespace
