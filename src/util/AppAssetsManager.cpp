/*
 * Finds a picture on disk by its file name and gives back a file URL. The three public lookups
 * differ only in the subfolder they pass to lookUp, which checks the name, tries the local picture
 * folder and then the installed one.
 */
#include "AppAssetsManager.h"

#include "AssetsUtil.h"

#include "platform/core/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace orvalen::util {

namespace {

// The address of `folder`/`name` when a regular file stands there now.
AppAssetsManager::MaybeText fileUrlIn(const QString& folder, const QString& name)
{
    const QFileInfo info(QDir(folder).filePath(name));
    if (!info.isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(info.absoluteFilePath()).toString();
}

} // namespace

bool AppAssetsManager::isPlainFileName(const QString& name)
{
    // The search is for ".." anywhere, so an ordinary name such as "a..jpg" is refused as well.
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        // ':' is how a drive letter or an alternate data stream begins; a control character
        // has no place in a picture's name.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    // A single "." passes the checks above but names the folder itself.
    return name != QLatin1String(".");
}

QString AppAssetsManager::installedFolder()
{
    return QDir(platform::core::AppPaths::applicationDirectory()).filePath(AssetsUtil::ASSETS_FOLDER);
}

AppAssetsManager::MaybeText AppAssetsManager::lookUp(const MaybeText& name, const QString& subFolder)
{
    if (!name || !isPlainFileName(*name))
        return std::nullopt;
    if (const MaybeText local = AssetsUtil::getInstance().assetsFolder()) {
        const QString folder = subFolder.isEmpty() ? *local : QDir(*local).filePath(subFolder);
        if (MaybeText found = fileUrlIn(folder, *name))
            return found;
    }
    // The subfolder is not added here: a thumbnail missing locally is answered with the file of
    // that name at the top of the installed folder.
    return fileUrlIn(installedFolder(), *name);
}

AppAssetsManager::MaybeText AppAssetsManager::getFoodImageUrl(const MaybeText& name) { return lookUp(name, QString()); }
AppAssetsManager::MaybeText AppAssetsManager::getFoodThumbImageUrl(const MaybeText& name) { return lookUp(name, THUMB_FOLDER); }
AppAssetsManager::MaybeText AppAssetsManager::getAppImageUrl(const MaybeText& name) { return lookUp(name, APP_FOLDER); }

} // namespace orvalen::util
