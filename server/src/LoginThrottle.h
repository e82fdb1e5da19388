#pragma once
// Slows down password guessing. Failed logins and failed authorisations are counted per
// account (the login type, hotel or group code and user code, whether or not such a user
// exists, so the throttle tells known and unknown names apart no more than the answer does)
// and per client address. After a few free failures each further attempt must wait a delay
// that doubles with every failure; after more, the account or address is locked out for a
// while. A refused attempt is not checked at all, so a guesser learns nothing from it. A
// success clears the account's count; counts are forgotten after a quiet window.
//
// Times are on the runtime's monotonic clock. Every refusal and lockout is logged, without
// any password.
#include <QHash>
#include <QString>
#include <optional>

namespace catering {

class LoginThrottle {
public:
    struct Policy {
        int freeFailures;      // failures before any delay
        qint64 firstDelayMs;   // after the first failure beyond the free ones; doubles after each
        qint64 maxDelayMs;
        int lockoutFailures;   // failures that lock out
        qint64 lockoutMs;      // how long a lockout lasts
        qint64 forgetMs;       // counts go after this long without a failure
    };
    static constexpr Policy kAccount{3, 1000, 60000, 10, 15 * 60 * 1000, 30 * 60 * 1000};
    // An address may serve several terminals (a shared gateway): more leeway, same shape.
    static constexpr Policy kAddress{20, 1000, 60000, 50, 15 * 60 * 1000, 30 * 60 * 1000};

    // How long the attempt must wait, or none when it may go ahead.
    std::optional<qint64> refusal(const QString& account, const QString& address);
    void failed(const QString& account, const QString& address);
    void succeeded(const QString& account);

    // The text of a refusal that must wait `waitMs`.
    static QString refusalText(qint64 waitMs);

private:
    struct Entry {
        int failures = 0;
        qint64 lastFailureMs = 0;
        qint64 lockedUntilMs = 0;
    };
    static std::optional<qint64> waitFor(Entry& e, const Policy& p, qint64 now);
    static void count(Entry& e, const Policy& p, qint64 now, const QString& what);
    QHash<QString, Entry> _accounts;
    QHash<QString, Entry> _addresses;
};

} // namespace catering
