// The remoting endpoint, the logins and the session checks, over loopback.
#include "ServerTestSupport.h"

#include "FaultInjector.h"
#include "HotelTime.h"
#include "Organisation.h"
#include "ServerDatabase.h"
#include "SessionRegistry.h"

#include "platform/core/Clock.h"
#include "support/ProcessTimeZone.h"
#include "support/QtPrint.h"

#include <QNetworkCookie>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace catering;
using namespace catering::test;

namespace {

// Sends pings, logins and facade calls to a running server through AmfClient objects and checks
// the acknowledgements, fault codes and cookies that come back. A login leaves two things in the
// client, the user record sent as a header and the session cookie, and later calls need both to be
// accepted. The tests here start from a fresh server with a client that is not logged in, so they
// log in first unless the refusal itself is under test. Tests that set the clock or add accounts
// build their own server in the test body, after the clock is in place.
class ServerSession : public ::testing::Test {
protected:
    ServerFixture fx;
    // Built from `fx`, so it must stay declared after it: members are constructed in order of
    // declaration and destroyed in reverse, which also makes the client go away before its server.
    AmfClient client{fx};
};

// Compares the two places of the acknowledgement that carry the id, then lets the channel set do
// its own ping. The hand-made ping leaves the channel set unconnected, which is what the check
// between the two parts relies on.
TEST_F(ServerSession, PingIsAcknowledgedWithAClientId)
{
    const Value ack = client.ping();
    EXPECT_EQ(classNameOf(ack), QStringLiteral("flex.messaging.messages.AcknowledgeMessage"));
    const QString id = textOr(fieldOf(ack, QStringLiteral("headers")), QStringLiteral("DSId"));
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(textOr(ack, QStringLiteral("clientId")), id);

    // The remoting client's own ping, before its first call, gets the same.
    EXPECT_FALSE(client.channelSet()->connected());
    // The reply is ignored on purpose: nobody has logged in, so this call is answered with a
    // fault, but the channel set must ping and take its client id before it can send the call at
    // all.
    client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
    EXPECT_TRUE(client.channelSet()->connected());
    ASSERT_TRUE(client.channelSet()->clientId());
    EXPECT_EQ(client.channelSet()->clientId()->size(), 36);
}

// Follows one login through the user record and then through three calls made in the new session,
// so it also shows that the header and cookie from the login are accepted afterwards.
TEST_F(ServerSession, LoginAnswersTheSessionUserWithoutAnyPassword)
{
    // The name is typed in lower case while the answer below must carry the stored code WAITER, so
    // login may not depend on the case of the user name.
    const CallReply r = client.login(QStringLiteral("waiter"), QStringLiteral("waiter123"));
    ASSERT_FALSE(r.fault) << r.faultString.toStdString();
    EXPECT_EQ(classNameOf(r.result), QStringLiteral("com.orvalen.dto.UserDto"));
    const Value user = fieldOf(r.result, QStringLiteral("user"));
    EXPECT_EQ(textOr(user, QStringLiteral("code")), QStringLiteral("WAITER"));
    // A null QString equals an empty one, so a password field that is present but empty passes as
    // well; one with text in it does not.
    EXPECT_EQ(textOr(user, QStringLiteral("password")), QString());
    EXPECT_EQ(textOr(fieldOf(r.result, QStringLiteral("hotel")), QStringLiteral("code")), QStringLiteral("TLV01"));
    EXPECT_EQ(textOr(r.result, QStringLiteral("loginType")), QStringLiteral("LOGIN_TYPE_HOTEL"));
    EXPECT_TRUE(fieldOf(r.result, QStringLiteral("bizDate")).isDate());
    EXPECT_TRUE(textOr(r.result, QStringLiteral("authCode")).contains(QStringLiteral("pos!posOrder!create")));
    // No stored hash is ever a field of the answer.
    const QString hash = fx.server().database().exec(QStringLiteral("SELECT password_hash FROM user_account WHERE code = 'WAITER'")).rows[0].at(0).toString();
    // Shows that the column holds an Argon2id hash and not the password itself, which gives the
    // next two checks their meaning: neither the hash nor the plain password may turn up in the
    // record the client sends back as its header.
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(client.userDtoJson().contains(hash));
    EXPECT_FALSE(client.userDtoJson().contains(QStringLiteral("waiter123")));

    const CallReply shifts = client.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData"));
    ASSERT_FALSE(shifts.fault) << shifts.faultDetail.toStdString();
    // Must be an ASSERT, because the next line indexes the first item and would read past the end
    // of an empty list.
    ASSERT_EQ(itemsOf(shifts.result).size(), 3u);
    EXPECT_EQ(textOr(itemsOf(shifts.result)[0], QStringLiteral("descript")), QStringLiteral("早班"));

    const CallReply shift = client.call(QStringLiteral("posTableFacade"), QStringLiteral("setCashier"), {QStringLiteral("2")});
    ASSERT_FALSE(shift.fault);
    // The answer is a point in time, so it is moved to UTC+8 (8 * 3600 = 28800 s) before its day
    // is taken. Midnight of a hotel day is 16:00 of the day before in UTC, and would give the
    // wrong day if read there.
    EXPECT_EQ(HotelTime::dayText(shift.result.toDate().toTimeZone(QTimeZone(8 * 3600)).date()), HotelTime::dayText(HotelTime::today()));

    const CallReply outlets = client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
    ASSERT_EQ(itemsOf(outlets.result).size(), 3u);
    EXPECT_EQ(textOr(itemsOf(outlets.result)[0], QStringLiteral("serveRate")), QStringLiteral("0.1"));
    EXPECT_EQ(classNameOf(itemsOf(outlets.result)[0]), QStringLiteral("com.orvalen.entity.PosPccode"));
}

// Logs in twice from the same unknown terminal address. The second login has to find the record
// the first one created, now with the description stored in between.
TEST_F(ServerSession, UnknownTerminalIsRegisteredWithoutDescriptionUntilItIsDescribed)
{
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123"), QStringLiteral("11-22-33-44-55-66")).fault);
    const Value ws = fieldOf(client.userDto(), QStringLiteral("workStation"));
    // Accepts a description that is missing as well as one that is empty. The && keeps the
    // optional from being dereferenced when it holds nothing.
    EXPECT_FALSE(textOf(ws, QStringLiteral("descript")).has_value() && !textOf(ws, QStringLiteral("descript"))->isEmpty());
    const QString id = textOr(ws, QStringLiteral("id"));

    // An empty description must be refused, or the terminal would count as described without being
    // so. The accepted call below differs only in that argument.
    const CallReply empty = client.call(QStringLiteral("workStationStatusFacadeService"), QStringLiteral("updateWorkStationDescript"),
                                        {id, QString(), Value::null(), QStringLiteral("张三"), QStringLiteral("123")});
    EXPECT_TRUE(empty.fault);
    const CallReply ok = client.call(QStringLiteral("workStationStatusFacadeService"), QStringLiteral("updateWorkStationDescript"),
                                     {id, QStringLiteral("吧台点菜机"), Value::null(), QStringLiteral("张三"), QStringLiteral("123")});
    ASSERT_FALSE(ok.fault) << ok.faultString.toStdString();
    // The client's user record dates from the earlier login, so a new login is needed to see the
    // stored description.
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123"), QStringLiteral("11-22-33-44-55-66")).fault);
    EXPECT_EQ(textOr(fieldOf(client.userDto(), QStringLiteral("workStation")), QStringLiteral("descript")), QStringLiteral("吧台点菜机"));
}

// Checks the first login step, which answers with plain text, row by row, and then the second
// step, which trades the token from the first for a session.
TEST(ServerLoginFaults, EachRefusalHasItsCode)
{
    ServerFixture fx;
    // Both extra accounts copy WAITER's password hash, so waiter123 is right for them too and only
    // the state column can cause the refusal.
    fx.server().database().exec(QStringLiteral("INSERT INTO user_account (id, hotel_group_id, hotel_id, code, password_hash, state) "
                                               "SELECT '901', hotel_group_id, hotel_id, 'LOCKED', password_hash, 'locked' FROM user_account WHERE code = 'WAITER'"));
    fx.server().database().exec(QStringLiteral("INSERT INTO user_account (id, hotel_group_id, hotel_id, code, password_hash, state) "
                                               "SELECT '902', hotel_group_id, hotel_id, 'HALTED', password_hash, 'halt' FROM user_account WHERE code = 'WAITER'"));
    AmfClient client(fx);
    // Each row gives the input and the code it must produce. The two LOCKED rows fix the order of
    // the checks: the right password gives 494, the wrong one 500, so the password is tested
    // before the state.
    struct Row {
        const char* user;
        const char* password;
        const char* hotel;
        const char* code;
    } rows[] = {
        {"WAITER", "wrong", "TLV01", "500"},   {"NOBODY", "x", "TLV01", "501"},  {"WAITER", "waiter123", "NOHOTEL", "498"},
        {"LOCKED", "waiter123", "TLV01", "494"}, {"HALTED", "waiter123", "TLV01", "492"}, {"", "x", "TLV01", "1"},
        {"LOCKED", "wrong", "TLV01", "500"},   // a state is told only to whoever knows the password
    };
    for (const Row& row : rows) {
        const QString reply = client.loginCenter(QString::fromUtf8(row.user), QString::fromUtf8(row.password), QString::fromUtf8(row.hotel));
        SCOPED_TRACE(std::string(row.user) + "/" + row.hotel);
        // A successful reply is a bare token without a semicolon, so this tells a refusal from a
        // token before the fields are looked at.
        ASSERT_TRUE(reply.contains(QLatin1Char(';'))) << reply.toStdString();
        // The semicolon after the number matters: for the empty user name the prefix is
        // "faultCode=1;", and without the semicolon any code starting with 1 would pass too.
        EXPECT_TRUE(reply.startsWith(QStringLiteral("faultCode=%1;").arg(QString::fromLatin1(row.code)))) << reply.toStdString();
        EXPECT_TRUE(reply.contains(QStringLiteral(";faultString="))) << reply.toStdString();
    }
    // A token is good for one application login only.
    const QString token = client.loginCenter(QStringLiteral("waiter"), QStringLiteral("waiter123"));
    ASSERT_FALSE(token.contains(QLatin1Char(';')));
    // Performs the second login step with a given token, so that the fresh, the used and the
    // invented token go through exactly the same call.
    auto app = [&](const QString& t) {
        return client.call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("loginAppById"),
                           {makeRecord(dtoAlias(QStringLiteral("LoginAppDto")), {{QStringLiteral("token"), t}, {QStringLiteral("mac"), QString()}}),
                            QStringLiteral("1")});
    };
    EXPECT_FALSE(app(token).fault);
    // A used token gets the same 502 as one that never existed, as the last check shows, so the
    // reply does not tell the caller which of the two it was.
    const CallReply again = app(token);
    EXPECT_TRUE(again.fault);
    EXPECT_EQ(again.faultCode, QStringLiteral("502"));
    EXPECT_EQ(again.from, QStringLiteral("OV"));
    EXPECT_EQ(app(QStringLiteral("made-up")).faultCode, QStringLiteral("502"));
}

// Covers two ways of having no session: no login at all, and a header with a genuine user and
// hotel but a wrong login time.
TEST_F(ServerSession, CallsWithoutAKnownSessionAreInvalid)
{
    const CallReply none = client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
    EXPECT_TRUE(none.fault);
    EXPECT_EQ(none.faultDetail, QStringLiteral("SESSION_INVALID"));

    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    // A record naming a login time the server never handed out.
    const CallReply fake = [&] {
        // A separate client keeps the false record away from `client`, whose own header must stay
        // intact for the last check.
        AmfClient c(fx);
        c.setUserDto(Value::object({{QStringLiteral("user"), fieldOf(client.userDto(), QStringLiteral("user"))},
                                    {QStringLiteral("hotel"), fieldOf(client.userDto(), QStringLiteral("hotel"))},
                                    {QStringLiteral("loginTimeAppServer"), HotelTime::parseStamp(QStringLiteral("2020-01-01 00:00:00"))}}));
        return c.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
    }();
    EXPECT_EQ(fake.faultDetail, QStringLiteral("SESSION_INVALID"));
    // The refused call names the same user and hotel, so this makes sure it did not end or replace
    // the real session.
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).fault);
}

// The header names a session by user, hotel and login second, all of which can be guessed or
// read off a screen. Only the terminal that logged in holds the session's secret cookie.
TEST_F(ServerSession, SessionHeaderWithoutItsSecretCookieIsRefused)
{
    ASSERT_FALSE(client.login(QStringLiteral("MANAGER"), QStringLiteral("manager123")).fault);
    // Stops the test here if the count is wrong, since the next line takes the first cookie
    // without checking.
    ASSERT_EQ(client.channelSet()->cookies().size(), 1);
    const QNetworkCookie cookie = client.channelSet()->cookies()[0];
    EXPECT_EQ(cookie.name(), QByteArray("catering-session"));
    EXPECT_TRUE(cookie.isHttpOnly());
    EXPECT_EQ(cookie.path(), QStringLiteral("/pos/messagebroker"));
    // The value must be exactly 64 lower-case hex digits, that is 32 bytes written out. The
    // cut-off case below sends the first half of it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(QString::fromLatin1(cookie.value())).hasMatch());
    const auto stored = fx.server().database().exec(QStringLiteral("SELECT secret_hash FROM session_record"));
    for (const auto& row : stored.rows)
        EXPECT_NE(row.at(0).toString(), QString::fromLatin1(cookie.value()));  // only its hash is kept

    struct Case {
        const char* name;
        QByteArray cookie;  // empty: none sent
    } cases[] = {{"no cookie", {}},
                 {"a guessed secret", "catering-session=" + QByteArray(64, 'a')},
                 {"a cut secret", "catering-session=" + cookie.value().left(32)},
                 {"another session's", {}}};
    // Logs in as another user from another terminal. A second login as MANAGER would end the
    // manager's session as a duplicate, and the refusals below would then have a different cause.
    AmfClient other(fx);
    ASSERT_FALSE(other.login(QStringLiteral("WAITER"), QStringLiteral("waiter123"), QStringLiteral("AA-BB-CC-00-00-05")).fault);
    // Filled in late because the cookie exists only after the login above. The index counts on the
    // position in the table, so a row inserted before this one has to move it.
    cases[3].cookie = other.sessionCookie();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AmfClient guesser(fx);
        guesser.setUserDto(client.userDto());  // the manager's header, word for word
        if (!c.cookie.isEmpty()) {
            // The text holds only name and value. Domain and path are set by hand to match the
            // endpoint, otherwise the cookie store would have no reason to send the cookie there.
            QNetworkCookie forged = QNetworkCookie::parseCookies(c.cookie).value(0);
            forged.setDomain(QStringLiteral("127.0.0.1"));
            forged.setPath(QStringLiteral("/pos/messagebroker"));
            // If the store refused the cookie, the call would go out without one and merely repeat
            // the first case, so the test stops instead.
            ASSERT_TRUE(guesser.cookieStore()->insertCookie(forged));
        }
        const CallReply r = guesser.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
        EXPECT_TRUE(r.fault);
        EXPECT_EQ(r.faultDetail, QStringLiteral("SESSION_INVALID"));
    }
    // Four failed attempts with the manager's header must leave the manager's own session usable.
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).fault);
}

// A resetSession record for the session `client` holds; without its business date, the server
// does not compare that.
Value resetRecord(const AmfClient& client, bool withBizDate = true)
{
    const Value dto = client.userDto();
    // The login time is read under "loginTimeAppServer" but written under "loginTimeAppserver",
    // with a small s. These are two different keys, so the spellings must not be made alike.
    Properties p{{QStringLiteral("userId"), textOr(fieldOf(dto, QStringLiteral("user")), QStringLiteral("id"))},
                 {QStringLiteral("hotelId"), textOr(fieldOf(dto, QStringLiteral("hotel")), QStringLiteral("id"))},
                 {QStringLiteral("loginTimeAppserver"), fieldOf(dto, QStringLiteral("loginTimeAppServer"))}};
    if (withBizDate)
        p.emplace_back(QStringLiteral("bizDate"), fieldOf(dto, QStringLiteral("bizDate")));
    return makeRecord(dtoAlias(QStringLiteral("SessionDto")), p);
}

// An explicit end is final, unlike the dropped session further down, which a reset does restore.
TEST_F(ServerSession, SessionEndedByItsTerminalNeverComesBack)
{
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    ASSERT_FALSE(client.call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("destroySession"), {client.userDto()}).fault);
    EXPECT_EQ(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).faultDetail, QStringLiteral("SESSION_INVALID"));
    // Neither with its secret nor without it (a stranger who read the header off the screen).
    AmfClient stranger(fx);
    // Has the header but never logged in, so it sends no session cookie; `client` still has both.
    stranger.setUserDto(client.userDto());
    for (AmfClient* c : {&client, &stranger}) {
        const CallReply reset = c->call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("resetSession"), {resetRecord(client)});
        EXPECT_TRUE(reset.fault);
        EXPECT_EQ(reset.faultDetail, QStringLiteral("SESSION_INVALID"));
    }
    // Asks once more after the resets, in case one of them reported a fault but revived the
    // session all the same.
    EXPECT_EQ(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).faultDetail, QStringLiteral("SESSION_INVALID"));
}

TEST(ServerSessionIdle, SessionUnusedForTheIdleTimeIsOverAndUseKeepsItGoing)
{
    // Just after midnight, so that the business day lasts through the session's use.
    platform::core::FakeClock clock(QDateTime(QDate(2026, 6, 10), QTime(0, 10), QTimeZone(8 * 3600)).toMSecsSinceEpoch());
    ServerFixture fx;
    AmfClient client(fx);
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    const qint64 idle = SessionRegistry::kDefaultIdleMs;
    for (int i = 0; i < 2; ++i) {  // used every 11 hours: goes on for 22 hours
        // One hour short of the limit each time. The second use comes 22 hours after the login,
        // longer than the idle time itself, so it succeeds only if the first use restarted the
        // count.
        clock.advance(idle - 3600 * 1000);
        const CallReply r = client.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData"));
        ASSERT_FALSE(r.fault) << i << " " << r.faultCode.toStdString() << " " << r.faultDetail.toStdString();
    }
    // One second past the limit, counted from the last successful call and not from the login.
    clock.advance(idle + 1000);
    EXPECT_EQ(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData")).faultDetail, QStringLiteral("SESSION_INVALID"));
    // The reset leaves out the business date because the clock now stands on 11 June: a date from
    // the login could be refused for its own sake and hide whether idleness was the cause.
    EXPECT_EQ(client.call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("resetSession"), {resetRecord(client, false)}).faultDetail,
              QStringLiteral("SESSION_INVALID"));
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData")).fault);
}

TEST(ServerSessionClock, SessionLoggedInInAnHourTheMachinesZoneSkipsIsKnown)
{
    // Hotel time 02:30 on the night Central Europe moves its clocks from 02:00 to 03:00: the
    // header's login time names an hour the machine's own zone does not have.
    ProcessTimeZone berlin("Europe/Berlin");
    // In UTC this moment is 18:30 on 28 March, or 19:30 in Berlin, which is an ordinary time. Only
    // the text "02:30" of 29 March becomes impossible when it is read as Berlin time.
    platform::core::FakeClock clock(QDateTime(QDate(2026, 3, 29), QTime(2, 30), QTimeZone(8 * 3600)).toMSecsSinceEpoch());
    ServerFixture fx;
    AmfClient client(fx);
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    // Makes sure the header really carries the skipped hour as hotel time; otherwise the call
    // below would prove nothing. The seconds are left open.
    ASSERT_TRUE(client.userDtoJson().contains(QStringLiteral("\"loginTimeAppServer\":\"2026-03-29 02:30:")))
        << client.userDtoJson().toStdString();
    // The login time is part of what identifies the session, so a server that read the text in the
    // machine's zone would arrive at another time and not find it.
    const CallReply r = client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
    EXPECT_FALSE(r.fault) << r.faultDetail.toStdString();
}

// The same user logs in from two terminals, and the order decides: the later login wins and the
// earlier session gets a fault of its own kind.
TEST_F(ServerSession, SecondLoginEndsTheFirstSessionAsDuplicate)
{
    AmfClient second(fx);
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    ASSERT_FALSE(second.login(QStringLiteral("WAITER"), QStringLiteral("waiter123"), QStringLiteral("AA-BB-CC-00-00-02")).fault);
    const CallReply older = client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
    EXPECT_TRUE(older.fault);
    // The reason is in the fault code here, whereas an unknown session is reported in the fault
    // detail as SESSION_INVALID. That lets a client tell being replaced from being unknown.
    EXPECT_EQ(older.faultCode, QStringLiteral("Server.Processing.DuplicateSessionDetected"));
    EXPECT_FALSE(second.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).fault);

    // The ended session cannot be brought back by a reset either.
    const Value dto = client.userDto();
    const Value session = makeRecord(dtoAlias(QStringLiteral("SessionDto")),
                                     {{QStringLiteral("userId"), textOr(fieldOf(dto, QStringLiteral("user")), QStringLiteral("id"))},
                                      {QStringLiteral("hotelId"), textOr(fieldOf(dto, QStringLiteral("hotel")), QStringLiteral("id"))},
                                      {QStringLiteral("loginTimeAppserver"), fieldOf(dto, QStringLiteral("loginTimeAppServer"))}});
    // The client still has its correct cookie and login time, so the refusal comes from the
    // session having been replaced, and the server must still remember that it was.
    EXPECT_EQ(client.call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("resetSession"), {session}).faultCode,
              QStringLiteral("Server.Processing.DuplicateSessionDetected"));
}

TEST_F(ServerSession, DroppedSessionComesBackWithResetSession)
{
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    ASSERT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("setCashier"), {QStringLiteral("1")}).fault);
    // Makes the server lose the session at the next getPosPccode, without the terminal having
    // ended it and without a newer login.
    Injection drop;
    drop.kind = Injection::Kind::DropSession;
    drop.operation = QStringLiteral("getPosPccode");
    fx.server().faults().arm(drop);
    EXPECT_EQ(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).faultDetail, QStringLiteral("SESSION_INVALID"));
    // The first call sets off the drop; this one shows that the session stays gone until it is
    // reset.
    EXPECT_EQ(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).faultDetail, QStringLiteral("SESSION_INVALID"));

    const Value dto = client.userDto();
    // Carries the business date and the shift chosen above along with the keys, since the session
    // is to be restored as it was.
    const Value session = makeRecord(dtoAlias(QStringLiteral("SessionDto")),
                                     {{QStringLiteral("userId"), textOr(fieldOf(dto, QStringLiteral("user")), QStringLiteral("id"))},
                                      {QStringLiteral("hotelId"), textOr(fieldOf(dto, QStringLiteral("hotel")), QStringLiteral("id"))},
                                      {QStringLiteral("loginTimeAppserver"), fieldOf(dto, QStringLiteral("loginTimeAppServer"))},
                                      {QStringLiteral("bizDate"), fieldOf(dto, QStringLiteral("bizDate"))},
                                      {QStringLiteral("cashier"), QStringLiteral("1")}});
    // Only the terminal with the session's secret brings it back.
    AmfClient stranger(fx);
    stranger.setUserDto(client.userDto());
    // The stranger tries while the session is still gone. After the owner's reset it would be live
    // again, and a refusal would say less about who may restore it.
    EXPECT_EQ(stranger.call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("resetSession"), {session}).faultDetail,
              QStringLiteral("SESSION_INVALID"));
    const CallReply reset = client.call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("resetSession"), {session});
    ASSERT_FALSE(reset.fault) << reset.faultDetail.toStdString();
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).fault);
}

TEST_F(ServerSession, ChangedBusinessDateIsReported)
{
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    // Moves the date on the server behind the session's back, so the session still holds the day
    // it logged in on.
    fx.server().organisation().setBusinessDate(QStringLiteral("1"), HotelTime::today().addDays(1));
    const CallReply r = client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
    EXPECT_TRUE(r.fault);
    EXPECT_EQ(r.faultDetail, QStringLiteral("POS_BIZ_DATE_CHANGE"));
    // A new login takes the new date.
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    EXPECT_FALSE(client.call(QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode")).fault);
}

// Separates three cases: an operation the server knows but does not implement, one it does not
// know, and an unknown destination.
TEST_F(ServerSession, EveryOperationIsKnownAndTheUnimplementedOnesSayWhichOperation)
{
    ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
    // Wire names as the client's facades send them, which are not always the method's name.
    for (const char* operation : {"getFoList", "updateCancelWarning"}) {
        const CallReply known = client.call(QStringLiteral("posMasterFacade"), QString::fromLatin1(operation), {QStringLiteral("x")});
        EXPECT_TRUE(known.fault) << operation;
        EXPECT_EQ(known.from, QStringLiteral("OV")) << operation;
        // For getFoList the text must contain [posMasterFacade.getFoList], so whoever reads the
        // message sees which call is lacking.
        EXPECT_EQ(known.faultString, QStringLiteral("操作[posMasterFacade.%1]在本服务器上未实现").arg(QLatin1String(operation)));
    }
    const CallReply stray = client.call(QStringLiteral("posMasterFacade"), QStringLiteral("noSuchOperation"));
    // An unknown name gets a different text from an unimplemented one, so a misspelt operation is
    // not taken for a planned one.
    EXPECT_EQ(stray.faultString, QStringLiteral("未知的操作[posMasterFacade.noSuchOperation]"));
    EXPECT_TRUE(client.call(QStringLiteral("nowhere"), QStringLiteral("x")).fault);
}

TEST_F(ServerSession, MalformedAndOversizedRequestsFailAndTheServerKeepsServing)
{
    // The lengths are given explicitly because the packets contain zero bytes; built from the bare
    // literal, the array would end at the first of them.
    const QList<QByteArray> bad = {QByteArray(), QByteArray("\x00\x03\x00", 3), QByteArray("garbage that is not amf at all"),
                                   QByteArray("\x00\x03\x00\x00\x00\x01\x00\x04null\x00\x02/1\xff\xff\xff\xff\x11\x0a", 20)};
    for (const QByteArray& b : bad) {
        const HttpReply r = client.postPacket(b);
        EXPECT_EQ(r.status, 400) << b.toHex().toStdString();
    }
    const HttpReply big = client.postPacket(QByteArray(9 * 1024 * 1024, '\x11'));
    // The size of 9 MiB is 9437184 bytes. The status must be 413 and not the 400 of the malformed
    // packets, so the request is turned down for its size and not for its content.
    EXPECT_EQ(big.status, 413);
    EXPECT_EQ(fx.get(QStringLiteral("pos/messagebroker/amf")).status, 405);
    // Ping and login run against the same server that took all the bad requests, which shows that
    // none of them stopped it.
    EXPECT_EQ(classNameOf(client.ping()), QStringLiteral("flex.messaging.messages.AcknowledgeMessage"));
    EXPECT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault);
}

} // namespace
