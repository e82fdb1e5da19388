// "资源更新" as a user presses it on the login screen of a fresh installation, against the
// stand-in catering server: the hotel's pictures arrive under the busy mask's count.
#include "ShellScreenFixture.h"

#include "app/AppUpdateManager.h"
#include "app/AppUpdateManager2.h"
#include "app/BusyMask.h"
#include "app/ResourceHooks.h"
#include "app/ResourceUpdateNotices.h"
#include "component/LabelWithIcon.h"
#include "util/AppAssetsManager.h"
#include "util/AssetsUtil.h"
#include "util/ResourceAddress.h"

#include "support/QtPrint.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace orvalen;

namespace {

// Presses the update button on the login screen before anyone has signed in, then follows the busy
// mask until it has closed and AppUpdateManager2 has stopped. ResourceHooks::install() connects
// the screen with the update managers through static hooks, so it has to run before the press, and
// TearDown has to undo it.
class ResourceUpdateLogin : public apptest::ShellScreen {
protected:
    void TearDown() override
    {
        // These hooks are static and would stay in force for the next test; they are cleared
        // before the screen they serve is taken down.
        util::resourceServerAddress = nullptr;
        view::login::LoginView::resourceUpdate = nullptr;
        app::ResourceUpdateNotices::showLoginView = nullptr;
        app::AppUpdateManager::resetForTests();
        app::AppUpdateManager2::resetForTests();
        util::AssetsUtil::getInstance().resetForTests();
        ShellScreen::TearDown();
    }
};

TEST_F(ResourceUpdateLogin, HotelPicturesArriveFromTheLoginScreen)
{
    boot();
    app::ResourceHooks::install();
    auto login = current<view::login::LoginView>();
    ASSERT_TRUE(login);
    login->loginPanel->hotelCodeInput->setText(QStringLiteral("TLV01"));
    advanceFrames(2);
    QStringList masks;
    tap(*login->updateButton);
    ASSERT_TRUE(pump(
        [&] {
            // Each opening of the mask adds an empty entry and each closing turns it into
            // "closed". While the last entry is empty nothing is added, so a mask seen over many
            // rounds counts once.
            if (app::BusyMask::isOpen() && (masks.isEmpty() || !masks.last().isEmpty()))
                masks << QString();
            if (!app::BusyMask::isOpen() && !masks.isEmpty())
                masks.last() = QStringLiteral("closed");
            // A closed mask alone is not enough, since it may open again while the manager is
            // still running.
            return !masks.isEmpty() && masks.last() == QLatin1String("closed") && !app::AppUpdateManager2::running();
        },
        60000));
    // Rules out that the next comparison passes as 0 == 0.
    EXPECT_GT(app::AppUpdateManager2::totalCount(), 0);
    EXPECT_EQ(app::AppUpdateManager2::count(), app::AppUpdateManager2::totalCount());
    const auto thumb = util::AppAssetsManager::getFoodThumbImageUrl(QStringLiteral("1201.JPG"));
    ASSERT_TRUE(thumb.has_value());
    // A path under the storage folder shows a downloaded picture, not one from the installation.
    EXPECT_TRUE(QUrl(*thumb).toLocalFile().startsWith(storage->storagePath())) << thumb->toStdString();
    EXPECT_TRUE(alertTexts().isEmpty()) << qPrintable(alertTexts().join("|"));
    EXPECT_NE(current<view::login::LoginView>(), nullptr) << "the login screen stays";
}

} // namespace
