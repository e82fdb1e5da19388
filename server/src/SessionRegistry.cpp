/*
 * Keeps terminal sessions in the session_record table and decides whether a call may use one.
 * Every lookup reads the database afresh, so there is no cached copy to keep in step. A session
 * begins as active; a newer login makes it superseded, the server can make it dropped, and its
 * terminal can make it ended. Both resolve and reinstate first go through proven, which checks
 * secret, idle time and the ended state, and then judge the remaining states differently. The
 * changes made by id trust the caller to have established the session first.
 */
#include "SessionRegistry.h"

#include "HotelTime.h"
#include "ServerDatabase.h"
#include "ServiceFault.h"

#include "platform/core/Clock.h"

#include <sodium.h>

namespace catering {

namespace {

// Gives the unkeyed BLAKE2b hash of the secret as hex text: 32 bytes become 64 characters. A fast
// hash without salt is enough because the secret is 256 random bits and not a password someone
// chose. Equal secrets give equal text, which proven depends on.
QString hashOf(const QString& secret)
{
    const QByteArray text = secret.toLatin1();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(text.constData()), quint64(text.size()), nullptr, 0);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(out), sizeof out).toHex());
}

// Compares in a time that does not depend on where the texts differ. sodium_memcmp needs equal
// lengths, so these are checked first, and an empty hash matches nothing, not even another empty
// one: a row without a stored hash cannot be claimed.
bool sameHash(const QString& a, const QString& b)
{
    const QByteArray x = a.toLatin1(), y = b.toLatin1();
    return !x.isEmpty() && x.size() == y.size() && sodium_memcmp(x.constData(), y.constData(), size_t(x.size())) == 0;
}

} // namespace

// Gives the stored second in UTC+8, whatever time zone the server machine is set to.
QDateTime Session::loginTime() const
{
    return QDateTime::fromSecsSinceEpoch(loginSeconds, QTimeZone(8 * 3600));
}

// Reads one session by user, hotel and login second. Taking the first row is enough because
// start() gives each login of a user in a hotel its own second.
std::optional<SessionRegistry::Row> SessionRegistry::row(const QString& userId, const QString& hotelId, qint64 loginSeconds)
{
    const auto r = _db.exec(QStringLiteral("SELECT id, work_station_id, state, biz_date, cashier, secret_hash, seen_ms FROM session_record "
                                           "WHERE user_id = ? AND hotel_id = ? AND login_s = ?"),
                            {userId, hotelId, loginSeconds});
    if (r.empty())
        return std::nullopt;
    const auto& x = r.rows[0];
    Row out;
    Session& s = out.session;
    s.id = x.at(0).toInt();
    s.userId = userId;
    s.hotelId = hotelId;
    s.loginSeconds = loginSeconds;
    s.workStationId = x.at(1).toString();
    s.state = x.at(2).toString();
    s.bizDate = HotelTime::parseDay(x.at(3).toString());
    s.cashier = x.at(4).isNullish() ? QString() : x.at(4).toString();
    out.secretHash = x.at(5).isNullish() ? QString() : x.at(5).toString();
    // A session without a last use counts as used at the epoch, so proven treats it as idle for
    // too long.
    out.seenMs = x.at(6).isNullish() ? 0 : x.at(6).toInt();
    return out;
}

std::optional<Session> SessionRegistry::find(const QString& userId, const QString& hotelId, qint64 loginSeconds)
{
    const auto r = row(userId, hotelId, loginSeconds);
    return r ? std::optional<Session>(r->session) : std::nullopt;
}

SessionRegistry::Started SessionRegistry::start(const QString& userId, const QString& hotelId, const QString& workStationId,
                                                const QDate& bizDate)
{
    // The header carries the login time in whole seconds, so two logins of one user must not
    // share a second.
    const qint64 nowMs = platform::core::Clock::now();
    // Takes the current second or the one after the user's latest login, whichever is later. With
    // a last login at 1000, a new one at 1000.4 s gets 1001 and another in that second gets 1002.
    // It also holds when the clock was set back: last 1005, now 1000, gives 1006.
    qint64 seconds = nowMs / 1000;
    const auto last = _db.exec(QStringLiteral("SELECT MAX(login_s) FROM session_record WHERE user_id = ? AND hotel_id = ?"),
                               {userId, hotelId});
    // MAX yields a row holding NULL when the user has no sessions yet, so an empty result is not
    // the sole case to test for.
    if (!last.empty() && !last.rows[0].at(0).isNullish())
        seconds = std::max(seconds, last.rows[0].at(0).toInt() + 1);
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    const QString secret = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex());
    // Has to run before the insert, or the new session would supersede itself. Dropped sessions
    // are included so that an older terminal cannot reconnect beside the new one. Sessions of the
    // same user in another hotel are left alone.
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'superseded' WHERE user_id = ? AND hotel_id = ? AND state IN ('active', 'dropped')"),
             {userId, hotelId});
    _db.exec(QStringLiteral("INSERT INTO session_record (user_id, hotel_id, login_s, work_station_id, state, biz_date, secret_hash, seen_ms) "
                            "VALUES (?, ?, ?, ?, 'active', ?, ?, ?)"),
             {userId, hotelId, seconds, workStationId, HotelTime::dayText(bizDate), hashOf(secret), nowMs});
    return Started{*find(userId, hotelId, seconds), secret};
}

// Lets superseded and dropped sessions through, since the two callers treat them differently.
SessionRegistry::Row SessionRegistry::proven(const QString& userId, const QString& hotelId, qint64 loginSeconds,
                                             const std::optional<QString>& secret)
{
    auto r = row(userId, hotelId, loginSeconds);
    if (!r || !secret || !sameHash(r->secretHash, hashOf(*secret)))
        throw ServiceFault::sessionInvalid();
    // The limit itself still passes: with 12 hours, 43,200,000 ms unused is accepted and
    // 43,200,001 is not.
    if (platform::core::Clock::now() - r->seenMs > _idleMs || r->session.state == QLatin1String("ended"))
        throw ServiceFault::sessionInvalid();
    return *r;
}

// Checks the state after the secret, so just the real older terminal hears that it was replaced.
Session SessionRegistry::resolve(const QString& userId, const QString& hotelId, qint64 loginSeconds, const std::optional<QString>& secret)
{
    Row r = proven(userId, hotelId, loginSeconds, secret);
    if (r.session.state == QLatin1String("dropped"))
        throw ServiceFault::sessionInvalid();
    if (r.session.state == QLatin1String("superseded"))
        throw ServiceFault::duplicateSession();
    // Marked used at most once a second: the idle time is hours, the calls come many a second.
    const qint64 now = platform::core::Clock::now();
    // The stored time may therefore lag by just under a second. Seen at 5000 ms, calls at 5400 and
    // 5900 write nothing and one at 6000 does.
    if (now - r.seenMs >= 1000)
        _db.exec(QStringLiteral("UPDATE session_record SET seen_ms = ? WHERE id = ?"), {now, r.session.id});
    return r.session;
}

// Also accepts a session that is still active, so a repeated reset does no harm. Login second and
// secret stay the same, which keeps the client's header and cookie valid; the business date is
// replaced by the one given.
Session SessionRegistry::reinstate(const QString& userId, const QString& hotelId, qint64 loginSeconds, const std::optional<QString>& secret,
                                   const QDate& bizDate)
{
    const Row r = proven(userId, hotelId, loginSeconds, secret);
    if (r.session.state == QLatin1String("superseded"))
        throw ServiceFault::duplicateSession();
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'active', biz_date = ?, seen_ms = ? WHERE id = ?"),
             {HotelTime::dayText(bizDate), platform::core::Clock::now(), r.session.id});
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

// The state condition matters: without it a superseded or ended session would become dropped, and
// reinstate would then bring it back.
void SessionRegistry::drop(qint64 id)
{
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'dropped' WHERE id = ? AND state = 'active'"), {id});
}

void SessionRegistry::dropAll()
{
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'dropped' WHERE state = 'active'"));
}

// Applies in any state, unlike drop, so a superseded or dropped session can be closed for good
// too.
void SessionRegistry::end(qint64 id)
{
    _db.exec(QStringLiteral("UPDATE session_record SET state = 'ended' WHERE id = ?"), {id});
}

} // namespace catering
