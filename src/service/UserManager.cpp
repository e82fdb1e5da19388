#include "UserManager.h"

#include <stdexcept>

namespace orvalen::service {

namespace {

struct FacadeState {
    std::shared_ptr<IUserManagerContainer> container = std::make_shared<UserManagerContainer>();
    std::shared_ptr<platform::events::EventDispatcher> dispatcher = std::make_shared<platform::events::EventDispatcher>();
    MaybeDate bizDate;
    MaybeDate currentDate;
};

FacadeState& state()
{
    static FacadeState s;
    return s;
}

IUserManagerContainer* box() { return state().container.get(); }

// Every facade operation forwards to the installed container; without one (after
// clearUserManager) a getter answers none and a setter does nothing.
template <class R>
R ask(R (IUserManagerContainer::*getter)() const)
{
    auto* c = box();
    return c ? (c->*getter)() : R();
}

template <class T, class V>
void tell(void (IUserManagerContainer::*setter)(T), V&& value)
{
    if (auto* c = box())
        (c->*setter)(std::forward<V>(value));
}

} // namespace

UserManager::UserManager() { throw std::runtime_error("Can't new an UserManager instance!"); }

void UserManager::setUserManager(std::shared_ptr<IUserManagerContainer> value)
{
    state().container = value ? std::move(value) : std::make_shared<UserManagerContainer>();
}

void UserManager::clearUserManager()
{
    if (auto* c = box())
        c->clear();
    state().container.reset();
}

std::shared_ptr<IUserManagerContainer> UserManager::container() { return state().container; }

platform::events::EventDispatcher& UserManager::dispatcher() { return *state().dispatcher; }

void UserManager::setBizDate(const MaybeDate& value)
{
    state().bizDate = value;
    platform::events::Event changed(BIZ_DATE_CHANGED);
    state().dispatcher->dispatchEvent(changed);
}

MaybeDate UserManager::bizDate() { return state().bizDate; }
void UserManager::setCurrentDate(const MaybeDate& value) { state().currentDate = value; }
MaybeDate UserManager::currentDate() { return state().currentDate; }

QString UserManager::checkAuth(const QString& authString, bool isAllCheck, bool isWarning)
{
    if (auto* c = box())
        return c->checkAuth(authString, isAllCheck, isWarning);
    // No holder, no right codes: every requested code is refused, so that a check made while
    // no container is installed can never pass.
    return isAllCheck ? QStringLiteral("0") : QString(authString.count(QLatin1Char(',')) + 1, QLatin1Char('0'));
}

bool UserManager::checkAuthAndAlert(const QString& authString, bool isWarning)
{
    return checkAuth(authString, true, isWarning) != QLatin1String("0");
}

void UserManager::resetForTests()
{
    UserManagerContainer::isFormal = false;
    state().container = std::make_shared<UserManagerContainer>();
    state().bizDate.reset();
    state().currentDate.reset();
}

MaybeText UserManager::getToken() { return ask(&IUserManagerContainer::getToken); }

MaybeText UserManager::getAppId() { return ask(&IUserManagerContainer::getAppId); }

MaybeText UserManager::getAppCode() { return ask(&IUserManagerContainer::getAppCode); }

MaybeText UserManager::getAppDescript() { return ask(&IUserManagerContainer::getAppDescript); }

MaybeText UserManager::getWorkStationId() { return ask(&IUserManagerContainer::getWorkStationId); }

MaybeText UserManager::getWorkStationCode() { return ask(&IUserManagerContainer::getWorkStationCode); }

MaybeText UserManager::getWorkStationDescript() { return ask(&IUserManagerContainer::getWorkStationDescript); }

MaybeText UserManager::getWorkStationDescriptEn() { return ask(&IUserManagerContainer::getWorkStationDescriptEn); }

MaybeText UserManager::getHotelGroupId() { return ask(&IUserManagerContainer::getHotelGroupId); }

MaybeText UserManager::getHotelGroupCode() { return ask(&IUserManagerContainer::getHotelGroupCode); }

MaybeText UserManager::getHotelGroupDescript() { return ask(&IUserManagerContainer::getHotelGroupDescript); }

MaybeText UserManager::getHotelGroupDescriptEn() { return ask(&IUserManagerContainer::getHotelGroupDescriptEn); }

MaybeText UserManager::getHotelGroupDescriptShort() { return ask(&IUserManagerContainer::getHotelGroupDescriptShort); }

MaybeText UserManager::getHotelGroupIsSingle() { return ask(&IUserManagerContainer::getHotelGroupIsSingle); }

MaybeText UserManager::getHotelId() { return ask(&IUserManagerContainer::getHotelId); }

MaybeText UserManager::getHotelCode() { return ask(&IUserManagerContainer::getHotelCode); }

MaybeText UserManager::getHotelCityCode() { return ask(&IUserManagerContainer::getHotelCityCode); }

MaybeText UserManager::getHotelDescript() { return ask(&IUserManagerContainer::getHotelDescript); }

MaybeText UserManager::getHotelDescriptEn() { return ask(&IUserManagerContainer::getHotelDescriptEn); }

MaybeText UserManager::getHotelDescriptShort() { return ask(&IUserManagerContainer::getHotelDescriptShort); }

MaybeText UserManager::getHotelDistrictCode() { return ask(&IUserManagerContainer::getHotelDistrictCode); }

MaybeText UserManager::getUserNameEn() { return ask(&IUserManagerContainer::getUserNameEn); }

MaybeText UserManager::getUserName() { return ask(&IUserManagerContainer::getUserName); }

MaybeText UserManager::getUserCode() { return ask(&IUserManagerContainer::getUserCode); }

MaybeText UserManager::getUserPassword() { return ask(&IUserManagerContainer::getUserPassword); }

MaybeText UserManager::getUserId() { return ask(&IUserManagerContainer::getUserId); }

MaybeText UserManager::getCashier() { return ask(&IUserManagerContainer::getCashier); }

MaybeText UserManager::getLoginType() { return ask(&IUserManagerContainer::getLoginType); }

MaybeText UserManager::getBuildingStr() { return ask(&IUserManagerContainer::getBuildingStr); }

MaybeText UserManager::getAppType() { return ask(&IUserManagerContainer::getAppType); }

MaybeBytes UserManager::getHotelGroupLogo() { return ask(&IUserManagerContainer::getHotelGroupLogo); }

MaybeBytes UserManager::getHotelLogo() { return ask(&IUserManagerContainer::getHotelLogo); }

MaybeDate UserManager::getRunTimeClient() { return ask(&IUserManagerContainer::getRunTimeClient); }

MaybeDate UserManager::getLoginTimeClient() { return ask(&IUserManagerContainer::getLoginTimeClient); }

MaybeDate UserManager::getLoginTimeAppServer() { return ask(&IUserManagerContainer::getLoginTimeAppServer); }

std::shared_ptr<WorkStation> UserManager::getWorkStation() { return ask(&IUserManagerContainer::getWorkStation); }

std::shared_ptr<User> UserManager::getUser() { return ask(&IUserManagerContainer::getUser); }

void UserManager::setToken(const MaybeText& value) { tell(&IUserManagerContainer::setToken, value); }

void UserManager::setApp(std::shared_ptr<App> value) { tell(&IUserManagerContainer::setApp, std::move(value)); }

void UserManager::setWorkStation(std::shared_ptr<WorkStation> value) { tell(&IUserManagerContainer::setWorkStation, std::move(value)); }

void UserManager::setHotel(std::shared_ptr<Hotel> value) { tell(&IUserManagerContainer::setHotel, std::move(value)); }

void UserManager::setHotelGroup(std::shared_ptr<HotelGroup> value) { tell(&IUserManagerContainer::setHotelGroup, std::move(value)); }

void UserManager::setAuthCodeString(const MaybeText& value) { tell(&IUserManagerContainer::setAuthCodeString, value); }

void UserManager::appendAuthCodeString(const QString& value) { tell(&IUserManagerContainer::appendAuthCodeString, value); }

void UserManager::setUser(std::shared_ptr<User> value) { tell(&IUserManagerContainer::setUser, std::move(value)); }

void UserManager::setCashier(const MaybeText& value) { tell(&IUserManagerContainer::setCashier, value); }

void UserManager::setLoginType(const MaybeText& value) { tell(&IUserManagerContainer::setLoginType, value); }

void UserManager::setRunTimeClient(const MaybeDate& value) { tell(&IUserManagerContainer::setRunTimeClient, value); }

void UserManager::setLoginTimeClient(const MaybeDate& value) { tell(&IUserManagerContainer::setLoginTimeClient, value); }

void UserManager::setLoginTimeAppServer(const MaybeDate& value) { tell(&IUserManagerContainer::setLoginTimeAppServer, value); }

void UserManager::setBuildingStr(const MaybeText& value) { tell(&IUserManagerContainer::setBuildingStr, value); }

} // namespace orvalen::service
