#pragma once
// Which catering back-end answers at the server address: first a POST to "pos/TestServlet"
// (status 200 wins), then a GET to "dalvex/TestServlet" (any answer wins, an error status
// included). 4 s each, "Cache-Control: no-cache". The winner becomes the catering context.
//
//   POST <address>pos/TestServlet ─200─> "pos", callBackFunction
//        │ other status, fault, 4 s
//   GET  <address>dalvex/TestServlet ─any answer─> "dalvex", callBackFunction
//        │ fault, 4 s
//   onUnreachable ("无法与后台建立通信!")
#include <QString>
#include <functional>
#include <memory>

namespace platform::net { class HttpLoader; }

namespace orvalen::view::login {

class LoginTestServlet {
public:
    static constexpr qint64 TIMEOUT_MS = 4000;
    static inline const QString UNREACHABLE = QStringLiteral("无法与后台建立通信!");

    LoginTestServlet();
    ~LoginTestServlet();

    // Called once when a back-end answered.
    std::function<void()> callBackFunction;
    // Called once when neither answered.
    std::function<void()> onUnreachable;

    // Starts the probe on `address` (a "/" is appended when missing); a probe under way is
    // dropped first.
    void posPos(const QString& address);

private:
    void tryDalvex();
    QString _address;
    std::unique_ptr<platform::net::HttpLoader> _posLoader;
    std::unique_ptr<platform::net::HttpLoader> _dalvexLoader;
};

} // namespace orvalen::view::login
