// The synchronisation end to end against the stand-in catering server on loopback, through
// the remoting core: the demo hotel's code tables land in the cache exactly as the server
// lists them, a second login with unchanged versions downloads nothing, and a session the
// core refuses ends the run with "syncError".
#ifdef TALVERO_WITH_CATERING_SERVER
#include "LocalDbFixture.h"
#include "ServerTestSupport.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/LocalDataHooks.h"
#include "localdb/PosIpUtil.h"
#include "localdb/ServiceCodeCacheSource.h"
#include "localdb/SyncDBUtil.h"
#include "localdb/SysOptionUtil.h"

#include "dto/UserDto.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "support/EventLoopWait.h"

using namespace orvalen::localdb;
using orvalen::service::Service;
using platform::core::Value;

namespace {

// Counts the downloads the synchronisation asks for, passing every call on.
class CountingSource : public ServiceCodeCacheSource {
public:
    // The source is shared by all runs of a test, so a test that runs twice sets this back to 0 in
    // between.
    int downloads = 0;
    void findCompressedCache(const std::optional<QDateTime>& d, const QString& e, Result s, Fault f) override
    {
        // Counted before the call goes out, so a download that ends in a fault counts as well.
        ++downloads;
        ServiceCodeCacheSource::findCompressedCache(d, e, std::move(s), std::move(f));
    }
};

// The test client logs in first, and the user it gets back becomes the one the application's own
// Service works with. The synchronisation then runs over the real remoting path, with only its
// pauses on a fake clock.
class ServerSync : public localdbtest::LocalDbTest {
protected:
    void SetUp() override
    {
        LocalDbTest::SetUp();
        Service::resetForTests();
        orvalen::service::RemoteConn::endpoint = fx.baseUrl() + QStringLiteral("pos/messagebroker/amf");
        const auto login = client.login("WAITER", "waiter123");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // login.
        ASSERT_FALSE(login.fault);
        Service::userDto = std::dynamic_pointer_cast<orvalen::dto::UserDto>(login.result.asTyped());
        ASSERT_TRUE(Service::userDto);
        Service::session_invalid = false;
        // These are the demo hotel's scope ids; the row counts below filter on the same two
        // values.
        session.group = QStringLiteral("1");
        session.hotel = QStringLiteral("1");
    }
    void TearDown() override
    {
        Service::resetForTests();
        LocalDbTest::TearDown();
    }
    // Gives the type of the event that ended the run, or an empty string if none came within 20
    // seconds, so a stalled run fails the caller's comparison and does not hang.
    QString runSync()
    {
        auto s = SyncDBUtil::create(source);
        QString last;
        // The type is captured by value because the loop variable is gone by the time the event
        // fires.
        for (const QString& type : {SyncDBUtil::SYNC_SUCCESS, SyncDBUtil::SYNC_ERROR})
            s->addEventListener(type, [&last, type](platform::events::Event&) { last = type; });
        s->run();
        // Replies come over loopback; the pauses between tables run on the fake clock.
        waitUntil([&] {
            // Each test of the condition moves the fake clock on by 50 ms; without this the run
            // would stay in its first pause between tables.
            clock.advance(50);
            return !last.isEmpty();
        }, 20000);
        error = s->lastError();
        return last;
    }

    platform::core::FakeClock clock;
    catering::test::ServerFixture fx;
    catering::test::AmfClient client{fx};
    std::shared_ptr<CountingSource> source = std::make_shared<CountingSource>();
    QString error;
};

TEST_F(ServerSync, DemoHotelsTablesLandInTheCacheAndAnUnchangedSecondRunDownloadsNothing)
{
    ASSERT_EQ(runSync(), SyncDBUtil::SYNC_SUCCESS) << error.toStdString();
    EXPECT_EQ(source->downloads, 15);
    BaseDaoImpl dao;
    for (const QString& table : {"PosPluAll", "PosSortAll", "CodeBase", "SysOption", "UserPosAuthUserAuth"}) {
        // The table is fetched again past the cache, with a null date asking for all of it, and
        // the number of rows is compared with what the cache holds for this hotel.
        const auto served = catering::test::decodeTable(
            client.call("codeCacheFacadeService", "findCompressedCache", {Value::null(), "com.orvalen.entity." + table}).result);
        EXPECT_EQ(dao.count("SELECT count(*) FROM " + table + " WHERE hotelGroupId = '1' and hotelId = '1'"), int(served.size()))
            << table.toStdString();
    }
    // The ordering screens can browse the result.
    const auto categories = PosIpUtil::getPosSortAllByPccodePad(QString(""));
    ASSERT_TRUE(categories);
    int dishes = 0;
    // A category may have no page of dishes, which comes back as null and is passed over; the
    // total over all categories must still be above zero.
    for (const auto& c : categories->items())
        if (auto page = PosIpUtil::getPosPluAllByCodePad(c->code()))
            dishes += page->length();
    EXPECT_GT(dishes, 0);

    source->downloads = 0;
    // The first run stored a version for each table it loaded, and the server still lists the same
    // ones.
    ASSERT_EQ(runSync(), SyncDBUtil::SYNC_SUCCESS) << error.toStdString();
    EXPECT_EQ(source->downloads, 0);
}

TEST_F(ServerSync, RefusedSessionEndsWithSyncError)
{
    // The login itself is still good; the flag alone makes the core refuse the call.
    Service::session_invalid = true;
    EXPECT_EQ(runSync(), SyncDBUtil::SYNC_ERROR);
    EXPECT_TRUE(error.contains("SESSION_INVALID")) << error.toStdString();
}

TEST_F(ServerSync, OptionLookupGoesToTheServerOnlyWithTheLocalSwitchOff)
{
    // The switch is static. The checks in this test are EXPECTs, which do not leave the function,
    // so the last line puts it back even when one fails.
    orvalen::service::RemoteConn::NEED_LOCAL_QUERY = false;
    bool answered = false;
    Value got;
    SysOptionUtil::findSysOptionByCatalogItem("pos", "no_such_item", [&](const Value& v) { answered = true; got = v; });
    EXPECT_FALSE(answered);  // the answer comes over the wire, later
    EXPECT_TRUE(waitUntil([&] { return answered; }, 10000));
    // An unknown option is answered with a null value and not with a fault.
    EXPECT_TRUE(got.isNullish());
    orvalen::service::RemoteConn::NEED_LOCAL_QUERY = true;
}

TEST_F(ServerSync, HooksGiveEveryCallTheGlobalsLocaleAndTheSyncItsSource)
{
    // Cleared first, so that the source found afterwards can only come from install().
    SyncDBUtil::setDefaultSource(nullptr);
    LocalDataHooks::install();
    EXPECT_TRUE(std::dynamic_pointer_cast<ServiceCodeCacheSource>(SyncDBUtil::defaultSource()));
    ASSERT_TRUE(Service::languageSource);
    EXPECT_EQ(Service::languageSource(), "zh_CN");
    SyncDBUtil::setDefaultSource(nullptr);
}

} // namespace
#endif
