// The remoting client against a loopback AMF endpoint: the connect ping, calls with their
// headers, results, faults, time-outs with a late answer, answers out of order, and each
// failure of the channel with its fault code.
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/FaultCodes.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/RemotingTexts.h"
#include "support/AmfTestEndpoint.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestCertificate.h"
#include "support/QtPrint.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace platform;
using core::Value;
using remoting::FaultCodes::ChannelCallFailed;
using Reply = AmfTestEndpoint::Reply;

namespace {

// Gives each test a fake clock, a record of the notices and helpers that build a RemoteObject
// already wired to that record. The server is a local of the test, so it is gone before the
// fixture's members are.
class RemoteObjectTest : public ::testing::Test {
protected:
    // Time-outs are measured on this clock, so none can strike unless a test advances it.
    core::FakeClock clock;
    std::vector<QString> log;  // "invoke", "result", "fault" in order
    std::vector<remoting::ResultEvent> results;
    std::vector<remoting::FaultEvent> faults;

    // The body runs before the members are destroyed, so pending timers are dropped while the
    // clock and the vectors still exist. The cookie store is shared by the whole run; without
    // clearing it, one test's session would be sent in the next.
    ~RemoteObjectTest() override
    {
        core::Scheduler::instance().clear();
        remoting::ChannelSet::runCookies()->clear();
    }

    // Builds a set with a single channel for the address. The idle limit stays at 0 unless a test
    // asks for one.
    std::shared_ptr<remoting::RemoteObject> object(const QUrl& url, const QString& destination = QStringLiteral("posTableFacade"), qint64 idleMs = 0)
    {
        auto set = remoting::ChannelSet::create({remoting::AmfChannel{QStringLiteral("my-amf"), url, remoting::AmfChannel::Kind::Amf, idleMs}});
        return objectOn(set, destination);
    }

    // The handlers point at the fixture, so several objects in one test write into the same
    // vectors. The set may be null, which one test uses to call without a channel.
    std::shared_ptr<remoting::RemoteObject> objectOn(std::shared_ptr<remoting::ChannelSet> set, const QString& destination = QStringLiteral("posTableFacade"))
    {
        auto ro = remoting::RemoteObject::create(destination);
        ro->setChannelSet(std::move(set));
        ro->onInvoke = [this](const remoting::InvokeEvent&) { log.push_back(QStringLiteral("invoke")); };
        ro->onResult = [this](const remoting::ResultEvent& e) { log.push_back(QStringLiteral("result")); results.push_back(e); };
        ro->onFault = [this](const remoting::FaultEvent& e) { log.push_back(QStringLiteral("fault")); faults.push_back(e); };
        return ro;
    }

    // Counts results and faults together since the vectors were last emptied, not since the last
    // call: after one settled call the next needs settled(2).
    bool settled(size_t n) { return AmfTestEndpoint::spinUntil([&] { return results.size() + faults.size() >= n; }); }
};

} // namespace

TEST_F(RemoteObjectTest, PingsOnceThenCallsWithHeadersCookieAndClientId)
{
    AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) {
        // The acknowledgement hands out two things the later calls must bring back: the client id
        // and the session cookie.
        if (r.isPing())
            return AmfTestEndpoint::pingAck(r, QStringLiteral("DS-1")).header("Set-Cookie", "JSESSIONID=abc123; Path=/");
        // The answer repeats the operation and the number of arguments as the server decoded them.
        return AmfTestEndpoint::result(r, Value::array({Value(r.operation()), Value(qint64(r.arguments().size()))}));
    });
    auto ro = object(server.url());
    ro->setHeader(QStringLiteral("userDto"), Value("{\"id\":\"7\"}"));
    ro->setUserInfo(QStringLiteral("{\"userCode\":\"w1\"}"));

    // Four arguments that are easily confused: a text, an empty text, null and undefined.
    auto token = ro->call(QStringLiteral("getPosSortAll"), {Value("P1"), Value(""), Value::null(), Value()});
    EXPECT_EQ(log, std::vector<QString>{QStringLiteral("invoke")});  // taken for sending at once
    ASSERT_TRUE(settled(1));
    ro->call(QStringLiteral("getPosPccode"));
    ASSERT_TRUE(settled(2));

    // The second call goes over the connection the first one opened, so there is no second ping.
    ASSERT_EQ(server.requestCount(), 3);  // one ping, two calls
    const auto& ping = server.requests()[0];
    EXPECT_TRUE(ping.isPing());
    EXPECT_EQ(ping.header("content-type"), QByteArray("application/x-amf"));
    // No id has been given out yet, so the ping says "nil"; the call below carries the id from the
    // acknowledgement.
    EXPECT_EQ(ping.messageHeader(QStringLiteral("DSId")), Value("nil"));

    const auto& call = server.requests()[1];
    EXPECT_EQ(call.className(), QStringLiteral("flex.messaging.messages.RemotingMessage"));
    EXPECT_EQ(call.destination(), QStringLiteral("posTableFacade"));
    EXPECT_EQ(call.operation(), QStringLiteral("getPosSortAll"));
    const std::vector<Value> args = call.arguments();
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], Value("P1"));
    EXPECT_EQ(args[1], Value(""));  // the empty text, none and undefined stay apart
    EXPECT_TRUE(args[2].isNull());
    EXPECT_TRUE(args[3].isUndefined());
    EXPECT_EQ(call.messageHeader(QStringLiteral("userDto")), Value("{\"id\":\"7\"}"));
    EXPECT_EQ(call.messageHeader(remoting::RemoteObject::userInfoHeader()), Value("{\"userCode\":\"w1\"}"));
    EXPECT_EQ(call.messageHeader(QStringLiteral("DSId")), Value("DS-1"));
    // The message id has groups of 8, 4, 4, 4 and 12 hexadecimal digits in capitals.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")).match(call.messageId()).hasMatch());
    // The clock has not moved since the call, so the time can be compared exactly.
    EXPECT_EQ(call.message().asObject()->get(QStringLiteral("timestamp")).toInt(), clock.nowMs());
    EXPECT_TRUE(call.header("cookie").contains("JSESSIONID=abc123"));
    EXPECT_TRUE(server.requests()[2].header("cookie").contains("JSESSIONID=abc123"));

    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("invoke"), QStringLiteral("result"), QStringLiteral("invoke"), QStringLiteral("result")}));
    ASSERT_EQ(results.size(), 2u);
    // The count of 4 shows that null and undefined at the end are sent and not cut off.
    EXPECT_EQ(results[0].result, Value::array({Value("getPosSortAll"), Value(4)}));
    // The token returned by call() comes back with the event, which is how a caller recognises its
    // own answer.
    EXPECT_EQ(results[0].token, token);
    EXPECT_EQ(results[0].messageId(), call.messageId());
    // The answer names the request's id as its correlation id; that is the link between the two.
    EXPECT_EQ(results[0].message.correlationId, call.messageId());
    EXPECT_EQ(ro->channelSet()->clientId(), core::MaybeText(QStringLiteral("DS-1")));
    EXPECT_TRUE(ro->channelSet()->connected());
}

TEST_F(RemoteObjectTest, ServerFaultCarriesExtendedDataAndTheRequest)
{
    AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) {
        if (r.isPing())
            return AmfTestEndpoint::pingAck(r);
        // Data of the application that travels beside the code, text and detail of the fault.
        auto ext = Value::object({{QStringLiteral("from"), Value("OV")}, {QStringLiteral("bizType"), Value("1")}});
        return AmfTestEndpoint::fault(r, QStringLiteral("Server.Processing"), QStringLiteral("餐台已占用"), QStringLiteral(""), ext);
    });
    auto ro = object(server.url(), QStringLiteral("posMasterFacade"));
    auto token = ro->call(QStringLiteral("savePosMaster"), {Value("T01")});
    ASSERT_TRUE(settled(1));
    ASSERT_EQ(faults.size(), 1u);
    const auto& f = faults[0];
    EXPECT_EQ(f.faultCode, QStringLiteral("Server.Processing"));
    EXPECT_EQ(f.faultString, QStringLiteral("餐台已占用"));
    EXPECT_EQ(f.faultDetail, QStringLiteral(""));
    ASSERT_TRUE(f.message);
    EXPECT_EQ(f.message->extended(QStringLiteral("from")), Value("OV"));
    EXPECT_EQ(f.message->extended(QStringLiteral("bizType")), Value("1"));
    // The event offers the same data directly and through its message, and both must agree.
    EXPECT_EQ(f.extendedData, f.message->extendedData);
    EXPECT_EQ(f.token, token);
    EXPECT_EQ(f.messageId, token->message.messageId);
    // The token keeps the whole request, so a fault handler can tell which destination and
    // operation failed.
    EXPECT_EQ(f.token->message.destination, QStringLiteral("posMasterFacade"));
    EXPECT_EQ(f.token->message.operation, QStringLiteral("savePosMaster"));
    EXPECT_TRUE(results.empty());
}

TEST_F(RemoteObjectTest, TimedOutCallFailsOnceAndItsLateAnswerIsDropped)
{
    AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) {
        if (r.isPing())
            return AmfTestEndpoint::pingAck(r);
        // Held back for 5000 ms on the fake clock, well past the time-out of 2000 ms set below.
        if (r.operation() == QLatin1String("slow"))
            return AmfTestEndpoint::result(r, Value("late")).after(5000);
        return AmfTestEndpoint::result(r, Value("quick"));
    });
    auto ro = object(server.url());
    // The limit is given in seconds: the fault is due after 2000 ms, so 1999 must still be quiet.
    ro->setRequestTimeout(2);
    ro->call(QStringLiteral("slow"));
    // The ping and the slow call. Waiting for both makes sure the call has left before time
    // passes.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return server.requestCount() == 2; }));

    clock.advance(1999);
    EXPECT_TRUE(faults.empty());
    clock.advance(1);
    // The fault is delivered inside advance, without running the event loop.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].faultCode, remoting::FaultCodes::RequestTimeout);
    EXPECT_EQ(faults[0].faultString, QStringLiteral("请求超时"));
    EXPECT_EQ(faults[0].faultDetail, remoting::RemotingTexts::text(QStringLiteral("requestTimedOut.details")));

    clock.advance(3000);  // the server sends the late answer now
    // 1999, 1 and 3000 ms add up to the 5000 after which the server lets the late answer go. The
    // quick call shows that the channel still works beside it.
    ro->call(QStringLiteral("quick"));
    ASSERT_TRUE(settled(2));
    // The condition is never true, so the loop runs for the whole 100 ms of real time.
    AmfTestEndpoint::spinUntil([] { return false; }, 100);  // leave the late answer time to arrive
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, Value("quick"));
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_EQ(ro->channelSet()->pendingCount(), 0);
}

TEST_F(RemoteObjectTest, TimedOutCallsDoNotKeepTheConnectionsToTheServerBusy)
{
    // A server that never answers some operation: once those calls have timed out, their
    // requests must not hold the few connections a client keeps to one host.
    AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) {
        if (r.isPing())
            return AmfTestEndpoint::pingAck(r);
        // A held request stays unanswered for the rest of the test, so only the client can give up
        // its connection.
        return r.operation() == QLatin1String("hangs") ? Reply::hold() : AmfTestEndpoint::result(r, Value("quick"));
    });
    auto ro = object(server.url());
    ro->setRequestTimeout(1);
    const int hung = 6;  // as many connections as the client opens to one host
    for (int i = 0; i < hung; ++i)
        ro->call(QStringLiteral("hangs"));
    // One ping and six calls: all of them have reached the server and occupy their connections.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return server.requestCount() == 1 + hung; }));
    clock.advance(1000);
    // The one second is over for all six at once, each with a fault of its own.
    ASSERT_EQ(faults.size(), size_t(hung));
    for (const auto& f : faults)
        EXPECT_EQ(f.faultCode, remoting::FaultCodes::RequestTimeout);

    ro->call(QStringLiteral("quick"));
    // Six faults and one result. The quick call can get through only if the timed-out requests
    // have let their connections go.
    ASSERT_TRUE(settled(hung + 1));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, Value("quick"));
    EXPECT_EQ(faults.size(), size_t(hung));
    EXPECT_EQ(ro->channelSet()->pendingCount(), 0);
}

TEST_F(RemoteObjectTest, AnswersInReverseOrderReachTheirOwnCalls)
{
    AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) {
        // Only the ping is answered by itself; the test answers the calls by hand, in the order it
        // wants.
        return r.isPing() ? AmfTestEndpoint::pingAck(r) : Reply::hold();
    });
    auto ro = object(server.url());
    // Both calls have the same destination and operation, so only the message id can tell their
    // answers apart.
    auto first = ro->call(QStringLiteral("setCashier"), {Value("1")});
    auto second = ro->call(QStringLiteral("setCashier"), {Value("2")});
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return server.requestCount() == 3; }));
    // Calls made while connecting wait for the ping and keep their order.
    EXPECT_EQ(server.requests()[1].arguments()[0], Value("1"));
    EXPECT_EQ(server.requests()[2].arguments()[0], Value("2"));

    // answer() counts requests from 1 and requests() from 0, so request 3 is requests()[2], the
    // second call.
    server.answer(3, AmfTestEndpoint::result(server.requests()[2], Value("date-2")));
    ASSERT_TRUE(settled(1));
    server.answer(2, AmfTestEndpoint::result(server.requests()[1], Value("date-1")));
    ASSERT_TRUE(settled(2));
    ASSERT_EQ(results.size(), 2u);
    // The events follow the order of the answers, while each token still belongs to the call that
    // was answered.
    EXPECT_EQ(results[0].token, second);
    EXPECT_EQ(results[0].result, Value("date-2"));
    EXPECT_EQ(results[1].token, first);
    EXPECT_EQ(results[1].result, Value("date-1"));
}

TEST_F(RemoteObjectTest, ChannelFailuresGiveTheirFaultCodes)
{
    // One way for the server to spoil the answer to a call, with the fault code, a part of the
    // detail and the fault string that must come of it.
    struct Row {
        const char* name;
        std::function<Reply(const AmfTestEndpoint::Request&)> answer;
        QString code;
        QString detailPart;
        QString text;  // the fault string, in Chinese
    };
    const QString callFailed = QStringLiteral("通道调用失败");
    // The codes separate three cases. An answer that is an error or cannot be read means the call
    // failed. A connection that closes without a complete answer leaves open whether the server
    // did the work, so delivery is in doubt; an error status that was already received decides the
    // matter even if its body is cut. An intact packet without an answer to this message is a
    // failed acknowledgement.
    const Row rows[] = {
        {"HTTP 500", [](const auto&) { return Reply::httpStatus(500, "boom"); }, ChannelCallFailed, QStringLiteral("HTTP: Status 500"), callFailed},
        {"not AMF", [](const auto&) { return Reply::raw("<html>proxy error</html>"); }, ChannelCallFailed, QStringLiteral("not an AMF packet"), callFailed},
        {"connection closed", [](const auto&) { return Reply::close(); }, remoting::FaultCodes::DeliveryInDoubt, QStringLiteral("可能已送达"), QStringLiteral("通道已断开")},
        // The server took the request and began to answer: it may well have done the work.
        {"connection closed in the middle of the answer", [](const auto& r) { return AmfTestEndpoint::result(r, Value("餐台已开台")).cutAfter(20); },
         remoting::FaultCodes::DeliveryInDoubt, QStringLiteral("可能已送达"), QStringLiteral("通道已断开")},
        {"error status closed in the middle of its body", [](const auto&) { return Reply::httpStatus(502, QByteArray(100, 'x')).cutAfter(10); },
         ChannelCallFailed, QStringLiteral("HTTP: Status 502"), callFailed},
        {"answer to another message", [](const auto& r) {
             auto reply = AmfTestEndpoint::result(r, Value(1));
             // The packet is well formed and arrives on the right request; only the id it answers
             // to is wrong.
             reply.packet.bodies[0].value.asObject()->set(QStringLiteral("correlationId"), Value("SOMEONE-ELSE"));
             return reply;
         }, remoting::FaultCodes::AcknowledgeFailed, QString(), QStringLiteral("确认失败")},
        {"no body for this call", [](const auto&) { return Reply::withPacket({}); }, remoting::FaultCodes::AcknowledgeFailed, QString(), QStringLiteral("确认失败")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The vectors belong to the fixture, so without this settled(1) would be true at once from
        // the row before.
        faults.clear();
        results.clear();
        // The ping succeeds in every row, so the failure always meets a call that was really sent.
        // Server and channel set are new each time and carry nothing over.
        AmfTestEndpoint server([&](const AmfTestEndpoint::Request& r) { return r.isPing() ? AmfTestEndpoint::pingAck(r) : row.answer(r); });
        auto ro = object(server.url());
        ro->call(QStringLiteral("getPosPccode"));
        ASSERT_TRUE(settled(1));
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].faultCode, row.code);
        EXPECT_EQ(faults[0].faultString, row.text);
        EXPECT_TRUE(faults[0].faultDetail.contains(row.detailPart)) << faults[0].faultDetail.toStdString();
        // The fault names the request's id even where no usable message came from the server, and
        // it still has a message to read.
        EXPECT_EQ(faults[0].messageId, faults[0].token->message.messageId);
        ASSERT_TRUE(faults[0].message);
    }
}

TEST_F(RemoteObjectTest, AnswerLargerThanTheChannelLimitFailsTheCall)
{
    // The server reads this by reference, so the test can switch the answer to the ping halfway
    // through.
    bool bigPing = false;
    AmfTestEndpoint server([&](const AmfTestEndpoint::Request& r) {
        // 300000 characters against a limit of 1000 bytes; the ordinary acknowledgement and the
        // "small" answer fit within it.
        const Value big(QString(300000, QLatin1Char('x')));
        if (r.isPing())
            return bigPing ? AmfTestEndpoint::result(r, big) : AmfTestEndpoint::pingAck(r);
        return r.operation() == QLatin1String("big") ? AmfTestEndpoint::result(r, big) : AmfTestEndpoint::result(r, Value("small"));
    });
    auto channel = remoting::AmfChannel::plain(QStringLiteral("my-amf"), server.url().toString());
    EXPECT_EQ(channel.maxReplyBytes, qint64(256) << 20);
    // Set before the channel goes into a set. Both sets below are made from this channel and share
    // the limit.
    channel.maxReplyBytes = 1000;
    auto ro = objectOn(remoting::ChannelSet::create({channel}));
    ro->call(QStringLiteral("big"));
    ASSERT_TRUE(settled(1));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].faultCode, ChannelCallFailed);
    EXPECT_TRUE(faults[0].faultDetail.contains(QStringLiteral("larger than 1000 bytes"))) << faults[0].faultDetail.toStdString();
    ro->call(QStringLiteral("small"));  // the channel pings again and goes on
    ASSERT_TRUE(settled(2));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, Value("small"));

    // An oversized answer to the ping fails the connect.
    bigPing = true;
    auto other = objectOn(remoting::ChannelSet::create({channel}));
    other->call(QStringLiteral("small"));
    // One fault and one result from before, and now the fault of this call.
    ASSERT_TRUE(settled(3));
    ASSERT_EQ(faults.size(), 2u);
    // The connect failed, so the call itself was never sent: the code is that of a failed send,
    // not of a failed call.
    EXPECT_EQ(faults[1].faultCode, remoting::FaultCodes::MessageSend);
    EXPECT_TRUE(faults[1].faultDetail.contains(QStringLiteral("larger than 1000 bytes"))) << faults[1].faultDetail.toStdString();
}

TEST_F(RemoteObjectTest, FailedCallDropsTheConnectionAndTheNextCallPingsAgain)
{
    // Counts calls only, since pings return before it is raised. The first call fails and the
    // later ones succeed.
    int calls = 0;
    AmfTestEndpoint server([&](const AmfTestEndpoint::Request& r) {
        if (r.isPing())
            return AmfTestEndpoint::pingAck(r);
        return ++calls == 1 ? Reply::httpStatus(500) : AmfTestEndpoint::result(r, Value("ok"));
    });
    auto ro = object(server.url());
    ro->call(QStringLiteral("a"));
    ASSERT_TRUE(settled(1));
    // One failed call is enough to make the set count as disconnected.
    EXPECT_FALSE(ro->channelSet()->connected());
    ro->call(QStringLiteral("b"));
    ASSERT_TRUE(settled(2));
    // Ping, failed call, new ping, second call: the third request must therefore be a ping.
    ASSERT_EQ(server.requestCount(), 4);
    EXPECT_TRUE(server.requests()[2].isPing());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, Value("ok"));
}

TEST_F(RemoteObjectTest, RefusedConnectionFailsTheSend)
{
    quint16 port;
    {
        QTcpServer probe;  // take a free port, then leave it closed
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        // The number is read while the probe still listens; after the block nothing answers there.
        port = probe.serverPort();
    }
    auto ro = object(QUrl(QStringLiteral("http://127.0.0.1:%1/pos/messagebroker/amf").arg(port)));
    ro->call(QStringLiteral("getPosPccode"));
    // Both calls wait for the same connect, so its failure must give each of them a fault, in the
    // order of the calls.
    ro->call(QStringLiteral("getCashierData"));
    ASSERT_TRUE(settled(2));
    ASSERT_EQ(faults.size(), 2u);
    for (const auto& f : faults) {
        EXPECT_EQ(f.faultCode, remoting::FaultCodes::MessageSend);
        EXPECT_EQ(f.faultString, QStringLiteral("发送失败"));
        // The fault code speaks of the send, while the detail begins with the code of the connect
        // failure behind it.
        EXPECT_TRUE(f.faultDetail.startsWith(QStringLiteral("Channel.Connect.Failed"))) << f.faultDetail.toStdString();
    }
    EXPECT_EQ(faults[0].token->message.operation, QStringLiteral("getPosPccode"));
    EXPECT_EQ(faults[1].token->message.operation, QStringLiteral("getCashierData"));
}

TEST_F(RemoteObjectTest, SecureChannelRefusesAnUntrustedCertificate)
{
    const TestCertificate& cert = TestCertificate::localhost();
    if (!cert.isValid())
        GTEST_SKIP() << "openssl is not installed";
    LoopbackHttpServer server(&cert);  // the handshake fails before any AMF is spoken
    const auto channel = remoting::AmfChannel::plain(QStringLiteral("my-amf"), server.url(QStringLiteral("/pos/messagebroker/amfsecure")));
    // plain() chooses the kind from the address, and the test is worth something only if this is
    // the secure one.
    ASSERT_EQ(channel.kind, remoting::AmfChannel::Kind::SecureAmf);
    auto ro = objectOn(remoting::ChannelSet::create({channel}));
    // Gives the call something confidential to carry, which must not leave before the certificate
    // is accepted.
    ro->setUserInfo(QStringLiteral("{\"userCode\":\"w1\"}"));
    ro->call(QStringLiteral("getPosPccode"));
    ASSERT_TRUE(settled(1));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].faultCode, remoting::FaultCodes::MessageSend);
    EXPECT_EQ(server.requestCount(), 0);  // nothing went over the refused connection
    EXPECT_FALSE(ro->channelSet()->connected());
}

TEST_F(RemoteObjectTest, CallWithoutAChannelFailsFromTheEventLoop)
{
    // The object has no channel set at all, so there is nothing to connect to.
    auto ro = objectOn(nullptr);
    ro->call(QStringLiteral("x"));
    EXPECT_TRUE(faults.empty());  // never from inside call()
    // The fault arrives once the event loop runs, so a caller can finish its work with the token
    // before any handler is called.
    ASSERT_TRUE(settled(1));
    EXPECT_EQ(faults[0].faultCode, remoting::FaultCodes::MessageSend);
}

// The session cookie the server sets at the login is sent for the rest of the run: after a
// disconnect, and by a channel set made anew after a recovery; a set given its own store (a
// second terminal played by a test) keeps its cookies apart.
TEST_F(RemoteObjectTest, SessionCookieIsKeptForTheRunAcrossNewChannelSets)
{
    AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) {
        if (r.isPing())
            return AmfTestEndpoint::pingAck(r);
        auto reply = AmfTestEndpoint::result(r, Value(true));
        // Only the login sets a cookie; wherever it appears later, the client has kept it.
        if (r.operation() == QLatin1String("login"))
            reply = reply.header("Set-Cookie", "catering-session-7=0123abcd; Path=/; HttpOnly");
        return reply;
    });
    // Counts from 0, pings included.
    auto cookieOf = [&](int request) { return server.requests()[size_t(request)].header("cookie"); };
    auto first = object(server.url());
    first->call(QStringLiteral("login"));
    ASSERT_TRUE(settled(1));
    ASSERT_EQ(first->channelSet()->cookies().size(), 1);
    EXPECT_TRUE(first->channelSet()->cookies()[0].isHttpOnly());
    // Ends the connection but not the session: the next call pings again and must still send the
    // cookie.
    first->channelSet()->disconnectAll();
    first->call(QStringLiteral("afterDisconnect"));
    ASSERT_TRUE(settled(2));
    EXPECT_EQ(cookieOf(3), QByteArray("catering-session-7=0123abcd"));  // request 2 was the new ping

    // A new object with a new set, which shares the run's cookie store because it was given none
    // of its own. Its ping is request 4 and its call request 5.
    auto renewed = object(server.url());
    renewed->call(QStringLiteral("afterRecovery"));
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(cookieOf(5), QByteArray("catering-session-7=0123abcd"));

    // The second argument replaces the shared store, so this set starts without cookies. Its ping
    // is request 6 and its call request 7.
    auto own = objectOn(remoting::ChannelSet::create({remoting::AmfChannel::plain(QStringLiteral("my-amf"), server.url().toString())},
                                                     std::make_shared<remoting::CookieStore>()));
    own->call(QStringLiteral("otherTerminal"));
    ASSERT_TRUE(settled(4));
    EXPECT_TRUE(cookieOf(7).isEmpty()) << cookieOf(7).toStdString();
    EXPECT_TRUE(own->channelSet()->cookies().isEmpty());
}

TEST_F(RemoteObjectTest, IdleConnectionAndDisconnectFailCallsInFlight)
{
    AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) { return r.isPing() ? AmfTestEndpoint::pingAck(r) : Reply::hold(); });
    // Sets an idle limit of 1000 ms on the channel and none on the request, so the fault below can
    // come only from the silent connection.
    auto ro = object(server.url(), QStringLiteral("posPluFacade"), 1000);
    ro->call(QStringLiteral("idle"));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return server.requestCount() == 2; }));
    clock.advance(1000);
    ASSERT_TRUE(settled(1));
    // Silence on the connection is reported as a failed call, whereas cutting the connection
    // oneself, further down, leaves the delivery in doubt.
    EXPECT_EQ(faults[0].faultCode, ChannelCallFailed);
    EXPECT_TRUE(faults[0].faultDetail.contains(QStringLiteral("idle")));

    ro->call(QStringLiteral("cut"));
    // Ping and call from before, then a new ping and the second call, since the idle fault had
    // dropped the connection.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return server.requestCount() == 4; }));
    ro->channelSet()->disconnectAll();
    // The event loop is not run in between: disconnectAll itself delivers the fault.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[1].faultCode, remoting::FaultCodes::DeliveryInDoubt);
    EXPECT_EQ(ro->channelSet()->pendingCount(), 0);
}

TEST_F(RemoteObjectTest, ObjectLivesWhileItsCallIsInFlight)
{
    AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) {
        return r.isPing() ? AmfTestEndpoint::pingAck(r) : AmfTestEndpoint::result(r, Value(1));
    });
    {
        auto ro = object(server.url());
        ro->call(QStringLiteral("fireAndForget"));
    }  // the caller lets go at once, as facades do
    // The handlers were set on the object that the test has released, so a result can be recorded
    // only if the call in flight keeps them alive.
    ASSERT_TRUE(settled(1));
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(RemoteObjectTest, CallTimingOutWhileTheChannelConnectsIsNeverSent)
{
    // Even the ping is held, so the call stays in the queue behind the connect.
    AmfTestEndpoint server([](const AmfTestEndpoint::Request&) { return Reply::hold(); });
    auto ro = object(server.url());
    ro->setRequestTimeout(1);
    ro->call(QStringLiteral("waits"));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return server.requestCount() == 1; }));
    // The time limit covers the waiting as well, not only the time after sending.
    clock.advance(1000);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].faultCode, remoting::FaultCodes::RequestTimeout);
    // The connect succeeds after all, now that the call it was meant for has already failed.
    server.answer(1, AmfTestEndpoint::pingAck(server.requests()[0]));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return ro->channelSet()->connected(); }));
    // Gives a call sent by mistake 50 ms of real time to show up; the ping must remain the only
    // request.
    AmfTestEndpoint::spinUntil([] { return false; }, 50);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(results.empty());
}

TEST(AmfChannel, KindsFollowTheirAddresses)
{
    using remoting::AmfChannel;
    // plain() tells the two kinds apart by the address: https gives the secure one and http the
    // ordinary one.
    EXPECT_EQ(AmfChannel::plain(QStringLiteral("my-amf"), QStringLiteral("https://h/pos/messagebroker/amfsecure")).kind, AmfChannel::Kind::SecureAmf);
    EXPECT_EQ(AmfChannel::plain(QStringLiteral("my-amf"), QStringLiteral("http://h/pos/messagebroker/amf")).kind, AmfChannel::Kind::Amf);
    const AmfChannel s = AmfChannel::streaming(QStringLiteral("my-streaming-amf"), QStringLiteral("http://h/platform/messagebroker/amf"));
    // The streaming channel is given the ordinary address and changes its last part itself, from
    // "amf" to "streamingamf".
    EXPECT_EQ(s.uri.toString(), QStringLiteral("http://h/platform/messagebroker/streamingamf"));
    EXPECT_EQ(s.kind, AmfChannel::Kind::StreamingAmf);
    EXPECT_EQ(AmfChannel::polling(QStringLiteral("my-polling-amf"), QStringLiteral("http://h/pos/messagebroker/amfpolling")).kind, AmfChannel::Kind::PollingAmf);
    EXPECT_FALSE(AmfChannel{}.hasAddress());
}

TEST(RemotingTexts, ClientFaultTextsAreChinese)
{
    using remoting::RemotingTexts;
    EXPECT_EQ(RemotingTexts::text(QStringLiteral("sendFailed")), QStringLiteral("发送失败"));
    for (const char* key : {"cannotConnectToDestination", "noErrorForMessage", "requestTimedOut.details", "deliveryInDoubt.details"}) {
        const QString t = RemotingTexts::text(QLatin1String(key));
        // An unknown key comes back unchanged, as shown below, so a different text proves that the
        // entry exists.
        EXPECT_NE(t, QLatin1String(key));
        // At least one character must lie between U+4E00 and U+9FFF, the basic block of Chinese
        // characters.
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]")))) << key;
    }
    EXPECT_EQ(RemotingTexts::text(QStringLiteral("no.such.key")), QStringLiteral("no.such.key"));
    // The language is an optional second argument; without it the texts are the Chinese ones.
    EXPECT_EQ(RemotingTexts::text(QStringLiteral("sendFailed"), QStringLiteral("en_US")), QStringLiteral("Send failed"));
}
