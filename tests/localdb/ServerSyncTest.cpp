// The synchronisation end to end against the stand-in catering server on loopback: the
// demo hotel's code tables land in the cache exactly as the server lists them, and a second
// login with unchanged versions downloads nothing.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "LocalDbFixture.h"
#include "ServerTestSupport.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/PosIpUtil.h"
#include "localdb/SyncDBUtil.h"

#include "platform/core/Scheduler.h"

using namespace orvalen::localdb;
using platform::core::Value;

namespace {

// Calls the server through the project's remoting client, as the code-cache facade does,
// and hands each answer back one scheduler turn later.
class ServerSource : public CodeCacheSource {
public:
    explicit ServerSource(catering::test::AmfClient& client) : _client(client) {}
    int downloads = 0;

    void findAllCodeCaches(Result success, Fault fault) override
    {
        deliver(_client.call("codeCacheFacadeService", "findAllCodeCaches"), success, fault);
    }
    void findCompressedCache(const std::optional<QDateTime>&, const QString& entityName, Result success, Fault fault) override
    {
        ++downloads;
        deliver(_client.call("codeCacheFacadeService", "findCompressedCache", {Value::null(), entityName}), success, fault);
    }
    void findCodecacheByCode(const QString&, const QString&, Result, Fault) override {}
    void findCodeTransaction2(const QString&, const std::optional<QDateTime>&, Result, Fault) override {}

private:
    static void deliver(const catering::test::CallReply& r, const Result& success, const Fault& fault)
    {
        platform::core::Scheduler::instance().callLater(0, [r, success, fault] {
            r.fault ? fault(r.faultString) : success(r.result);
        });
    }
    catering::test::AmfClient& _client;
};

class ServerSync : public localdbtest::LocalDbTest {
protected:
    platform::core::FakeClock clock;
    catering::test::ServerFixture fx;
    catering::test::AmfClient client{fx};

    QString runSync(ServerSource& source)
    {
        auto s = SyncDBUtil::create(std::shared_ptr<CodeCacheSource>(&source, [](CodeCacheSource*) {}));
        QString last;
        for (const QString& type : {SyncDBUtil::SYNC_SUCCESS, SyncDBUtil::SYNC_ERROR})
            s->addEventListener(type, [&last, type](platform::events::Event&) { last = type; });
        s->run();
        for (int i = 0; i < 200 && last.isEmpty(); ++i)
            clock.advance(50);
        error = s->lastError();
        return last;
    }
    QString error;
};

TEST_F(ServerSync, DemoHotelsTablesLandInTheCacheAndAnUnchangedSecondRunDownloadsNothing)
{
    ASSERT_FALSE(client.login("WAITER", "waiter123").fault);
    session.group = QStringLiteral("1");
    session.hotel = QStringLiteral("1");
    ServerSource source(client);
    ASSERT_EQ(runSync(source), SyncDBUtil::SYNC_SUCCESS) << error.toStdString();
    EXPECT_EQ(source.downloads, 15);

    BaseDaoImpl dao;
    for (const QString& table : {"PosPluAll", "PosSortAll", "CodeBase", "SysOption", "UserPosAuthUserAuth"}) {
        const auto served = catering::test::decodeTable(
            client.call("codeCacheFacadeService", "findCompressedCache", {Value::null(), "com.orvalen.entity." + table}).result);
        EXPECT_EQ(dao.count("SELECT count(*) FROM " + table + " WHERE hotelGroupId = '1' and hotelId = '1'"), int(served.size()))
            << table.toStdString();
    }
    // The ordering screens can browse the result.
    const auto categories = PosIpUtil::getPosSortAllByPccodePad(QString(""));
    ASSERT_TRUE(categories);
    int dishes = 0;
    for (const auto& c : categories->items())
        if (auto page = PosIpUtil::getPosPluAllByCodePad(c->code()))
            dishes += page->length();
    EXPECT_GT(dishes, 0);

    source.downloads = 0;
    ASSERT_EQ(runSync(source), SyncDBUtil::SYNC_SUCCESS) << error.toStdString();
    EXPECT_EQ(source.downloads, 0);
}

} // namespace
#endif
