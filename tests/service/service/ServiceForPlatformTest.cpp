// The platform remoting object: its own shared channel sets, the plain session gate, the
// server time from each reply, and no headers, mask events or error events.
#include "service/Service.h"
#include "service/ServiceForPlatform.h"

#include "entity/DUtil.h"
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"
#include "platform/log/Trace.h"
#include "support/AmfTestEndpoint.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen;
using platform::core::Value;
using service::ServiceForPlatform;
using Request = AmfTestEndpoint::Request;

namespace {

class ServiceForPlatformTest : public ::testing::Test {
protected:
    platform::core::FakeClock clock;
    std::unique_ptr<AmfTestEndpoint> server;
    QStringList log;
    platform::events::EventDispatcher::ListenerId maskId = 0, errorId = 0;

    ServiceForPlatformTest()
    {
        ServiceForPlatform::resetForTests();
        server = std::make_unique<AmfTestEndpoint>([](const Request& r) {
            if (r.isPing())
                return AmfTestEndpoint::pingAck(r);
            if (r.operation() == QLatin1String("fail"))
                return AmfTestEndpoint::fault(r, QStringLiteral("Server.X"), QStringLiteral("s"), QStringLiteral("d"));
            return AmfTestEndpoint::result(r, Value(r.operation()));
        });
        ServiceForPlatform::endpoint = server->url(QStringLiteral("/Kelvane/messagebroker/amf")).toString();
        maskId = event::AppEventDispatcher::getInstance().addEventListener(event::AppEvent::MASK_ADD,
                                                                           [this](platform::events::Event&) { log << "maskAdd"; });
        errorId = service::Service::dispatcher().addEventListener(QStringLiteral("service_error_log"),
                                                                  [this](platform::events::Event&) { log << "service_error_log"; });
        platform::core::setUncaughtErrorHandler([this](const QString&) { log << "uncaught"; });
    }
    ~ServiceForPlatformTest() override
    {
        event::AppEventDispatcher::getInstance().removeEventListener(maskId);
        service::Service::dispatcher().removeEventListener(errorId);
        platform::core::setUncaughtErrorHandler(nullptr);
        server.reset();
        platform::core::Scheduler::instance().clear();
        ServiceForPlatform::resetForTests();
    }

    std::shared_ptr<ServiceForPlatform> make(const QString& name, bool withFault = true, bool useDefault = true)
    {
        ServiceForPlatform::FaultHandler onFault;
        if (withFault)
            onFault = [this, name](const ServiceForPlatform::FaultEvent* e) { log << name + (e ? ":fault:" + e->faultDetail : ":refused"); };
        return ServiceForPlatform::create(QStringLiteral("platformFacade"),
                                          [this, name](const ServiceForPlatform::ResultEvent& e) { log << name + ":result:" + e.result.toString(); },
                                          onFault, useDefault);
    }
    bool waitFor(const QString& entry) { return AmfTestEndpoint::spinUntil([&] { return log.contains(entry); }); }
};

} // namespace

TEST_F(ServiceForPlatformTest, CallsWithoutHeadersAndRecordsTheServerTime)
{
    clock.advance(12345);
    qint64 stamp = 0;
    auto s = ServiceForPlatform::create(QStringLiteral("platformFacade"), [&](const ServiceForPlatform::ResultEvent& e) {
        stamp = e.message.timestamp;
        log << "result";
    });
    s->call(QStringLiteral("op"), {Value("a")});
    EXPECT_EQ(ServiceForPlatform::num(), 1);
    ASSERT_TRUE(waitFor("result"));
    EXPECT_EQ(ServiceForPlatform::num(), 0);
    ASSERT_NE(stamp, 0);
    EXPECT_EQ(entity::DUtil::serverTime().toMSecsSinceEpoch(), stamp);
    const auto& call = server->requests().back();
    EXPECT_EQ(call.destination(), QStringLiteral("platformFacade"));
    EXPECT_TRUE(call.messageHeader(QStringLiteral("userDto")).isUndefined());
    EXPECT_TRUE(call.messageHeader(QStringLiteral("flex.messaging.request.time")).isUndefined());
    EXPECT_EQ(log, QStringList({"result"}));  // no busy mask
}

TEST_F(ServiceForPlatformTest, DebugLinesMaskPasswordsPassedAsPlainArguments)
{
    QStringList traced;
    platform::log::Trace::setEnabled(true);
    platform::log::Trace::setSink([&](const QString& line) { traced << line; });
    auto s = ServiceForPlatform::create(QStringLiteral("platformFacade"), [&](const ServiceForPlatform::ResultEvent&) { log << "result"; });
    s->call(QStringLiteral("login"), {Value("WAITER"), Value("PW-SECRET-9")});
    ASSERT_TRUE(waitFor("result"));
    platform::log::Trace::setSink(nullptr);
    platform::log::Trace::setEnabled(false);
    const QString all = traced.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("operation:login"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("WAITER")));
    EXPECT_FALSE(all.contains(QStringLiteral("PW-SECRET-9"))) << all.toStdString();
}

TEST_F(ServiceForPlatformTest, FaultWithoutCallbackIsOnlyLogged)
{
    make("quiet", false)->call(QStringLiteral("fail"));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return server->requestCount() == 2 && ServiceForPlatform::num() == 0; }));
    AmfTestEndpoint::spinUntil([] { return false; }, 30);
    EXPECT_TRUE(log.isEmpty());  // no error event, no alert
    make("loud")->call(QStringLiteral("fail"));
    ASSERT_TRUE(waitFor("loud:fault:d"));
}

TEST_F(ServiceForPlatformTest, SessionGateAndForcedCalls)
{
    ServiceForPlatform::session_invalid = true;
    EXPECT_EQ(make("refused")->call(QStringLiteral("op")), nullptr);
    EXPECT_EQ(log, QStringList({"refused:refused"}));
    auto forced = make("forced");
    forced->isForceSend = true;
    forced->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("forced:result:op"));
}

TEST_F(ServiceForPlatformTest, OwnChannelRebuildsTheSharedSetForLaterCalls)
{
    auto before = ServiceForPlatform::singletonChannelSet();
    make("fresh", true, false);
    auto after = ServiceForPlatform::singletonChannelSet();
    EXPECT_NE(before, after);
    EXPECT_EQ(make("later")->remoteObject().channelSet(), after);
    EXPECT_NE(after, service::Service::singletonChannelSet());  // never the remoting core's set
}

TEST(ServiceForPlatformStreaming, ReplacesAmfInThePathOnly)
{
    const struct {
        const char* endpoint;
        const char* streaming;
    } rows[] = {
        {"http://10.0.0.1:8080/Kelvane/messagebroker/amf", "http://10.0.0.1:8080/Kelvane/messagebroker/streamingamf"},
        {"http://amf.example.com/Kelvane/messagebroker/amf", "http://amf.example.com/Kelvane/messagebroker/streamingamf"},
        {"https://amfhost:8443/p/messagebroker/amfsecure", "https://amfhost:8443/p/messagebroker/streamingamfsecure"},
        {"http://host/none", "http://host/none"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ServiceForPlatform::streamingEndpoint(QString::fromLatin1(r.endpoint)), QString::fromLatin1(r.streaming)) << r.endpoint;

    ServiceForPlatform::endpoint = QStringLiteral("http://amf.example.com/Kelvane/messagebroker/amf");
    auto set = ServiceForPlatform::singletonStreamingChannelSet();
    ASSERT_NE(set->currentChannel(), nullptr);
    EXPECT_EQ(set->currentChannel()->id, QStringLiteral("my-streaming-amf"));
    EXPECT_EQ(set->currentChannel()->uri.toString(), QStringLiteral("http://amf.example.com/Kelvane/messagebroker/streamingamf"));
    EXPECT_EQ(ServiceForPlatform::singletonStreamingChannelSet(), set);
    ServiceForPlatform::resetForTests();
}
