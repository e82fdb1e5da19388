#pragma once
// Password checks off the application thread. A check costs tens of milliseconds of one core
// and 64 MB of fresh memory by design; the calls of logged-in terminals must never wait behind
// a rush of logins.
//
// The checks run in a few helper processes forked when the pool is made, one per worker
// thread. A thread of the server's own process would do the arithmetic elsewhere but not the
// memory: mapping and filling 64 MB holds the process's memory map, and every allocation of
// the serving thread that needs the map (any large buffer) then waits tens of milliseconds.
// In a helper the map is the helper's. A helper that cannot be made or has died is replaced by
// a check on the worker thread itself, which is slower to others but still right.
//
// The answer comes back on the application thread.
#include "PasswordHasher.h"

#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QThreadPool>
#include <functional>
#include <vector>

namespace catering {

class PasswordPool : public QObject {
    Q_OBJECT
public:
    // `workers` 0: a few, by the machine's cores (each check also takes its memory cost).
    explicit PasswordPool(const PasswordHasher& hasher, int workers = 0);
    ~PasswordPool() override;

    // Checks `password` against `hash` on a worker; `done(matches)` runs on the application
    // thread afterwards, unless `lifetime` (when given) is gone by then.
    void verify(const QString& hash, const QString& password, QObject* lifetime, std::function<void(bool)> done);

private:
    struct Helper {
        int pid = -1;
        int toHelper = -1;
        int fromHelper = -1;
    };
    bool check(const QByteArray& hash, const QByteArray& password);
    static Helper fork();

    const PasswordHasher& _hasher;
    std::vector<Helper> _helpers;
    std::vector<size_t> _free;  // helpers not in use
    QMutex _lock;
    QSemaphore _available;
    QThreadPool _pool;
};

} // namespace catering
