#pragma once
// Reads a zip archive held in memory (a downloaded package) or in a file. Entries whose names
// could place a file outside the folder it is unpacked into (an absolute path, a drive letter,
// a backslash, a ".." step) and entries that are links are refused: they are listed in
// rejected(), never in entries(), and cannot be read.
#include "ZipEntry.h"

#include "platform/core/MaybeText.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace platform::zip {

struct ZipReadResult {
    QByteArray data;
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

class ZipReader {
public:
    ZipReader() = default;
    static ZipReader fromBytes(const QByteArray& archive);
    static ZipReader fromFile(const QString& path);

    bool isOpen() const { return bool(_d); }
    QString error() const { return _error; }  // why the archive could not be opened

    const std::vector<ZipEntry>& entries() const { return _entries; }
    const std::vector<RejectedZipEntry>& rejected() const { return _rejected; }

    // The entry's content, at most `maxBytes` of it: a larger entry fails rather than
    // filling memory, whatever size its header claims. Damaged data fails its checksum.
    ZipReadResult read(const ZipEntry& entry, qint64 maxBytes) const;

    // Why a name may not be unpacked; absent when it is a plain relative path.
    static platform::core::MaybeText unsafeNameReason(const QString& name);

private:
    struct Archive;
    void list();
    std::shared_ptr<Archive> _d;
    QString _error;
    std::vector<ZipEntry> _entries;
    std::vector<RejectedZipEntry> _rejected;
};

} // namespace platform::zip
