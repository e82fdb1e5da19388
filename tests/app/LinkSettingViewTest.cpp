// The settings screen: every row's "确定", the address rules, the speed test against a
// loopback server, the cache rebuild, the background choice and the log mail.
#include "view/login/LoginPanel.h"
#include "view/setting/LinkSettingView.h"
#include "view/setting/TextInputForAddress.h"
#include "view/setting/ToggleSwitchForAddress.h"
#include "view/setting/ToggleSwitchForApp.h"

#include "app/AppDataManager.h"
#include "app/AppViewMananger.h"
#include "app/PexoLog.h"
#include "app/PexoMail.h"
#include "component/AlertForError.h"
#include "component/AlertForOk.h"
#include "component/AlertForWarn.h"
#include "component/ItemRendererForTheme.h"
#include "entity/PosOrder.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/LocalDataHooks.h"
#include "localdb/LocalPlu.h"
#include "ui/component/Button.h"
#include "ui/component/Image.h"
#include "ui/component/List.h"
#include "ui/component/ViewNavigator.h"
#include "ui/manager/PopUpManager.h"

#include "platform/fs/Files.h"
#include "support/AppScreenFixture.h"
#include "support/EventLoopWait.h"
#include "support/FakeSmtpServer.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace orvalen;
using namespace orvalen::view::setting;
using localdb::EncryptedLocalStoreUtil;
using platform::fs::Files;
using Response = LoopbackHttpServer::Response;

namespace {

class Placeholder : public pexo::core::UIComponent {};

// One alert card shown by the screen: its kind, text and title.
struct Shown {
    QString kind;
    QString text;
    QString title;
    bool operator==(const Shown&) const = default;
};

class LinkSettingViewTest : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        localdb::LocalDataHooks::install();
        app::AppDataManager::resetForTests();
        makeRoot();
        root->setBackgroundColor(0x3A4A5A);
        root->setBackgroundAlpha(1);
        background = std::make_shared<pexo::component::Image>();
        root->addChild(background);
        app::AppViewMananger::backgroundImage.reset(background.get());
        navigator = std::make_shared<pexo::component::ViewNavigator>();
        navigator->setWidth(stage().stageWidth());
        navigator->setHeight(stage().stageHeight());
        root->addChild(navigator);
        navigator->pushView<Placeholder>();
        view = navigator->pushView<LinkSettingView>();
        advanceFrames(30);
        view->initData();
        advanceFrames(3);
    }
    void TearDown() override
    {
        LinkSettingView::chooseBackgroundFile = nullptr;
        app::AppViewMananger::backgroundImage.reset();
        app::AppDataManager::resetForTests();
        app::PexoMail::cancel();
        AppScreenFixture::TearDown();
    }

    static QString item(const QString& key) { return EncryptedLocalStoreUtil::getItem(key).value_or(QStringLiteral("<none>")); }

    // Every card on the screen now, oldest first; they are closed once read.
    std::vector<Shown> cards()
    {
        advanceFrames(2);
        std::vector<Shown> out;
        const auto take = [&](const auto& list, const char* kind) {
            for (const auto& a : list) {
                if (!a->parent())
                    continue;
                out.push_back({QString::fromLatin1(kind), a->text().value_or(QString()), a->title().value_or(QString())});
                pexo::manager::PopUpManager::removePopUp(a);
            }
        };
        take(screentest::findAll<component::AlertForOk>(&stage()), "ok");
        take(screentest::findAll<component::AlertForWarn>(&stage()), "warn");
        take(screentest::findAll<component::AlertForError>(&stage()), "error");
        advanceFrames(1);
        return out;
    }
    // Runs the event loop until a card shows, for answers that come over the network.
    bool waitForCards(std::vector<Shown>& shown)
    {
        return waitUntil([&] {
            if (shown.empty())
                shown = cards();
            return !shown.empty();
        });
    }
    void confirm(const std::shared_ptr<TextInputForAddress>& row, const QString& text)
    {
        row->setText(text);
        advanceFrames(1);
        tap(*row->okButton());
    }
    void confirm(const std::shared_ptr<ToggleSwitchForAddress>& row) { tap(*row->okButton()); }
    bool onSettingsScreen() const { return navigator->currentView() == view; }

    std::shared_ptr<pexo::component::ViewNavigator> navigator;
    std::shared_ptr<LinkSettingView> view;
    std::shared_ptr<pexo::component::Image> background;
};

const Shown kRestart{QStringLiteral("ok"), LinkSettingView::RESTART, QString()};

TEST_F(LinkSettingViewTest, ElevenRowsCentredFiftyFiveApartThenTheThemes)
{
    const QImage shot = screenshot();
    const std::vector<std::shared_ptr<pexo::core::UIComponent>> rows = {
        view->columnRow, view->rowRow, view->fontScaleRow, view->assetsRow, view->autoUpdateRow, view->englishRow,
        view->levelMenuRow, view->cacheRow, view->serverRow, view->backgroundRow, view->logRow};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QRectF r = screentest::stageBounds(*rows[i]);
        EXPECT_EQ(r.width(), 610);
        EXPECT_EQ(r.height(), 45);
        EXPECT_EQ(r.left(), (1024 - 610) / 2);
        EXPECT_EQ(r.top() - screentest::stageBounds(*rows[0]).top(), 55.0 * i);
        // White frame, green "确定" at the right.
        EXPECT_EQ(screentest::rgbAt(shot, int(r.left()) + 200, int(r.top()) + 3), 0xFFFFFFu);
        EXPECT_EQ(screentest::rgbAt(shot, int(r.right()) - 100, int(r.top()) + 3), 0x6ACB9Au);
    }
    EXPECT_TRUE(view->serverRow->testButton()->visible()) << "only the server row has 测速";
    EXPECT_FALSE(view->assetsRow->testButton()->visible());
    EXPECT_EQ(view->cacheRow->text(), QStringLiteral("重建缓存"));
    EXPECT_EQ(view->backgroundRow->text(), QStringLiteral("从本地相册选择背景"));
    EXPECT_FALSE(view->cacheRow->editable());
    // Without stored addresses or options, both address rows show the local host.
    EXPECT_EQ(view->serverRow->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(view->assetsRow->text(), QStringLiteral("127.0.0.1"));
    const QRectF strip = screentest::stageBounds(*view->themeList);
    EXPECT_GE(strip.top(), screentest::stageBounds(*view->logRow).bottom());
    EXPECT_LE(strip.top() + 100, 768);
}

TEST_F(LinkSettingViewTest, GridAndFontScaleRows)
{
    confirm(view->columnRow, QStringLiteral("4"));
    EXPECT_EQ(cards(), std::vector<Shown>{kRestart});
    EXPECT_EQ(item(QStringLiteral("hotelFoodColumn")), QStringLiteral("4"));
    confirm(view->rowRow, QStringLiteral("x5"));
    EXPECT_EQ(cards(), std::vector<Shown>{kRestart});
    EXPECT_EQ(item(QStringLiteral("hotelFoodRow")), QStringLiteral("x5")) << "any text, the menu reads it";

    struct Case {
        const char* typed;
        bool stored;
    };
    for (const Case& c : {Case{"1", true}, Case{"2", true}, Case{"1.35", true}, Case{"0.9", false}, Case{"2.1", false},
                          Case{"abc", false}, Case{"", false}, Case{"nan", false}}) {
        SCOPED_TRACE(c.typed);
        EncryptedLocalStoreUtil::setItem(QStringLiteral("hotelFontScale"), QStringLiteral("1.2"));
        confirm(view->fontScaleRow, QString::fromLatin1(c.typed));
        if (c.stored) {
            EXPECT_EQ(cards(), std::vector<Shown>{kRestart});
            EXPECT_EQ(item(QStringLiteral("hotelFontScale")), QString::fromLatin1(c.typed));
        } else {
            EXPECT_EQ(cards(), (std::vector<Shown>{{QStringLiteral("ok"), LinkSettingView::FONT_SCALE_RANGE, QString()}}));
            EXPECT_EQ(item(QStringLiteral("hotelFontScale")), QStringLiteral("1.2"));
        }
    }
}

TEST_F(LinkSettingViewTest, SwitchesStoreOnlyOnConfirm)
{
    // The run's switches, as the start-up read them.
    EncryptedLocalStoreUtil::setItem(QStringLiteral("assetsAutoUpdate"), QStringLiteral("1"));
    auto& data = app::AppDataManager::getInstance();
    data.assetsAutoUpdaet = false;
    data.useEnglishLanguage = false;
    data.useLevelMenu = true;
    view->initData();
    advanceFrames(2);
    EXPECT_FALSE(view->autoUpdateRow->selected());
    EXPECT_FALSE(view->englishRow->selected());
    EXPECT_TRUE(view->levelMenuRow->selected());

    tap(*view->autoUpdateRow->toggle());
    tap(*view->englishRow->toggle());
    tap(*view->levelMenuRow->toggle());
    EXPECT_EQ(item(QStringLiteral("assetsAutoUpdate")), QStringLiteral("1")) << "flipping stores nothing";
    screenshot();
    struct Case {
        std::shared_ptr<ToggleSwitchForAddress> row;
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{view->autoUpdateRow, "assetsAutoUpdate", "0"}, Case{view->englishRow, "useEnglishLanguage", "1"},
                          Case{view->levelMenuRow, "useLevelMenu", "0"}}) {
        SCOPED_TRACE(c.key);
        confirm(c.row);
        EXPECT_EQ(cards(), std::vector<Shown>{kRestart});
        EXPECT_EQ(item(QString::fromLatin1(c.key)), QString::fromLatin1(c.value));
    }
}

TEST_F(LinkSettingViewTest, ServerAddressIsTrimmedCheckedAndGivesTheResourceAddress)
{
    confirm(view->serverRow, QStringLiteral("  http://10.0.0.5:8080 \t"));
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(item(QStringLiteral("pos_url")), QStringLiteral("http://10.0.0.5:8080"));
    EXPECT_EQ(item(QStringLiteral("pos_assets_url")), QStringLiteral("http://10.0.0.5:8080/pluPhoto"));
    EXPECT_EQ(view::login::LoginPanel::serverAddress(), QStringLiteral("http://10.0.0.5:8080")) << "the next login, no restart";
    advanceFrames(40);
    EXPECT_FALSE(onSettingsScreen()) << "left for the previous view";

    // A resource address that names pluPhoto survives a change of server.
    view = navigator->pushView<LinkSettingView>();
    advanceFrames(40);
    view->initData();
    EXPECT_EQ(view->serverRow->text(), QStringLiteral("http://10.0.0.5:8080"));
    confirm(view->serverRow, QStringLiteral("https://pos.example.test/"));
    EXPECT_EQ(item(QStringLiteral("pos_assets_url")), QStringLiteral("http://10.0.0.5:8080/pluPhoto"));
    advanceFrames(40);

    view = navigator->pushView<LinkSettingView>();
    advanceFrames(40);
    view->initData();
    for (const char* bad : {"10.0.0.5:8080", "ftp://10.0.0.5", "http://", "WACKY", "", "http://a b"}) {
        SCOPED_TRACE(bad);
        confirm(view->serverRow, QString::fromLatin1(bad));
        EXPECT_EQ(cards(), (std::vector<Shown>{{QStringLiteral("warn"), LinkSettingView::BAD_SERVER_ADDRESS, QString()}}));
        EXPECT_EQ(item(QStringLiteral("pos_url")), QStringLiteral("https://pos.example.test/"));
        EXPECT_TRUE(onSettingsScreen());
    }
}

TEST_F(LinkSettingViewTest, ResourceAddressIsCheckedStoredAndLeaves)
{
    confirm(view->assetsRow, QStringLiteral("pictures"));
    EXPECT_EQ(cards(), (std::vector<Shown>{{QStringLiteral("warn"), LinkSettingView::BAD_ASSETS_ADDRESS, QString()}}));
    EXPECT_EQ(item(QStringLiteral("pos_assets_url")), QString());
    confirm(view->assetsRow, QStringLiteral("http://10.0.0.9/pluPhoto "));
    EXPECT_EQ(cards(), std::vector<Shown>{kRestart});
    EXPECT_EQ(item(QStringLiteral("pos_assets_url")), QStringLiteral("http://10.0.0.9/pluPhoto"));
    advanceFrames(40);
    EXPECT_FALSE(onSettingsScreen());
}

TEST_F(LinkSettingViewTest, SpeedTestTriesPosThenDalvex)
{
    LoopbackHttpServer server;
    struct Case {
        const char* label;
        QByteArray posReply;    // "" with status 0: no route
        QByteArray dalvexReply;
        const char* kind;
    };
    const Case cases[] = {
        {"pos answers", QByteArray(4096, 'x'), "", "ok"},
        {"only dalvex answers", "", QByteArray(2048, 'y'), "ok"},
        {"neither answers", "", "", "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Case cc = c;
        server.route("/pos/TestServlet", [cc](const auto&) { return cc.posReply.isEmpty() ? Response::text(404, "") : Response::text(200, cc.posReply); });
        server.route("/dalvex/TestServlet",
                     [cc](const auto&) { return cc.dalvexReply.isEmpty() ? Response::text(200, "") : Response::text(200, cc.dalvexReply); });
        view->serverRow->setText(server.url(QString()));
        advanceFrames(1);
        const int before = server.requestCount();
        tap(*view->serverRow->testButton());
        ASSERT_TRUE(waitUntil([&] { return server.requestCount() > before; })) << "no probe went out";
        std::vector<Shown> shown;
        ASSERT_TRUE(waitForCards(shown));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, QString::fromLatin1(c.kind));
        EXPECT_EQ(shown[0].title, QStringLiteral("提示"));
        if (shown[0].kind == QLatin1String("ok")) {
            EXPECT_TRUE(shown[0].text.startsWith(LinkSettingView::SPEED_OK)) << shown[0].text.toStdString();
            EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral("KB/S")));
            EXPECT_FALSE(shown[0].text.contains(QStringLiteral("inf"))) << "an answer timed at 0 ms still has a speed";
        } else {
            EXPECT_EQ(shown[0].text, LinkSettingView::SPEED_FAILED);
        }
    }
    EXPECT_EQ(item(QStringLiteral("pos_url")), QString()) << "the test stores nothing";
    // An address that is not one is refused without a request.
    const int requests = server.requestCount();
    view->serverRow->setText(QStringLiteral("WACKY"));
    tap(*view->serverRow->testButton());
    EXPECT_EQ(cards(), (std::vector<Shown>{{QStringLiteral("error"), LinkSettingView::SPEED_FAILED, QStringLiteral("提示")}}));
    EXPECT_EQ(server.requestCount(), requests);
}

TEST_F(LinkSettingViewTest, CacheRebuildAsksFirstWhenTheCartHoldsDishes)
{
    tap(*view->cacheRow->okButton());
    EXPECT_EQ(cards(), (std::vector<Shown>{{QStringLiteral("warn"), LinkSettingView::REBUILT, QString()}}));
    EXPECT_EQ(item(QStringLiteral("db_build_flag")), QStringLiteral("true"));

    EncryptedLocalStoreUtil::setItem(QStringLiteral("db_build_flag"), QStringLiteral("false"));
    localdb::LocalPlu::list()->addItem(entity::PosOrder::create());
    tap(*view->cacheRow->okButton());
    advanceFrames(3);
    auto question = screentest::findFirst<component::AlertForWarn>(&stage());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), LinkSettingView::REBUILD_WITH_CART);
    screenshot(QStringLiteral("LinkSettingViewTest_CacheRebuildQuestion"));
    // "取消" changes nothing.
    std::shared_ptr<pexo::component::Button> cancel, ok;
    for (const auto& b : screentest::findAll<pexo::component::Button>(question.get()))
        (b->label() == QStringLiteral("确定") ? ok : cancel) = b;
    ASSERT_TRUE(cancel && ok);
    tap(*cancel);
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(item(QStringLiteral("db_build_flag")), QStringLiteral("false"));
    EXPECT_EQ(localdb::LocalPlu::list()->length(), 1);

    tap(*view->cacheRow->okButton());
    advanceFrames(3);
    question = screentest::findFirst<component::AlertForWarn>(&stage());
    ASSERT_TRUE(question);
    for (const auto& b : screentest::findAll<pexo::component::Button>(question.get()))
        if (b->label() == QStringLiteral("确定"))
            tap(*b);
    EXPECT_EQ(cards(), (std::vector<Shown>{{QStringLiteral("warn"), LinkSettingView::REBUILT, QString()}}));
    EXPECT_EQ(item(QStringLiteral("db_build_flag")), QStringLiteral("true"));
    EXPECT_EQ(localdb::LocalPlu::list()->length(), 0) << "the cart goes with its table";
}

TEST_F(LinkSettingViewTest, ThemeTileOrOwnPictureBecomesTheBackground)
{
    // The installed theme pictures, so the tiles have something to show.
    Files::createDirectory(QDir(storage->appPath()).filePath(QStringLiteral("assets")));
    for (int i = 1; i <= 3; ++i) {
        QImage img(180, 100, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 100, 160, 200));
        img.save(QDir(storage->appPath()).filePath(QStringLiteral("assets/theme%1icon.png").arg(i)));
        img.save(QDir(storage->appPath()).filePath(QStringLiteral("assets/theme%1.png").arg(i)));
    }
    auto& data = app::AppDataManager::getInstance();
    data.setSelectedThemeBitmapData(platform::display::BitmapData::fromImage(QImage(8, 8, QImage::Format_ARGB32)));
    view->initData();
    ASSERT_TRUE(stepUntil([&] {
        int loaded = 0;
        for (const auto& c : screentest::findAll<component::ItemRendererForTheme>(view->themeList.get()))
            loaded += c->visible() && c->bitmapdata() ? 1 : 0;
        return loaded == 3;
    }));
    screenshot();
    std::shared_ptr<component::ItemRendererForTheme> second;
    for (const auto& c : screentest::findAll<component::ItemRendererForTheme>(view->themeList.get()))
        if (c->visible() && c->index() == 1)
            second = c;
    ASSERT_TRUE(second);
    tap(*second);
    // The tile forgets the user's own picture and its theme shows at once.
    EXPECT_EQ(data.selectedThemeBitmapData(), nullptr);
    const auto stored = data.defaultTheme().asObject();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->get(QStringLiteral("theme")).toString().endsWith(QStringLiteral("/assets/theme2.png")));
    EXPECT_TRUE(stored->get(QStringLiteral("themeicon")).toString().endsWith(QStringLiteral("/assets/theme2icon.png")));
    ASSERT_TRUE(background->source().address());
    EXPECT_TRUE(background->source().address()->endsWith(QStringLiteral("/assets/theme2.png")));

    // The chooser's picture, once loaded; without a chooser, a cancelled choice or a broken
    // file nothing changes.
    tap(*view->backgroundRow->okButton());
    EXPECT_EQ(data.selectedThemeBitmapData(), nullptr) << "no chooser on this platform";
    platform::core::MaybeText chosen;
    LinkSettingView::chooseBackgroundFile = [&] { return chosen; };
    tap(*view->backgroundRow->okButton());
    Files::writeBytes(QDir(storage->storagePath()).filePath(QStringLiteral("broken.png")), "not a picture");
    chosen = QDir(storage->storagePath()).filePath(QStringLiteral("broken.png"));
    tap(*view->backgroundRow->okButton());
    EXPECT_EQ(data.selectedThemeBitmapData(), nullptr);
    chosen = QDir(storage->appPath()).filePath(QStringLiteral("assets/theme3.png"));
    tap(*view->backgroundRow->okButton());
    const auto own = data.selectedThemeBitmapData();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->width(), 180);
    EXPECT_EQ(background->source().bitmapdata()->width(), 180);
}

TEST_F(LinkSettingViewTest, LogGoesOutAndIsEmptiedOnlyWhenSent)
{
    const auto account = [&](quint16 port) {
        Files::writeText(QDir(storage->appPath()).filePath(QStringLiteral("config.xml")),
                         QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vostContext>pos</vostContext>"
                                        "<logMail><host>127.0.0.1</host><port>%1</port><account>log@talvero.test</account>"
                                        "<password>pw</password><recipient>support@talvero.test</recipient></logMail></config>")
                             .arg(port));
    };
    const auto sendAndWait = [&] {
        tap(*view->logRow->okButton());
        std::vector<Shown> shown;
        EXPECT_TRUE(waitForCards(shown));
        return shown;
    };
    app::PexoLog::logSet(QStringLiteral("开始登录 TLV01 WAITER"));
    // No account in the installation: the card says so.
    EXPECT_EQ(sendAndWait(), (std::vector<Shown>{{QStringLiteral("error"), LinkSettingView::LOG_FAILED + QStringLiteral(": ") + app::PexoMail::NO_ACCOUNT,
                                                 QString()}}));
    {
        FakeSmtpServer refusing({.authReply = 535});
        account(refusing.port());
        EXPECT_EQ(sendAndWait(), (std::vector<Shown>{{QStringLiteral("error"), LinkSettingView::LOG_FAILED, QString()}}));
        EXPECT_TRUE(app::PexoLog::records().join(QString()).contains(QStringLiteral("开始登录 TLV01 WAITER")));
    }
    FakeSmtpServer server({});
    account(server.port());
    EXPECT_EQ(sendAndWait(), (std::vector<Shown>{{QStringLiteral("ok"), LinkSettingView::LOG_SENT, QString()}}));
    EXPECT_TRUE(server.commands().join('\n').contains(QStringLiteral("RCPT TO:<support@talvero.test>")));
    EXPECT_FALSE(app::PexoLog::records().join(QString()).contains(QStringLiteral("开始登录")));
}

} // namespace
