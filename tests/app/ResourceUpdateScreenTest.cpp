// What "资源更新" leaves on the screen when it fails: the warning card over the screen.
#include "app/AppUpdateManager.h"
#include "app/AppUpdateManager2.h"
#include "component/AlertForError.h"
#include "component/AlertForWarn.h"
#include "util/AssetsUtil.h"
#include "util/IntSocketUtil.h"

#include "platform/fs/Files.h"
#include "support/AppScreenFixture.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace orvalen;
using Response = LoopbackHttpServer::Response;

namespace {

class ResourceUpdateScreen : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        util::AssetsUtil::getInstance().resetForTests();
        app::AppUpdateManager::resetForTests();
        app::AppUpdateManager2::resetForTests();
        util::IntSocketUtil::addressLookup = [this](const QString& key) {
            return key == util::IntSocketUtil::POS_ASSETS_URL ? server.url(QStringLiteral("/pluPhoto")) : server.url(QString());
        };
        makeRoot();
        root->setBackgroundColor(0xE9ECEF);
        root->setBackgroundAlpha(1);
        frame();
        platform::fs::Files::writeBytes(QDir(storage->storagePath()).filePath(QStringLiteral("assets/1201.JPG")), "old");
    }
    void TearDown() override
    {
        util::IntSocketUtil::addressLookup = nullptr;
        app::AppUpdateManager::resetForTests();
        app::AppUpdateManager2::resetForTests();
        util::AssetsUtil::getInstance().resetForTests();
        AppScreenFixture::TearDown();
    }
    template <class T>
    std::shared_ptr<T> waitForCard()
    {
        std::shared_ptr<T> card;
        waitUntil([&] {
            frame();
            card = screentest::findFirst<T>(&stage());
            return bool(card);
        });
        frame(5);
        return card;
    }

    LoopbackHttpServer server;
};

TEST_F(ResourceUpdateScreen, FailedPackageSaysSoInAWarning)
{
    server.route("/pluPhoto/assets.zip", [](const auto&) { return Response::text(200, "<html>maintenance</html>", "text/html"); });
    app::AppUpdateManager::updateAssetsManual();
    const auto card = waitForCard<component::AlertForWarn>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text(), QStringLiteral("资源下载失败"));
    EXPECT_TRUE(screentest::isShowing(*card));
    const QImage shot = screenshot();
    EXPECT_EQ(screentest::rgbAt(shot, int(card->x()) + 12, int(card->y()) + 12), 0xFFFFFFu) << "the card is drawn";
    EXPECT_NE(screentest::rgbAt(shot, 5, 5), 0xE9ECEFu) << "the screen beneath is dimmed";
    EXPECT_EQ(platform::fs::Files::readBytes(QDir(storage->storagePath()).filePath(QStringLiteral("assets/1201.JPG"))), QByteArray("old"));
}

TEST_F(ResourceUpdateScreen, MissingHotelCodeShowsTheErrorCard)
{
    app::AppUpdateManager2::updateAssetsManual(QString());
    const auto card = waitForCard<component::AlertForError>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text(), QStringLiteral("请先输入酒店代码"));
    screenshot();
    EXPECT_EQ(server.requestCount(), 0);
}

} // namespace
