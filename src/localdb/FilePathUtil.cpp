#include "FilePathUtil.h"

#include "SessionScope.h"

#include "platform/core/AppPaths.h"
#include "platform/fs/Files.h"

#include <QDir>
#include <functional>

namespace orvalen::localdb {

namespace {

using platform::fs::Files;

QString sep() { return QDir::separator(); }

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString storage() { return native(platform::core::AppPaths::storageDirectory()); }

// A path worked out once per storage directory.
struct KeptPath {
    QString forStorage;
    QString path;
};

QString kept(KeptPath& k, const std::function<QString(const QString&)>& make)
{
    const QString s = storage();
    if (k.path.isEmpty() || k.forStorage != s) {
        k.path = make(s);
        k.forStorage = s;
    }
    return k.path;
}

} // namespace

QString FilePathUtil::DB_FULL_PATH()
{
    static KeptPath k;
    return kept(k, [](const QString& s) {
        const QString p = s + sep() + DB_DIRECTORY + sep();
        if (!Files::isDirectory(p))
            Files::createDirectory(p);
        return p;
    });
}

QString FilePathUtil::RESOURCE_FULL_PATH()
{
    static KeptPath k;
    return kept(k, [](const QString& s) { return s + sep() + RESOURCE_DIRECTORY + sep(); });
}

QString FilePathUtil::BCKIMG_PATH()
{
    static KeptPath k;
    return kept(k, [](const QString& s) { return s + sep() + BCK_IMG + sep(); });
}

QString FilePathUtil::MODULES_FULL_PATH()
{
    static KeptPath k;
    return kept(k, [](const QString& s) {
        if (isDebugBuild()) {
            // Two levels above the storage directory, where a developer's module build lives.
            QDir up(QDir::fromNativeSeparators(s));
            up.cdUp();
            up.cdUp();
            QString base = native(up.path());
            if (!base.endsWith(sep()))
                base += sep();
            return base + QStringLiteral("VeltraModules") + sep() + QStringLiteral("bin-debug") + sep();
        }
        return s + sep() + MODULES_DIRECTORY + sep();
    });
}

QString FilePathUtil::getDBUrl(const QString& dbName) { return DB_FULL_PATH() + dbName; }
QString FilePathUtil::getResourceUrl(const QString& url) { return native(RESOURCE_FULL_PATH() + url); }
QString FilePathUtil::getModuleUrl(const QString& url) { return native(MODULES_FULL_PATH() + url); }

bool FilePathUtil::isDebugPlayer()
{
#ifdef QT_DEBUG
    return true;
#else
    return false;
#endif
}

bool FilePathUtil::isDebugBuild() { return SessionScope::updatePath() == QLatin1String("debug"); }

void FilePathUtil::copyDBFromOldVersion(const QString& newFile)
{
    try {
        const QString target = native(newFile);
        if (Files::exists(target))
            return;
        const QString store = storage();
        if (!target.contains(store))
            return;
        const QString app = native(platform::core::AppPaths::applicationDirectory());
        const int cut = app.lastIndexOf(sep());
        if (cut <= 0)
            return;
        const QString holder = app.left(cut);
        QString old = target;
        old.replace(old.indexOf(store), store.size(), holder);
        if (!Files::isFile(old))
            return;
        Files::copy(old, target, true);
    } catch (...) {
        // The caller then opens, and so creates, an empty database.
    }
}

} // namespace orvalen::localdb
