#include "LoginFacadeService.h"

#include "service/RemoteConn.h"

#include "platform/core/Uncaught.h"
#include "platform/net/HttpLoader.h"

namespace orvalen::service {

using platform::core::Value;
using platform::net::HttpLoader;
using platform::net::HttpRequest;
using platform::net::UrlVariables;
using platform::remoting::ErrorMessage;

namespace {

const FacadeCall facade{LoginFacadeService::DESTINATION};

QString text(const MaybeText& t) { return t.value_or(QString()); }

Service::FaultEvent faultOf(std::shared_ptr<ErrorMessage> message)
{
    return Service::FaultEvent::fromMessage(std::move(message), nullptr);
}

} // namespace

// ---- central login --------------------------------------------------------------------

void LoginFacadeService::loginCenter(const MaybeText& userName, const MaybeText& password, const MaybeText& typeCode,
                                     const MaybeText& type, SuccessHandler s, FaultHandler f)
{
    postLogin({{QStringLiteral("userName"), text(userName)},
               {QStringLiteral("password"), text(password)},
               {QStringLiteral("typeCode"), text(typeCode)},
               {QStringLiteral("type"), text(type)},
               {QStringLiteral("pwdMod"), QStringLiteral("0")}},
              std::move(s), std::move(f));
}

void LoginFacadeService::loginCenter4QrCode(const MaybeText& userName, const MaybeText& password,
                                            const MaybeText& typeCode, const MaybeText& type,
                                            const MaybeText& pwdMode, SuccessHandler s, FaultHandler f)
{
    postLogin({{QStringLiteral("userName"), text(userName)},
               {QStringLiteral("password"), text(password)},
               {QStringLiteral("typeCode"), text(typeCode)},
               {QStringLiteral("type"), text(type)},
               {QStringLiteral("pwdMod"), text(pwdMode)}},
              std::move(s), std::move(f));
}

void LoginFacadeService::cardloginCenter(const MaybeText& cardcode, const MaybeText& typeCode, const MaybeText& type,
                                         SuccessHandler s, FaultHandler f)
{
    postLogin({{QStringLiteral("cardCode"), text(cardcode)},
               {QStringLiteral("typeCode"), text(typeCode)},
               {QStringLiteral("type"), text(type)}},
              std::move(s), std::move(f));
}

QString LoginFacadeService::loginCenterUrl(const QString& endpoint)
{
    static const QString amfPath = QStringLiteral("messagebroker/amf");
    QString url = endpoint;
    const qsizetype at = url.indexOf(amfPath);
    if (at >= 0)
        url.replace(at, amfPath.size(), QStringLiteral("loginCenter"));
    return url;
}

LoginFacadeService::Reply LoginFacadeService::parseReply(const QString& reply)
{
    Reply out;
    const QStringList pieces = reply.split(u';');
    if (pieces.size() == 1) {
        Service::ResultEvent result;
        result.result = Value(reply);
        out.result = std::move(result);
        return out;
    }
    auto message = std::make_shared<ErrorMessage>();
    for (const QString& piece : pieces) {
        if (!piece.contains(u'='))
            continue;
        const QStringList parts = piece.split(u'=');
        const QString& key = parts[0];
        const QString& value = parts[1];  // anything after a second "=" is dropped
        if (key == QLatin1String("faultCode"))
            message->faultCode = value;
        else if (key == QLatin1String("faultString"))
            message->faultString = value;
        else if (key == QLatin1String("faultDetail"))
            message->faultDetail = value;
    }
    message->extendedData = Value::object({{QStringLiteral("from"), QStringLiteral("OV")}});
    out.fault = faultOf(std::move(message));
    return out;
}

void LoginFacadeService::postLogin(const UrlVariables& form, SuccessHandler success, FaultHandler fault)
{
    HttpRequest request(loginCenterUrl(RemoteConn::endpoint.value_or(QString())), HttpRequest::Method::Post);
    request.variables = form;  // percent-encoded: a "+" in a password arrives as "+"

    // The loader lives until its one reply or failure, then goes on a later turn of the loop.
    auto* loader = new HttpLoader();
    loader->onComplete = [loader, success, fault] {
        const Reply reply = parseReply(loader->text());
        loader->deleteLater();
        if (reply.result && success)
            success(*reply.result);
        else if (reply.fault && fault)
            fault(&*reply.fault);
    };
    auto failed = [loader, fault](const platform::net::NetError&) {
        loader->deleteLater();
        auto message = std::make_shared<ErrorMessage>();
        message->faultString = LOGIN_FAILED;
        const Service::FaultEvent event = faultOf(std::move(message));
        if (fault)
            fault(&event);
    };
    loader->onIoError = failed;
    loader->onSecurityError = failed;
    loader->load(request);
}

// ---- "ssoAppFacadeService" ------------------------------------------------------------

void LoginFacadeService::loginAppById(const std::shared_ptr<dto::LoginAppDto>& loginAppDto, const MaybeText& appCode,
                                      SuccessHandler s, FaultHandler f)
{
    facade.sendWith(CallFlag::ForceSendNoBusyMask, "loginAppById", s, f, loginAppDto, appCode);
}

void LoginFacadeService::resetSession(const std::shared_ptr<dto::SessionDto>& sessionDto, SuccessHandler s,
                                      FaultHandler f)
{
    facade.sendWith(CallFlag::ForceSend, "resetSession", s, f, sessionDto);
}

void LoginFacadeService::destroySession(SuccessHandler s, FaultHandler f) { facade.send("destroySession", s, f); }

} // namespace orvalen::service
