#pragma once
#include <QString>

namespace platform::zip {

// One entry of an archive that stays inside the folder it is unpacked into.
struct ZipEntry {
    int index = -1;          // position in the archive
    QString name;            // relative, '/'-separated; a folder entry ends in '/'
    qint64 size = 0;         // uncompressed size as the archive states it
    qint64 compressedSize = 0;
    bool isDirectory = false;
};

// An entry the reader refuses to hand out, and why.
struct RejectedZipEntry {
    int index = -1;
    QString name;
    QString reason;
};

} // namespace platform::zip
