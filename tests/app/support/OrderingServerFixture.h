#pragma once
// Screens of the ordering road against the stand-in catering server, in process on loopback:
// a fresh server on its demo data (which a fixture may edit first), the client logged in as
// the waiter the way the login screen leaves the session (session holder, user record, shift
// "1", the session marked valid), the code tables synchronised into the local cache as after a
// login, and the central error display on: a fault it shows lands in `uncaught`.
//
//   class MyScreenTest : public apptest::OrderingServerFixture {};
//   TEST_F(MyScreenTest, X) {
//       screen->initData();
//       ASSERT_TRUE(serve([&] { return answered; }));  // loopback I/O and frames until it holds
//   }
//
// Remote answers arrive through the Qt event loop while frames and timers run on the fake
// clock; serve() turns both. The server's fault switch is on: arm() makes its next call of an
// operation fail, answer late or lose the session.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "support/AppScreenFixture.h"

#include "ServerTestSupport.h"

#include <QJsonObject>
#include <functional>
#include <memory>

namespace apptest {

class OrderingServerFixture : public screentest::AppScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Changes to the demo data before the server loads it.
    virtual void editDemo(QJsonObject& demo);

    // Logs in as `user` and fills the session as the login screen does; false on a refusal.
    bool logIn(const QString& user, const QString& password);
    // The code tables into the local cache; false when the synchronisation failed.
    bool synchronise();

    // Runs loopback I/O and frames until `done` holds or `capMs` of real time passed.
    bool serve(const std::function<bool()>& done, int capMs = 15000);
    // Runs loopback I/O and frames for `frames` frames (for what should not happen).
    void serveFrames(int frames);

    // The server's next call of `operation` fails, waits `delayMs` before answering, or loses
    // the caller's session first.
    void armFault(const QString& operation, const QString& detail = QStringLiteral("测试注入的错误"));
    void armDelay(const QString& operation, qint64 delayMs);
    void armSessionLoss(const QString& operation);

    // A call as a second look at the server's data, through the test client.
    catering::test::CallReply call(const QString& destination, const QString& operation, std::vector<platform::core::Value> args = {});

    std::unique_ptr<catering::test::ServerFixture> server;
    std::unique_ptr<catering::test::AmfClient> client;
};

} // namespace apptest
#endif
