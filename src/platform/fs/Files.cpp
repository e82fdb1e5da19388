#include "Files.h"

#include "FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform::fs {

namespace {

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw FileError(reason.isEmpty() ? QStringLiteral("%1 %2").arg(what, path)
                                     : QStringLiteral("%1 %2: %3").arg(what, path, reason),
                    path);
}

void ensureParent(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent))
        fail(QStringLiteral("cannot create the folder"), parent, QString());
}

void saveAtomically(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isDir())
        fail(QStringLiteral("cannot write"), path, QStringLiteral("it is a folder"));
    ensureParent(path);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write"), path, f.errorString());
    if (f.write(bytes) != bytes.size()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        fail(QStringLiteral("cannot write"), path, reason);
    }
    if (!f.commit())
        fail(QStringLiteral("cannot write"), path, f.errorString());
}

void appendRaw(const QString& path, const QByteArray& bytes)
{
    ensureParent(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        fail(QStringLiteral("cannot append to"), path, f.errorString());
    if (f.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot append to"), path, f.errorString());
    if (!f.flush())
        fail(QStringLiteral("cannot append to"), path, f.errorString());
}

// Whether two paths name one existing file: another spelling of its path, or a link to it.
bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString Files::resolve(const QString& base, const QString& relative)
{
    if (QDir::isAbsolutePath(relative))
        return QDir::cleanPath(relative);
    return QDir::cleanPath(base + QLatin1Char('/') + relative);
}

platform::core::MaybeText Files::resolveInside(const QString& base, const QString& relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char('\\'))
        || relative.contains(QChar(0)))
        return std::nullopt;
    if (relative.size() >= 2 && relative.at(1) == QLatin1Char(':') && relative.at(0).isLetter())
        return std::nullopt;
    QStringList kept;
    const QStringList steps = relative.split(QLatin1Char('/'));
    for (const QString& step : steps) {
        if (step == QLatin1String(".."))
            return std::nullopt;
        if (step.isEmpty() || step == QLatin1String("."))
            continue;
        kept << step;
    }
    if (kept.isEmpty())
        return std::nullopt;
    const QString root = QDir::cleanPath(base);
    const QString joined = QDir::cleanPath(root + QLatin1Char('/') + kept.join(QLatin1Char('/')));
    if (!joined.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    return joined;
}

QString Files::nativePath(const QString& path) { return QDir::toNativeSeparators(path); }
QString Files::parentOf(const QString& path) { return QFileInfo(path).absolutePath(); }

bool Files::exists(const QString& path) { return !path.isEmpty() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()); }
bool Files::isFile(const QString& path) { return QFileInfo(path).isFile(); }
bool Files::isDirectory(const QString& path) { return QFileInfo(path).isDir(); }
bool Files::isSymbolicLink(const QString& path) { return QFileInfo(path).isSymLink(); }

qint64 Files::size(const QString& path)
{
    const QFileInfo fi(path);
    return fi.exists() ? fi.size() : -1;
}

void Files::createDirectory(const QString& path)
{
    if (QFileInfo(path).isFile())
        fail(QStringLiteral("cannot create the folder"), path, QStringLiteral("a file of that name exists"));
    if (!QDir().mkpath(path))
        fail(QStringLiteral("cannot create the folder"), path, QString());
}

QStringList Files::list(const QString& directory)
{
    QDir d(directory);
    if (!d.exists())
        fail(QStringLiteral("no such folder"), directory, QString());
    return d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

void Files::copy(const QString& from, const QString& to, bool overwrite)
{
    if (!QFileInfo(from).isFile())
        fail(QStringLiteral("no such file"), from, QString());
    if (QFileInfo(to).isDir())
        fail(QStringLiteral("cannot copy over"), to, QStringLiteral("it is a folder"));
    if (exists(to) && !overwrite)
        fail(QStringLiteral("cannot copy over"), to, QStringLiteral("the file exists already"));
    if (sameFile(from, to))
        return;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read"), from, in.errorString());
    ensureParent(to);
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write"), to, out.errorString());
    QByteArray chunk;
    while (!(chunk = in.read(1 << 16)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            const QString reason = out.errorString();
            out.cancelWriting();
            fail(QStringLiteral("cannot write"), to, reason);
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        fail(QStringLiteral("cannot read"), from, in.errorString());
    }
    if (!out.commit())
        fail(QStringLiteral("cannot write"), to, out.errorString());
}

void Files::move(const QString& from, const QString& to, bool overwrite)
{
    if (!exists(from))
        fail(QStringLiteral("no such file"), from, QString());
    // Removing the target first would delete the only copy of a file moved onto itself.
    if (sameFile(from, to))
        return;
    if (exists(to)) {
        if (!overwrite)
            fail(QStringLiteral("cannot move over"), to, QStringLiteral("the file exists already"));
        remove(to);
    }
    ensureParent(to);
    if (QFile::rename(from, to))
        return;
    // Renaming across devices fails; a file then moves by copy and delete.
    if (!QFileInfo(from).isFile())
        fail(QStringLiteral("cannot move"), from, QString());
    copy(from, to, true);
    remove(from);
}

void Files::remove(const QString& path)
{
    const QFileInfo fi(path);
    if (fi.isSymLink() || fi.isFile()) {
        if (!QFile::remove(path))
            fail(QStringLiteral("cannot delete"), path, QString());
        return;
    }
    if (fi.isDir()) {
        if (!QDir(path).removeRecursively())
            fail(QStringLiteral("cannot delete"), path, QString());
    }
}

QByteArray Files::readBytes(const QString& path) { return readBytes(path, -1); }

QByteArray Files::readBytes(const QString& path, qint64 maxBytes)
{
    QFile f(path);
    if (!f.exists())
        fail(QStringLiteral("no such file"), path, QString());
    if (QFileInfo(path).isDir())
        fail(QStringLiteral("cannot read"), path, QStringLiteral("it is a folder"));
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read"), path, f.errorString());
    if (maxBytes >= 0 && f.size() > maxBytes)
        fail(QStringLiteral("cannot read"), path, QStringLiteral("larger than %1 bytes").arg(maxBytes));
    QByteArray bytes = maxBytes >= 0 ? f.read(maxBytes + 1) : f.readAll();
    if (f.error() != QFileDevice::NoError)
        fail(QStringLiteral("cannot read"), path, f.errorString());
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        fail(QStringLiteral("cannot read"), path, QStringLiteral("larger than %1 bytes").arg(maxBytes));
    return bytes;
}

QString Files::readText(const QString& path)
{
    QByteArray bytes = readBytes(path);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

void Files::writeBytes(const QString& path, const QByteArray& bytes) { saveAtomically(path, bytes); }
void Files::writeText(const QString& path, const QString& text) { saveAtomically(path, text.toUtf8()); }
void Files::appendBytes(const QString& path, const QByteArray& bytes) { appendRaw(path, bytes); }
void Files::appendText(const QString& path, const QString& text) { appendRaw(path, text.toUtf8()); }

} // namespace platform::fs
