// The central login against a loopback HTTP server: the form it posts, the reply table and
// transport failures, and that it goes past the call objects' gates and events.
#include "service/LoginFacadeService.h"
#include "service/RemoteConn.h"
#include "service/Service.h"

#include "event/ServiceErrorEvent.h"

#include "platform/net/UrlVariables.h"
#include "support/AmfTestEndpoint.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen::service;
using platform::core::Value;
using Response = LoopbackHttpServer::Response;

namespace {

struct Outcome {
    bool done = false;
    std::optional<QString> token;
    bool fault = false;
    QString faultCode, faultString, faultDetail;
    Value from;  // the "from" mark of the extended data
    bool hasExtendedData = false;
};

class LoginCenterTest : public ::testing::Test {
protected:
    LoopbackHttpServer server;
    QByteArray reply;

    LoginCenterTest()
    {
        Service::resetForTests();
        RemoteConn::endpoint = server.url(QStringLiteral("/pos/messagebroker/amf"));
        server.route("/pos/loginCenter", [this](const auto&) { return Response::text(200, reply); });
    }
    ~LoginCenterTest() override
    {
        Service::resetForTests();
        RemoteConn::endpoint = QStringLiteral("http://127.0.0.1:8080/pos/messagebroker/amf");
    }

    Outcome login(const QString& password = QStringLiteral("pw"))
    {
        Outcome out;
        LoginFacadeService::loginCenter(
            QStringLiteral("U1"), password, QStringLiteral("H1"), QStringLiteral("LOGIN_TYPE_HOTEL"),
            [&](const Service::ResultEvent& e) {
                out.done = true;
                out.token = e.result.toString();
            },
            [&](const Service::FaultEvent* e) {
                out.done = true;
                out.fault = true;
                if (!e || !e->message)
                    return;
                out.faultCode = e->message->faultCode;
                out.faultString = e->message->faultString;
                out.faultDetail = e->message->faultDetail;
                out.hasExtendedData = !e->message->extendedData.isNullish();
                out.from = e->message->extended(QStringLiteral("from"));
            });
        EXPECT_TRUE(AmfTestEndpoint::spinUntil([&] { return out.done; }));
        return out;
    }
};

} // namespace

TEST_F(LoginCenterTest, RepliesBecomeTokensOrMarkedFaults)
{
    struct Row {
        const char* reply;
        std::optional<QString> token;  // none: a fault
        QString code, string, detail;
    };
    const Row rows[] = {
        {"3f2a-token", QStringLiteral("3f2a-token")},
        {" spaced token \n", QStringLiteral(" spaced token \n")},  // not trimmed
        {"", QString()},
        {"faultCode=E1", QStringLiteral("faultCode=E1")},  // no ";": a token whatever it reads like
        {"faultCode=E1;faultString=密码错误", std::nullopt, "E1", "密码错误", ""},
        {"faultDetail=a=b=c;x", std::nullopt, "", "", "a"},
        {"a;b", std::nullopt, "", "", ""},
        {"token;", std::nullopt, "", "", ""},
        {"faultCode=E1;faultCode=E2", std::nullopt, "E2", "", ""},
        {"other=1;faultString=s", std::nullopt, "", "s", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply);
        reply = QByteArray(r.reply);
        const Outcome out = login();
        if (r.token) {
            EXPECT_FALSE(out.fault);
            EXPECT_EQ(out.token, r.token);
            continue;
        }
        ASSERT_TRUE(out.fault);
        EXPECT_EQ(out.faultCode, r.code);
        EXPECT_EQ(out.faultString, r.string);
        EXPECT_EQ(out.faultDetail, r.detail);
        EXPECT_EQ(out.from, Value("OV"));
    }
}

TEST_F(LoginCenterTest, PostsTheFormPercentEncoded)
{
    reply = "tok";
    const QString password = QStringLiteral("a+b c&d=%é");
    ASSERT_EQ(login(password).token, QStringLiteral("tok"));
    ASSERT_EQ(server.requestCount(), 1);
    const auto& request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.path, QByteArray("/pos/loginCenter"));
    EXPECT_TRUE(request.body.contains("%2B"));
    const auto form = platform::net::UrlVariables::fromEncoded(request.body);
    EXPECT_EQ(form.value("userName"), QStringLiteral("U1"));
    EXPECT_EQ(form.value("password"), password);
    EXPECT_EQ(form.value("typeCode"), QStringLiteral("H1"));
    EXPECT_EQ(form.value("type"), QStringLiteral("LOGIN_TYPE_HOTEL"));
    EXPECT_EQ(form.value("pwdMod"), QStringLiteral("0"));
    EXPECT_FALSE(form.value("cardCode"));
    // No call-object headers.
    EXPECT_TRUE(request.header("userdto").isEmpty());

    bool done = false;
    LoginFacadeService::cardloginCenter(QStringLiteral("C9"), QStringLiteral("G1"), QStringLiteral("LOGIN_TYPE_GROUP"),
                                        [&](const auto&) { done = true; });
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return done; }));
    const auto card = platform::net::UrlVariables::fromEncoded(server.requests().last().body);
    EXPECT_EQ(card.pairs().size(), 3);
    EXPECT_EQ(card.value("cardCode"), QStringLiteral("C9"));
    EXPECT_FALSE(card.value("password"));

    done = false;
    LoginFacadeService::loginCenter4QrCode(QStringLiteral("U"), QStringLiteral("p"), QStringLiteral("H"),
                                           QStringLiteral("LOGIN_TYPE_HOTEL"), QStringLiteral("2"),
                                           [&](const auto&) { done = true; });
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return done; }));
    EXPECT_EQ(platform::net::UrlVariables::fromEncoded(server.requests().last().body).value("pwdMod"), QStringLiteral("2"));
}

TEST_F(LoginCenterTest, TransportFailuresAreUnmarkedLoginFailures)
{
    server.route("/pos/loginCenter", [](const auto&) { return Response::hangUp(); });
    Outcome out = login();
    ASSERT_TRUE(out.fault);
    EXPECT_EQ(out.faultString, QStringLiteral("登录失败"));
    EXPECT_TRUE(out.faultCode.isEmpty());
    EXPECT_FALSE(out.hasExtendedData);

    server.route("/pos/loginCenter", [](const auto&) { return Response::text(500, "faultCode=E1;x"); });
    out = login();
    ASSERT_TRUE(out.fault);
    EXPECT_EQ(out.faultString, QStringLiteral("登录失败"));
    EXPECT_FALSE(out.hasExtendedData);
}

TEST_F(LoginCenterTest, GoesPastTheGatesAndRaisesNoErrorEvents)
{
    int errorEvents = 0;
    auto id = Service::dispatcher().addEventListener(orvalen::event::ServiceErrorEvent::SERVICE_ERROR_LOG,
                                                     [&](platform::events::Event&) { ++errorEvents; });
    ASSERT_TRUE(Service::session_invalid);
    reply = "a;b";
    EXPECT_TRUE(login().fault);
    reply = "tok";
    EXPECT_EQ(login().token, QStringLiteral("tok"));
    EXPECT_EQ(errorEvents, 0);
    EXPECT_EQ(Service::num(), 0);
    EXPECT_FALSE(Service::lockTime());
    Service::dispatcher().removeEventListener(id);
}

TEST_F(LoginCenterTest, OnlyTheFirstAmfPathIsReplaced)
{
    EXPECT_EQ(LoginFacadeService::loginCenterUrl("http://h:1/pos1/messagebroker/amf"), "http://h:1/pos1/loginCenter");
    EXPECT_EQ(LoginFacadeService::loginCenterUrl("http://h/messagebroker/amf/messagebroker/amfsecure"),
              "http://h/loginCenter/messagebroker/amfsecure");
    EXPECT_EQ(LoginFacadeService::loginCenterUrl("http://h/other"), "http://h/other");
}
