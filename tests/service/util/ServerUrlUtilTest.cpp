// The server address list: the stepped speed test against loopback servers on the fake
// clock, the choice of the fastest address over the threshold, the endpoints derived from
// the selected address, and the one-shot tests of the settings screen.
#include "util/LoadConfig.h"
#include "util/ServerUrlUtil.h"

#include "service/RemoteConn.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "support/AmfTestEndpoint.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace orvalen;
using util::LoadConfig;
using util::ServerUrlItem;
using util::ServerUrlItemPtr;
using util::ServerUrlUtil;
using service::RemoteConn;
using Response = LoopbackHttpServer::Response;

namespace {

// A test servlet whose replies are scripted by size: the length of the text and how long it
// takes (the fake clock moves by that much before the answer goes out).
struct Servlet {
    struct Step {
        int characters = 0;
        qint64 ms = 0;
        enum { Answer, Never, HangUp } kind = Answer;
    };
    platform::core::FakeClock& clock;
    LoopbackHttpServer server;
    std::map<int, Step> bySize;  // size 0: the one-shot request without a size
    QList<int> sizes;

    Servlet(platform::core::FakeClock& c, const QByteArray& context = "/pos/TestServlet") : clock(c)
    {
        server.route(context, [this](const LoopbackHttpServer::Request& r) {
            const int size = QUrlQuery(QString::fromLatin1(r.query)).queryItemValue(QStringLiteral("size")).toInt();
            sizes << size;
            const Step step = bySize.count(size) ? bySize[size] : Step{1024, 10};
            if (step.kind == Step::Never)
                return Response::never();
            if (step.kind == Step::HangUp)
                return Response::hangUp();
            clock.advance(step.ms);
            return Response::text(200, QByteArray(step.characters, 'x'));
        });
    }
    QString address() const { return server.url(QStringLiteral("/")); }
};

class ServerUrlUtilTest : public ::testing::Test {
protected:
    platform::core::FakeClock clock;
    platform::sql::Connection db = platform::sql::Connection::openInMemory();
    struct MaybeTextBackup {
        platform::core::MaybeText url = RemoteConn::url(), endpoint = RemoteConn::endpoint;
        ~MaybeTextBackup()
        {
            RemoteConn::setUrl(url);
            RemoteConn::endpoint = endpoint;
            RemoteConn::endpointCenter = RemoteConn::messageEndpoint = RemoteConn::fileServiceURL = std::nullopt;
        }
    } saved;

    ServerUrlUtilTest()
    {
        db.execute(QStringLiteral("CREATE TABLE server_url (id INTEGER PRIMARY KEY AUTOINCREMENT, code TEXT, url TEXT, "
                                  "urlName TEXT, isSys TEXT, isSelected TEXT, speed NUMERIC)"));
        LoadConfig::resetForTests();
        LoadConfig::vostLoginContext = QStringLiteral("vostLogin");
        LoadConfig::vostFileService = QStringLiteral("file");
        LoadConfig::setServerUrlConn(db);
        ServerUrlUtil::resetForTests();
    }
    ~ServerUrlUtilTest() override
    {
        platform::core::Scheduler::instance().clear();
        ServerUrlUtil::resetForTests();
        LoadConfig::resetForTests();
    }

    static ServerUrlItemPtr item(const QString& url, qint64 id = 0, const QString& name = QStringLiteral("n"))
    {
        auto i = std::make_shared<ServerUrlItem>();
        i->id = id;
        i->url = url;
        i->urlName = name;
        i->isSys = QStringLiteral("F");
        return i;
    }
    qint64 store(const QString& code, const QString& url, double speed, const QString& selected = QString(), const QString& sys = "F")
    {
        db.execute(QStringLiteral("INSERT INTO server_url (code, url, urlName, isSys, isSelected, speed) VALUES (?, ?, ?, ?, ?, ?)"),
                   {platform::core::Value(code), platform::core::Value(url), platform::core::Value("n"), platform::core::Value(sys),
                    selected.isNull() ? platform::core::Value::null() : platform::core::Value(selected), platform::core::Value(speed)});
        return db.lastInsertRowId();
    }
    QStringList rows()
    {
        QStringList out;
        for (const auto& r : db.execute(QStringLiteral("SELECT code, url, isSelected, speed FROM server_url ORDER BY id")).rows)
            out << QStringLiteral("%1|%2|%3|%4").arg(r.value("code").toString(), r.value("url").toString(),
                                                     r.value("isSelected").isNullish() ? QString() : r.value("isSelected").toString(), QString::number(r.value("speed").toDouble()));
        return out;
    }
    bool done(bool& flag) { return AmfTestEndpoint::spinUntil([&] { return flag; }); }
};

} // namespace

TEST_F(ServerUrlUtilTest, SteppedTestReplacesTheSpeedAtEachStep)
{
    struct Case {
        const char* name;
        std::map<int, Servlet::Step> script;
        QList<int> sizes;
        double speed;
    };
    const std::vector<Case> cases = {
        {"slow second step ends it", {{1, {2048, 500}}, {10, {1024, 1500}}}, {1, 10}, 1},
        {"fast at every size", {{1, {10240, 100}}, {10, {10240, 100}}, {100, {10240, 100}}, {500, {10240, 100}}, {1000, {20480, 100}}},
         {1, 10, 100, 500, 1000}, 200},
        {"time-out keeps the last step", {{1, {2048, 500}}, {10, {4096, 500}}, {100, {0, 0, Servlet::Step::Never}}}, {1, 10, 100}, 8},
        {"failed request gives 0", {{1, {2048, 10}}, {10, {2048, 10}}, {100, {2048, 10}}, {500, {0, 0, Servlet::Step::HangUp}}},
         {1, 10, 100, 500}, 0},
        {"reply at 0 ms stays finite", {{1, {2048, 0}}, {10, {0, 0, Servlet::Step::Never}}}, {1, 10}, 2000},
    };
    for (const auto& c : cases) {
        Servlet servlet(clock);
        servlet.bySize = c.script;
        bool finished = false;
        auto i = item(" " + servlet.address().chopped(1) + " ");  // trimmed and given its "/"
        ServerUrlUtil(QStringLiteral("H1")).testUrls({i}, [&] { finished = true; });
        if (c.script.rbegin()->second.kind == Servlet::Step::Never) {
            ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return servlet.sizes.size() == c.sizes.size(); })) << c.name;
            clock.advance(ServerUrlUtil::TEST_TIMEOUT_MS);
        }
        ASSERT_TRUE(done(finished)) << c.name;
        QList<int> asked;
        for (int size : servlet.sizes)
            if (!asked.contains(size))
                asked << size;  // the network layer retries a GET whose connection dropped
        EXPECT_EQ(asked, c.sizes) << c.name;
        EXPECT_EQ(i->speed, c.speed) << c.name;
        EXPECT_EQ(i->url, servlet.address()) << c.name;
        EXPECT_EQ(servlet.server.requests().first().header("cache-control"), QByteArray("no-cache")) << c.name;
    }
}

TEST_F(ServerUrlUtilTest, SpeedIsRoundedUpAndNeverInfinite)
{
    EXPECT_EQ(ServerUrlUtil::speedOf(2048, 500), 4);
    EXPECT_EQ(ServerUrlUtil::speedOf(1024, 1500), 1);
    EXPECT_EQ(ServerUrlUtil::speedOf(1025, 1000), 2);
    EXPECT_EQ(ServerUrlUtil::speedOf(0, 0), 0);
    EXPECT_TRUE(std::isfinite(ServerUrlUtil::speedOf(2048, 0)));
}

TEST_F(ServerUrlUtilTest, SaveTestsStoresAndSelectsTheFastestOverTheThreshold)
{
    Servlet fast(clock), slow(clock);
    fast.bySize = {{1, {10240, 1000}}};  // 10 KB/s
    slow.bySize = {{1, {4096, 1000}}};   // 4 KB/s: under the threshold of 5
    const qint64 old = store("H1", "http://old/", 3, "T");
    store("H2", "http://other/", 50, "T");
    bool finished = false;
    ServerUrlUtil list(QStringLiteral("H1"));
    list.saveUrls({item(slow.address()), item(fast.address()), item("http://renamed/", old, "kept")}, [&] { finished = true; });
    ASSERT_TRUE(done(finished));
    // The stored row with an id is replaced (its address failed: speed 0).
    EXPECT_EQ(rows(), QStringList({"H1|http://renamed/|F|0", "H2|http://other/|T|50", "H1|" + slow.address() + "||4",
                                   "H1|" + fast.address() + "|T|10"}));
    ASSERT_NE(list.getSelectedUrl(), nullptr);
    EXPECT_EQ(list.getSelectedUrl()->url, fast.address());
    EXPECT_EQ(RemoteConn::url(), fast.address());
    EXPECT_EQ(RemoteConn::endpoint, fast.address() + "pos/messagebroker/amf");
    EXPECT_EQ(RemoteConn::endpointCenter, fast.address() + "vostLogin/messagebroker/amf");
    EXPECT_EQ(RemoteConn::messageEndpoint, fast.address() + "pos/messagebroker/amfpolling");
    EXPECT_EQ(RemoteConn::fileServiceURL, fast.address() + "pos/file");
    auto all = list.getAllUrlItems();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3u);
    EXPECT_EQ(all->front()->speed, 10);  // fastest first
    EXPECT_FALSE(ServerUrlUtil(QStringLiteral("NONE")).getAllUrlItems());
}

TEST_F(ServerUrlUtilTest, ListObjectGoneBeforeTheLastReplyStillTestsAndStoresEveryItem)
{
    // The settings screen may drop its list object while the replies are on their way: the
    // remaining items are tested and the completion runs without it.
    Servlet first(clock), second(clock);
    first.bySize = {{1, {6144, 1000}}};
    second.bySize = {{1, {8192, 1000}}};
    bool finished = false;
    auto list = std::make_unique<ServerUrlUtil>(QStringLiteral("H1"));
    list->saveUrls({item(first.address()), item(second.address())}, [&] { finished = true; });
    list.reset();
    ASSERT_TRUE(done(finished));
    EXPECT_EQ(rows(), QStringList({"H1|" + first.address() + "||6", "H1|" + second.address() + "|T|8"}));
    EXPECT_EQ(RemoteConn::url(), second.address());
}

TEST_F(ServerUrlUtilTest, NothingOverTheThresholdClearsTheSelection)
{
    store("H1", "http://a/", 4, "T");
    RemoteConn::endpoint = QStringLiteral("http://a/pos/messagebroker/amf");
    bool finished = false;
    ServerUrlUtil(QStringLiteral("H1")).saveUrls({}, [&] { finished = true; });  // nothing written, chosen again
    ASSERT_TRUE(done(finished));
    EXPECT_EQ(rows(), QStringList({"H1|http://a/|F|4"}));
    EXPECT_EQ(RemoteConn::url(), std::nullopt);
    EXPECT_EQ(RemoteConn::endpoint, std::nullopt);
    EXPECT_EQ(RemoteConn::endpointCenter, std::nullopt);
    EXPECT_EQ(RemoteConn::messageEndpoint, std::nullopt);
    EXPECT_EQ(RemoteConn::fileServiceURL, std::nullopt);
}

TEST_F(ServerUrlUtilTest, DeletingChoosesAgainOnlyForTheSelectedRow)
{
    const qint64 a = store("H1", "http://a/", 20, "T");
    const qint64 b = store("H1", "http://b/", 10, "F");
    store("H1", "http://sys/", 30, "F", "T");
    ServerUrlUtil list(QStringLiteral("H1"));
    ServerUrlItem plain;
    plain.id = b;
    list.deleteUrl(plain);
    EXPECT_EQ(list.getSelectedUrl()->id, a);
    ServerUrlItem selected;
    selected.id = a;
    selected.isSelected = QStringLiteral("T");
    list.deleteUrl(selected);
    EXPECT_EQ(list.getSelectedUrl()->url, QStringLiteral("http://sys/"));
    list.deleteSysUrl();
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ServerUrlUtilTest, EndpointsFromTheSelectedAddress)
{
    const struct {
        const char* address;
        bool train;
        const char* endpoint;
        const char* center;
    } rows[] = {
        {"http://10.0.0.1:8080/", false, "http://10.0.0.1:8080/pos/messagebroker/amf", "http://10.0.0.1:8080/vostLogin/messagebroker/amf"},
        {"http://10.0.0.1:8080/", true, "http://10.0.0.1:8080/pos1/messagebroker/amf", "http://10.0.0.1:8080/vostLogin1/messagebroker/amf"},
        {"https://h/", false, "https://h/pos/messagebroker/amfsecure", "https://h/vostLogin/messagebroker/amfsecure"},
        {"HTTPS://h/", false, "HTTPS://h/pos/messagebroker/amf", "HTTPS://h/vostLogin/messagebroker/amf"},
    };
    for (const auto& r : rows) {
        LoadConfig::isTrain = r.train;
        ServerUrlItem i;
        i.url = QString::fromLatin1(r.address);
        ServerUrlUtil(QStringLiteral("H1")).setSelectedUrl(i);
        EXPECT_EQ(RemoteConn::endpoint, QString::fromLatin1(r.endpoint)) << r.address << r.train;
        EXPECT_EQ(RemoteConn::endpointCenter, QString::fromLatin1(r.center)) << r.address << r.train;
    }
    EXPECT_EQ(RemoteConn::messageEndpoint, QStringLiteral("HTTPS://h/pos/messagebroker/amfpolling"));
    EXPECT_TRUE(this->rows().isEmpty());  // without the store flag nothing is written
}

TEST_F(ServerUrlUtilTest, OneShotTestsOfTheSettingsScreen)
{
    Servlet pos(clock);
    pos.bySize = {{0, {4096, 500}}};
    Servlet dalvex(clock, "/dalvex/TestServlet");
    dalvex.bySize = {{0, {0, 0, Servlet::Step::Never}}};
    std::optional<double> first, second, third;
    ServerUrlUtil::testConnetion(pos.address(), [&](double s) { first = s; });
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return first.has_value(); }));
    EXPECT_EQ(*first, 8);
    EXPECT_TRUE(pos.server.requests().first().query.isEmpty());  // no size
    ServerUrlUtil::testConnetion2(dalvex.address().chopped(1), [&](double s) { second = s; });
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return dalvex.sizes.size() == 1; }));
    clock.advance(ServerUrlUtil::TEST_TIMEOUT_MS);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, 0);
    ServerUrlUtil::testConnetion(QStringLiteral("http://127.0.0.1:1/"), [&](double s) { third = s; });
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return third.has_value(); }));
    EXPECT_EQ(*third, 0);
}

TEST_F(ServerUrlUtilTest, WithoutTheDatabaseTableOperationsThrow)
{
    LoadConfig::setServerUrlConn(std::nullopt);
    ServerUrlUtil::resetForTests();
    ServerUrlUtil list(QStringLiteral("H1"));
    EXPECT_THROW(list.getSelectedUrl(), std::runtime_error);
    EXPECT_THROW(list.deleteSysUrl(), std::runtime_error);
}
