#pragma once
// The login form: hotel code (upper case as typed), user name, password (dots), "登 录". One
// press runs, each step starting the next only on success:
//
//   config.xml ─> server probe ─> field checks ─> endpoints ─> version check ─> login
//     ─> session filled, login remembered ─> "登录成功...正在更新菜谱 n/total" ─> shift list
//
//   | situation                        | shown                                  |
//   |----------------------------------|----------------------------------------|
//   | config.xml missing or broken     | "配置文件config.xml无法读取: " + reason |
//   | neither back-end answers         | "无法与后台建立通信!"                   |
//   | a field empty                    | "请输入酒店代码！" / "请输入用户名！" / "请输入密码！" |
//   | no server address, or "WACKY"    | "请设置服务器地址！"                    |
//   | client version not supported     | "发现新版本，是否立即更新"              |
//   | login refused                    | "登录失败: " + reason                   |
//   | synchronisation failed           | "同步缓存出错"                          |
//
// A press while a run is under way is ignored: one run at a time. The password goes to the
// login and, trimmed, to the encrypted store; never to a log, trace or alert.
#include "ui/core/SkinComponent.h"

#include <functional>
#include <memory>

namespace pexo::component { class Alert; class Button; }
namespace orvalen::component { class TextInputWithIcon; }
namespace orvalen::localdb { class SyncDBUtil; }
namespace orvalen::util { class LoginUtil; }
namespace orvalen::dto { class UserDto; }
namespace platform::net { class HttpLoader; }

namespace orvalen::view::login {

class LoginTestServlet;

class LoginPanel : public pexo::core::SkinComponent {
public:
    static constexpr double PANEL_WIDTH = 284;
    static constexpr double PANEL_HEIGHT = 213;
    static constexpr quint32 LOGIN_GREEN = 0x2FA86B;
    static constexpr qint64 SYNC_DELAY_MS = 500;
    static inline const QString SYNC_TEXT = QStringLiteral("登录成功...正在更新菜谱");

    LoginPanel();
    ~LoginPanel() override;

    std::shared_ptr<component::TextInputWithIcon> hotelCodeInput;
    std::shared_ptr<component::TextInputWithIcon> userNameInput;
    std::shared_ptr<component::TextInputWithIcon> passwordInput;
    std::shared_ptr<pexo::component::Button> loginButton;

    // Whether a press is being worked on (probe, login, synchronisation, shift list).
    bool isLoggingIn() const { return _running; }
    // The progress card of the synchronisation while it is shown.
    std::shared_ptr<pexo::component::Alert> syncAlert() const { return _syncAlert; }

    // The catering server address: the device's own ("pos_url"), else the installation's.
    static QString serverAddress();

    // Fills the form from the remembered login; done once, when the form is made.
    void initLogIN();
    void login_clickHandler();

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;

private:
    void doLogin();
    void checkAppUpdate(const QString& address);
    void startLogin();
    void loginSuccess(const std::shared_ptr<dto::UserDto>& user);
    void loginFailed(const QString& reason);
    void syncDB();
    void syncEnded(bool ok);
    void showCashierView();
    void bizDateChanged();
    void finish();

    std::unique_ptr<LoginTestServlet> _servlet;
    std::shared_ptr<util::LoginUtil> _loginUtil;
    std::shared_ptr<localdb::SyncDBUtil> _sync;
    std::unique_ptr<platform::net::HttpLoader> _versionLoader;
    std::shared_ptr<pexo::component::Alert> _syncAlert;
    std::weak_ptr<pexo::component::Alert> _bizAlert;
    bool _bizAlertOpen = false;
    bool _bizListening = false;
    bool _running = false;
    QString _address;
};

} // namespace orvalen::view::login
