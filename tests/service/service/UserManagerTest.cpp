// The session holder: its test values before the first token (hotel and group login types),
// the formal switch that nothing clears, the right-code check, the running current date and
// what clear() keeps.
#include "service/UserManager.h"
#include "service/UserManagerContainer.h"

#include "entity/Hotel.h"
#include "entity/User.h"
#include "entity/WorkStation.h"

#include "platform/core/Clock.h"
#include "support/QtPrint.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace orvalen;
using service::UserManager;
using service::UserManagerContainer;

namespace {

// The user holder is static, so it is reset on both sides of a test: neither a formal state nor a
// container may leak in or out. The fake clock drives the running date and the login times.
class UserManagerTest : public ::testing::Test {
protected:
    platform::core::FakeClock clock;
    UserManagerTest() { UserManager::resetForTests(); }
    ~UserManagerTest() override { UserManager::resetForTests(); }

    // A null `cashier` leaves the field unset, whereas an empty string would be stored as an empty
    // value. The two are different cases for the code that fills in a cashier.
    static std::shared_ptr<entity::User> user(const QString& code, const QString& cashier = QString())
    {
        auto u = entity::User::create();
        u->setId(QStringLiteral("77"));
        u->setCode(code);
        if (!cashier.isNull())
            u->setCashier(cashier);
        return u;
    }
};

} // namespace

// Before the first token the getters answer fixed values that depend only on the login type. The
// same table is therefore run twice on one container, with just setLoginType() in between.
TEST_F(UserManagerTest, AnswersTestValuesBeforeLoginForBothLoginTypes)
{
    struct Row {
        const char* getter;
        std::function<platform::core::MaybeText()> get;
        // An empty optional means that the getter must answer none. The user code is the only row
        // with that expectation.
        platform::core::MaybeText hotel;
        platform::core::MaybeText group;
    };
    const std::vector<Row> rows = {
        {"getHotelGroupId", UserManager::getHotelGroupId, QStringLiteral("1"), QStringLiteral("1")},
        {"getHotelId", UserManager::getHotelId, QStringLiteral("1"), QStringLiteral("0")},
        {"getHotelCode", UserManager::getHotelCode, QStringLiteral("TEST"), QStringLiteral("TESTG")},
        {"getHotelGroupCode", UserManager::getHotelGroupCode, QStringLiteral("OV"), QStringLiteral("OV")},
        {"getUserCode", UserManager::getUserCode, std::nullopt, std::nullopt},
        {"getUserId", UserManager::getUserId, QStringLiteral("651"), QStringLiteral("653")},
        {"getUserName", UserManager::getUserName, QStringLiteral("Administrator"), QStringLiteral("GroupAdministrator")},
        {"getUserNameEn", UserManager::getUserNameEn, QStringLiteral("Administrator"), QStringLiteral("GroupAdministrator")},
        {"getCashier", UserManager::getCashier, QStringLiteral("1"), QStringLiteral("1")},
        {"getLoginType", UserManager::getLoginType, QStringLiteral("LOGIN_TYPE_HOTEL"), QStringLiteral("LOGIN_TYPE_GROUP")},
        {"getBuildingStr", UserManager::getBuildingStr, QStringLiteral("*"), QStringLiteral("*")},
        {"getWorkStationId", UserManager::getWorkStationId, QStringLiteral("1"), QStringLiteral("1")},
        {"getWorkStationCode", UserManager::getWorkStationCode, QStringLiteral("workstation code"), QStringLiteral("workstation code")},
        {"getWorkStationDescript", UserManager::getWorkStationDescript, QStringLiteral("测试工作站"), QStringLiteral("测试工作站")},
        {"getHotelDescriptShort", UserManager::getHotelDescriptShort, QStringLiteral("ORVALEN DUNMERE"), QStringLiteral("ORVALEN DUNMERE")},
        {"getHotelDistrictCode", UserManager::getHotelDistrictCode, QStringLiteral("310000"), QStringLiteral("310000")},
        {"getAppId", UserManager::getAppId, QStringLiteral("1"), QStringLiteral("1")},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.get(), r.hotel) << r.getter << " (hotel)";
    // No user is stored, although getUserId() answers "651": the values come from the getters and
    // not from a ready-made record.
    EXPECT_EQ(UserManager::getUser(), nullptr);
    // container() hands out a more general type, and the getters used below are reached through
    // UserManagerContainer. The raw pointer is good only while this container stays installed.
    auto* box = dynamic_cast<UserManagerContainer*>(UserManager::container().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getWorkStationIp(), QStringLiteral("192.168.0.75;192.168.6.75"));
    EXPECT_EQ(box->getAuthCodeString(), UserManagerContainer::testAuthCodesHotel());
    EXPECT_EQ(UserManager::getToken(), UserManagerContainer::testTokenHotel());

    // The login type takes effect at once, even before a token is set, unlike the stored hotel in
    // the test on formal records.
    UserManager::setLoginType(QStringLiteral("LOGIN_TYPE_GROUP"));
    for (const auto& r : rows)
        EXPECT_EQ(r.get(), r.group) << r.getter << " (group)";
    EXPECT_EQ(box->getAuthCodeString(), QStringLiteral("appid!Z,appid!22"));
    EXPECT_EQ(UserManager::getToken(), UserManagerContainer::testTokenGroup());
    EXPECT_NE(UserManagerContainer::testTokenGroup(), UserManagerContainer::testTokenHotel());
}

// Checks the shape of the built-in values instead of repeating them, so a damaged or shortened
// constant is noticed.
TEST_F(UserManagerTest, TestValuesHaveTheirForm)
{
    const QRegularExpression token(QStringLiteral("^[0-9a-f]{32}$"));
    EXPECT_TRUE(token.match(UserManagerContainer::testTokenHotel()).hasMatch());
    EXPECT_TRUE(token.match(UserManagerContainer::testTokenGroup()).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{12}$")).match(UserManagerContainer::testMac()).hasMatch());
    EXPECT_TRUE(UserManagerContainer::testComputerInfo().endsWith(QStringLiteral("[192.168.0.75;192.168.6.75]")));

    const QString list = UserManagerContainer::testAuthCodesHotel();
    EXPECT_TRUE(list.startsWith(QStringLiteral("appid!1,99,gstmsg!msg,")));
    EXPECT_TRUE(list.endsWith(QStringLiteral(",appid!7,appid!Z")));
    const QStringList entries = list.split(QLatin1Char(','));
    // With 722 entries and 646 different ones, 76 are repeats. Tidying the list by removing
    // duplicates would break this check.
    EXPECT_EQ(entries.size(), 722);
    EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()).size(), 646);
    int twoDigit = 0, appid = 0;
    for (const QString& e : entries) {
        EXPECT_LE(e.size(), 10) << e.toStdString();
        // An empty entry would count as a held code, so that asking for the empty code would pass.
        EXPECT_FALSE(e.isEmpty());
        if (QRegularExpression(QStringLiteral("^\\d\\d$")).match(e).hasMatch())
            ++twoDigit;
        // Seven characters means "appid!" with a single character after it, so longer endings are
        // not counted here.
        if (e.startsWith(QStringLiteral("appid!")) && e.size() == 7)
            ++appid;
    }
    EXPECT_EQ(twoDigit, 45);
    EXPECT_EQ(appid, 17);
    EXPECT_TRUE(entries.contains(QStringLiteral("killpcid")));
}

// Follows the change from test values to stored ones. Records set before the first token are kept
// but not answered, and the token brings them into force.
TEST_F(UserManagerTest, StoredRecordsCountOnlyOnceFormalAndFormalStaysThroughClear)
{
    auto hotel = entity::Hotel::create();
    hotel->setId(QStringLiteral("9"));
    hotel->setCode(QStringLiteral("H9"));
    UserManager::setHotel(hotel);
    UserManager::setBuildingStr(QStringLiteral("B1,B2"));
    EXPECT_EQ(UserManager::getHotelId(), QStringLiteral("1"));  // still the test value
    EXPECT_EQ(UserManager::getBuildingStr(), QStringLiteral("*"));

    // What counts is that setToken() was called, not what it was given.
    UserManager::setToken(QString(""));  // an empty token still makes the holder formal
    EXPECT_TRUE(UserManagerContainer::isFormal);
    EXPECT_EQ(UserManager::getToken(), QString(""));
    EXPECT_EQ(UserManager::getHotelId(), QStringLiteral("9"));
    EXPECT_EQ(UserManager::getHotelCode(), QStringLiteral("H9"));
    EXPECT_EQ(UserManager::getUserCode(), std::nullopt);  // formal, no user stored
    EXPECT_EQ(UserManager::getUserPassword(), std::nullopt);
    EXPECT_EQ(UserManager::getWorkStationId(), std::nullopt);

    UserManager::setLoginType(QStringLiteral("LOGIN_TYPE_GROUP"));
    // clear() empties the hotel and the token but keeps the buildings and the login type. As the
    // holder stays formal, emptied slots answer none and do not fall back to test values.
    UserManager::container()->clear();
    EXPECT_TRUE(UserManagerContainer::isFormal);
    EXPECT_EQ(UserManager::getHotelId(), std::nullopt);
    EXPECT_EQ(UserManager::getToken(), std::nullopt);
    EXPECT_EQ(UserManager::getBuildingStr(), QStringLiteral("B1,B2"));
    EXPECT_EQ(UserManager::getLoginType(), QStringLiteral("LOGIN_TYPE_GROUP"));

    // Another container installed after a login is formal at once, with empty slots.
    UserManager::setUserManager();
    EXPECT_EQ(UserManager::getHotelGroupId(), std::nullopt);
    EXPECT_EQ(UserManager::getBuildingStr(), std::nullopt);
}

// After clearUserManager() there is no container, and the static methods have to cope with that:
// getters answer none, setters do nothing and right checks refuse.
TEST_F(UserManagerTest, ClearUserManagerLeavesNoContainerUntilSetAgain)
{
    UserManager::setToken(QStringLiteral("tok"));
    UserManager::setUser(user(QStringLiteral("W1")));
    UserManager::clearUserManager();
    EXPECT_EQ(UserManager::container(), nullptr);
    EXPECT_EQ(UserManager::getUserCode(), std::nullopt);  // answers none rather than failing
    UserManager::setCashier(QStringLiteral("2"));          // does nothing
    // Without a holder nobody holds a right: a check never passes.
    EXPECT_EQ(UserManager::checkAuth(QStringLiteral("pos!a,pos!b")), QStringLiteral("00"));
    EXPECT_EQ(UserManager::checkAuth(QStringLiteral("pos!a"), true), QStringLiteral("0"));
    EXPECT_FALSE(UserManager::checkAuthAndAlert(QStringLiteral("pos!a")));
    UserManager::setUserManager();
    EXPECT_NE(UserManager::container(), nullptr);
}

// Without `all` the answer has one digit per requested code, in the order asked. With `all` it is
// a single digit, "1" only if every code is held.
TEST_F(UserManagerTest, CheckAuthCaseTable)
{
    UserManager::setToken(QStringLiteral("t"));
    // The second entry is written with "POS" on purpose, to show that upper and lower case do not
    // matter on either side.
    UserManager::setAuthCodeString(QStringLiteral("pos!posOrder!create,POS!posOrder!delete,sys!x"));
    struct Row {
        const char* request;
        bool all;
        const char* answer;
    };
    const Row rows[] = {
        {"pos!posOrder!create,pos!posorder!DELETE,pos!none", false, "110"},
        {"pos!posOrder!create,pos!posorder!DELETE,pos!none", true, "0"},
        {" pos!posOrder!create\t, sys!x\r\n", true, "1"},
        {"sys!x", false, "1"},
        {"*", false, "0"},  // no character is special
        {"", false, "0"},   // an empty code is held only when the list has an empty entry
        {"pos!posOrder!create,,sys!x", false, "101"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(UserManager::checkAuth(QString::fromUtf8(r.request), r.all), QString::fromLatin1(r.answer)) << r.request << " all=" << r.all;
    // One missing code is enough for false, the same rule as with `all`.
    EXPECT_FALSE(UserManager::checkAuthAndAlert(QStringLiteral("pos!posOrder!create,pos!none")));
    EXPECT_TRUE(UserManager::checkAuthAndAlert(QStringLiteral("sys!x")));

    // A new text counts at the next check; empty entries are codes too.
    UserManager::setAuthCodeString(QStringLiteral("a,,*"));
    // The list now holds "a", an empty entry and "*". Of the four codes asked, "sys!x" is missing,
    // while the empty one, "*" and "A" are held, hence "0111".
    EXPECT_EQ(UserManager::checkAuth(QStringLiteral("sys!x,,*,A")), QStringLiteral("0111"));
    UserManager::appendAuthCodeString(QStringLiteral("sys!x"));
    EXPECT_EQ(UserManager::checkAuth(QStringLiteral("sys!x")), QStringLiteral("1"));
    UserManager::setAuthCodeString(std::nullopt);
    EXPECT_EQ(UserManager::checkAuth(QStringLiteral("a")), QStringLiteral("0"));
    // Appending to no text at all must not put a comma in front, since that would add an empty
    // entry and so grant the empty code.
    UserManager::appendAuthCodeString(QStringLiteral("x,y"));
    auto* box = dynamic_cast<UserManagerContainer*>(UserManager::container().get());
    EXPECT_EQ(box->getAuthCodeString(), QStringLiteral("x,y"));
    EXPECT_EQ(box->getAuthCodeArray(), QStringList({"x", "y"}));
}

// Until the token is set, the check runs against the built-in list. Afterwards no codes are
// stored, so even "appid!1" is refused. A split list kept from before the switch would still let
// it through.
TEST_F(UserManagerTest, CheckAuthBeforeLoginUsesTheTestList)
{
    EXPECT_EQ(UserManager::checkAuth(QStringLiteral("APPID!1,killpcid,nothing")), QStringLiteral("110"));
    UserManager::setToken(QStringLiteral("t"));  // the switch to formal splits afresh
    EXPECT_EQ(UserManager::checkAuth(QStringLiteral("appid!1")), QStringLiteral("0"));
}

// The same date is given to the container and to the static property. The container's runs on with
// the clock, while the static one stays where it was set.
TEST_F(UserManagerTest, CurrentDateRunsOnInTheContainerOnlyAndBizDateAlwaysSignals)
{
    const QDateTime server = QDateTime::fromMSecsSinceEpoch(1700000000000);
    UserManager::container()->setCurrentDate(server);
    UserManager::setCurrentDate(server);
    clock.advance(90000);
    EXPECT_EQ(UserManager::container()->getCurrentDate(), server.addSecs(90));
    EXPECT_EQ(UserManager::currentDate(), server);
    // The container adds the change in local time since the date was set, so the clock change
    // shows in full: 90 seconds on and 3600 back leave it 3510 seconds before the server date.
    clock.setWallTime(clock.nowMs() - 3600000);  // the local clock set back an hour
    EXPECT_EQ(UserManager::container()->getCurrentDate(), server.addSecs(90 - 3600));

    int changes = 0;
    auto id = UserManager::dispatcher().addEventListener(UserManager::BIZ_DATE_CHANGED, [&](platform::events::Event&) { ++changes; });
    const QDateTime biz = QDateTime::fromMSecsSinceEpoch(1699920000000);
    UserManager::setBizDate(biz);
    // Setting the same date again signals too, and so does setting none: three calls, three
    // events. Listeners cannot take the event as proof of a different date.
    UserManager::setBizDate(biz);
    EXPECT_EQ(UserManager::bizDate(), biz);
    UserManager::setBizDate(std::nullopt);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(UserManager::bizDate(), std::nullopt);
    // The listener counts into a local variable, so it has to be removed before the test ends.
    UserManager::dispatcher().removeEventListener(id);
    // The container's business date is the local present time, whatever was set.
    EXPECT_EQ(UserManager::container()->getBizDate(), QDateTime::fromMSecsSinceEpoch(clock.nowMs()));
    // Before login the login times are the present time, new at every call.
    const auto first = UserManager::getLoginTimeClient();
    clock.advance(5);
    // The value is taken at the call and not stored, so it moves by exactly the 5 ms the clock was
    // advanced.
    EXPECT_EQ(UserManager::getLoginTimeClient()->toMSecsSinceEpoch(), first->toMSecsSinceEpoch() + 5);
}

// The cashier lives in the user record and the addresses in the workstation record. Without such a
// record a formal holder answers none.
TEST_F(UserManagerTest, CashierAndWorkStationAddresses)
{
    UserManager::setToken(QStringLiteral("t"));
    UserManager::setCashier(QStringLiteral("3"));  // no user: nothing
    EXPECT_EQ(UserManager::getCashier(), std::nullopt);
    auto u = user(QStringLiteral("W1"), QStringLiteral("0"));
    UserManager::setUser(u);
    UserManager::setCashier(QStringLiteral("3"));
    EXPECT_EQ(u->cashier(), QStringLiteral("3"));  // the very record, shared with the session record
    EXPECT_EQ(UserManager::getUser()->cashier(), QStringLiteral("3"));

    auto* box = dynamic_cast<UserManagerContainer*>(UserManager::container().get());
    // No workstation gives none, whereas a workstation whose text has no usable brackets gives an
    // empty string, as the rows below show.
    EXPECT_EQ(box->getWorkStationIp(), std::nullopt);
    auto ws = entity::WorkStation::create();
    // The record is stored once and changed in the loop. The container shares it and works out the
    // address at each call, so a new text shows at once.
    UserManager::setWorkStation(ws);
    // The address is what stands between the first "[" and the next "]" after it, so "a[b]c[d]"
    // gives "b". A "]" ahead of the bracket does not close it, and an unclosed bracket gives an
    // empty text.
    const struct {
        const char* info;
        const char* ip;
    } rows[] = {
        {"POS-01[10.0.0.5;fe80::1]", "10.0.0.5;fe80::1"},
        {"POS-01", ""},
        {"POS]01[10.0.0.5", ""},
        {"a[b]c[d]", "b"},
    };
    for (const auto& r : rows) {
        ws->setComputerInfo(QString::fromLatin1(r.info));
        EXPECT_EQ(box->getWorkStationIp(), QString::fromLatin1(r.ip)) << r.info;
    }
}

// The class is used through its static methods only, and its constructor throws to enforce that.
// Callers may rely on the message, so the text is compared as well.
TEST_F(UserManagerTest, IsAStaticClass)
{
    try {
        UserManager m;
        FAIL() << "an instance was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't new an UserManager instance!");
    }
}
