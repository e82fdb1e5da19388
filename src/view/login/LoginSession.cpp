/*
 * Normalises the server address, derives the remoting endpoints and copies login results into the
 * global session. It keeps nothing itself: all values land in statics of RemoteConn, UserManager,
 * Service and StaticVar. A sign-in normalises the address, sets the endpoints, and stores the user
 * and then the shift once the server has answered.
 */
#include "LoginSession.h"

#include "dto/UserDto.h"
#include "localdb/StaticVar.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "util/LoadConfig.h"

namespace orvalen::view::login {

using service::UserManager;

namespace {
QString text(const platform::core::MaybeText& t) { return t.value_or(QString()); }
} // namespace

// Callers test the result with isEmpty(). "host" comes back as "host/" and "host/" unchanged, so
// setEndpoints() can append a context directly.
QString LoginSession::usableAddress(const QString& address)
{
    if (address.isEmpty() || address == QLatin1String("WACKY"))
        return QString();
    return address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
}

// The contexts are read at call time, so vostContext must be settled first. With context "pos" and
// training on, `endpoint` is the address plus "pos1/messagebroker/amf".
void LoginSession::setEndpoints(const QString& address)
{
    const QString context = text(util::LoadConfig::vostContext);
    const QString train = util::LoadConfig::isTrain ? QStringLiteral("1") : QString();
    service::RemoteConn::setUrl(address);
    service::RemoteConn::endpoint = address + context + train + QStringLiteral("/messagebroker/amf");
    service::RemoteConn::endpointCenter = address + text(util::LoadConfig::vostLoginContext) + train + QStringLiteral("/messagebroker/amf");
    service::RemoteConn::messageEndpoint = address + context + QStringLiteral("/messagebroker/amfpolling");
    service::RemoteConn::fileServiceURL = address + context + QLatin1Char('/') + text(util::LoadConfig::vostFileService);
}

// `user` is dereferenced unchecked, so the caller tests it for null first. Token and shift are not
// touched here.
void LoginSession::takeUser(const std::shared_ptr<dto::UserDto>& user)
{
    UserManager::setUser(user->user());
    UserManager::setHotel(user->hotel());
    UserManager::setHotelGroup(user->hotelGroup());
    UserManager::setAuthCodeString(user->authCode());
    UserManager::setCurrentDate(user->currentDate());
    UserManager::setLoginType(user->loginType());
    UserManager::setWorkStation(user->workStation());
    UserManager::setLoginTimeClient(user->loginTimeClient());
    UserManager::setLoginTimeAppServer(user->loginTimeAppServer());
    UserManager::setApp(user->app());
    UserManager::setBizDate(user->bizDate());
    UserManager::setBuildingStr(user->buildingStr());
    service::Service::userDto = user;
}

} // namespace orvalen::view::login

namespace orvalen::view::login {

LoginSession::Kept LoginSession::keep()
{
    return {service::Service::userDto, UserManager::getToken(), service::Service::session_invalid};
}

// The fields takeUser() fills in UserManager are not part of `kept`, so this undoes a refused
// attempt, not a completed one.
void LoginSession::restore(const Kept& kept)
{
    service::Service::userDto = kept.userDto;
    UserManager::setToken(kept.token);
    service::Service::session_invalid = kept.sessionInvalid;
}

void LoginSession::takeShift(const QString& code, const QString& descript, const platform::core::Value& bizDate)
{
    UserManager::setCashier(code);
    // An answer that is not a date clears the business date instead of keeping the previous one.
    UserManager::setBizDate(bizDate.isDate() ? std::optional<QDateTime>(bizDate.toDate()) : std::nullopt);
    localdb::StaticVar::cashierCode = code;
    localdb::StaticVar::cashierDescript = descript;
}

} // namespace orvalen::view::login
