// "资源更新" against the in-process stand-in catering server: its version, its picture list,
// its pictures and its package, through the real routes.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "ServerTestSupport.h"

#include "app/AppUpdateManager.h"
#include "app/AppUpdateManager2.h"
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
#include "util/AppAssetsManager.h"
#include "util/AssetsUtil.h"
#include "util/IntSocketUtil.h"

#include "ServerDatabase.h"

#include "platform/fs/Files.h"
#include "support/EventLoopWait.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace orvalen;
using platform::fs::Files;

namespace {

// Runs whole resource updates against the in-process server and compares the stored files with
// what the server itself delivers. The fixture points the static address lookup at the server and
// counts MASK_REMOVE events, which the tests take as the sign that an update has ended. The file
// is compiled only when the catering server is part of the build.
class StandInResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        util::AssetsUtil::getInstance().resetForTests();
        app::AppUpdateManager::resetForTests();
        app::AppUpdateManager2::resetForTests();
        QString base = fx.baseUrl();
        // Drops the last character, the closing slash, so that adding "/pluPhoto" does not give a
        // double one.
        base.chop(1);
        // The address is captured by value, because the lookup is called long after this local has
        // gone.
        util::IntSocketUtil::addressLookup = [base](const QString& key) {
            return key == util::IntSocketUtil::POS_ASSETS_URL ? base + QStringLiteral("/pluPhoto") : base;
        };
        _id = event::AppEventDispatcher::getInstance().addEventListener(event::AppEvent::MASK_REMOVE,
                                                                        [this](platform::events::Event&) { ++maskClosed; });
    }
    void TearDown() override
    {
        // The dispatcher outlives the test and its listener writes to this fixture, so the
        // listener is removed by the id kept from SetUp.
        event::AppEventDispatcher::getInstance().removeEventListener(_id);
        util::IntSocketUtil::addressLookup = nullptr;
        app::AppUpdateManager::resetForTests();
        app::AppUpdateManager2::resetForTests();
    }
    // An absent address gives empty bytes, so comparing with a picture from the server fails as a
    // normal mismatch.
    static QByteArray contentOf(const platform::core::MaybeText& url)
    {
        return url ? Files::readBytes(QUrl(*url).toLocalFile()) : QByteArray();
    }

    TempStorage storage;
    catering::test::ServerFixture fx{false};
    int maskClosed = 0;

private:
    platform::events::EventDispatcher::ListenerId _id = 0;
};

TEST_F(StandInResources, HotelPicturesOfTheDemoServerReachTheLookup)
{
    app::AppUpdateManager::startResourceUpdate(QStringLiteral("TLV01"));
    ASSERT_TRUE(waitUntil([&] { return maskClosed > 0; }, 60000));
    const auto thumb = util::AppAssetsManager::getFoodThumbImageUrl(QStringLiteral("1201.JPG"));
    ASSERT_TRUE(thumb.has_value());
    EXPECT_TRUE(QUrl(*thumb).toLocalFile().startsWith(storage.storagePath())) << thumb->toStdString();
    // The thumbnail comes from the "middlePic" folder and the full picture from the folder above
    // it, so a mix-up of the two sizes would show here.
    EXPECT_EQ(contentOf(thumb), fx.get(QStringLiteral("pluPhoto/TLV01/middlePic/1201.JPG")).body);
    EXPECT_EQ(contentOf(util::AppAssetsManager::getFoodImageUrl(QStringLiteral("1201.JPG"))), fx.get(QStringLiteral("pluPhoto/TLV01/1201.JPG")).body);
    EXPECT_EQ(app::AppUpdateManager2::count(), app::AppUpdateManager2::totalCount());
    // Keeps the equality above from being met by an update that found nothing to fetch.
    EXPECT_GT(app::AppUpdateManager2::totalCount(), 0);
}

TEST_F(StandInResources, PackageOfTheDemoServerBringsTheInterfaceImages)
{
    // The version has to be in the database before the update starts, because the update asks the
    // server for it.
    fx.server().database().setMeta(QStringLiteral("resourceVersion"), QStringLiteral("2.4.5"));
    app::AppUpdateManager::startResourceUpdate(QStringLiteral("TLV01"));
    ASSERT_TRUE(waitUntil([&] { return maskClosed > 0; }, 60000));
    const auto logo = util::AppAssetsManager::getAppImageUrl(QStringLiteral("loginlogo.png"));
    ASSERT_TRUE(logo.has_value());
    // The logo must come from the storage folder, which shows that the package was unpacked there
    // and that the lookup prefers it to an installed image.
    EXPECT_TRUE(QUrl(*logo).toLocalFile().startsWith(storage.storagePath()));
    EXPECT_EQ(contentOf(logo), fx.get(QStringLiteral("pluPhoto/app/loginlogo.png")).body);
    EXPECT_TRUE(util::AppAssetsManager::getFoodThumbImageUrl(QStringLiteral("1201.JPG")).has_value());
}

} // namespace
#endif
