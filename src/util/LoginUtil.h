#pragma once
// One login attempt: the central login over plain HTTP answers a session token, then the
// application login on "ssoAppFacadeService" takes the token with the machine's identity and
// answers the session's UserDto. Each run ends with exactly one LoginEvent sent on this
// object; there is no retry (the screens start a new run for a new attempt).
//
//   startLogin ──> central login ──token──> application login ──UserDto──> "loginSuccess"
//                       │ fault / none            │ fault / none
//                       └────────> "loginFailed" <┘  (a text only for the server's own faults)
//
// The run stores only the token in the session holder and clears the remoting core's
// session flag when the application login answers; the caller fills the rest of the holder.
// The password lives in this object and goes to the central login request only: no log,
// trace, file or store ever sees it.
#include "platform/core/MaybeText.h"
#include "platform/events/EventDispatcher.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/ResultEvent.h"
#include "platform/util/AliveToken.h"

#include <functional>

namespace orvalen::util {

class LoginUtil : public platform::events::EventDispatcher {
public:
    LoginUtil(const QString& appCode, const QString& usercode, const QString& password, const QString& hotelOrHotelGroupCode,
              const QString& loginType, const QString& clientType = QString());
    ~LoginUtil() override;

    // Starts the run and returns at once; the end comes later as one LoginEvent.
    void startLogin();

    // The text a failed login shows for a fault: only the server's own faults (extended data
    // "from" "OV") have one, picked by the fault code.
    static platform::core::MaybeText failureText(const platform::remoting::FaultEvent* fault);

    // Whether the runtime runs on a phone or tablet; tests replace it.
    static inline std::function<bool()> mobilePlatform;
    // The persistent device id a mobile platform sends as its MAC; the local-data layer
    // installs it.
    static inline std::function<QString()> deviceId;

private:
    std::function<void(const platform::remoting::ResultEvent&)> whileAlive(void (LoginUtil::*step)(const platform::core::Value&));
    std::function<void(const platform::remoting::FaultEvent*)> faultWhileAlive();
    void centralAnswered(const platform::core::Value& result);
    void applicationLogin();
    void applicationAnswered(const platform::core::Value& result);
    void failed(const platform::remoting::FaultEvent* fault);
    void finish(bool success, std::shared_ptr<void> userDto, const platform::core::MaybeText& error);

    const QString _appCode, _usercode, _password, _hotelCode, _loginType, _clientType;
    platform::util::AliveToken _alive;
};

} // namespace orvalen::util
