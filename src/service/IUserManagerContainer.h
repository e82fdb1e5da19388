#pragma once
// What the session holder keeps behind its static facade: the token, the records of the
// login, the right codes, the login type, times, building text and cashier shift. The only
// implementation is UserManagerContainer; tests and a later login may install another.
#include "dto/UserDto.h"

#include "platform/core/MaybeText.h"

#include <QByteArray>
#include <QDateTime>
#include <optional>

namespace orvalen::service {

using platform::core::MaybeText;
using MaybeDate = std::optional<QDateTime>;
using MaybeBytes = std::optional<QByteArray>;
using entity::App;
using entity::Hotel;
using entity::HotelGroup;
using entity::User;
using entity::WorkStation;

class IUserManagerContainer {
public:
    virtual ~IUserManagerContainer() = default;

    virtual void clear() = 0;
    virtual MaybeText getToken() const = 0;
    virtual void setToken(const MaybeText& value) = 0;
    virtual void setApp(std::shared_ptr<App> value) = 0;
    virtual MaybeText getAppId() const = 0;
    virtual MaybeText getAppCode() const = 0;
    virtual MaybeText getAppDescript() const = 0;
    virtual void setWorkStation(std::shared_ptr<WorkStation> value) = 0;
    virtual std::shared_ptr<WorkStation> getWorkStation() const = 0;
    virtual MaybeText getWorkStationId() const = 0;
    virtual MaybeText getWorkStationCode() const = 0;
    virtual MaybeText getWorkStationDescript() const = 0;
    virtual MaybeText getWorkStationDescriptEn() const = 0;
    virtual MaybeText getWorkStationMac() const = 0;
    virtual MaybeText getWorkStationIp() const = 0;
    virtual MaybeText getWorkStationComputerInfo() const = 0;
    virtual MaybeText getHotelGroupId() const = 0;
    virtual MaybeText getHotelGroupCode() const = 0;
    virtual MaybeText getHotelGroupDescript() const = 0;
    virtual MaybeText getHotelGroupDescriptEn() const = 0;
    virtual MaybeText getHotelGroupDescriptShort() const = 0;
    virtual MaybeBytes getHotelGroupLogo() const = 0;
    virtual MaybeText getHotelGroupIsSingle() const = 0;
    virtual MaybeText getHotelId() const = 0;
    virtual MaybeText getHotelCode() const = 0;
    virtual MaybeText getHotelCityCode() const = 0;
    virtual void setHotel(std::shared_ptr<Hotel> value) = 0;
    virtual void setHotelGroup(std::shared_ptr<HotelGroup> value) = 0;
    virtual MaybeText getHotelDescript() const = 0;
    virtual MaybeText getHotelDescriptEn() const = 0;
    virtual MaybeText getHotelDescriptShort() const = 0;
    virtual MaybeBytes getHotelLogo() const = 0;
    virtual MaybeText getHotelDistrictCode() const = 0;
    virtual MaybeText getUserNameEn() const = 0;
    virtual MaybeText getUserName() const = 0;
    virtual std::shared_ptr<User> getUser() const = 0;
    virtual MaybeText getUserCode() const = 0;
    virtual MaybeText getUserPassword() const = 0;
    virtual MaybeText getAuthCodeString() const = 0;
    virtual void setAuthCodeString(const MaybeText& value) = 0;
    virtual void appendAuthCodeString(const QString& value) = 0;
    // One character per requested code ("1" held, "0" not), or with `isAllCheck` "1" when all
    // are held and "0" at the first that is not. `isWarning` shows nothing.
    virtual QString checkAuth(const QString& authString, bool isAllCheck = false, bool isWarning = false) = 0;
    virtual void setUser(std::shared_ptr<User> value) = 0;
    virtual MaybeText getUserId() const = 0;
    virtual void setCurrentDate(const MaybeDate& value) = 0;
    virtual MaybeDate getCurrentDate() const = 0;
    virtual MaybeDate getBizDate() const = 0;
    virtual MaybeText getCashier() const = 0;
    virtual void setCashier(const MaybeText& value) = 0;
    virtual void setLoginType(const MaybeText& value) = 0;
    virtual MaybeText getLoginType() const = 0;
    virtual void setRunTimeClient(const MaybeDate& value) = 0;
    virtual MaybeDate getRunTimeClient() const = 0;
    virtual void setLoginTimeClient(const MaybeDate& value) = 0;
    virtual MaybeDate getLoginTimeClient() const = 0;
    virtual void setLoginTimeAppServer(const MaybeDate& value) = 0;
    virtual MaybeDate getLoginTimeAppServer() const = 0;
    virtual void setBuildingStr(const MaybeText& value) = 0;
    virtual MaybeText getBuildingStr() const = 0;
    virtual MaybeText getAppType() const = 0;
};

} // namespace orvalen::service
