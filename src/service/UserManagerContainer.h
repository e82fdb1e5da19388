#pragma once
// The session holder's container. Until the first token is stored (`isFormal`, one flag for
// the whole application that nothing clears) the getters with a test value answer it in place
// of what is stored: a demo hotel group "1" and hotel "1" ("0" for the group login type), a
// test workstation and an administrator with no user code. The local stores scope their rows
// with those values before login, and a missing user code means nobody is logged in.
#include "IUserManagerContainer.h"

#include <QStringList>

namespace orvalen::service {

class UserManagerContainer : public IUserManagerContainer {
public:
    static inline bool isFormal = false;

    // The fixed test values of a holder that is not formal.
    static const QString& testTokenHotel();
    static const QString& testTokenGroup();
    static const QString& testMac();
    static const QString& testComputerInfo();
    static const QString& testAuthCodesHotel();
    static const QString& testAuthCodesGroup();

    void clear() override;
    MaybeText getToken() const override;
    void setToken(const MaybeText& value) override;
    void setApp(std::shared_ptr<App> value) override { _app = std::move(value); }
    MaybeText getAppId() const override;
    MaybeText getAppCode() const override;
    MaybeText getAppDescript() const override;
    void setWorkStation(std::shared_ptr<WorkStation> value) override { _workStation = std::move(value); }
    std::shared_ptr<WorkStation> getWorkStation() const override { return _workStation; }
    MaybeText getWorkStationId() const override;
    MaybeText getWorkStationCode() const override;
    MaybeText getWorkStationDescript() const override;
    MaybeText getWorkStationDescriptEn() const override;
    MaybeText getWorkStationMac() const override;
    MaybeText getWorkStationIp() const override;
    MaybeText getWorkStationComputerInfo() const override;
    MaybeText getHotelGroupId() const override;
    MaybeText getHotelGroupCode() const override;
    MaybeText getHotelGroupDescript() const override;
    MaybeText getHotelGroupDescriptEn() const override;
    MaybeText getHotelGroupDescriptShort() const override;
    MaybeBytes getHotelGroupLogo() const override;
    MaybeText getHotelGroupIsSingle() const override;
    MaybeText getHotelId() const override;
    MaybeText getHotelCode() const override;
    MaybeText getHotelCityCode() const override;
    void setHotel(std::shared_ptr<Hotel> value) override { _hotel = std::move(value); }
    void setHotelGroup(std::shared_ptr<HotelGroup> value) override { _hotelGroup = std::move(value); }
    MaybeText getHotelDescript() const override;
    MaybeText getHotelDescriptEn() const override;
    MaybeText getHotelDescriptShort() const override;
    MaybeBytes getHotelLogo() const override;
    MaybeText getHotelDistrictCode() const override;
    MaybeText getUserNameEn() const override;
    MaybeText getUserName() const override;
    std::shared_ptr<User> getUser() const override;
    MaybeText getUserCode() const override;
    MaybeText getUserPassword() const override;
    MaybeText getAuthCodeString() const override;
    void setAuthCodeString(const MaybeText& value) override { _authCodes = value; }
    void appendAuthCodeString(const QString& value) override;
    QString checkAuth(const QString& authString, bool isAllCheck = false, bool isWarning = false) override;
    void setUser(std::shared_ptr<User> value) override { _user = std::move(value); }
    MaybeText getUserId() const override;
    void setCurrentDate(const MaybeDate& value) override;
    MaybeDate getCurrentDate() const override;
    MaybeDate getBizDate() const override;
    MaybeText getCashier() const override;
    void setCashier(const MaybeText& value) override;
    void setLoginType(const MaybeText& value) override;
    MaybeText getLoginType() const override;
    void setRunTimeClient(const MaybeDate& value) override { _runTimeClient = value; }
    MaybeDate getRunTimeClient() const override;
    void setLoginTimeClient(const MaybeDate& value) override { _loginTimeClient = value; }
    MaybeDate getLoginTimeClient() const override;
    void setLoginTimeAppServer(const MaybeDate& value) override { _loginTimeAppServer = value; }
    MaybeDate getLoginTimeAppServer() const override;
    void setBuildingStr(const MaybeText& value) override { _buildingStr = value; }
    MaybeText getBuildingStr() const override;
    MaybeText getAppType() const override;

    // The right-code text split at ",", none without a text. Split again only when the text
    // changed since the last split.
    std::optional<QStringList> getAuthCodeArray();

private:
    bool group() const { return _groupMark; }

    MaybeText _token;
    std::shared_ptr<App> _app;
    std::shared_ptr<WorkStation> _workStation;
    std::shared_ptr<HotelGroup> _hotelGroup;
    std::shared_ptr<Hotel> _hotel;
    std::shared_ptr<User> _user;
    MaybeText _authCodes;
    MaybeDate _currentDate;
    MaybeDate _loginTimeClient;
    MaybeDate _loginTimeAppServer;
    MaybeDate _runTimeClient;
    MaybeText _buildingStr;

    MaybeText _loginType;
    bool _groupMark = false;
    std::optional<qint64> _clockMark;  // wall ms at the last setCurrentDate

    // The split right codes and the text they were split from.
    std::optional<QStringList> _authList;
    MaybeText _authListSource;
    bool _authListValid = false;
};

} // namespace orvalen::service
