#pragma once
// The settings screen: eleven rows that each store their own setting on "确定", then the
// three background themes. Most values act after a restart, and the screen says so.
//
//   row             kind     "确定" does
//   食谱列数        entry    stores "hotelFoodColumn"
//   食谱行数        entry    stores "hotelFoodRow"
//   字体缩放        entry    a number from 1 to 2 stores "hotelFontScale", anything else is refused
//   资源地址:       entry    a valid http(s) address stores "pos_assets_url" and leaves the screen
//   食谱自动更新    switch   stores "assetsAutoUpdate" ("0" on, "1" off)
//   国际版          switch   stores "useEnglishLanguage" ("1" on, "0" off)
//   二级菜类        switch   stores "useLevelMenu" ("1" on, "0" off)
//   重建缓存        fixed    marks the code tables for a full reload and drops the cart table; a
//                            cart with dishes is asked about first and emptied with the table
//   服务地址        entry    the trimmed, valid http(s) address stores "pos_url" (and "pos_assets_url"
//                            when that holds no "pluPhoto"), then leaves; "测速" probes it
//   选择背景        fixed    a picture from the platform's chooser, when there is one
//   发送日志        fixed    mails the diagnostic log
//
// Addresses: an address that is not http or https with a host is refused, so that a typing
// slip never reaches the next login or the picture downloads.
#include "component/CusView.h"

#include "platform/core/MaybeText.h"
#include "platform/display/BitmapData.h"

#include <functional>
#include <memory>
#include <vector>

namespace pexo::component { class List; }

namespace orvalen::view::setting {

class TextInputForAddress;
class ToggleSwitchForAddress;

class LinkSettingView : public component::CusView {
public:
    static inline const QString RESTART = QStringLiteral("请重启应用程序生效");
    static inline const QString FONT_SCALE_RANGE = QStringLiteral("请设置数值为1-2之间");
    static inline const QString REBUILT = QStringLiteral("重建成功请重新登录！");
    static inline const QString REBUILD_WITH_CART = QStringLiteral("购物车中还有菜品，重建缓存将清空购物车，是否继续？");
    static inline const QString SPEED_OK = QStringLiteral("地址有效,当前速度为:");
    static inline const QString SPEED_FAILED = QStringLiteral("地址无效,无法连接到网络！");
    static inline const QString BAD_SERVER_ADDRESS = QStringLiteral("服务地址无效，请输入以http://或https://开头的地址");
    static inline const QString BAD_ASSETS_ADDRESS = QStringLiteral("资源地址无效，请输入以http://或https://开头的地址");
    static inline const QString LOG_SENT = QStringLiteral("日志提交成功");
    static inline const QString LOG_FAILED = QStringLiteral("日志提交失败");
    static inline const QString TITLE = QStringLiteral("设置");
    static inline const QString HINT = QStringLiteral("提示");

    static constexpr double ROW_WIDTH = 610;
    static constexpr double ROW_HEIGHT = 45;
    static constexpr double ROW_STEP = 55;
    static constexpr double TILE_WIDTH = 180;
    static constexpr double TILE_HEIGHT = 100;
    static constexpr double TILE_GAP = 36;
    static constexpr double STRIP_WIDTH = 612;

    // A built-in background: the addresses of its tile picture and of the picture itself.
    struct Theme {
        platform::core::MaybeText themeicon;
        platform::core::MaybeText theme;
    };

    // The platform's picture chooser: the chosen file's path, or none when cancelled. Empty
    // where the platform offers none; then "选择背景" does nothing.
    static inline std::function<platform::core::MaybeText()> chooseBackgroundFile;

    LinkSettingView();
    ~LinkSettingView() override;

    // Shows the stored values in the rows and puts the focus into the first.
    void initData();

    // The three built-in themes, as the picture lookup finds them now.
    static std::vector<Theme> themes();
    // An http or https address with a host.
    static bool isWebAddress(const QString& address);
    // "字体缩放": a number from 1 to 2, both included.
    static bool isFontScale(const QString& text);

    // The rows, for the screen's users and tests.
    std::shared_ptr<TextInputForAddress> columnRow, rowRow, fontScaleRow, assetsRow, cacheRow, serverRow, backgroundRow, logRow;
    std::shared_ptr<ToggleSwitchForAddress> autoUpdateRow, englishRow, levelMenuRow;
    std::shared_ptr<pexo::component::List> themeList;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    template <class Row>
    std::shared_ptr<Row> addRow(const QString& name, const QString& title, std::function<void()> onOk);
    void storeAndSayRestart(const QString& key, const QString& value);
    void saveFontScale();
    void saveAssetsAddress();
    void saveServerAddress();
    void testServerAddress();
    void rebuildCache();
    void doRebuildCache(bool clearCart);
    void chooseBackground();
    void sendLog();
    void themeSelected();
    // The root's background: the user's own picture when there is one, else the theme's.
    static void updateBackground();
    std::vector<std::shared_ptr<pexo::core::UIComponent>> _rows;
    bool _testing = false;
};

} // namespace orvalen::view::setting
