#pragma once
// The two halves of logging in to the catering server.
//
// The central login is a plain HTTP form post to "<server>/<catering context>/loginCenter": it
// sends the credentials and gets one text back. A text without ";" is the session token; a
// text with ";" is a fault written as "key=value" pieces separated by ";" (faultCode,
// faultString, faultDetail). It goes past the call objects altogether: no request headers,
// gates, busy mask, statistics or error events, so only its caller hears of its faults.
//
// The application login and the session operations are remote calls of
// "ssoAppFacadeService"; the two that must pass while the session is marked invalid are
// forced.
#include "service/FacadeCall.h"

#include "dto/LoginAppDto.h"
#include "dto/SessionDto.h"

#include "platform/net/UrlVariables.h"

namespace orvalen::service {

class LoginFacadeService {
public:
    LoginFacadeService() = delete;
    static inline const QString DESTINATION = QStringLiteral("ssoAppFacadeService");
    static inline const QString LOGIN_FAILED = QStringLiteral("登录失败");

    // ---- central login
    static void loginCenter(const MaybeText& userName, const MaybeText& password, const MaybeText& typeCode,
                            const MaybeText& type, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void loginCenter4QrCode(const MaybeText& userName, const MaybeText& password, const MaybeText& typeCode,
                                   const MaybeText& type, const MaybeText& pwdMode, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);
    static void cardloginCenter(const MaybeText& cardcode, const MaybeText& typeCode, const MaybeText& type,
                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- "ssoAppFacadeService"
    // Forced and in the background; answers the session's UserDto.
    static void loginAppById(const std::shared_ptr<dto::LoginAppDto>& loginAppDto, const MaybeText& appCode,
                             SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Forced: re-establishes a session the server declared invalid.
    static void resetSession(const std::shared_ptr<dto::SessionDto>& sessionDto, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void destroySession(SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- the central login's pieces
    // The remoting endpoint with its first "messagebroker/amf" replaced by "loginCenter".
    static QString loginCenterUrl(const QString& endpoint);
    // A reply as the callbacks get it: the token as a result, or a fault whose error message
    // holds the named fields and the business-fault mark "from" = "OV".
    struct Reply {
        std::optional<Service::ResultEvent> result;
        std::optional<Service::FaultEvent> fault;
    };
    static Reply parseReply(const QString& text);

private:
    static void postLogin(const platform::net::UrlVariables& form, SuccessHandler success, FaultHandler fault);
};

} // namespace orvalen::service
