/*
 * Keeps two tables of failure counts, one by account and one by client address, and derives from
 * them how long an attempt must wait. A caller asks refusal first, then reports the outcome
 * through failed or succeeded. Waits are worked out on demand from the stored times, so no timer
 * is needed, and nothing here locks the tables.
 */
#include "LoginThrottle.h"

#include "platform/core/Clock.h"

#include <QLoggingCategory>

// The default threshold is warning, so the messages from count appear while the info line in
// refusal needs the category to be enabled for info.
Q_LOGGING_CATEGORY(lcThrottle, "catering.throttle", QtWarningMsg)

namespace catering {

using platform::core::Clock;

// Gives the remaining wait in milliseconds, or none. It may also reset the entry, so it needs a
// reference to the stored one and not a copy.
std::optional<qint64> LoginThrottle::waitFor(Entry& e, const Policy& p, qint64 now)
{
    // A count is forgotten only when the quiet window has passed and no lockout is running, so a
    // lockout longer than the window would still be served in full.
    if (e.failures > 0 && now - e.lastFailureMs > p.forgetMs && now >= e.lockedUntilMs)
        e = Entry();
    if (now < e.lockedUntilMs)
        return e.lockedUntilMs - now;
    if (e.failures < p.freeFailures)
        return std::nullopt;
    // For an account, 3 failures give 1000 << 0, or 1 s, and 4 give 2 s; at 9 the shift gives 64
    // s, which is cut to 60 s. The limit of 20 keeps the shift from overflowing, as 1000 << 20
    // still fits easily in 64 bits.
    const int beyond = std::min(e.failures - p.freeFailures, 20);
    const qint64 delay = std::min(p.maxDelayMs, p.firstDelayMs << beyond);
    const qint64 due = e.lastFailureMs + delay;
    return now < due ? std::optional<qint64>(due - now) : std::nullopt;
}

void LoginThrottle::count(Entry& e, const Policy& p, qint64 now, const QString& what)
{
    ++e.failures;
    e.lastFailureMs = now;
    if (e.failures >= p.lockoutFailures) {
        // On an account's tenth failure this sets a 15-minute lockout and puts the count back to
        // 3. Once the lockout ends one attempt may go ahead, and if it fails the count is 4 and
        // the wait 2 s.
        e.lockedUntilMs = now + p.lockoutMs;
        // After the lockout the count starts again below the free failures' end, so the next
        // failure waits again at once.
        e.failures = p.freeFailures;
        qCWarning(lcThrottle).noquote() << what << "locked out for" << p.lockoutMs / 1000 << "s after repeated failed logins";
    } else if (e.failures >= p.freeFailures) {
        qCWarning(lcThrottle).noquote() << what << "failed" << e.failures << "times; further attempts are delayed";
    }
}

std::optional<qint64> LoginThrottle::refusal(const QString& account, const QString& address)
{
    const qint64 now = Clock::monotonic();
    std::optional<qint64> wait;
    // The index operator creates an entry for a name not seen before; the removals below take it
    // out again, so merely asking does not grow the tables.
    if (const auto w = waitFor(_accounts[account], kAccount, now))
        wait = *w;
    // Both limits must be satisfied, so the longer wait wins: 2 s for the account and 5 s for the
    // address give 5 s.
    if (const auto w = waitFor(_addresses[address], kAddress, now))
        wait = std::max(wait.value_or(0), *w);
    if (_accounts.value(account).failures == 0)
        _accounts.remove(account);
    if (_addresses.value(address).failures == 0)
        _addresses.remove(address);
    if (wait)
        qCInfo(lcThrottle).noquote() << "attempt for" << account << "from" << address << "refused for" << *wait << "ms";
    return wait;
}

void LoginThrottle::failed(const QString& account, const QString& address)
{
    const qint64 now = Clock::monotonic();
    // Names made up by a guesser each leave an entry: the stale ones go once there are many.
    for (auto* table : {&_accounts, &_addresses}) {
        // Sweeping walks the whole table, so it is put off until there are 10000 entries. Entries
        // still counting or locked survive, so this is a trigger for cleaning and not a cap on
        // size.
        if (table->size() < 10000)
            continue;
        // The account's window serves for both tables, which holds because the two policies have
        // the same forgetMs. If they ever differ, each table needs its own.
        for (auto it = table->begin(); it != table->end();)
            it = now - it->lastFailureMs > kAccount.forgetMs && now >= it->lockedUntilMs ? table->erase(it) : std::next(it);
    }
    count(_accounts[account], kAccount, now, QStringLiteral("account ") + account);
    count(_addresses[address], kAddress, now, QStringLiteral("address ") + address);
}

// The address keeps its count, so logging in to one account does not wipe out failures made
// against others from the same place. That count fades only through the quiet window.
void LoginThrottle::succeeded(const QString& account) { _accounts.remove(account); }

QString LoginThrottle::refusalText(qint64 waitMs)
{
    // Rounds up, so 1 ms reads as 1 second and 1001 ms as 2; the user is never told to retry too
    // early or after 0 seconds.
    const qint64 seconds = (waitMs + 999) / 1000;
    return QStringLiteral("登录失败次数过多，请%1秒后再试").arg(seconds);
}

} // namespace catering
