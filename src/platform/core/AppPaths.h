#pragma once
// Where the application lives and where it may write. The application directory holds the
// executable and its read-only files (config.xml, version.json, the descriptor); the storage
// directory is the user's writable folder (databases, stores, the diagnostic log). Tests
// redirect both to temporary folders.
#include <QString>

namespace platform::core {

class AppPaths {
public:
    // The folder of the executable unless redirected.
    static QString applicationDirectory();
    // A per-user folder for the application id unless redirected; created on first use.
    static QString storageDirectory();
    static void setApplicationDirectory(const QString& path);  // "" restores the default
    static void setStorageDirectory(const QString& path);      // "" restores the default
    // The id used to name the default storage folder ("talvero" unless set).
    static void setApplicationId(const QString& id);
    static QString applicationId();
};

} // namespace platform::core
