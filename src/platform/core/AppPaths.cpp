#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform::core {

namespace {
QString g_appDir;
QString g_storageDir;
QString g_appId = QStringLiteral("talvero");
} // namespace

QString AppPaths::applicationDirectory()
{
    if (!g_appDir.isEmpty())
        return g_appDir;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString AppPaths::storageDirectory()
{
    QString dir = g_storageDir;
    if (dir.isEmpty()) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        dir = QDir(base.isEmpty() ? QDir::homePath() : base).filePath(g_appId);
    }
    QDir().mkpath(dir);
    return dir;
}

void AppPaths::setApplicationDirectory(const QString& path) { g_appDir = path; }
void AppPaths::setStorageDirectory(const QString& path) { g_storageDir = path; }
void AppPaths::setApplicationId(const QString& id) { g_appId = id.isEmpty() ? QStringLiteral("talvero") : id; }
QString AppPaths::applicationId() { return g_appId; }

} // namespace platform::core
