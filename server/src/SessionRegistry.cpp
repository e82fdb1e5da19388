#include "SessionRegistry.h"

#include "HotelTime.h"
#include "ServerDatabase.h"
#include "ServiceFault.h"

#include "platform/core/Clock.h"

namespace catering {

QDateTime Session::loginTime() const
{
    return QDateTime::fromSecsSinceEpoch(loginSeconds, QTimeZone(8 * 3600));
}

std::optional<Session> SessionRegistry::find(const QString& userId, const QString& hotelId, qint64 loginSeconds)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, work_station_id, state, biz_date, cashier FROM session_record "
                                           "WHERE user_id = ? AND hotel_id = ? AND login_s = ?"),
                            {userId, hotelId, loginSeconds});
    if (r.empty())
        return std::nullopt;
    Session s;
    s.id = r.rows[0].at(0).toInt();
    s.userId = userId;
    s.hotelId = hotelId;
    s.loginSeconds = loginSeconds;
    s.workStationId = r.rows[0].at(1).toString();
    s.state = r.rows[0].at(2).toString();
    s.bizDate = HotelTime::parseDay(r.rows[0].at(3).toString());
    s.cashier = r.rows[0].at(4).isNullish() ? QString() : r.rows[0].at(4).toString();
    return s;
}

Session SessionRegistry::start(const QString& userId, const QString& hotelId, const QString& workStationId, const QDate& bizDate)
{
    // The header carries the login time in whole seconds, so two logins of one user must not
    // share a second.
    qint64 seconds = platform::core::Clock::now() / 1000;
    const auto last = _db.exec(QStringLiteral("SELECT MAX(login_s) FROM session_record WHERE user_id = ? AND hotel_id = ?"),
                               {userId, hotelId});
    if (!last.empty() && !last.rows[0].at(0).isNullish())
        seconds = std::max(seconds, last.rows[0].at(0).toInt() + 1);
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'superseded' WHERE user_id = ? AND hotel_id = ? AND state <> 'superseded'"),
             {userId, hotelId});
    _db.exec(QStringLiteral("INSERT INTO session_record (user_id, hotel_id, login_s, work_station_id, state, biz_date) "
                            "VALUES (?, ?, ?, ?, 'active', ?)"),
             {userId, hotelId, seconds, workStationId, HotelTime::dayText(bizDate)});
    return *find(userId, hotelId, seconds);
}

Session SessionRegistry::resolve(const QString& userId, const QString& hotelId, qint64 loginSeconds)
{
    const auto s = find(userId, hotelId, loginSeconds);
    if (!s || s->state == QLatin1String("dropped"))
        throw ServiceFault::sessionInvalid();
    if (s->state == QLatin1String("superseded"))
        throw ServiceFault::duplicateSession();
    return *s;
}

Session SessionRegistry::reinstate(const QString& userId, const QString& hotelId, qint64 loginSeconds, const QDate& bizDate)
{
    const auto s = find(userId, hotelId, loginSeconds);
    if (!s)
        throw ServiceFault::sessionInvalid();
    if (s->state == QLatin1String("superseded"))
        throw ServiceFault::duplicateSession();
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'active', biz_date = ? WHERE id = ?"), {HotelTime::dayText(bizDate), s->id});
    return *find(userId, hotelId, loginSeconds);
}

void SessionRegistry::setCashier(qint64 id, const QString& cashier)
{
    _db.exec(QStringLiteral("UPDATE session_record SET cashier = ? WHERE id = ?"), {cashier, id});
}

void SessionRegistry::setBizDate(qint64 id, const QDate& day)
{
    _db.exec(QStringLiteral("UPDATE session_record SET biz_date = ? WHERE id = ?"), {HotelTime::dayText(day), id});
}

void SessionRegistry::drop(qint64 id)
{
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'dropped' WHERE id = ? AND state = 'active'"), {id});
}

void SessionRegistry::dropAll()
{
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'dropped' WHERE state = 'active'"));
}

} // namespace catering
