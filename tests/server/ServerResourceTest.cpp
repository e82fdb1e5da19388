// The resource package and the test-only delay, which need data of their own.
#include "ServerTestSupport.h"

#include "FaultInjector.h"

#include "platform/amf/AmfClassNames.h"
#include "platform/amf/AmfPacket.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/zip/ZipReader.h"
#include "support/EventLoopWait.h"
#include "support/QtPrint.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace catering;
using namespace catering::test;

namespace {

// The demo data with a menu of three dishes, so drawing every picture stays quick.
QString smallDemo(const QTemporaryDir& dir)
{
    QFile f(QStringLiteral(CATERING_SERVER_DATA_DIR "/demo.json"));
    f.open(QIODevice::ReadOnly);
    QJsonObject demo = QJsonDocument::fromJson(f.readAll()).object();
    QJsonObject tables = demo[QStringLiteral("codeTables")].toObject();
    QJsonArray dishes;
    for (const QJsonValue& d : tables[QStringLiteral("PosPluAll")].toArray())
        if (QStringList{QStringLiteral("1201"), QStringLiteral("1402"), QStringLiteral("1502")}.contains(d.toObject()[QStringLiteral("code")].toString()))
            dishes.append(d);
    tables[QStringLiteral("PosPluAll")] = dishes;
    demo[QStringLiteral("codeTables")] = tables;
    demo[QStringLiteral("openBills")] = QJsonArray();
    demo[QStringLiteral("salesLimits")] = QJsonArray();
    const QString path = dir.filePath(QStringLiteral("small.json"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(QJsonDocument(demo).toJson());
    return path;
}

TEST(ServerResources, PackageHoldsPicturesThumbnailsAndInterfaceImages)
{
    QTemporaryDir dir;
    ServerFixture fx(false, smallDemo(dir));
    const HttpReply zip = fx.get(QStringLiteral("pluPhoto/assets.zip"));
    ASSERT_EQ(zip.status, 200);
    const auto reader = platform::zip::ZipReader::fromBytes(zip.body);
    ASSERT_TRUE(reader.isOpen()) << reader.error().toStdString();
    QStringList names;
    for (const auto& e : reader.entries())
        names << e.name;
    for (const char* expected : {"1201.JPG", "middlePic/1201.JPG", "1402.JPG", "middlePic/1502.JPG", "app/loginlogo.png", "app/roombackground.png",
                                 "app/theme3icon.png"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_EQ(names.size(), 3 * 2 + 8);
    EXPECT_TRUE(reader.rejected().empty());
    // The same bytes as the single picture route.
    for (const auto& e : reader.entries())
        if (e.name == QLatin1String("middlePic/1402.JPG"))
            EXPECT_EQ(reader.read(e, 10 * 1024 * 1024).data, fx.get(QStringLiteral("pluPhoto/TLV01/middlePic/1402.JPG")).body);
}

TEST(ServerFaultSwitch, IsOffUnlessGivenAtStart)
{
    ServerFixture fx(false);
    Injection in;
    in.operation = QStringLiteral("getPosPccode");
    fx.server().faults().arm(in);
    AmfClient client(fx);
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).fault);
    EXPECT_EQ(fx.post(QStringLiteral("test/fault-injection"), R"({"operation":"getPosPccode"})", "application/json").status, 404);
}

TEST(ServerFaultSwitch, DelayHoldsTheAnswerWhileTheServerKeepsServing)
{
    platform::core::FakeClock clock;
    ServerFixture fx;
    AmfClient slow(fx), quick(fx);
    ASSERT_FALSE(slow.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    ASSERT_FALSE(quick.login(QStringLiteral("MANAGER"), QStringLiteral("manager123"), QStringLiteral("AA-BB-CC-00-00-07")).fault);
    // Armed over the control route, as a test driving the executable would.
    ASSERT_EQ(fx.post(QStringLiteral("test/fault-injection"), R"({"kind":"delay","operation":"getPosPccode","delayMs":5000})", "application/json").status,
              200);

    auto remote = platform::remoting::RemoteObject::create(QStringLiteral("posTableFacade"));
    remote->setChannelSet(slow.channelSet());
    remote->setHeader(QStringLiteral("userDto"), slow.userDtoJson());
    bool answered = false;
    remote->onResult = [&](const platform::remoting::ResultEvent&) { answered = true; };
    remote->call(QStringLiteral("getPosPccode"));
    const int before = platform::core::Scheduler::instance().pendingCount();
    ASSERT_TRUE(waitUntil([&] { return platform::core::Scheduler::instance().pendingCount() > before; }));
    EXPECT_FALSE(quick.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData")).fault);
    EXPECT_FALSE(answered);
    clock.advance(5000);
    EXPECT_TRUE(waitUntil([&] { return answered; }));
    remote->clearHandlers();
}

// One remoting call as raw HTTP, for tests that need the connection in their hands.
QByteArray remotingRequest(const QString& operation, const QString& messageId, const QString& userDtoJson, const QByteArray& cookie)
{
    platform::amf::AmfPacket packet;
    const Value message = Value::object(
        {{QStringLiteral("body"), Value::array({})},
         {QStringLiteral("destination"), QStringLiteral("posTableFacade")},
         {QStringLiteral("headers"), Value::object({{QStringLiteral("DSId"), QStringLiteral("nil")},
                                                    {QStringLiteral("userDto"), userDtoJson}})},
         {QStringLiteral("messageId"), messageId},
         {QStringLiteral("operation"), operation}},
        platform::amf::AmfClassNames::RemotingMessage);
    packet.bodies.push_back({QStringLiteral("null"), QStringLiteral("/1"), Value::array({message})});
    const QByteArray body = *packet.encode();
    return "POST /pos/messagebroker/amf HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\nCookie: " + cookie
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A logged-in client whose next getPosPccode is answered 5 s late, and a raw connection to
// the server to send it on.
struct DelayedCall {
    platform::core::FakeClock clock;
    ServerFixture fx;
    AmfClient client{fx};
    QTcpSocket socket;

    void setUp()
    {
        ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
        Injection delay;
        delay.kind = Injection::Kind::Delay;
        delay.operation = QStringLiteral("getPosPccode");
        delay.delayMs = 5000;
        fx.server().faults().arm(delay);
        socket.connectToHost(QHostAddress::LocalHost, fx.server().port());
        ASSERT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }
};

// A client that gives up on a delayed answer (its own request time-out) closes the connection;
// the answer due later must find nobody to write to and leave the server serving.
TEST(ServerFaultSwitch, DelayedAnswerToAClientThatHungUpIsDropped)
{
    DelayedCall d;
    ASSERT_NO_FATAL_FAILURE(d.setUp());
    auto& [clock, fx, client, socket] = d;
    socket.write(remotingRequest(QStringLiteral("getPosPccode"), QStringLiteral("M-1"), client.userDtoJson(), client.sessionCookie()));
    const int before = platform::core::Scheduler::instance().pendingCount();
    ASSERT_TRUE(waitUntil([&] { return platform::core::Scheduler::instance().pendingCount() > before; }));
    socket.abort();
    // The server notices the hang-up while it answers another call.
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData")).fault);
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData")).fault);

    clock.advance(5000);
    EXPECT_TRUE(waitUntil([&] { return platform::core::Scheduler::instance().pendingCount() <= before; }));
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).fault);
}

// HTTP/1.1 answers a connection's requests in the order they came: a client that sends its
// next call before the delayed answer came must not read the quick answer as the slow one's.
TEST(ServerFaultSwitch, DelayedAnswerIsNotOvertakenOnItsConnection)
{
    DelayedCall d;
    ASSERT_NO_FATAL_FAILURE(d.setUp());
    auto& [clock, fx, client, socket] = d;
    const int before = platform::core::Scheduler::instance().pendingCount();
    socket.write(remotingRequest(QStringLiteral("getPosPccode"), QStringLiteral("M-SLOW"), client.userDtoJson(), client.sessionCookie())
                 + remotingRequest(QStringLiteral("getCashierData"), QStringLiteral("M-QUICK"), client.userDtoJson(), client.sessionCookie()));
    ASSERT_TRUE(waitUntil([&] { return platform::core::Scheduler::instance().pendingCount() > before; }));
    // The quick call is answered on another connection meanwhile, so the server has read it too.
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData")).fault);
    QByteArray received = socket.readAll();
    EXPECT_TRUE(received.isEmpty()) << received.left(200).toStdString();

    clock.advance(5000);
    ASSERT_TRUE(waitUntil([&] {
        received += socket.readAll();
        return received.count("HTTP/1.1 200") == 2 && received.contains("M-QUICK");
    }));
    EXPECT_LT(received.indexOf("M-SLOW"), received.indexOf("M-QUICK"));
}

} // namespace
