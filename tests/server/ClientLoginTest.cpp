// The client's own login sequence and remoting core against the stand-in catering server:
// the central login and the application login as the client sends them, the session record
// filled as the login screen does, and a first call carrying it.
#include "ServerTestSupport.h"

#include "dto/UserDto.h"
#include "event/LoginEvent.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "util/ExceptUtil.h"
#include "util/LoginUtil.h"
#include "util/RpcClassAliasUtil.h"

#include "support/EventLoopWait.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen;
using catering::test::ServerFixture;

namespace {

// Runs the client's login and a first remote call against a server that lives as long as one test.
// The constructor resets the static session state and points the remoting endpoint at that server
// before a login goes out; the destructor body resets the state again while the server member
// still exists. logIn() turns the event-driven login into a plain call returning the event that
// ended it, or null if none came during the wait. A test that needs the session record fills it
// from that event's user afterwards.
class ClientLogin : public ::testing::Test {
protected:
    ServerFixture fx;

    ClientLogin()
    {
        service::Service::resetForTests();
        service::UserManager::resetForTests();
        util::RpcClassAliasUtil::init();
        util::ExceptUtil::start();
        service::RemoteConn::endpoint = fx.baseUrl() + QStringLiteral("pos/messagebroker/amf");
    }
    ~ClientLogin() override
    {
        util::ExceptUtil::resetForTests();
        service::Service::resetForTests();
        service::UserManager::resetForTests();
    }

    std::unique_ptr<event::LoginEvent> logIn(const QString& user, const QString& password)
    {
        // The user code goes out in capitals, so "waiter" is sent as "WAITER"; the password keeps
        // its case.
        util::LoginUtil login(QStringLiteral("1"), user.toUpper(), password, QStringLiteral("TLV01"),
                              QStringLiteral("LOGIN_TYPE_HOTEL"), QStringLiteral("VELTRA"));
        std::unique_ptr<event::LoginEvent> seen;
        for (const QString& type : {event::LoginEvent::LOGIN_SUCCESS, event::LoginEvent::LOGIN_FAILED})
            login.addEventListener(type, [&](platform::events::Event& e) {
                // The handler only gets a reference, so the event is copied to outlive the
                // dispatch. The cast relies on both types being dispatched as LoginEvent.
                seen = std::make_unique<event::LoginEvent>(static_cast<event::LoginEvent&>(e));
            });
        login.startLogin();
        // The result of the wait is dropped: a timeout shows as a null return, which callers must
        // check before reading the event.
        waitUntil([&] { return seen != nullptr; });
        return seen;
    }
};

} // namespace

TEST_F(ClientLogin, LogsInAndCallsWithTheSessionRecord)
{
    const auto ended = logIn(QStringLiteral("waiter"), QStringLiteral("waiter123"));
    ASSERT_NE(ended, nullptr);
    ASSERT_EQ(ended->type(), event::LoginEvent::LOGIN_SUCCESS) << platform::core::textOr(ended->error).toStdString();
    ASSERT_NE(ended->userDto, nullptr);
    EXPECT_FALSE(service::Service::session_invalid);
    // The getters below read static state, which has to be filled from the returned user first.
    catering::test::fillSession(ended->userDto);
    EXPECT_EQ(service::UserManager::getUserCode(), QStringLiteral("WAITER"));
    EXPECT_EQ(service::UserManager::getHotelCode(), QStringLiteral("TLV01"));
    EXPECT_EQ(service::UserManager::checkAuth(QStringLiteral("pos!posOrder!create")), QStringLiteral("1"));
    ASSERT_NE(service::UserManager::getWorkStation(), nullptr);  // the machine was registered

    std::optional<platform::core::Value> shifts;
    QString fault;
    // A null fault event becomes "refused", and the joining space keeps the other text non-empty,
    // so either kind of failure ends the wait below.
    service::Service::create(
        QStringLiteral("posTableFacade"), [&](const service::Service::ResultEvent& e) { shifts = e.result; },
        [&](const service::Service::FaultEvent* e) { fault = e ? e->faultCode + " " + e->faultDetail : "refused"; })
        ->call(QStringLiteral("getCashierData"));
    ASSERT_TRUE(waitUntil([&] { return shifts || !fault.isEmpty(); }));
    ASSERT_TRUE(shifts) << fault.toStdString();
    EXPECT_FALSE(shifts->isNullish());
    EXPECT_EQ(service::Service::num(), 0);
    EXPECT_TRUE(service::Service::lockTime());
}

TEST_F(ClientLogin, WrongPasswordAndUnknownUserShowTheServersTexts)
{
    auto ended = logIn(QStringLiteral("waiter"), QStringLiteral("nope"));
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->type(), event::LoginEvent::LOGIN_FAILED);
    EXPECT_EQ(ended->error, QStringLiteral("用户名或密码错误！"));
    ended = logIn(QStringLiteral("nobody"), QStringLiteral("x"));
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->error, QStringLiteral("用户不存在！"));
    // Neither failed login leaves a user code behind; the constructor's reset had cleared it.
    EXPECT_EQ(service::UserManager::getUserCode(), std::nullopt);
}
