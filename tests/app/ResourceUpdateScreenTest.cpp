// What "资源更新" leaves on the screen when it fails: the warning card over the screen.
#include "app/AppUpdateManager.h"
#include "app/AppUpdateManager2.h"
#include "component/AlertForError.h"
#include "component/AlertForWarn.h"
#include "component/LoadingView.h"
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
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

// Shows the outcome of a resource update on a bare screen with a scripted server behind it. SetUp
// points the static address lookup at that server and paints a known background, so that cards and
// dimming can be told from pixels. Tests start a manager by hand and then either wait for a card
// with waitForCard() or count the server's requests. The managers, the lookup and the assets
// utility are static, so they are reset on both sides of a test.
class ResourceUpdateScreen : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        util::AssetsUtil::getInstance().resetForTests();
        app::AppUpdateManager::resetForTests();
        app::AppUpdateManager2::resetForTests();
        // The picture address gets its own folder and any other key gets the server's root. The
        // lambda holds this fixture, so TearDown clears it before the server is gone.
        util::IntSocketUtil::addressLookup = [this](const QString& key) {
            return key == util::IntSocketUtil::POS_ASSETS_URL ? server.url(QStringLiteral("/pluPhoto")) : server.url(QString());
        };
        makeRoot();
        root->setBackgroundColor(0xE9ECEF);
        root->setBackgroundAlpha(1);
        frame();
        // An earlier picture, there to show that a failed package does not touch what is already
        // stored.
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
    // Draws a frame at each round, since a card appears only as the screen moves on, then five
    // more before a test looks at it. Returns null if no card came in time, so callers assert on
    // it.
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
    // The answer has status 200 but holds a web page, so the failure must be noticed from the
    // content and not from the status.
    server.route("/pluPhoto/assets.zip", [](const auto&) { return Response::text(200, "<html>maintenance</html>", "text/html"); });
    app::AppUpdateManager::updateAssetsManual();
    const auto card = waitForCard<component::AlertForWarn>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text(), QStringLiteral("资源下载失败"));
    EXPECT_TRUE(screentest::isShowing(*card));
    const QImage shot = screenshot();
    EXPECT_EQ(screentest::rgbAt(shot, int(card->x()) + 12, int(card->y()) + 12), 0xFFFFFFu) << "the card is drawn";
    // The point (5, 5) lies outside the card, where the undimmed background would show exactly the
    // colour set in SetUp.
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
    // The empty code is turned down before anything is sent, not after a refusal by the server.
    EXPECT_EQ(server.requestCount(), 0);
}

// The busy mask as the main view shows it: opened on "maskAdd" with its text and value,
// closed on "maskRemove".
TEST_F(ResourceUpdateScreen, MaskCountsTheHotelPicturesWhileTheyArrive)
{
    auto& bus = event::AppEventDispatcher::getInstance();
    bus.addEventListener(event::AppEvent::MASK_ADD, [](platform::events::Event& e) {
        auto& a = static_cast<event::AppEvent&>(e);
        auto mask = component::LoadingView::getInstance();
        mask->setText(a.text);
        mask->setValue(a.value);
        mask->open();
    });
    bus.addEventListener(event::AppEvent::MASK_REMOVE, [](platform::events::Event&) { component::LoadingView::getInstance()->close(); });
    // Two names make four files, as each picture is fetched in two sizes. That is where the 4 in
    // the mask's text comes from.
    server.route("/pos/posSource/findPicResource.do", [](const auto&) { return Response::text(200, R"({"errorCode":0,"result":["1201.JPG","1402.JPG"]})"); });
    server.setFallback([](const LoopbackHttpServer::Request&) { return Response::text(200, "picture", "image/jpeg"); });
    // The third file never comes: the mask stays on its count.
    server.route("/pluPhoto/TLV01/1402.JPG", [](const auto&) { return Response::never(); });
    app::AppUpdateManager2::updateAssetsManual(QStringLiteral("TLV01"));
    // One request for the list and three for files. The fourth file is not asked for while the
    // third is unanswered, so the count stays at 4.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 4; }));
    frame(3);
    auto mask = component::LoadingView::getInstance();
    ASSERT_TRUE(mask->isOpen());
    // The count includes the file in progress: two have arrived and the third is being fetched.
    EXPECT_EQ(mask->text(), QStringLiteral("Assets Downloading 3/4"));
    const QImage shot = screenshot();
    // The dark square in the middle of the screen.
    const QPoint centre = stagePoint(*mask, component::LoadingView::SIZE / 2, 10);
    // qGray runs from 0 for black to 255 for white, so anything below 80 is clearly dark.
    EXPECT_LT(qGray(shot.pixel(centre)), 80);
    // The third download is still open, so the manager is stopped here, and then the mask, which
    // is a singleton too, is dropped.
    app::AppUpdateManager2::resetForTests();
    component::LoadingView::resetForTests();
}

} // namespace
