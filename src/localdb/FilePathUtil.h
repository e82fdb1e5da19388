#pragma once
// Where the client keeps its local data: the folders under the storage directory, the path of
// every database file, and the copy of a database left by an older installation.
//
// The folder paths are worked out on first use and kept; they follow the storage directory
// when that is redirected (tests give each case a folder of its own).
#include <QString>

namespace orvalen::localdb {

class FilePathUtil {
public:
    FilePathUtil() = delete;

    static inline const QString DB_DIRECTORY = QStringLiteral("db");
    static inline const QString RESOURCE_DIRECTORY = QStringLiteral("Veltra_resource");
    static inline const QString MODULES_DIRECTORY = QStringLiteral("Veltra_modules");
    static inline const QString BCK_IMG = QStringLiteral("Veltra_img");

    // Each ends in the path separator. DB_FULL_PATH creates the "db" folder when it is first
    // worked out; a storage directory that cannot hold it throws platform::fs::FileError.
    static QString DB_FULL_PATH();
    static QString RESOURCE_FULL_PATH();
    static QString BCKIMG_PATH();
    static QString MODULES_FULL_PATH();

    static QString getDBUrl(const QString& dbName);
    static QString getResourceUrl(const QString& url);
    static QString getModuleUrl(const QString& url);
    static bool isDebugPlayer();
    // The configuration's update path is exactly "debug".
    static bool isDebugBuild();

    // When `newFile` is missing, copies the file of the same relative path from the folder that
    // holds the application directory, if there is one. Never fails towards the caller.
    static void copyDBFromOldVersion(const QString& newFile);
};

} // namespace orvalen::localdb
