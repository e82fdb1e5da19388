#include "PasswordPool.h"

#include "platform/core/Uncaught.h"

#include <QPointer>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sodium.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace catering {

namespace {

// Moves all `size` bytes through the pipe end `fd`; false when it closed or failed.
bool transfer(int fd, char* p, size_t size, bool out)
{
    while (size > 0) {
        const ssize_t n = out ? ::write(fd, p, size) : ::read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool writeAll(int fd, const void* data, size_t size) { return transfer(fd, static_cast<char*>(const_cast<void*>(data)), size, true); }
bool readAll(int fd, void* data, size_t size) { return transfer(fd, static_cast<char*>(data), size, false); }

// The helper's whole life: a length and the bytes of a hash, then of a password; one byte back,
// 1 when they match. It ends when the server closes its end, or dies.
[[noreturn]] void serve(int in, int out)
{
    std::vector<char> hash, password;
    for (;;) {
        quint32 sizes[2];
        if (!readAll(in, sizes, sizeof sizes) || sizes[0] >= crypto_pwhash_STRBYTES || sizes[1] > 4096)
            _exit(0);
        hash.assign(sizes[0] + 1, '\0');
        password.assign(sizes[1] + 1, '\0');
        if (!readAll(in, hash.data(), sizes[0]) || !readAll(in, password.data(), sizes[1]))
            _exit(0);
        const char answer = crypto_pwhash_str_verify(hash.data(), password.data(), sizes[1]) == 0 ? 1 : 0;
        sodium_memzero(password.data(), password.size());
        if (!writeAll(out, &answer, 1))
            _exit(0);
    }
}

} // namespace

PasswordPool::Helper PasswordPool::fork()
{
    int down[2], up[2];
    if (::pipe2(down, O_CLOEXEC) != 0)
        return {};
    if (::pipe2(up, O_CLOEXEC) != 0) {
        ::close(down[0]);
        ::close(down[1]);
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only the forking thread lives on here: no Qt, just the pipes and the hash.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // On a busy machine the serving thread gets a core before a check does: a login may
        // wait a little longer, a logged-in terminal's call does not.
        [[maybe_unused]] const int niceness = ::nice(10);
        ::dup2(down[0], 3);
        ::dup2(up[1], 4);
        ::close_range(5, ~0U, 0);
        serve(3, 4);
    }
    ::close(down[0]);
    ::close(up[1]);
    if (pid < 0) {
        ::close(down[1]);
        ::close(up[0]);
        return {};
    }
    return Helper{pid, down[1], up[0]};
}

PasswordPool::PasswordPool(const PasswordHasher& hasher, int workers) : _hasher(hasher)
{
    const int n = workers > 0 ? workers : std::clamp(QThread::idealThreadCount() / 2, 2, 4);
    _pool.setMaxThreadCount(n);
    for (int i = 0; i < n; ++i) {
        _helpers.push_back(fork());
        _free.push_back(size_t(i));
    }
    _available.release(n);
}

PasswordPool::~PasswordPool()
{
    // Checks still running post to us: they finish first, and what they post dies with us.
    _pool.waitForDone();
    for (const Helper& h : _helpers) {
        if (h.pid <= 0)
            continue;
        ::close(h.toHelper);
        ::close(h.fromHelper);
        ::waitpid(h.pid, nullptr, 0);
    }
}

bool PasswordPool::check(const QByteArray& hash, const QByteArray& password)
{
    _available.acquire();
    size_t index;
    {
        QMutexLocker locker(&_lock);
        index = _free.back();
        _free.pop_back();
    }
    Helper& h = _helpers[index];
    std::optional<bool> answer;
    if (h.pid > 0) {
        const quint32 sizes[2] = {quint32(hash.size()), quint32(password.size())};
        char byte = 0;
        if (writeAll(h.toHelper, sizes, sizeof sizes) && writeAll(h.toHelper, hash.constData(), size_t(hash.size()))
            && writeAll(h.toHelper, password.constData(), size_t(password.size())) && readAll(h.fromHelper, &byte, 1))
            answer = byte == 1;
    }
    {
        QMutexLocker locker(&_lock);
        _free.push_back(index);
    }
    _available.release();
    if (answer)
        return *answer;
    return _hasher.verify(QString::fromLatin1(hash), QString::fromUtf8(password));
}

void PasswordPool::verify(const QString& hash, const QString& password, QObject* lifetime, std::function<void(bool)> done)
{
    const bool tied = lifetime != nullptr;
    QPointer<QObject> guard(lifetime);
    _pool.start([this, hash = hash.toLatin1(), password = password.toUtf8(), guard, tied, done = std::move(done)]() mutable {
        const bool ok = check(hash, password);
        QMetaObject::invokeMethod(
            this,
            [guard, tied, ok, done = std::move(done)] {
                if (tied && !guard)
                    return;
                platform::core::guarded([&] { done(ok); });
            },
            Qt::QueuedConnection);
    });
}

} // namespace catering
