/*
 * Creates and rewrites files that only the owning account may read, using POSIX calls where Qt
 * alone would leave the mode to the umask. Each function reports failure as false.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catering::PrivateFiles {

namespace {

bool chmodTo(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Opens with the private mode; fchmod afterwards because the umask only ever narrows the mode
// given to open, and an existing file keeps whatever mode it had.
int openPrivate(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Parents made on the way keep the mode the umask gives them.
bool makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    return chmodTo(path, S_IRWXU);
}

bool makeFile(const QString& path)
{
    // No O_TRUNC here: an existing file keeps its contents.
    const int fd = openPrivate(QFile::encodeName(path), O_RDWR | O_CREAT);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool narrow(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return chmodTo(path, S_IRUSR | S_IWUSR);
}

bool write(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder) && !makeFolder(folder))
        return false;
    const QByteArray target = QFile::encodeName(path);
    // Lies in the target's own folder, because rename replaces a file atomically only within one
    // file system.
    const QByteArray temporary = target + ".part";
    const int fd = openPrivate(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // A signal may interrupt the write before any byte is taken; the same range is tried
        // again. Short writes advance `done`.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(temporary.constData());
            return false;
        }
        done += n;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    const bool ok = ::fsync(fd) == 0 && ::close(fd) == 0 && ::rename(temporary.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

} // namespace catering::PrivateFiles
