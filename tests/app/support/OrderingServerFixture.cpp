/*
 * Gives screen tests a catering server of their own inside the test process, with a user logged in
 * and the local data synchronised. SetUp writes the demo data to temporary storage, starts the
 * server on it, points the app's remote endpoint there, then logs in and synchronises. Waiting
 * goes through serve(), which keeps frames running meanwhile. The arm methods plant a failure for
 * one named operation in the running server, and call() asks the server through the client that
 * logIn() made.
 */
#ifdef TALVERO_WITH_CATERING_SERVER
#include "OrderingServerFixture.h"

#include "DemoDataLoader.h"
#include "FaultInjector.h"

#include "dto/UserDto.h"
#include "localdb/LocalDataHooks.h"
#include "localdb/ServiceCodeCacheSource.h"
#include "localdb/SyncDBUtil.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "util/ExceptUtil.h"
#include "util/RpcClassAliasUtil.h"
#include "view/login/LoginSession.h"
#include "support/EventLoopWait.h"

#include "platform/remoting/ChannelSet.h"

#include <QFile>
#include <QJsonDocument>

namespace apptest {

using orvalen::service::Service;
using orvalen::service::UserManager;

// The default leaves the demo data as shipped. SetUp calls this before the file is written, so
// changes made here reach the server.
void OrderingServerFixture::editDemo(QJsonObject&) {}

void OrderingServerFixture::SetUp()
{
    AppScreenFixture::SetUp();
    QFile shipped(catering::DemoDataLoader::defaultFile());
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << qPrintable(shipped.fileName());
    QJsonObject demo = QJsonDocument::fromJson(shipped.readAll()).object();
    editDemo(demo);
    const QString demoFile = storage->storagePath() + QStringLiteral("/demo.json");
    QFile edited(demoFile);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(QJsonDocument(demo).toJson());
    // Closing flushes the text to disk before the server is given the file.
    edited.close();

    server = std::make_unique<catering::test::ServerFixture>(true, demoFile);
    ASSERT_NE(server->server().port(), 0);
    Service::resetForTests();
    orvalen::util::ExceptUtil::resetForTests();
    // The address is known only once the server runs, and it must be in place before the app makes
    // its first call.
    orvalen::service::RemoteConn::endpoint = server->baseUrl() + QStringLiteral("pos/messagebroker/amf");
    orvalen::util::RpcClassAliasUtil::init();
    orvalen::util::ExceptUtil::start();
    orvalen::localdb::LocalDataHooks::install();
    ASSERT_TRUE(logIn(QStringLiteral("WAITER"), QStringLiteral("waiter123")));
    ASSERT_TRUE(synchronise());
}

// The client was built on the server and goes first; the base fixture, whose storage holds the
// demo file, goes last.
void OrderingServerFixture::TearDown()
{
    orvalen::util::ExceptUtil::resetForTests();
    Service::resetForTests();
    client.reset();
    server.reset();
    AppScreenFixture::TearDown();
}

bool OrderingServerFixture::logIn(const QString& user, const QString& password)
{
    // A new login ends the user's earlier session on the server: a call of the client still on
    // its way with the earlier session would be answered "logged in elsewhere" and mark the new
    // one invalid. The calls under way are let finish first.
    serve([] {
        // No channel set means that nothing is under way. The result of the wait is not looked at,
        // so the login goes ahead even when the cap runs out.
        const auto channels = Service::singletonChannelSet();
        return !channels || channels->pendingCount() == 0;
    });
    client = std::make_unique<catering::test::AmfClient>(*server);
    const auto reply = client->login(user, password);
    auto dto = std::dynamic_pointer_cast<orvalen::dto::UserDto>(reply.result.asTyped());
    if (reply.fault || !dto)
        return false;
    // The holder answers the stored session only once a login stored a token.
    UserManager::setToken(QStringLiteral("token-") + user);
    orvalen::view::login::LoginSession::takeUser(dto);
    UserManager::setCashier(QStringLiteral("1"));
    Service::session_invalid = false;
    return true;
}

bool OrderingServerFixture::synchronise()
{
    auto sync = orvalen::localdb::SyncDBUtil::create(std::make_shared<orvalen::localdb::ServiceCodeCacheSource>());
    QString last;
    // The listeners are in place before run(), so the outcome cannot be missed. If neither event
    // comes within 20 seconds, last stays empty and the method returns false.
    for (const QString& type : {orvalen::localdb::SyncDBUtil::SYNC_SUCCESS, orvalen::localdb::SyncDBUtil::SYNC_ERROR})
        sync->addEventListener(type, [&last, type](platform::events::Event&) { last = type; });
    sync->run();
    serve([&] { return !last.isEmpty(); }, 20000);
    EXPECT_EQ(last, orvalen::localdb::SyncDBUtil::SYNC_SUCCESS) << qPrintable(sync->lastError());
    return last == orvalen::localdb::SyncDBUtil::SYNC_SUCCESS;
}

// Runs one frame before each check, so done() sees the state after that frame.
bool OrderingServerFixture::serve(const std::function<bool()>& done, int capMs)
{
    return waitUntil(
        [&] {
            advanceFrames(1);
            return done();
        },
        capMs);
}

void OrderingServerFixture::serveFrames(int frames)
{
    int left = frames;
    // The count drops after each frame: 3 gives 2, 1, 0 and ends after the third. The default cap
    // of serve() still applies.
    serve([&] { return --left <= 0; });
}

void OrderingServerFixture::armFault(const QString& operation, const QString& detail)
{
    catering::Injection in;
    in.kind = catering::Injection::Kind::Fault;
    in.operation = operation;
    in.faultDetail = detail;
    server->server().faults().arm(in);
}

void OrderingServerFixture::armDelay(const QString& operation, qint64 delayMs)
{
    catering::Injection in;
    in.kind = catering::Injection::Kind::Delay;
    in.operation = operation;
    in.delayMs = delayMs;
    server->server().faults().arm(in);
}

void OrderingServerFixture::armSessionLoss(const QString& operation)
{
    catering::Injection in;
    in.kind = catering::Injection::Kind::DropSession;
    in.operation = operation;
    server->server().faults().arm(in);
}

catering::test::CallReply OrderingServerFixture::call(const QString& destination, const QString& operation,
                                                       std::vector<platform::core::Value> args)
{
    // Needs an earlier logIn(), which creates the client.
    return client->call(destination, operation, std::move(args));
}

} // namespace apptest
#endif
