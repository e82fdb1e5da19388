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
    auto* c = box();
    return c ? c->checkAuth(authString, isAllCheck, isWarning) : QString();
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

MaybeText UserManager::getToken()
{
    auto* c = box();
    return c ? c->getToken() : MaybeText();
}

MaybeText UserManager::getAppId()
{
    auto* c = box();
    return c ? c->getAppId() : MaybeText();
}

MaybeText UserManager::getAppCode()
{
    auto* c = box();
    return c ? c->getAppCode() : MaybeText();
}

MaybeText UserManager::getAppDescript()
{
    auto* c = box();
    return c ? c->getAppDescript() : MaybeText();
}

MaybeText UserManager::getWorkStationId()
{
    auto* c = box();
    return c ? c->getWorkStationId() : MaybeText();
}

MaybeText UserManager::getWorkStationCode()
{
    auto* c = box();
    return c ? c->getWorkStationCode() : MaybeText();
}

MaybeText UserManager::getWorkStationDescript()
{
    auto* c = box();
    return c ? c->getWorkStationDescript() : MaybeText();
}

MaybeText UserManager::getWorkStationDescriptEn()
{
    auto* c = box();
    return c ? c->getWorkStationDescriptEn() : MaybeText();
}

MaybeText UserManager::getHotelGroupId()
{
    auto* c = box();
    return c ? c->getHotelGroupId() : MaybeText();
}

MaybeText UserManager::getHotelGroupCode()
{
    auto* c = box();
    return c ? c->getHotelGroupCode() : MaybeText();
}

MaybeText UserManager::getHotelGroupDescript()
{
    auto* c = box();
    return c ? c->getHotelGroupDescript() : MaybeText();
}

MaybeText UserManager::getHotelGroupDescriptEn()
{
    auto* c = box();
    return c ? c->getHotelGroupDescriptEn() : MaybeText();
}

MaybeText UserManager::getHotelGroupDescriptShort()
{
    auto* c = box();
    return c ? c->getHotelGroupDescriptShort() : MaybeText();
}

MaybeText UserManager::getHotelGroupIsSingle()
{
    auto* c = box();
    return c ? c->getHotelGroupIsSingle() : MaybeText();
}

MaybeText UserManager::getHotelId()
{
    auto* c = box();
    return c ? c->getHotelId() : MaybeText();
}

MaybeText UserManager::getHotelCode()
{
    auto* c = box();
    return c ? c->getHotelCode() : MaybeText();
}

MaybeText UserManager::getHotelCityCode()
{
    auto* c = box();
    return c ? c->getHotelCityCode() : MaybeText();
}

MaybeText UserManager::getHotelDescript()
{
    auto* c = box();
    return c ? c->getHotelDescript() : MaybeText();
}

MaybeText UserManager::getHotelDescriptEn()
{
    auto* c = box();
    return c ? c->getHotelDescriptEn() : MaybeText();
}

MaybeText UserManager::getHotelDescriptShort()
{
    auto* c = box();
    return c ? c->getHotelDescriptShort() : MaybeText();
}

MaybeText UserManager::getHotelDistrictCode()
{
    auto* c = box();
    return c ? c->getHotelDistrictCode() : MaybeText();
}

MaybeText UserManager::getUserNameEn()
{
    auto* c = box();
    return c ? c->getUserNameEn() : MaybeText();
}

MaybeText UserManager::getUserName()
{
    auto* c = box();
    return c ? c->getUserName() : MaybeText();
}

MaybeText UserManager::getUserCode()
{
    auto* c = box();
    return c ? c->getUserCode() : MaybeText();
}

MaybeText UserManager::getUserPassword()
{
    auto* c = box();
    return c ? c->getUserPassword() : MaybeText();
}

MaybeText UserManager::getUserId()
{
    auto* c = box();
    return c ? c->getUserId() : MaybeText();
}

MaybeText UserManager::getCashier()
{
    auto* c = box();
    return c ? c->getCashier() : MaybeText();
}

MaybeText UserManager::getLoginType()
{
    auto* c = box();
    return c ? c->getLoginType() : MaybeText();
}

MaybeText UserManager::getBuildingStr()
{
    auto* c = box();
    return c ? c->getBuildingStr() : MaybeText();
}

MaybeText UserManager::getAppType()
{
    auto* c = box();
    return c ? c->getAppType() : MaybeText();
}

MaybeBytes UserManager::getHotelGroupLogo()
{
    auto* c = box();
    return c ? c->getHotelGroupLogo() : MaybeBytes();
}

MaybeBytes UserManager::getHotelLogo()
{
    auto* c = box();
    return c ? c->getHotelLogo() : MaybeBytes();
}

MaybeDate UserManager::getRunTimeClient()
{
    auto* c = box();
    return c ? c->getRunTimeClient() : MaybeDate();
}

MaybeDate UserManager::getLoginTimeClient()
{
    auto* c = box();
    return c ? c->getLoginTimeClient() : MaybeDate();
}

MaybeDate UserManager::getLoginTimeAppServer()
{
    auto* c = box();
    return c ? c->getLoginTimeAppServer() : MaybeDate();
}

std::shared_ptr<WorkStation> UserManager::getWorkStation()
{
    auto* c = box();
    return c ? c->getWorkStation() : nullptr;
}

std::shared_ptr<User> UserManager::getUser()
{
    auto* c = box();
    return c ? c->getUser() : nullptr;
}

void UserManager::setToken(const MaybeText& value)
{
    if (auto* c = box())
        c->setToken(value);
}

void UserManager::setApp(std::shared_ptr<App> value)
{
    if (auto* c = box())
        c->setApp(std::move(value));
}

void UserManager::setWorkStation(std::shared_ptr<WorkStation> value)
{
    if (auto* c = box())
        c->setWorkStation(std::move(value));
}

void UserManager::setHotel(std::shared_ptr<Hotel> value)
{
    if (auto* c = box())
        c->setHotel(std::move(value));
}

void UserManager::setHotelGroup(std::shared_ptr<HotelGroup> value)
{
    if (auto* c = box())
        c->setHotelGroup(std::move(value));
}

void UserManager::setAuthCodeString(const MaybeText& value)
{
    if (auto* c = box())
        c->setAuthCodeString(value);
}

void UserManager::appendAuthCodeString(const QString& value)
{
    if (auto* c = box())
        c->appendAuthCodeString(value);
}

void UserManager::setUser(std::shared_ptr<User> value)
{
    if (auto* c = box())
        c->setUser(std::move(value));
}

void UserManager::setCashier(const MaybeText& value)
{
    if (auto* c = box())
        c->setCashier(value);
}

void UserManager::setLoginType(const MaybeText& value)
{
    if (auto* c = box())
        c->setLoginType(value);
}

void UserManager::setRunTimeClient(const MaybeDate& value)
{
    if (auto* c = box())
        c->setRunTimeClient(value);
}

void UserManager::setLoginTimeClient(const MaybeDate& value)
{
    if (auto* c = box())
        c->setLoginTimeClient(value);
}

void UserManager::setLoginTimeAppServer(const MaybeDate& value)
{
    if (auto* c = box())
        c->setLoginTimeAppServer(value);
}

void UserManager::setBuildingStr(const MaybeText& value)
{
    if (auto* c = box())
        c->setBuildingStr(value);
}

} // namespace orvalen::service
