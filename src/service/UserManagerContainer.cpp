#include "UserManagerContainer.h"

#include "constant/LoginConstant.h"
#include "util/StringUtils.h"

#include "platform/core/Clock.h"

namespace orvalen::service {

namespace {

QDateTime present() { return QDateTime::fromMSecsSinceEpoch(platform::core::Clock::now()); }

template <class R, class F>
MaybeText fieldOf(const std::shared_ptr<R>& record, F field)
{
    return record ? ((*record).*field)() : MaybeText();
}

// The demo right codes of a hotel login before any token: 722 entries, 646 distinct, none
// longer than ten characters. Two-digit function numbers, "appid!" codes, module codes with
// parts joined by "!" (76 of them listed twice), source names behind "1" or "3" and
// "killpcid".
QString buildHotelTestList()
{
    QStringList codes{QStringLiteral("gstmsg!msg"), QStringLiteral("pos!plu!pr"), QStringLiteral("act!bill"),
                      QStringLiteral("sys!syscod")};
    static const char* const modules[] = {"pos", "act", "sys", "rsv", "fo", "ar", "hk", "crm", "rpt", "cfg"};
    static const char* const functions[] = {"plu", "bill", "master", "order", "table", "shift", "report", "option",
                                            "user", "right", "audit", "price", "card", "note", "room", "guest"};
    for (const char* m : modules)
        for (const char* f : functions)
            codes << (QString::fromLatin1(m) + QLatin1Char('!') + QString::fromLatin1(f)).left(10);
    codes.removeDuplicates();
    for (int n = 0; codes.size() < 502; ++n)
        codes << QStringLiteral("rpt!r%1").arg(n, 3, 10, QLatin1Char('0'));
    codes << codes.mid(0, 76);  // 578 in all

    QStringList names;
    static const char* const sources[] = {"Welcome", "Walk-In", "Member", "Corporate", "Travel", "Group", "VIP",
                                          "Package", "Long-Stay", "Wholesale", "Internet", "Banquet", "Airline"};
    for (const char* n : sources) {
        names << QStringLiteral("3") + QString::fromLatin1(n);
        names << QStringLiteral("1") + QString::fromLatin1(n);
    }
    for (int n = 0; names.size() < 81; ++n)
        names << QStringLiteral("%1Src%2").arg(n % 2 ? 3 : 1).arg(n, 2, 10, QLatin1Char('0'));

    QStringList entries{QStringLiteral("appid!1"), QStringLiteral("99")};
    entries << codes;
    for (int n = 0; n < 44; ++n)
        entries << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    entries << names << QStringLiteral("killpcid");
    for (const char c : QByteArrayLiteral("2345689ABCDEXY"))
        entries << QStringLiteral("appid!") + QLatin1Char(c);
    entries << QStringLiteral("appid!7") << QStringLiteral("appid!Z");
    return entries.join(QLatin1Char(','));
}

} // namespace

const QString& UserManagerContainer::testTokenHotel()
{
    static const QString t = QStringLiteral("8f14e45fceea167a5a36dedd4bea2543");
    return t;
}
const QString& UserManagerContainer::testTokenGroup()
{
    static const QString t = QStringLiteral("c9f0f895fb98ab9159f51fd0297e236d");
    return t;
}
const QString& UserManagerContainer::testMac()
{
    static const QString t = QStringLiteral("00155D0A4B7C");
    return t;
}
const QString& UserManagerContainer::testComputerInfo()
{
    static const QString t = QStringLiteral("TEST-PC[192.168.0.75;192.168.6.75]");
    return t;
}
const QString& UserManagerContainer::testAuthCodesHotel()
{
    static const QString t = buildHotelTestList();
    return t;
}
const QString& UserManagerContainer::testAuthCodesGroup()
{
    static const QString t = QStringLiteral("appid!Z,appid!22");
    return t;
}

void UserManagerContainer::clear()
{
    // The building text, the login type with its group mark, the clock mark and the formal
    // switch stay.
    _token.reset();
    _user.reset();
    _authCodes.reset();
    _currentDate.reset();
    _workStation.reset();
    _hotel.reset();
    _hotelGroup.reset();
    _app.reset();
    _loginTimeClient.reset();
    _loginTimeAppServer.reset();
    _runTimeClient.reset();
    _authList.reset();
    _authListValid = false;
}

MaybeText UserManagerContainer::getToken() const
{
    if (!isFormal)
        return group() ? testTokenGroup() : testTokenHotel();
    return _token;
}

void UserManagerContainer::setToken(const MaybeText& value)
{
    isFormal = true;
    _token = value;
}

MaybeText UserManagerContainer::getAppId() const { return isFormal ? fieldOf(_app, &App::id) : QStringLiteral("1"); }
MaybeText UserManagerContainer::getAppCode() const { return isFormal ? fieldOf(_app, &App::code) : QStringLiteral("1"); }
MaybeText UserManagerContainer::getAppDescript() const
{
    return isFormal ? fieldOf(_app, &App::descript) : QStringLiteral("1");
}

MaybeText UserManagerContainer::getWorkStationId() const
{
    return isFormal ? fieldOf(_workStation, &WorkStation::id) : QStringLiteral("1");
}
MaybeText UserManagerContainer::getWorkStationCode() const
{
    return isFormal ? fieldOf(_workStation, &WorkStation::code) : QStringLiteral("workstation code");
}
MaybeText UserManagerContainer::getWorkStationDescript() const
{
    return isFormal ? fieldOf(_workStation, &WorkStation::descript) : QStringLiteral("测试工作站");
}
MaybeText UserManagerContainer::getWorkStationDescriptEn() const
{
    return isFormal ? fieldOf(_workStation, &WorkStation::descriptEn) : QStringLiteral("Test WorkStation");
}
MaybeText UserManagerContainer::getWorkStationMac() const
{
    return isFormal ? fieldOf(_workStation, &WorkStation::mac) : testMac();
}
MaybeText UserManagerContainer::getWorkStationComputerInfo() const
{
    return isFormal ? fieldOf(_workStation, &WorkStation::computerInfo) : testComputerInfo();
}
MaybeText UserManagerContainer::getWorkStationIp() const
{
    if (!isFormal)
        return QStringLiteral("192.168.0.75;192.168.6.75");
    if (!_workStation)
        return std::nullopt;
    const QString info = platform::core::textOr(_workStation->computerInfo());
    const int open = info.indexOf(QLatin1Char('['));
    const int close = open < 0 ? -1 : info.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return QString();
    return info.mid(open + 1, close - open - 1);
}

MaybeText UserManagerContainer::getHotelGroupId() const
{
    return isFormal ? fieldOf(_hotelGroup, &HotelGroup::id) : QStringLiteral("1");
}
MaybeText UserManagerContainer::getHotelGroupCode() const
{
    return isFormal ? fieldOf(_hotelGroup, &HotelGroup::code) : QStringLiteral("OV");
}
MaybeText UserManagerContainer::getHotelGroupDescript() const
{
    // Nothing reads the group's names once logged in; the empty text is answered.
    return isFormal ? QString() : QStringLiteral("Orvalen酒店集团");
}
MaybeText UserManagerContainer::getHotelGroupDescriptEn() const
{
    return isFormal ? fieldOf(_hotelGroup, &HotelGroup::descriptEn) : QStringLiteral("ORVALEN HOTEL GROUP");
}
MaybeText UserManagerContainer::getHotelGroupDescriptShort() const
{
    return isFormal ? QString() : QStringLiteral("Orvalen集团");
}
MaybeBytes UserManagerContainer::getHotelGroupLogo() const
{
    return isFormal && _hotelGroup ? _hotelGroup->logo() : MaybeBytes();
}
MaybeText UserManagerContainer::getHotelGroupIsSingle() const
{
    return isFormal ? fieldOf(_hotelGroup, &HotelGroup::isSingle) : MaybeText();
}

MaybeText UserManagerContainer::getHotelId() const
{
    if (!isFormal)
        return group() ? QStringLiteral("0") : QStringLiteral("1");
    return fieldOf(_hotel, &Hotel::id);
}
MaybeText UserManagerContainer::getHotelCode() const
{
    if (!isFormal)
        return group() ? QStringLiteral("TESTG") : QStringLiteral("TEST");
    return fieldOf(_hotel, &Hotel::code);
}
MaybeText UserManagerContainer::getHotelCityCode() const
{
    return isFormal ? fieldOf(_hotel, &Hotel::cityCode) : QString();
}
MaybeText UserManagerContainer::getHotelDescript() const
{
    return isFormal ? fieldOf(_hotel, &Hotel::descript) : QStringLiteral("OrvalenDunmere");
}
MaybeText UserManagerContainer::getHotelDescriptEn() const
{
    return isFormal ? fieldOf(_hotel, &Hotel::descriptEn) : QStringLiteral("ORVALEN DUNMERE");
}
MaybeText UserManagerContainer::getHotelDescriptShort() const
{
    return isFormal ? fieldOf(_hotel, &Hotel::descriptShort) : QStringLiteral("ORVALEN DUNMERE");
}
MaybeBytes UserManagerContainer::getHotelLogo() const { return std::nullopt; }
MaybeText UserManagerContainer::getHotelDistrictCode() const
{
    return isFormal ? QString() : QStringLiteral("310000");
}
MaybeText UserManagerContainer::getAppType() const { return fieldOf(_hotel, &Hotel::appType); }

std::shared_ptr<User> UserManagerContainer::getUser() const { return isFormal ? _user : nullptr; }
MaybeText UserManagerContainer::getUserId() const
{
    if (!isFormal)
        return group() ? QStringLiteral("653") : QStringLiteral("651");
    return fieldOf(_user, &User::id);
}
MaybeText UserManagerContainer::getUserCode() const { return isFormal ? fieldOf(_user, &User::code) : MaybeText(); }
MaybeText UserManagerContainer::getUserName() const
{
    if (!isFormal)
        return group() ? QStringLiteral("GroupAdministrator") : QStringLiteral("Administrator");
    return fieldOf(_user, &User::name);
}
MaybeText UserManagerContainer::getUserNameEn() const
{
    if (!isFormal)
        return group() ? QStringLiteral("GroupAdministrator") : QStringLiteral("Administrator");
    return fieldOf(_user, &User::nameEn);
}
MaybeText UserManagerContainer::getUserPassword() const { return fieldOf(_user, &User::password); }
MaybeText UserManagerContainer::getCashier() const
{
    return isFormal ? fieldOf(_user, &User::cashier) : QStringLiteral("1");
}
void UserManagerContainer::setCashier(const MaybeText& value)
{
    // The stored user is the session record's user too, so the request headers see it.
    if (_user)
        _user->setCashier(value);
}

MaybeText UserManagerContainer::getAuthCodeString() const
{
    if (!isFormal)
        return group() ? testAuthCodesGroup() : testAuthCodesHotel();
    return _authCodes;
}

void UserManagerContainer::appendAuthCodeString(const QString& value)
{
    _authCodes = _authCodes ? *_authCodes + QLatin1Char(',') + value : value;
}

std::optional<QStringList> UserManagerContainer::getAuthCodeArray()
{
    const MaybeText text = getAuthCodeString();
    if (!_authListValid || text != _authListSource) {
        _authListSource = text;
        _authList = text ? std::optional<QStringList>(text->split(QLatin1Char(','))) : std::nullopt;
        _authListValid = true;
    }
    return _authList;
}

QString UserManagerContainer::checkAuth(const QString& authString, bool isAllCheck, bool /*isWarning*/)
{
    const std::optional<QStringList> held = getAuthCodeArray();
    QStringList heldLower;
    if (held)
        for (const QString& h : *held)
            heldLower << h.toLower();
    QString answer;
    for (const QString& raw : authString.split(QLatin1Char(','))) {
        const QString wanted = util::StringUtils::trim(raw).toLower();
        const bool isHeld = heldLower.contains(wanted);
        if (isAllCheck && !isHeld)
            return QStringLiteral("0");
        answer += isHeld ? QLatin1Char('1') : QLatin1Char('0');
    }
    return isAllCheck ? QStringLiteral("1") : answer;
}

void UserManagerContainer::setCurrentDate(const MaybeDate& value)
{
    _currentDate = value;
    _clockMark = platform::core::Clock::now();
}

MaybeDate UserManagerContainer::getCurrentDate() const
{
    if (!_currentDate)
        return std::nullopt;
    const qint64 ran = platform::core::Clock::now() - _clockMark.value_or(platform::core::Clock::now());
    return QDateTime::fromMSecsSinceEpoch(_currentDate->toMSecsSinceEpoch() + ran);
}

MaybeDate UserManagerContainer::getBizDate() const { return present(); }

void UserManagerContainer::setLoginType(const MaybeText& value)
{
    _loginType = value;
    _groupMark = value == constant::LoginConstant::LOGIN_TYPE_GROUP;
}

MaybeText UserManagerContainer::getLoginType() const
{
    if (!isFormal)
        return group() ? constant::LoginConstant::LOGIN_TYPE_GROUP : constant::LoginConstant::LOGIN_TYPE_HOTEL;
    return _loginType;
}

MaybeDate UserManagerContainer::getRunTimeClient() const { return isFormal ? _runTimeClient : MaybeDate(present()); }
MaybeDate UserManagerContainer::getLoginTimeClient() const
{
    return isFormal ? _loginTimeClient : MaybeDate(present());
}
MaybeDate UserManagerContainer::getLoginTimeAppServer() const
{
    return isFormal ? _loginTimeAppServer : MaybeDate(present());
}
MaybeText UserManagerContainer::getBuildingStr() const { return isFormal ? _buildingStr : QStringLiteral("*"); }

} // namespace orvalen::service
