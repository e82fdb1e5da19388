/*
 * Chains two remote calls, each started with callbacks bound to this object: the central answer
 * leads to applicationLogin(), whose answer ends the run. The token travels through UserManager,
 * not through a parameter, so it has to be stored before the second call is built. Missing
 * answers, faults and success all meet in finish(), which sends the event, and no method touches a
 * member after it. failureText() stands apart as a static mapping from a fault to the text shown.
 */
#include "LoginUtil.h"

#include "StringUtils.h"

#include "constant/BizExceptionConstant.h"
#include "dto/LoginAppDto.h"
#include "dto/UserDto.h"
#include "event/LoginEvent.h"
#include "service/LoginFacadeService.h"
#include "service/MachineManager.h"
#include "service/Service.h"
#include "service/UserManager.h"

#include "platform/core/Clock.h"
#include "platform/log/Trace.h"
#include "platform/runtime/ApplicationRuntime.h"

namespace orvalen::util {

using constant::BizExceptionConstant;
using platform::core::MaybeText;
using platform::core::Value;

namespace {

const QString kArea = QStringLiteral("login");

// The platform clock's milliseconds as a date in local time.
QDateTime present() { return QDateTime::fromMSecsSinceEpoch(platform::core::Clock::now()); }

bool onMobile()
{
    // An installed hook decides alone; the system's name is read only without one.
    if (LoginUtil::mobilePlatform)
        return LoginUtil::mobilePlatform();
    // Lower case makes the tests below ignore case. "ios" counts only at the start: "iOS 17"
    // matches, a name with those letters further on does not.
    const QString os = platform::runtime::ApplicationRuntime::operatingSystem().toLower();
    return os.contains(QLatin1String("android")) || os.contains(QLatin1String("iphone")) || os.contains(QLatin1String("ipad"))
           || os.startsWith(QLatin1String("ios"));
}

// A missing value becomes an empty text, so comparing it with a marker simply fails.
QString textOf(const Value& v) { return v.isNullish() ? QString() : v.toString(); }

} // namespace

// The credentials are kept as const copies, so a caller may change its own strings while an answer
// is pending.
LoginUtil::LoginUtil(const QString& appCode, const QString& usercode, const QString& password,
                     const QString& hotelOrHotelGroupCode, const QString& loginType, const QString& clientType)
    : _appCode(appCode), _usercode(usercode), _password(password), _hotelCode(hotelOrHotelGroupCode),
      _loginType(loginType), _clientType(clientType)
{
}

LoginUtil::~LoginUtil() = default;

// Answers reach the run only while this object lives: a screen may drop it mid-run.
std::function<void(const service::Service::ResultEvent&)> LoginUtil::whileAlive(void (LoginUtil::*step)(const Value&))
{
    // The watch is taken when the request is made and tested before `this` is used; an answer to a
    // destroyed object is dropped without an event. The member pointer lets one wrapper serve both
    // answers.
    return [this, alive = _alive.watch(), step](const service::Service::ResultEvent& e) {
        if (!alive.expired())
            (this->*step)(e.result);
    };
}

std::function<void(const platform::remoting::FaultEvent*)> LoginUtil::faultWhileAlive()
{
    // The same guard for faults, shared by both calls, so a fault at either stage ends in
    // failed().
    return [this, alive = _alive.watch()](const platform::remoting::FaultEvent* e) {
        if (!alive.expired())
            failed(e);
    };
}

void LoginUtil::startLogin()
{
    service::LoginFacadeService::loginCenter(_usercode, _password, _hotelCode, _loginType,
                                             whileAlive(&LoginUtil::centralAnswered), faultWhileAlive());
}

void LoginUtil::centralAnswered(const Value& result)
{
    // An absent reply is not a fault, so there is no code to pick a text from and the event
    // carries none.
    if (result.isNullish()) {
        finish(false, nullptr, std::nullopt);
        return;
    }
    // The whole reply is the token, an empty one included: it makes the holder formal.
    service::UserManager::setToken(result.toString());
    // Must follow setToken(): the request reads the token back from the holder.
    applicationLogin();
}

void LoginUtil::applicationLogin()
{
    auto dto = dto::LoginAppDto::create();
    dto->setToken(service::UserManager::getToken());
    // A mobile device has no machine data to ask for here: its id stands in for the MAC, empty
    // without a hook, the IP is a constant and the name is empty.
    if (onMobile()) {
        dto->setMac(deviceId ? deviceId() : QString());
        dto->setIp(QStringLiteral("192.168.1.1"));
        dto->setComputerName(QString(""));
    } else {
        dto->setMac(service::MachineManager::getMac());
        dto->setIp(service::MachineManager::getIp());
        const MaybeText name = service::MachineManager::getComputerInfo();
        // An absent name and an empty one are both sent as the same empty text.
        dto->setComputerName(name && !name->isEmpty() ? *name : QString(""));
    }
    dto->setLoginType(_loginType);
    dto->setLoginTypeCode(_hotelCode);
    dto->setLoginTimeClient(present());
    dto->setClientType(_clientType);
    // Without a recorded run time the clock is read a second time, so this value can lie slightly
    // after the login time set above.
    const auto runTime = service::UserManager::getRunTimeClient();
    dto->setRunTimeClient(runTime ? *runTime : present());

    platform::log::Trace::line(kArea, QStringLiteral("-------------------------登录信息-----------------------------"));
    platform::log::Trace::line(kArea, QStringLiteral("mac=") + platform::core::textOr(dto->mac()));
    platform::log::Trace::line(kArea, QStringLiteral("ip=") + platform::core::textOr(dto->ip()));
    platform::log::Trace::line(kArea, QStringLiteral("name=") + platform::core::textOr(dto->computerName()));

    // Without a token the second request is not sent and the run ends here, again without a text.
    if (!dto->token()) {
        finish(false, nullptr, std::nullopt);
        return;
    }
    service::LoginFacadeService::loginAppById(dto, _appCode, whileAlive(&LoginUtil::applicationAnswered), faultWhileAlive());
}

void LoginUtil::applicationAnswered(const Value& result)
{
    // Cleared for any answer, even one that turns out below to hold no user record; a fault does
    // not pass through here.
    service::Service::session_invalid = false;
    auto userDto = std::dynamic_pointer_cast<dto::UserDto>(result.asTyped());
    if (!userDto) {
        // None, or something that is not the session's record.
        finish(false, nullptr, std::nullopt);
        return;
    }
    finish(true, userDto, std::nullopt);
}

MaybeText LoginUtil::failureText(const platform::remoting::FaultEvent* fault)
{
    if (!fault || !fault->message)
        return std::nullopt;
    const auto& m = *fault->message;
    const auto extended = m.extendedData.asObject();
    // A fault without the marker, such as one with no extended data, gets no text at all, which
    // differs from an empty one.
    if (!extended || textOf(extended->get(QStringLiteral("from"))) != QLatin1String("OV"))
        return std::nullopt;
    // The first matching code wins, and a code not listed falls through to the server's own
    // wording at the end.
    const QString& code = m.faultCode;
    if (code == BizExceptionConstant::NO_HOTEL_CODE)
        return QStringLiteral("酒店代码不存在，请联系软件提供商！");
    if (code == BizExceptionConstant::NO_GROUP_CODE)
        return QStringLiteral("集团代码不存在，请联系软件提供商！");
    if (code == BizExceptionConstant::NO_AUTH)
        return QStringLiteral("用户权限不足，请联系系统管理员！");
    if (code == BizExceptionConstant::INVALID_TOKEN)
        return QStringLiteral("登录出错，请重新登录！");
    if (code == BizExceptionConstant::NO_USER)
        return QStringLiteral("用户不存在！");
    if (code == BizExceptionConstant::WRONG_PASSWORD)
        return QStringLiteral("用户名或密码错误！");
    // The detail is trimmed only for the test: blanks alone give the fixed text, anything else is
    // returned with its spaces.
    if (code == BizExceptionConstant::INVALID_PARAM)
        return m.faultDetail.trimmed().isEmpty() ? QStringLiteral("抱歉，权限不足，无法进入系统，请联系系统管理员！") : m.faultDetail;
    if (code == BizExceptionConstant::INVALID_MACHINE)
        return QStringLiteral("该工作站未注册，不允许登录此应用！");
    if (code == BizExceptionConstant::USER_LOCK_L1)
        return QStringLiteral("用户处于维护状态，无法使用应用！");
    if (code == BizExceptionConstant::USER_LOCK_L2)
        return QStringLiteral("用户处于锁定状态，无法使用应用！");
    if (code == BizExceptionConstant::USER_LOCK_TIME)
        return QStringLiteral("用户使用期限已满，无法使用应用！");
    if (code == BizExceptionConstant::USER_HALT)
        return QStringLiteral("抱歉，当前用户不能使用该系统！");
    // This code stays visible in front of the message: a fault string "abc" gives "491,abc".
    if (code == QLatin1String("491"))
        return code + QLatin1Char(',') + m.faultString;
    return m.faultString;
}

void LoginUtil::failed(const platform::remoting::FaultEvent* fault)
{
    // Cleared before the event goes out, so a listener that starts a new run at once begins after
    // the reset.
    service::Service::clearChannelSet();
    finish(false, nullptr, failureText(fault));
}

// The record arrives untyped and is cast back without a check, so callers may pass only a UserDto
// or null; null stays null.
void LoginUtil::finish(bool success, std::shared_ptr<void> userDto, const MaybeText& error)
{
    event::LoginEvent e(success ? event::LoginEvent::LOGIN_SUCCESS : event::LoginEvent::LOGIN_FAILED,
                        std::static_pointer_cast<dto::UserDto>(userDto), error);
    // Keep this last: a listener may drop this object in response.
    dispatchEvent(e);
}

} // namespace orvalen::util
