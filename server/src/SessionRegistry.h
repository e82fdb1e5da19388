#pragma once
// The sessions handed out by the application login. A call names its session by the user,
// hotel and login time in its "userDto" header; one user holds one session at a time, so a
// second login ends the first (the older terminal then hears of a duplicate session).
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
    QString state;            // "active", "superseded", "dropped"
    QDate bizDate;
    QString cashier;
    QDateTime loginTime() const;
};

class SessionRegistry {
public:
    explicit SessionRegistry(ServerDatabase& db) : _db(db) {}

    // A new session; any active one of the same user is superseded.
    Session start(const QString& userId, const QString& hotelId, const QString& workStationId, const QDate& bizDate);
    // The session a call names. Throws the session-invalid or duplicate-session fault.
    Session resolve(const QString& userId, const QString& hotelId, qint64 loginSeconds);
    // Brings back a dropped session (the client's reconnect); a superseded one stays ended.
    Session reinstate(const QString& userId, const QString& hotelId, qint64 loginSeconds, const QDate& bizDate);
    void setCashier(qint64 id, const QString& cashier);
    void setBizDate(qint64 id, const QDate& day);
    void drop(qint64 id);
    void dropAll();

private:
    std::optional<Session> find(const QString& userId, const QString& hotelId, qint64 loginSeconds);
    ServerDatabase& _db;
};

} // namespace catering
