#include "util/IntSocketUtil.h"
#include "util/LoadConfig.h"

#include "service/RemoteConn.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"

#include "support/EventLoopWait.h"
#include "support/QtPrint.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using orvalen::event::IntServerEvent;
using orvalen::util::IntSocketUtil;
using orvalen::util::LoadConfig;
using platform::core::FakeClock;
using platform::core::Scheduler;
using platform::core::Value;
using platform::events::Event;

namespace {

// A loopback interface server: keeps every connection and what arrived on it.
struct InterfaceServer {
    QTcpServer server;
    std::vector<QPointer<QTcpSocket>> peers;
    std::vector<QByteArray> received;  // per connection
    std::vector<bool> closed;
    InterfaceServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* peer = server.nextPendingConnection()) {
                const size_t index = peers.size();
                peers.emplace_back(peer);
                received.emplace_back();
                closed.push_back(false);
                QObject::connect(peer, &QTcpSocket::readyRead, [this, index, peer] { received[index] += peer->readAll(); });
                QObject::connect(peer, &QTcpSocket::disconnected, [this, index] { closed[index] = true; });
            }
        });
    }
    ~InterfaceServer()
    {
        // The peers go with the server, after the fields their notices write to.
        for (auto& peer : peers)
            if (peer)
                QObject::disconnect(peer, nullptr, nullptr, nullptr);
    }
    quint16 port() const { return server.serverPort(); }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    QByteArray all() const
    {
        QByteArray out;
        for (const QByteArray& r : received)
            out += r;
        return out;
    }
    void send(size_t connection, const QByteArray& bytes)
    {
        peers.at(connection)->write(bytes);
        peers.at(connection)->flush();
    }
};

// A port nothing listens on: bound, read back and released.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

class IntSocketUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IntSocketUtil::resetForTests();
        // A stand-in for the lookup of the local data.
        IntSocketUtil::addressLookup = [this](const QString& key) {
            auto it = settings.find(key);
            return it == settings.end() ? QStringLiteral("127.0.0.1") : it->second;
        };
        IntSocketUtil::showAlert = [this](const QString& text) { alerts << text; };
        IntSocketUtil::showCusAlert = [this](const QString& text, const QString& title) {
            quietAlerts << (title.isEmpty() ? text : title + u':' + text);
        };
    }
    void TearDown() override
    {
        IntSocketUtil::resetForTests();
        IntSocketUtil::addressLookup = nullptr;
        IntSocketUtil::showAlert = nullptr;
        IntSocketUtil::showCusAlert = nullptr;
        Scheduler::instance().clear();
    }
    // Lets the queue take its next step.
    void step() { clock.advance(IntSocketUtil::SEND_SPACING_MS); }

    FakeClock clock;
    std::map<QString, QString> settings;
    QStringList alerts;
    QStringList quietAlerts;
};

} // namespace

TEST_F(IntSocketUtilTest, FramesCountUtf16UnitsNotBytes)
{
    struct Row { QString message; QString framed; };
    const Row rows[] = {
        {QStringLiteral("105|"), QStringLiteral("C4:105|")},
        {QStringLiteral("303|点菜"), QStringLiteral("C6:303|点菜")},          // ten bytes in UTF-8
        {QStringLiteral("303|\U0001F600"), QStringLiteral("C6:303|\U0001F600")},  // two code units
        {QStringLiteral("close"), QStringLiteral("C5:close")},
        {QString(), QStringLiteral("C0:")},
    };
    for (const Row& r : rows)
        EXPECT_EQ(IntSocketUtil::frame(r.message), r.framed) << r.message.toStdString();
}

TEST_F(IntSocketUtilTest, CommandsBuildTheirBodies)
{
    // Every command goes to a server that is never reached: the queue works on a closed port
    // and the test reads the bodies off the outgoing frames through a listening server instead.
    InterfaceServer server;
    for (const QString& key : {IntSocketUtil::SYS_CARD_SERVER, IntSocketUtil::SYS_CRS_HJZX, IntSocketUtil::SYS_DZFP,
                               IntSocketUtil::SYS_PRINT_SERVER, IntSocketUtil::SYS_DOOR_SERVER,
                               IntSocketUtil::SYS_MEMBERCARD_SERVER, IntSocketUtil::SYS_PS_SERVER,
                               IntSocketUtil::SYS_FUZHU})
        settings[key] = server.address();

    struct Row { const char* name; std::function<void()> send; QString message; };
    const QDateTime arrival(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QDateTime departure(QDate(2026, 12, 31), QTime(23, 0, 9));
    auto params = Value::object({{QStringLiteral("n"), 2}});
    const std::vector<Row> rows = {
        {"call centre, empty body", [] { IntSocketUtil::huJiaoZhongXin(); }, QStringLiteral("105|")},
        {"scan with a null field", [] { IntSocketUtil::scanIdCard("1", 2, "WS", "U", nullptr, "8001", "M"); },
         QStringLiteral("101|1|2|WS|U||8001|M")},
        {"scan picture", [] { IntSocketUtil::scanIdCardPic("2", "ID9"); }, QStringLiteral("101|2|ID9")},
        {"police", [] { IntSocketUtil::policeInfo("F", "1", "张三", "M", "汉", "19800101", "11", "ID", "D", "A", "a", "d", "8001"); },
         QStringLiteral("210|A|F|1|张三|M|汉|19800101|11|ID|D|A|a|d|8001")},
        {"member card type 5", [] { IntSocketUtil::memCard("5", "COM1", "9600", "3", "pw", "DATA", "KS"); },
         QStringLiteral("208|5|DATA|KS")},
        {"member card without data", [] { IntSocketUtil::memCard("1", "COM1", "9600", "3", "pw", ""); },
         QStringLiteral("208|1|COM1|9600|3|pw")},
        {"member card with data", [] { IntSocketUtil::memCard("2", "COM1", "9600", "3", "pw", "DATA"); },
         QStringLiteral("208|2|COM1|9600|3|pw|DATA")},
        {"door card 10", [=] { IntSocketUtil::doorCard("10", "8001", "L1", "true", arrival, departure, "李四"); },
         QStringLiteral("206|10|8001|L1|1|20260304050607|20261231230009|李四")},
        {"door card 10, other type, no dates", [] { IntSocketUtil::doorCard("10", "8001", "L1", true, std::nullopt, std::nullopt, "G"); },
         QStringLiteral("206|10|8001|L1|1|||G")},
        {"door card 10, not true", [] { IntSocketUtil::doorCard("10", "8001", "L1", "false", std::nullopt, std::nullopt, "G"); },
         QStringLiteral("206|10|8001|L1|2|||G")},
        {"door card 20", [] { IntSocketUtil::doorCard("20", "x", "y", "true", std::nullopt, std::nullopt, "z"); },
         QStringLiteral("206|20")},
        {"door card other", [] { IntSocketUtil::doorCard("99", "x", "y", "true", std::nullopt, std::nullopt, "z"); },
         QStringLiteral("206|")},
        {"helper 10", [] { IntSocketUtil::helper("10"); }, QStringLiteral("212|10")},
        {"helper other", [] { IntSocketUtil::helper("3"); }, QStringLiteral("212|")},
        {"invoice", [] { IntSocketUtil::invoiceHander(IntSocketUtil::INVOICE_MODE_2, IntSocketUtil::INVOICE_HANDER_4, "{}"); },
         QStringLiteral("106|2|4|{}")},
        {"e-invoice", [] { IntSocketUtil::getDZFP("C", "A1", 12.5, "k"); }, QStringLiteral("106|C|A1|12.5|k")},
        {"print file", [] { IntSocketUtil::printFile(QByteArray("hi")); }, QStringLiteral("107|3|aGk=")},
        {"print file 2", [] { IntSocketUtil::printFile2("P1", "P2", 2, QByteArray("hi")); }, QStringLiteral("107|4|P1|P2|2|aGk=")},
        {"print report", [=] { IntSocketUtil::printReport("G", "H", "W", "U", "R", "L", "a=1", params); },
         QStringLiteral("107|1|G|H|W|U|R|L|a=1|{\"n\":2}|http://127.0.0.1:8080/pos/messagebroker/amf")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QByteArray before = server.all();
        r.send();
        const QByteArray expected = IntSocketUtil::frame(r.message).toUtf8();
        ASSERT_TRUE(waitUntil([&] { return server.all().size() >= before.size() + expected.size(); }));
        EXPECT_EQ(server.all().mid(before.size()), expected);
        step();
    }
    EXPECT_TRUE(quietAlerts.isEmpty()) << quietAlerts.join(u'\n').toStdString();
    // One connection per code, reused by later commands of the same code.
    EXPECT_EQ(server.peers.size(), 8u);
}

TEST_F(IntSocketUtilTest, FieldsHoldingTheSeparatorAreRefused)
{
    const std::vector<std::function<void()>> refused = {
        [] { IntSocketUtil::scanIdCardPic("a|b", "x"); },
        [] { IntSocketUtil::policeInfo("F", "1", "n|m", "", "", "", "", "", "", "", "", "", ""); },
        [] { IntSocketUtil::getDZFP("C|D", "A", "1", "k"); },
        [] { IntSocketUtil::doorCard("10", "80|01", "L", "true", std::nullopt, std::nullopt, "G"); },
        [] { IntSocketUtil::memCard("5", "", "", "", "", "d|x"); },
        [] { IntSocketUtil::printReport("G", "H", "W", "U", "R", "L", "a|b", Value::object()); },
        [] { IntSocketUtil::printReport("G", "H", "W", "U", "R", "L", "", Value::object({{QStringLiteral("p"), "x|y"}})); },
    };
    for (const auto& send : refused)
        send();
    EXPECT_EQ(quietAlerts.size(), int(refused.size()));
    for (const QString& a : quietAlerts)
        EXPECT_EQ(a, QStringLiteral("数据中禁止使用\"|\"符号，请先检查，或联系系统管理员!"));
    EXPECT_FALSE(IntSocketUtil::isSending());
    EXPECT_EQ(IntSocketUtil::queuedCount(), 0);
}

TEST_F(IntSocketUtilTest, Base64BreaksLinesEvery76Characters)
{
    EXPECT_EQ(IntSocketUtil::base64Lines(QByteArray()), QString());
    EXPECT_EQ(IntSocketUtil::base64Lines(QByteArray("\xfb\xff", 2)), QStringLiteral("+/8="));
    const QString long1 = IntSocketUtil::base64Lines(QByteArray(60, 'a'));  // 80 characters
    EXPECT_EQ(long1.size(), 81);
    EXPECT_EQ(long1.indexOf(u'\n'), 76);
    EXPECT_FALSE(long1.contains(u'\r'));
    const QString exact = IntSocketUtil::base64Lines(QByteArray(57, 'a'));  // exactly 76
    EXPECT_EQ(exact.size(), 77);
    EXPECT_TRUE(exact.endsWith(u'\n'));
    // The frame length counts the line feeds.
    EXPECT_EQ(IntSocketUtil::frame(QStringLiteral("107|3|") + long1), QStringLiteral("C87:107|3|") + long1);
}

TEST_F(IntSocketUtilTest, AddressesAndSocketKeys)
{
    // Nothing stored: the local host.
    EXPECT_EQ(IntSocketUtil::socketKey(IntSocketUtil::PRINT), QStringLiteral("127.0.0.1:107"));
    EXPECT_EQ(IntSocketUtil::hostPortOf(QStringLiteral("127.0.0.1:107")).port, IntSocketUtil::DEFAULT_PORT);
    IntSocketUtil::addressLookup = nullptr;
    EXPECT_EQ(IntSocketUtil::getUrlFromLocalDB(IntSocketUtil::POS_URL), QStringLiteral("127.0.0.1"));
    IntSocketUtil::addressLookup = [this](const QString& key) {
        auto it = settings.find(key);
        return it == settings.end() ? QStringLiteral("127.0.0.1") : it->second;
    };
    settings[IntSocketUtil::SYS_CARD_SERVER] = QStringLiteral("10.0.0.6");
    EXPECT_EQ(IntSocketUtil::socketKey(IntSocketUtil::SCAN), QStringLiteral("10.0.0.6:101"));

    // Host and port.
    settings[IntSocketUtil::SYS_PRINT_SERVER] = QStringLiteral("10.1.1.1:9100");
    EXPECT_EQ(IntSocketUtil::socketKey(IntSocketUtil::PRINT), QStringLiteral("10.1.1.1:9100:107"));
    const auto hp = IntSocketUtil::hostPortOf(IntSocketUtil::socketKey(IntSocketUtil::PRINT));
    EXPECT_EQ(hp.host, QStringLiteral("10.1.1.1"));
    EXPECT_EQ(hp.port, 9100);
    EXPECT_EQ(IntSocketUtil::hostPortOf(QStringLiteral("h:abc:107")).port, 0);
    EXPECT_EQ(IntSocketUtil::hostPortOf(QStringLiteral("h:1:2:107")).host, QStringLiteral("h"));
    EXPECT_EQ(IntSocketUtil::hostPortOf(QStringLiteral("h:1:2:107")).port, IntSocketUtil::DEFAULT_PORT);

    // "config": the installation's address, except for the police registration.
    settings[IntSocketUtil::SYS_PS_SERVER] = QStringLiteral("config");
    EXPECT_EQ(IntSocketUtil::socketKey(IntSocketUtil::POLICE), QStringLiteral("config:210"));
    settings[IntSocketUtil::SYS_PRINT_SERVER] = QStringLiteral("config");
    EXPECT_EQ(IntSocketUtil::socketKey(IntSocketUtil::PRINT), QStringLiteral("127.0.0.1:107"));
    const QString printServer = LoadConfig::printserver;
    LoadConfig::printserver = QStringLiteral("10.9.9.9");
    EXPECT_EQ(IntSocketUtil::socketKey(IntSocketUtil::PRINT), QStringLiteral("10.9.9.9:107"));
    LoadConfig::printserver = printServer;
    settings[IntSocketUtil::SYS_POS303] = QStringLiteral("config");
    settings[IntSocketUtil::SYS_DZFP] = QStringLiteral("config");
    EXPECT_EQ(IntSocketUtil::addressOf(IntSocketUtil::POS303), LoadConfig::pos303);
    EXPECT_EQ(IntSocketUtil::addressOf(IntSocketUtil::DZFP), LoadConfig::pos303);
    // Codes without a key.
    EXPECT_EQ(IntSocketUtil::socketKey(IntSocketUtil::PORT_PS), QStringLiteral("config:110"));
    EXPECT_EQ(IntSocketUtil::socketKey(QStringLiteral("999")), QStringLiteral("config:999"));
}

TEST_F(IntSocketUtilTest, RepliesReachTheirCallbackWhateverTheirSplit)
{
    InterfaceServer server;
    settings[IntSocketUtil::SYS_POS303] = server.address();
    QStringList replies;
    int failNotices = 0;
    IntSocketUtil::dispatcher().addEventListener(IntSocketUtil::DO_PRINT_FAIL, [&](Event&) { ++failNotices; });
    IntSocketUtil::registerHandler(IntSocketUtil::POS303, [&](const QString& m) { replies << m; });

    IntSocketUtil::posSend(IntSocketUtil::POS303, QStringLiteral("a|b"));  // a joined body goes as it is
    ASSERT_TRUE(waitUntil([&] { return server.all() == QByteArray("C7:303|a|b"); }));
    ASSERT_NE(IntSocketUtil::getIntSocket(IntSocketUtil::POS303), nullptr);

    // The head and part of a message, the rest with a character split across the two reads.
    const QByteArray reply = QStringLiteral("C10:303|OK|点\U0001F600").toUtf8();
    server.send(0, reply.left(reply.size() - 5));
    ASSERT_TRUE(waitUntil([&] { return failNotices == 1; }));
    EXPECT_TRUE(replies.isEmpty());
    server.send(0, reply.mid(reply.size() - 5));
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0], QStringLiteral("303|OK|点\U0001F600"));

    // Two frames in one read are both taken.
    server.send(0, "C6:303|A1C6:303|B2");
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 3; }));
    EXPECT_EQ(replies[1], QStringLiteral("303|A1"));
    EXPECT_EQ(replies[2], QStringLiteral("303|B2"));

    // A reply naming another code on this socket is dropped.
    server.send(0, "C6:107|OK");
    const int notices = failNotices;
    ASSERT_TRUE(waitUntil([&] { return failNotices > notices; }));
    EXPECT_EQ(replies.size(), 3);
}

TEST_F(IntSocketUtilTest, AFloodWithoutFramesIsDroppedNotHeld)
{
    InterfaceServer server;
    settings[IntSocketUtil::SYS_POS303] = server.address();
    QStringList replies;
    IntSocketUtil::registerHandler(IntSocketUtil::POS303, [&](const QString& m) { replies << m; });
    IntSocketUtil::posSend(IntSocketUtil::POS303, QStringLiteral("x"));
    ASSERT_TRUE(waitUntil([&] { return server.peers.size() == 1 && !server.all().isEmpty(); }));

    // A head announcing more than the buffer may hold, then a good frame.
    server.send(0, "C99999999:303|");
    int failNotices = 0;
    IntSocketUtil::dispatcher().addEventListener(IntSocketUtil::DO_PRINT_FAIL, [&](Event&) { ++failNotices; });
    ASSERT_TRUE(waitUntil([&] { return failNotices >= 1; }));
    server.send(0, "C6:303|OK");
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0], QStringLiteral("303|OK"));
}

TEST_F(IntSocketUtilTest, PrintRepliesAndFailuresAreShown)
{
    InterfaceServer server;
    settings[IntSocketUtil::SYS_PRINT_SERVER] = server.address();
    int successes = 0;
    IntSocketUtil::dispatcher().addEventListener(IntSocketUtil::DO_PRINT_SUCCESS, [&](Event&) { ++successes; });
    IntSocketUtil::printFile(QByteArray("x"));
    ASSERT_TRUE(waitUntil([&] { return !server.all().isEmpty(); }));
    clock.advance(999);
    EXPECT_EQ(successes, 0);
    clock.advance(1);
    EXPECT_EQ(successes, 1);

    server.send(0, "C13:107|FAILED|缺纸");
    ASSERT_TRUE(waitUntil([&] { return !quietAlerts.isEmpty(); }));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("缺纸")});
    EXPECT_EQ(quietAlerts, QStringList{QStringLiteral("打印出错:缺纸")});

    server.send(0, "C12:107|SUCCESS|");
    const int before = int(quietAlerts.size());
    int notices = 0;
    IntSocketUtil::dispatcher().addEventListener(IntSocketUtil::DO_PRINT_FAIL, [&](Event&) { ++notices; });
    ASSERT_TRUE(waitUntil([&] { return notices == 1; }));
    EXPECT_EQ(quietAlerts.size(), before);
    EXPECT_EQ(alerts.size(), 1);
}

TEST_F(IntSocketUtilTest, ThreeCommandsToAClosedPortFailInTurnAndLeaveTheQueueIdle)
{
    settings[IntSocketUtil::SYS_DOOR_SERVER] = QStringLiteral("127.0.0.1:%1").arg(closedPort());
    QStringList errors;
    int failNotices = 0;
    IntSocketUtil::dispatcher().addEventListener(IntServerEvent::ERROR + IntSocketUtil::DOORCARD, [&](Event& e) {
        errors << static_cast<IntServerEvent&>(e).msg;
    });
    IntSocketUtil::dispatcher().addEventListener(IntSocketUtil::DO_PRINT_FAIL, [&](Event&) { ++failNotices; });

    IntSocketUtil::doorCard("20", "", "", "", std::nullopt, std::nullopt, "");
    IntSocketUtil::doorCard("30", "", "", "", std::nullopt, std::nullopt, "");
    IntSocketUtil::doorCard("20", "", "", "", std::nullopt, std::nullopt, "");
    EXPECT_TRUE(IntSocketUtil::isSending());
    EXPECT_EQ(IntSocketUtil::queuedCount(), 2);

    const QString key = IntSocketUtil::socketKey(IntSocketUtil::DOORCARD);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(waitUntil([&] { return alerts.size() == i; })) << i;
        EXPECT_EQ(errors.size(), i);
        EXPECT_EQ(failNotices, i);
        // The next command waits for the spacing, then starts.
        EXPECT_EQ(IntSocketUtil::queuedCount(), 3 - i);
        clock.advance(IntSocketUtil::SEND_SPACING_MS - 1);
        EXPECT_EQ(IntSocketUtil::queuedCount(), 3 - i);
        clock.advance(1);
    }
    EXPECT_FALSE(IntSocketUtil::isSending());
    EXPECT_EQ(IntSocketUtil::queuedCount(), 0);
    for (const QString& a : alerts)
        EXPECT_EQ(a, QStringLiteral("请检查Dravik服务是否开启"));
    for (const QString& e : errors)
        EXPECT_EQ(e, QStringLiteral("请检查") + key + QStringLiteral("服务是否开启"));
}

TEST_F(IntSocketUtilTest, ConnectTimeOutEndsTheAttempt)
{
    // A non-routable address: the attempt hangs until the connect time-out on the fake clock.
    settings[IntSocketUtil::SYS_FUZHU] = QStringLiteral("10.255.255.1:9");
    IntSocketUtil::helper("10");
    clock.advance(IntSocketUtil::CONNECT_TIMEOUT_MS - 1);
    EXPECT_TRUE(alerts.isEmpty());
    clock.advance(1);
    EXPECT_EQ(alerts.size(), 1);
    step();
    EXPECT_FALSE(IntSocketUtil::isSending());
}

TEST_F(IntSocketUtilTest, CommandsLeaveOneHundredMillisecondsApart)
{
    InterfaceServer server;
    settings[IntSocketUtil::SYS_FUZHU] = server.address();
    IntSocketUtil::helper("10");
    IntSocketUtil::helper("20");
    IntSocketUtil::helper("10");
    ASSERT_TRUE(waitUntil([&] { return server.all() == IntSocketUtil::frame("212|10").toUtf8(); }));
    // The connection is up; the second command goes only when the spacing has passed.
    clock.advance(IntSocketUtil::SEND_SPACING_MS - 1);
    EXPECT_FALSE(waitUntil([&] { return server.all().size() > 9; }, 30));
    clock.advance(1);
    ASSERT_TRUE(waitUntil([&] { return server.all().endsWith("C6:212|20"); }));
    clock.advance(IntSocketUtil::SEND_SPACING_MS);
    ASSERT_TRUE(waitUntil([&] { return server.all() == QByteArray("C6:212|10C6:212|20C6:212|10"); }));
    step();
    EXPECT_FALSE(IntSocketUtil::isSending());
    EXPECT_EQ(server.peers.size(), 1u);
}

TEST_F(IntSocketUtilTest, RegistrationAndRemoval)
{
    InterfaceServer server;
    settings[IntSocketUtil::SYS_MEMBERCARD_SERVER] = server.address();
    QStringList first, second;
    IntSocketUtil::registerHandler(IntSocketUtil::MEMCARD, [&](const QString& m) { first << m; });
    // Registered but not connected: the new callback replaces the old.
    IntSocketUtil::registerHandler(IntSocketUtil::MEMCARD, [&](const QString& m) { second << m; });
    IntSocketUtil::memCard("1", "p", "r", "s", "w", "");
    ASSERT_TRUE(waitUntil([&] { return !server.all().isEmpty(); }));
    // Registered and connected: the old callback stays.
    IntSocketUtil::registerHandler(IntSocketUtil::MEMCARD, [&](const QString& m) { first << m; });
    server.send(0, "C6:208|OK");
    ASSERT_TRUE(waitUntil([&] { return second.size() == 1; }));
    EXPECT_TRUE(first.isEmpty());

    // A receiver that is gone is skipped.
    IntSocketUtil::remove(IntSocketUtil::MEMCARD);
    auto receiver = std::make_shared<int>(0);
    IntSocketUtil::registerHandler(IntSocketUtil::MEMCARD, receiver, [&](const QString& m) { first << m; });
    // Removal sent the close frame and closed the socket.
    ASSERT_TRUE(waitUntil([&] { return server.closed[0]; }));
    EXPECT_TRUE(server.received[0].endsWith("C5:close"));
    EXPECT_EQ(IntSocketUtil::getIntSocket(IntSocketUtil::MEMCARD), nullptr);

    step();
    IntSocketUtil::memCard("1", "p", "r", "s", "w", "");
    ASSERT_TRUE(waitUntil([&] { return server.peers.size() == 2 && !server.received[1].isEmpty(); }));
    receiver.reset();
    int notices = 0;
    IntSocketUtil::dispatcher().addEventListener(IntSocketUtil::DO_PRINT_FAIL, [&](Event&) { ++notices; });
    server.send(1, "C6:208|OK");
    ASSERT_TRUE(waitUntil([&] { return notices == 1; }));
    EXPECT_TRUE(first.isEmpty());
}

TEST_F(IntSocketUtilTest, RemovingTheCodeBeingConnectedLetsTheQueueGoOn)
{
    // A non-routable address keeps the first attempt pending; removing its code drops it.
    InterfaceServer server;
    settings[IntSocketUtil::SYS_FUZHU] = QStringLiteral("10.255.255.1:9");
    settings[IntSocketUtil::SYS_CRS_HJZX] = server.address();
    IntSocketUtil::helper("10");
    IntSocketUtil::huJiaoZhongXin();
    IntSocketUtil::remove(IntSocketUtil::FUZHU);
    step();
    ASSERT_TRUE(waitUntil([&] { return server.all() == QByteArray("C4:105|"); }));
    step();
    EXPECT_FALSE(IntSocketUtil::isSending());
    clock.advance(IntSocketUtil::CONNECT_TIMEOUT_MS);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(IntSocketUtilTest, PrintParametersCarryDatesAsText)
{
    InterfaceServer server;
    settings[IntSocketUtil::SYS_PRINT_SERVER] = server.address();
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    auto report = Value::object({{QStringLiteral("d"), when}});
    IntSocketUtil::printReport("G", "H", "W", "U", "R", "L", "", report);
    // The report's map stays as the caller gave it; the bill's map gets the texts.
    EXPECT_TRUE(report.asObject()->get(QStringLiteral("d")).isDate());
    ASSERT_TRUE(waitUntil([&] { return server.all().contains("2026-01-02 03:04:05"); }));
    step();

    auto bill = Value::object({{QStringLiteral("d"), when}, {QStringLiteral("n"), 1}});
    IntSocketUtil::printBill("G", "H", "W", "WC", "U", "B1", "BC", "L", "", bill, "zh_CN", 2);
    EXPECT_EQ(bill.asObject()->get(QStringLiteral("d")), Value("2026-01-02 03:04:05"));
    const QString expected = QStringLiteral("107|2|G|H|W|WC|U|B1|BC|L||{\"d\":\"2026-01-02 03:04:05\",\"n\":1}|zh_CN|2|")
                             + orvalen::service::RemoteConn::endpoint.value_or(QString());
    ASSERT_TRUE(waitUntil([&] { return server.all().endsWith(IntSocketUtil::frame(expected).toUtf8()); }));
}
