// The run's settings object: the theme kept in the object store "appData" (the installed
// theme 1 when none is stored), the user's own background rebuilt from its pixels, and the
// shift list tied to the hotel group and hotel it was fetched for.
#include "AppTestSupport.h"
#include "app/AppDataManager.h"

#include "service/UserManager.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "platform/store/LocalObjectStore.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using orvalen::app::AppDataManager;
using platform::core::Value;

namespace {
struct AppDataManagerTest : ::testing::Test {
    apptest::Installation install;
    AppDataManagerTest()
    {
        AppDataManager::resetForTests();
        QDir().mkpath(install.app() + "/assets");
        for (const char* name : {"theme1.png", "theme1icon.png"})
            platform::fs::Files::writeBytes(install.app() + "/assets/" + name, QByteArray("png"));
    }
    ~AppDataManagerTest() override
    {
        AppDataManager::resetForTests();
        orvalen::service::UserManager::resetForTests();
    }
};
} // namespace

TEST_F(AppDataManagerTest, DefaultThemeIsTheInstalledThemeOneUntilOneIsStored)
{
    auto& data = AppDataManager::getInstance();
    const auto theme = data.defaultTheme().asObject();
    ASSERT_TRUE(theme);
    EXPECT_TRUE(theme->get("theme").toString().endsWith("/assets/theme1.png")) << qPrintable(theme->get("theme").toString());
    EXPECT_TRUE(theme->get("themeicon").toString().endsWith("/assets/theme1icon.png"));
    data.setDefaultTheme(Value::object({{"themeicon", Value("a.png")}, {"theme", Value("b.png")}}));
    // Written at once: a fresh store of the same name reads it back.
    EXPECT_EQ(platform::store::LocalObjectStore::getLocal(AppDataManager::STORE_NAME)->get("defaultTheme").asObject()->get("theme").toString(),
              QStringLiteral("b.png"));
    EXPECT_EQ(data.defaultTheme().asObject()->get("theme").toString(), QStringLiteral("b.png"));
}

TEST_F(AppDataManagerTest, OwnBackgroundRoundTripsAndBadPixelsCountAsNone)
{
    auto& data = AppDataManager::getInstance();
    EXPECT_EQ(data.selectedThemeBitmapData(), nullptr);
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    image.setPixel(2, 1, qRgba(200, 100, 50, 128));
    data.setSelectedThemeBitmapData(platform::display::BitmapData::fromImage(image));
    auto back = data.selectedThemeBitmapData();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    // A half-transparent pixel comes back within the rounding of premultiplied storage.
    const QRgb half = back->image().convertToFormat(QImage::Format_ARGB32).pixel(2, 1);
    EXPECT_EQ(qAlpha(half), 128);
    EXPECT_NEAR(qRed(half), 200, 1);
    EXPECT_NEAR(qGreen(half), 100, 1);
    EXPECT_NEAR(qBlue(half), 50, 1);
    EXPECT_EQ(back->image().convertToFormat(QImage::Format_ARGB32).pixel(0, 0), qRgba(10, 20, 30, 255));

    // A size the pixels do not fill cannot be rebuilt: none, and the default theme shows.
    platform::store::LocalObjectStore::getLocal(AppDataManager::STORE_NAME)->set("selectedThemeWidth", Value(qint64(1000)));
    EXPECT_EQ(data.selectedThemeBitmapData(), nullptr);

    // Clearing keeps the size and drops the pixels.
    data.setSelectedThemeBitmapData(nullptr);
    auto store = platform::store::LocalObjectStore::getLocal(AppDataManager::STORE_NAME);
    EXPECT_TRUE(store->get("selectedTheme").isNullish());
    EXPECT_EQ(store->get("selectedThemeHeight").toInt(), 2);
}

TEST_F(AppDataManagerTest, ShiftListFitsOnlyTheHotelItWasFetchedFor)
{
    auto& data = AppDataManager::getInstance();
    EXPECT_FALSE(data.cashierDataFitsSession()) << "none fetched yet";
    auto group = std::make_shared<orvalen::entity::HotelGroup>();
    group->setId(QStringLiteral("1"));
    auto hotel = std::make_shared<orvalen::entity::Hotel>();
    hotel->setId(QStringLiteral("1"));
    orvalen::service::UserManager::setHotelGroup(group);
    orvalen::service::UserManager::setHotel(hotel);
    data.cashierData = Value::array({});
    const struct {
        const char* group;
        const char* hotel;
        bool fits;
    } cases[] = {{"1", "1", true}, {"1", "2", false}, {"2", "1", false}};
    for (const auto& c : cases) {
        data.cashierHotelGroupId = QString::fromLatin1(c.group);
        data.cashierHotelId = QString::fromLatin1(c.hotel);
        EXPECT_EQ(data.cashierDataFitsSession(), c.fits) << c.group << "/" << c.hotel;
    }
}
