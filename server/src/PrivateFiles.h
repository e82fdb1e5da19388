#pragma once
// The data folder holds password hashes and every bill: it is the server account's alone,
// whatever umask the server was started under. Folders are made 0700 and files 0600.
#include <QByteArray>
#include <QString>

namespace catering::PrivateFiles {

// Creates `path` (and any missing parents) and narrows the folder itself to 0700. False when it
// cannot be created or narrowed.
bool makeFolder(const QString& path);
// Creates `path` empty when missing, then narrows it to 0600. False when that fails.
bool makeFile(const QString& path);
// Narrows an existing file to 0600; a missing file is left missing (true).
bool narrow(const QString& path);
// Writes `bytes` to `path` whole (a temporary file renamed into place), 0600 from the start.
bool write(const QString& path, const QByteArray& bytes);

} // namespace catering::PrivateFiles
