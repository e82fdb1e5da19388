#pragma once
// The session holder: one static facade over a replaceable container. Login stores the token
// (which makes the holder formal) and the parts of the login result; everything else reads
// it: the remoting core for the cashier of its header, the local stores for the hotel group
// and hotel that scope their rows, the screens for what they show.
//
// The business date and the server's current date live in the facade itself and survive a
// change of container; "BIZ_DATE_CHANGED" is sent on `dispatcher` at every setBizDate.
#include "IGlobelManager.h"
#include "UserManagerContainer.h"

#include "platform/events/EventDispatcher.h"

#include <memory>

namespace orvalen::service {

class UserManager : public IGlobelManager {
public:
    static inline const QString BIZ_DATE_CHANGED = QStringLiteral("BIZ_DATE_CHANGED");

    // A static class: constructing one throws "Can't new an UserManager instance!".
    UserManager();

    // Installs `value`, or a fresh container when none is given.
    static void setUserManager(std::shared_ptr<IUserManagerContainer> value = nullptr);
    // Clears the container and drops it; until setUserManager the getters answer none, the
    // setters do nothing and every right-code check refuses.
    static void clearUserManager();
    static std::shared_ptr<IUserManagerContainer> container();

    static platform::events::EventDispatcher& dispatcher();
    static void setBizDate(const MaybeDate& value);
    static MaybeDate bizDate();
    // The server's current date as the login reported it; it does not run on with the clock.
    static void setCurrentDate(const MaybeDate& value);
    static MaybeDate currentDate();

    static QString checkAuth(const QString& authString, bool isAllCheck = false, bool isWarning = false);
    static bool checkAuthAndAlert(const QString& authString, bool isWarning = false);

    static MaybeText getToken();
    static void setToken(const MaybeText& value);
    static void setApp(std::shared_ptr<App> value);
    static MaybeText getAppId();
    static MaybeText getAppCode();
    static MaybeText getAppDescript();
    static void setWorkStation(std::shared_ptr<WorkStation> value);
    static std::shared_ptr<WorkStation> getWorkStation();
    static MaybeText getWorkStationId();
    static MaybeText getWorkStationCode();
    static MaybeText getWorkStationDescript();
    static MaybeText getWorkStationDescriptEn();
    static MaybeText getHotelGroupId();
    static MaybeText getHotelGroupCode();
    static MaybeText getHotelGroupDescript();
    static MaybeText getHotelGroupDescriptEn();
    static MaybeText getHotelGroupDescriptShort();
    static MaybeBytes getHotelGroupLogo();
    static MaybeText getHotelGroupIsSingle();
    static MaybeText getHotelId();
    static MaybeText getHotelCode();
    static MaybeText getHotelCityCode();
    static void setHotel(std::shared_ptr<Hotel> value);
    static void setHotelGroup(std::shared_ptr<HotelGroup> value);
    static MaybeText getHotelDescript();
    static MaybeText getHotelDescriptEn();
    static MaybeText getHotelDescriptShort();
    static MaybeBytes getHotelLogo();
    static MaybeText getHotelDistrictCode();
    static MaybeText getUserNameEn();
    static MaybeText getUserName();
    static std::shared_ptr<User> getUser();
    static MaybeText getUserCode();
    static MaybeText getUserPassword();
    static void setAuthCodeString(const MaybeText& value);
    static void appendAuthCodeString(const QString& value);
    static void setUser(std::shared_ptr<User> value);
    static MaybeText getUserId();
    static MaybeText getCashier();
    static void setCashier(const MaybeText& value);
    static void setLoginType(const MaybeText& value);
    static MaybeText getLoginType();
    static void setRunTimeClient(const MaybeDate& value);
    static MaybeDate getRunTimeClient();
    static void setLoginTimeClient(const MaybeDate& value);
    static MaybeDate getLoginTimeClient();
    static void setLoginTimeAppServer(const MaybeDate& value);
    static MaybeDate getLoginTimeAppServer();
    static void setBuildingStr(const MaybeText& value);
    static MaybeText getBuildingStr();
    static MaybeText getAppType();

    // Back to the state of a fresh start: a new container, not formal, no dates (tests).
    static void resetForTests();
};

} // namespace orvalen::service
