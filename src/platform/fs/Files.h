#pragma once
// The file system as the application uses it: paths resolved against a folder, tests, folders
// made and removed, files copied, read, written and appended. Failures throw FileError with
// the path and the system's reason; tests (exists, isFile, ...) never throw.
//
// Writes replace a file atomically (a temporary file renamed over it), so a crash or a full
// disk in the middle leaves the old content rather than half of the new.
#include "platform/core/MaybeText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform::fs {

class Files {
public:
    // ---- paths -------------------------------------------------------------------------
    // `relative` joined to `base` and cleaned ("a/./b/../c" gives "a/c"); an absolute
    // `relative` is returned cleaned.
    static QString resolve(const QString& base, const QString& relative);
    // `relative` joined to `base` only when the result stays inside `base`: absent for an
    // absolute path, a drive letter, a backslash, an empty step or a ".." that climbs out.
    static platform::core::MaybeText resolveInside(const QString& base, const QString& relative);
    static QString nativePath(const QString& path);
    static QString parentOf(const QString& path);

    // ---- tests -------------------------------------------------------------------------
    static bool exists(const QString& path);
    static bool isFile(const QString& path);
    static bool isDirectory(const QString& path);
    static bool isSymbolicLink(const QString& path);
    static qint64 size(const QString& path);  // -1 when missing

    // ---- folders -----------------------------------------------------------------------
    static void createDirectory(const QString& path);  // with its parents; existing is fine
    static QStringList list(const QString& directory);  // names, sorted; throws when missing

    // ---- changes -----------------------------------------------------------------------
    // Copies a file. An existing target is an error unless `overwrite`; an existing folder as
    // target is always an error.
    static void copy(const QString& from, const QString& to, bool overwrite = false);
    static void move(const QString& from, const QString& to, bool overwrite = false);
    // Deletes a file, or a folder with all its content. A missing path is not an error. A
    // link is removed itself; what it points at is never touched.
    static void remove(const QString& path);

    // ---- content -----------------------------------------------------------------------
    static QByteArray readBytes(const QString& path);
    // `maxBytes` guards against reading a file that is far bigger than the caller expects.
    static QByteArray readBytes(const QString& path, qint64 maxBytes);
    static QString readText(const QString& path);  // UTF-8, a leading byte-order mark dropped
    // Parent folders are created as needed.
    static void writeBytes(const QString& path, const QByteArray& bytes);
    static void writeText(const QString& path, const QString& text);  // UTF-8, no BOM
    static void appendBytes(const QString& path, const QByteArray& bytes);
    static void appendText(const QString& path, const QString& text);
};

} // namespace platform::fs
