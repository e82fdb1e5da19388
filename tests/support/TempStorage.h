/*
 * Points the static AppPaths at two fresh folders; the destructor blanks both paths instead of
 * restoring earlier ones, so lifetimes must not overlap.
 */
#pragma once
// A temporary storage and application directory for one test; removed afterwards.
#include "platform/core/AppPaths.h"

#include <QTemporaryDir>

class TempStorage {
public:
    TempStorage()
    {
        platform::core::AppPaths::setStorageDirectory(_storage.path());
        platform::core::AppPaths::setApplicationDirectory(_app.path());
    }
    ~TempStorage()
    {
        // Runs before the members are destroyed, so the paths are dropped before their folders go.
        platform::core::AppPaths::setStorageDirectory(QString());
        platform::core::AppPaths::setApplicationDirectory(QString());
    }
    QString storagePath() const { return _storage.path(); }
    QString appPath() const { return _app.path(); }

private:
    QTemporaryDir _storage;
    QTemporaryDir _app;
};
