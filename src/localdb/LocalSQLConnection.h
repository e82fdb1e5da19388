#pragma once
// One connection per side database, by the name the caller gave, opened on first use and kept
// for the life of the application.
#include <QString>

namespace orvalen::localdb {

class LocalEntityManager;

class LocalSQLConnection {
public:
    LocalSQLConnection() = delete;
    // Opens the named database on first use (a name with a path separator is a path; else a
    // file in the database folder, ".db" added when the name lacks it; a missing file is first
    // copied from an older installation), points the mapper at it and returns the mapper.
    static LocalEntityManager& getLocalEntityManager(const QString& dbName);
    // Opens the named database afresh at every call, closing the kept connection first (a name
    // holding a backslash or a slash is a path; no older installation's file is copied).
    // SQLite connections here are synchronous, so the opening is done when this returns.
    static LocalEntityManager& getLocalEntityManagerAsync(const QString& dbName);
    // The path a name stands for.
    static QString pathOf(const QString& dbName);
    // Closes every kept connection (for a storage directory that changed, as between tests).
    static void closeAll();
};

} // namespace orvalen::localdb
