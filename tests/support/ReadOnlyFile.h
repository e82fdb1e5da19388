#pragma once
// Makes a file read-only while it lives, for tests of a store that cannot be written. A
// superuser is not held back by the file's mode (the suite runs as root in CI), so for one the
// file is also made immutable; `holds` says whether either took.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : _path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
            _immutable = setImmutable(true);
    }
    ~ReadOnlyFile()
    {
        if (_immutable)
            setImmutable(false);
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool holds() const
    {
        QFile f(_path);
        return !f.open(QIODevice::ReadWrite);
    }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    QString _path;
    bool _immutable = false;
};
