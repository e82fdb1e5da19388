/*
 * Answers the calls that open, restore, describe and close a terminal's session. A login trades
 * its one-time grant for a session in ctx.sessions and replies with a record of user, workstation,
 * hotel and rights; a reset revives such a session from the user, hotel and login time that the
 * client sends back. The remaining handlers work inside a running session and take the hotel from
 * c.scope, not from the client's arguments. Refusals are thrown as ServiceFault, so a handler
 * either finishes or leaves nothing changed. The install method at the end ties each handler to
 * its service and operation name.
 */
#include "SessionOperations.h"

#include "HotelTime.h"
#include "LoginCenter.h"
#include "OperationDispatcher.h"
#include "Organisation.h"
#include "Rights.h"
#include "ServerDatabase.h"
#include "ServiceFault.h"

namespace catering {

namespace {

// Builds the user part of the login reply. The shift stays empty here as well, because the
// session's own shift travels in the "cashier" field of the surrounding UserDto.
Value userRecord(const UserAccount& u)
{
    // The password field stays empty: no reply carries a password or its hash.
    Properties p{{QStringLiteral("id"), u.id},         {QStringLiteral("hotelGroupId"), u.groupId},
                 {QStringLiteral("hotelId"), u.hotelId}, {QStringLiteral("code"), u.code},
                 {QStringLiteral("name"), u.name},       {QStringLiteral("nameEn"), u.nameEn},
                 {QStringLiteral("password"), QString()}, {QStringLiteral("cashier"), QString()}};
    return makeRecord(entityAlias(QStringLiteral("User")), p);
}

Value workStationRecord(const WorkStationInfo& w)
{
    // Keeps an absent text apart from an empty one: absent becomes null in the reply. A newly
    // registered station has no description, and that null is what the client can react to.
    auto text = [](const MaybeText& t) { return t ? Value(*t) : Value::null(); };
    Properties p{{QStringLiteral("id"), w.id},
                 {QStringLiteral("hotelId"), w.hotelId},
                 {QStringLiteral("code"), w.code},
                 {QStringLiteral("descript"), text(w.descript)},
                 {QStringLiteral("descriptEn"), text(w.descriptEn)},
                 {QStringLiteral("mac"), text(w.mac)},
                 {QStringLiteral("computerInfo"), text(w.computerInfo)}};
    return makeRecord(entityAlias(QStringLiteral("WorkStation")), p);
}

// Assembles the login reply after the session has been started, since the shift, the business date
// and the server login time are read from it. The rights go out as one comma-separated text.
Value userDto(ServerContext& ctx, const UserAccount& user, const HotelInfo& hotel, const WorkStationInfo& ws, const Session& s,
              const QString& loginType, const Value& loginTimeClient)
{
    const auto group = ctx.org.groupById(hotel.groupId);
    Properties p;
    p.emplace_back(QStringLiteral("user"), userRecord(user));
    p.emplace_back(QStringLiteral("workStation"), workStationRecord(ws));
    p.emplace_back(QStringLiteral("hotel"), makeRecord(entityAlias(QStringLiteral("Hotel")), hotel.body));
    // A hotel whose group cannot be found still gets a HotelGroup record, with no fields in it, so
    // the login does not fail over it.
    p.emplace_back(QStringLiteral("hotelGroup"), makeRecord(entityAlias(QStringLiteral("HotelGroup")), group ? group->body : Properties{}));
    p.emplace_back(QStringLiteral("app"), makeRecord(entityAlias(QStringLiteral("App")), ctx.org.app()));
    p.emplace_back(QStringLiteral("authCode"), ctx.rights.codesOf(hotel.groupId, hotel.id, user.code).join(QLatin1Char(',')));
    p.emplace_back(QStringLiteral("loginType"), loginType);
    p.emplace_back(QStringLiteral("buildingStr"), QString());
    p.emplace_back(QStringLiteral("cashier"), s.cashier);
    p.emplace_back(QStringLiteral("idle"), QString());
    p.emplace_back(QStringLiteral("version"), ctx.db.meta(QStringLiteral("supportedVersion"), QStringLiteral("1.0.0")));
    p.emplace_back(QStringLiteral("alert"), QString());
    p.emplace_back(QStringLiteral("currentDate"), HotelTime::now());
    p.emplace_back(QStringLiteral("bizDate"), HotelTime::midnight(s.bizDate));
    // Echoes the client's own clock reading when it sent a date; otherwise the server's current
    // time fills the field.
    p.emplace_back(QStringLiteral("loginTimeClient"), loginTimeClient.isDate() ? loginTimeClient : Value(HotelTime::now()));
    // Must come from the session, not from the clock: start() may have moved the login on by a
    // second or more to keep it unique, and later lookups match this exact second.
    p.emplace_back(QStringLiteral("loginTimeAppServer"), s.loginTime());
    return makeRecord(dtoAlias(QStringLiteral("UserDto")), p);
}

// Turns a login token into a session. The token yields a grant naming the user and hotel, and both
// are looked up before anything is registered or started, so a refused login does not end the
// user's running session. A missing token is redeemed as empty text.
Value loginAppById(ServerContext& ctx, CallContext& call)
{
    const Value dto = call.arg(0);
    const auto grant = ctx.login.redeem(textOf(dto, QStringLiteral("token")).value_or(QString()));
    if (!grant)
        throw ServiceFault::login(QStringLiteral("502"), QStringLiteral("登录令牌无效或已过期"));
    const auto user = ctx.org.userById(grant->userId);
    const auto hotel = ctx.org.hotelById(grant->hotelId);
    if (!user || !hotel)
        throw ServiceFault::login(QStringLiteral("501"), QStringLiteral("用户不存在"));
    // A terminal is known by its hardware address; an unknown one is registered without a
    // description, so the client asks for one.
    const QString mac = textOf(dto, QStringLiteral("mac")).value_or(QString());
    // Looked up within the hotel of the grant, so the same hardware address is searched for
    // separately in each hotel.
    auto ws = ctx.org.workStationByMac(hotel->id, mac);
    if (!ws)
        ws = ctx.org.registerWorkStation(hotel->id, mac, textOf(dto, QStringLiteral("computerName")).value_or(QString()));
    const auto started = ctx.sessions.start(user->id, hotel->id, ws->id, ctx.org.businessDate(hotel->id));
    const Session& s = started.session;
    // The secret leaves through the call context, not in the reply record; it is available just
    // here, because the registry keeps a hash and cannot give it back.
    call.issuedSecret = started.secret;
    return userDto(ctx, *user, *hotel, *ws, s, grant->loginType, fieldOf(dto, QStringLiteral("loginTimeClient")));
}

// Reconnects a terminal whose session the server dropped. It identifies the session from the
// request itself and proves it with call.secret, because a dropped session is refused by
// SessionRegistry::resolve.
Value resetSession(ServerContext& ctx, CallContext& call)
{
    const Value dto = call.arg(0);
    const QString userId = textOf(dto, QStringLiteral("userId")).value_or(QString());
    const QString hotelId = textOf(dto, QStringLiteral("hotelId")).value_or(QString());
    const Value login = fieldOf(dto, QStringLiteral("loginTimeAppserver"));
    // An incomplete request gets the same fault as an unknown session, and the client has to log
    // in again.
    if (userId.isEmpty() || hotelId.isEmpty() || !login.isDate())
        throw ServiceFault::sessionInvalid();
    const QDate today = ctx.org.businessDate(hotelId);
    const Value bizDate = fieldOf(dto, QStringLiteral("bizDate"));
    // The date arrives as an instant, so it is moved to UTC+8 before its day is taken. Midnight of
    // 2 May there is 16:00 UTC on 1 May; read in UTC it would look like the day before and raise a
    // false change of date. A request without a business date skips this comparison.
    if (bizDate.isDate() && bizDate.toDate().toTimeZone(QTimeZone(8 * 3600)).date() != today)
        throw ServiceFault::bizDateChanged();
    // The registry stores logins in whole seconds, so milliseconds are cut off: an instant of
    // 1700000000900 ms is looked up as 1700000000.
    const Session s = ctx.sessions.reinstate(userId, hotelId, login.toDate().toSecsSinceEpoch(), call.secret, today);
    const QString cashier = textOf(dto, QStringLiteral("cashier")).value_or(QString());
    // An empty shift leaves the stored one as it was instead of clearing it.
    if (!cashier.isEmpty())
        ctx.sessions.setCashier(s.id, cashier);
    return true;
}

Value outletRecord(const Properties& p) { return makeRecord(entityAlias(QStringLiteral("PosPccode")), p); }

} // namespace

// Registers the handlers. They hold ctx by reference, so it must outlive the dispatcher. Login and
// reset are added with Gate::NoSession because they run before a usable session exists; the others
// take the default gate and rely on c.session or c.scope being filled in.
void SessionOperations::install(OperationDispatcher& d, ServerContext& ctx)
{
    using Gate = OperationDispatcher::Gate;
    const QString sso = QStringLiteral("ssoAppFacadeService");
    d.add(sso, QStringLiteral("loginAppById"), [&ctx](CallContext& c) { return loginAppById(ctx, c); }, Gate::NoSession);
    d.add(sso, QStringLiteral("resetSession"), [&ctx](CallContext& c) { return resetSession(ctx, c); }, Gate::NoSession);
    d.add(sso, QStringLiteral("destroySession"), [&ctx](CallContext& c) {
        // Ending is final: afterwards the registry refuses this session even with its secret, and
        // the terminal needs a new login.
        ctx.sessions.end(c.session->id);
        return Value::null();
    });

    const QString table = QStringLiteral("posTableFacade");
    d.add(table, QStringLiteral("getCashierData"), [&ctx](CallContext& c) {
        std::vector<Value> out;
        for (const auto& s : ctx.org.shifts(c.scope.hotelId))
            out.push_back(Value::object({{QStringLiteral("code"), s.code}, {QStringLiteral("descript"), s.descript}}));
        return Value::array(std::move(out));
    });
    d.add(table, QStringLiteral("setCashier"), [&ctx](CallContext& c) {
        const QString code = c.textOr(0);
        // The code has to be one of this hotel's shifts before it is stored. With no shifts set up
        // the loop finds nothing and every code is refused.
        bool known = false;
        for (const auto& s : ctx.org.shifts(c.scope.hotelId))
            known = known || s.code == code;
        if (!known)
            throw ServiceFault::business(QStringLiteral("班次[%1]不存在").arg(code));
        ctx.sessions.setCashier(c.session->id, code);
        // Replies with the business date as midnight of that day, the same form the login reply
        // uses for "bizDate".
        return Value(HotelTime::midnight(c.scope.bizDate));
    });
    d.add(table, QStringLiteral("getPosPccode"), [&ctx](CallContext& c) {
        std::vector<Value> out;
        for (const Properties& p : ctx.org.outlets(c.scope.hotelId))
            out.push_back(outletRecord(p));
        return Value::array(std::move(out));
    });
    d.add(table, QStringLiteral("getPosPccodeAll"), [&ctx](CallContext& c) {
        std::vector<Value> out;
        // Differs from getPosPccode in the extra argument to outlets() alone; the records are
        // built the same way.
        for (const Properties& p : ctx.org.outlets(c.scope.hotelId, true))
            out.push_back(outletRecord(p));
        return Value::array(std::move(out));
    });
    d.add(table, QStringLiteral("getWorkStation"), [&ctx](CallContext& c) {
        // The station comes from the session, so a client cannot ask for another one here; if it
        // is no longer found the reply is null, not a fault.
        const auto ws = ctx.org.workStation(c.scope.workStationId);
        return ws ? workStationRecord(*ws) : Value::null();
    });

    d.add(QStringLiteral("workStationStatusFacadeService"), QStringLiteral("updateWorkStationDescript"), [&ctx](CallContext& c) {
        const QString id = c.textOr(0);
        const auto ws = ctx.org.workStation(id);
        // A station of another hotel is answered exactly like an unknown one, so the reply does
        // not reveal that the id exists elsewhere.
        if (!ws || ws->hotelId != c.scope.hotelId)
            throw ServiceFault::business(QStringLiteral("站点[%1]不存在").arg(id));
        const MaybeText descript = c.text(1);
        // Absent and empty descriptions are both refused, since an undescribed station is what
        // this call is there to settle. The further texts are optional and are passed on as they
        // came, absent ones included.
        if (!descript || descript->isEmpty())
            throw ServiceFault::business(QStringLiteral("必须输入站点描述!"));
        ctx.org.describeWorkStation(id, descript, c.text(2), c.text(3), c.text(4));
        return Value(true);
    });
}

} // namespace catering
