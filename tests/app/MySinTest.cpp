// The update notice against a loopback update host: which answers give a notice, which a
// failure and which nothing, with the local version file present, missing or broken.
#include "AppTestSupport.h"
#include "app/MySin.h"

#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>

using orvalen::app::MySin;
using orvalen::app::UpdateNotice;

namespace {

// Runs the update check against a local HTTP server and records which callback answered. The
// fixture points the updateHost hook of the MySin singleton at the server, answer() sets the
// reply, and run() starts the check through erase() and turns the event loop until the result is
// in. Outcome keeps the last notice from each callback and the number of calls, so a test can tell
// silence from a notice and from a failure. The tests vary the local version.json, the reply, the
// connection and the host.
struct Outcome {
    std::optional<UpdateNotice> success;
    std::optional<UpdateNotice> error;
    int calls = 0;
};

// MySin is a singleton that outlives the fixture. Its hook captures this, so the destructor clears
// it; the members are destroyed after the destructor body, so the server still exists as long as
// the hook is set.
struct MySinTest : ::testing::Test {
    apptest::Installation install;
    LoopbackHttpServer server;
    MySin& sin = MySin::getInstance();

    MySinTest()
    {
        sin.updateHost = [this] { return server.url(QStringLiteral("/")); };
    }
    ~MySinTest() override { sin.updateHost = nullptr; }

    // The path contains 1.0.0, the running version, so a request for another version would miss
    // this route. Status and body are captured by value because the handler runs later, when the
    // request arrives.
    void answer(int status, const QByteArray& body)
    {
        server.route("/update/talvero/1.0.0/version.json",
                     [status, body](const auto&) { return LoopbackHttpServer::Response::text(status, body, "application/json"); });
    }
    // The callbacks write into the local out, so the wait must see the answer through before the
    // function returns. Pass false when silence is expected: no callback can then end the wait,
    // and the server's request and connection counts do it instead.
    Outcome run(bool expectCall = true)
    {
        Outcome out;
        sin.erase([&](const UpdateNotice& n) { out.success = n; ++out.calls; }, [&](const UpdateNotice& n) { out.error = n; ++out.calls; });
        // Taken after erase() has started the request, so the wait below needs the request to be
        // counted after this point.
        const int before = server.requestCount();
        if (expectCall) {
            waitUntil([&] { return out.calls > 0; });
        } else {
            // The answer is in once the server has closed the connection and the loop has
            // delivered what was read.
            waitUntil([&] { return server.requestCount() > before && server.openConnections() == 0; });
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        return out;
    }
};

// The navigateURL of the replies, which a notice must hand on unchanged.
const QString kUrl = QStringLiteral("http://dl.example/talvero");

} // namespace

TEST_F(MySinTest, AnswersTable)
{
    enum class Expect { Notice, Failure, Nothing };
    const struct {
        const char* name;
        std::optional<QString> localFile;  // version.json; none: missing
        // Sent with status 200 in every case, so a failure here comes from the content of the
        // reply.
        QByteArray reply;
        Expect expect;
        QString title;
        // Compared exactly for a notice. For a failure it is compared only when not empty: the
        // reply without navigateURL comes back whole as the text, while the wording for a reply
        // that is not JSON is left open.
        QString descript;
    } cases[] = {
        {"same version, no local file: profiles not compared", std::nullopt,
         R"({"appVersion":"1.0.0","profileVersion":"2030","descript":"x","navigateURL":"http://dl.example/talvero"})", Expect::Nothing, {}, {}},
        {"same version and profile", QStringLiteral(R"({"profileVersion":"2024"})"),
         R"({"appVersion":"1.0.0","profileVersion":"2024","descript":"x","navigateURL":"http://dl.example/talvero"})", Expect::Nothing, {}, {}},
        {"both differ: only the version notice", QStringLiteral(R"({"profileVersion":"2024"})"),
         R"({"appVersion":"1.1.0","profileVersion":"2025","descript":"修复","navigateURL":"http://dl.example/talvero"})", Expect::Notice,
         QStringLiteral("版本更新"), QStringLiteral("当前版本:1.0.0\r\n更新版本:1.1.0\r\n修复")},
        {"an older remote version is announced too", QStringLiteral(R"({"profileVersion":"2024"})"),
         R"({"appVersion":"0.9.0","profileVersion":"2024","descript":"","navigateURL":"http://dl.example/talvero"})", Expect::Notice,
         QStringLiteral("版本更新"), QStringLiteral("当前版本:1.0.0\r\n更新版本:0.9.0\r\n")},
        {"profile differs", QStringLiteral(R"({"profileVersion":"2024"})"),
         R"({"appVersion":"1.0.0","profileVersion":"2025","descript":"证书","navigateURL":"http://dl.example/talvero"})", Expect::Notice,
         QStringLiteral("证书更新"), QStringLiteral("当前版本:2024\r\n更新版本:2025\r\n证书")},
        {"descript missing: the text ends after the second line", QStringLiteral(R"({"profileVersion":"2024"})"),
         R"({"appVersion":"2.0.0","profileVersion":"2024","navigateURL":"http://dl.example/talvero"})", Expect::Notice,
         QStringLiteral("版本更新"), QStringLiteral("当前版本:1.0.0\r\n更新版本:2.0.0\r\n")},
        {"navigateURL missing", QStringLiteral(R"({"profileVersion":"2024"})"), R"({"appVersion":"2.0.0","profileVersion":"2024"})",
         Expect::Failure, QStringLiteral("更新失败"), QStringLiteral(R"({"appVersion":"2.0.0","profileVersion":"2024"})")},
        {"not JSON", QStringLiteral(R"({"profileVersion":"2024"})"), "<html>oops</html>", Expect::Failure, QStringLiteral("更新失败"), {}},
    };
    for (const auto& c : cases) {
        // The local file is set again for each case, so no case depends on what the one before it
        // left.
        if (c.localFile)
            install.writeApp(QStringLiteral("version.json"), *c.localFile);
        else
            install.removeApp(QStringLiteral("version.json"));
        answer(200, c.reply);
        const int before = server.requestCount();
        const Outcome out = run(c.expect != Expect::Nothing);
        // Exactly one request per check, so a failed reply must not cause a second attempt within
        // the run.
        ASSERT_EQ(server.requestCount(), before + 1) << c.name;
        // When both versions differ, 1.1.0 and 2025 against 1.0.0 and 2024, the version notice
        // comes alone.
        EXPECT_LE(out.calls, 1) << c.name;
        switch (c.expect) {
        case Expect::Nothing:
            EXPECT_EQ(out.calls, 0) << c.name << " " << qPrintable(out.error ? out.error->descript : out.success ? out.success->descript : QString());
            break;
        case Expect::Notice:
            ASSERT_TRUE(out.success) << c.name;
            EXPECT_EQ(out.success->title, c.title) << c.name;
            EXPECT_EQ(out.success->descript, c.descript) << c.name;
            EXPECT_EQ(out.success->url, kUrl) << c.name;
            break;
        case Expect::Failure:
            ASSERT_TRUE(out.error) << c.name;
            EXPECT_EQ(out.error->title, c.title) << c.name;
            if (!c.descript.isEmpty())
                EXPECT_EQ(out.error->descript, c.descript) << c.name;
            // A failure carries the address that was asked, whereas a notice carries the
            // navigateURL from the reply.
            EXPECT_EQ(out.error->url, server.url(QStringLiteral("/update/talvero/1.0.0/version.json"))) << c.name;
            break;
        }
    }
}

TEST_F(MySinTest, IoFailuresAreReportedWithTheRequestAddress)
{
    const struct {
        const char* name;
        LoopbackHttpServer::Response response;
    } cases[] = {
        {"status 404", LoopbackHttpServer::Response::text(404, "gone")},
        {"hang-up", LoopbackHttpServer::Response::hangUp()},
    };
    for (const auto& c : cases) {
        const auto response = c.response;
        server.route("/update/talvero/1.0.0/version.json", [response](const auto&) { return response; });
        const Outcome out = run();
        ASSERT_TRUE(out.error) << c.name;
        EXPECT_FALSE(out.success) << c.name;
        EXPECT_EQ(out.error->title, QStringLiteral("更新失败")) << c.name;
        // The text depends on the kind of failure, so it is only required to be there.
        EXPECT_FALSE(out.error->descript.isEmpty()) << c.name;
        EXPECT_EQ(out.error->url, server.url(QStringLiteral("/update/talvero/1.0.0/version.json"))) << c.name;
    }
}

// The failure is checked straight after erase() with no turn of the event loop, so it must be
// reported before erase() returns. The success callback is null because this path must not use it.
TEST_F(MySinTest, BrokenLocalFileFailsWithoutAddressAndAsksNothing)
{
    install.writeApp(QStringLiteral("version.json"), QStringLiteral("{not json"));
    Outcome out;
    sin.erase(nullptr, [&](const UpdateNotice& n) { out.error = n; ++out.calls; });
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->title, QStringLiteral("更新失败"));
    EXPECT_FALSE(out.error->url.has_value());
    EXPECT_EQ(server.requestCount(), 0);
}

// Having no host is not a failure: both callbacks count into the same number, which must stay 0.
// The turn of the event loop gives a queued answer the chance to show up.
TEST_F(MySinTest, NoUpdateHostChecksNothing)
{
    sin.updateHost = [] { return QString(); };
    Outcome out;
    sin.erase([&](const UpdateNotice&) { ++out.calls; }, [&](const UpdateNotice&) { ++out.calls; });
    QCoreApplication::processEvents();
    EXPECT_EQ(out.calls, 0);
    EXPECT_EQ(server.requestCount(), 0);
}
