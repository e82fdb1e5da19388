#pragma once
// The sessions handed out by the application login. A call names its session by the user,
// hotel and login time in its "userDto" header, and proves it is that session's terminal by the
// session's secret, which the login sets as an HTTP cookie of the remoting endpoint (HttpOnly,
// 256 random bits). The header alone is guessable; the secret is not. Only a hash of the secret
// is stored.
//
// One user holds one session at a time, so a second login ends the first (the older terminal
// then hears of a duplicate session). A session unused for the idle time is over; so is one
// its terminal ended with destroySession. Neither comes back; a session the server dropped
// comes back with resetSession and its secret.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace catering {

class ServerDatabase;

struct Session {
    qint64 id = 0;
    QString userId;
    QString hotelId;
    qint64 loginSeconds = 0;  // the login time, whole seconds since the epoch
    QString workStationId;
    QString state;            // "active", "superseded", "dropped", "ended"
    QDate bizDate;
    QString cashier;
    QDateTime loginTime() const;
};

class SessionRegistry {
public:
    static constexpr qint64 kDefaultIdleMs = qint64(12) * 3600 * 1000;
    // The cookie that carries the secret.
    static QByteArray cookieName() { return QByteArrayLiteral("catering-session"); }

    SessionRegistry(ServerDatabase& db, qint64 idleMs = kDefaultIdleMs) : _db(db), _idleMs(idleMs) {}

    struct Started {
        Session session;
        QString secret;  // for the login's cookie; never stored or logged
    };
    // A new session; any active one of the same user is superseded.
    Started start(const QString& userId, const QString& hotelId, const QString& workStationId, const QDate& bizDate);
    // The session a call names, when `secret` is its own; marks it used. Throws the
    // session-invalid or duplicate-session fault. A wrong or missing secret is told apart from
    // nothing else, so a guess learns nothing about which sessions exist.
    Session resolve(const QString& userId, const QString& hotelId, qint64 loginSeconds, const std::optional<QString>& secret);
    // Brings back a dropped session (the client's reconnect) with its secret; a superseded,
    // ended or idle one stays over.
    Session reinstate(const QString& userId, const QString& hotelId, qint64 loginSeconds, const std::optional<QString>& secret,
                      const QDate& bizDate);
    void setCashier(qint64 id, const QString& cashier);
    void setBizDate(qint64 id, const QDate& day);
    // The server lets go of the session; its terminal may bring it back.
    void drop(qint64 id);
    void dropAll();
    // The terminal ended the session; nothing brings it back.
    void end(qint64 id);
    // The session a header names, whatever its secret (the server's own fault injection).
    std::optional<Session> find(const QString& userId, const QString& hotelId, qint64 loginSeconds);

private:
    struct Row {
        Session session;
        QString secretHash;
        qint64 seenMs = 0;
    };
    std::optional<Row> row(const QString& userId, const QString& hotelId, qint64 loginSeconds);
    // The row when `secret` is its own and it has not been idle too long; else session-invalid.
    Row proven(const QString& userId, const QString& hotelId, qint64 loginSeconds, const std::optional<QString>& secret);
    ServerDatabase& _db;
    qint64 _idleMs;
};

} // namespace catering
