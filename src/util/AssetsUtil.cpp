/*
 * Keeps the local picture folder in step with a server. check() loads an XML description, compares
 * its version with the stored one and dispatches CHECK_RESULT or CHECK_FAULT; update() then
 * downloads the package if one is due, while updateForManual() downloads a fixed package without
 * that condition. Both go through download() and unpack(), which fills a staging folder and swaps
 * it with the live one by renames. The description is stored only after a successful unpack, so a
 * failed update stays due. Outcomes and progress reach listeners as AssetsEvents.
 */
#include "AssetsUtil.h"

#include "IntSocketUtil.h"
#include "ResourceAddress.h"
#include "ResourceTrace.h"

#include "event/AssetsEvent.h"

#include "platform/core/AppPaths.h"
#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"
#include "platform/xml/XmlDocument.h"
#include "platform/zip/ZipReader.h"

#include <QDir>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvalen::util {

using event::AssetsEvent;
using platform::fs::Files;

namespace {

// make_shared needs a constructor it can reach, so this flag, set only inside getInstance(), is
// what keeps other callers from making an instance.
bool g_constructing = false;
bool g_made = false;

#define ASSETS_TRACE qCDebug(resourceTrace()).noquote() << "[AssetsUtil]: "

platform::xml::XmlElementPtr parseXml(const QString& text)
{
    const auto parsed = platform::xml::XmlDocument::parse(text);
    return parsed.ok() ? parsed.root : nullptr;
}

// Looks the child up in the root's own namespace; a null root or a missing child reads as the
// empty text.
QString childOf(const platform::xml::XmlElementPtr& root, const QString& name)
{
    return root ? root->childText(name, root->namespaceUri()).value_or(QString()) : QString();
}

// Turns a failed removal into a logged false. commitStaging() gives up on it before the swap and
// ignores it afterwards.
bool removeQuietly(const QString& path)
{
    try {
        Files::remove(path);
        return true;
    } catch (const platform::fs::FileError& e) {
        qCWarning(resourceTrace()) << "could not remove" << path << e.message();
        return false;
    }
}

} // namespace

AssetsUtil::AssetsUtil()
{
    if (!g_constructing || g_made)
        throw std::runtime_error("AssetsUtil must be single class");
    g_made = true;
}

AssetsUtil::~AssetsUtil() = default;

AssetsUtil& AssetsUtil::getInstance()
{
    // Shared-owned so listeners and dispatch paths can hold it like any other source.
    static std::shared_ptr<AssetsUtil> instance = [] {
        g_constructing = true;
        auto made = std::make_shared<AssetsUtil>();
        g_constructing = false;
        return made;
    }();
    return *instance;
}

// The constructor refuses a second instance, so the loaders, texts and listeners are cleared in
// place instead of building a new object.
void AssetsUtil::resetForTests()
{
    _descriptionLoader.reset();
    _zipLoader.reset();
    _remoteDescription.reset();
    _storedDescription.reset();
    _remoteDescriptionText.clear();
    _storeDescription = false;
    curVersionNumber.clear();
    latestVersionNumber.clear();
    latestVersionLabel.clear();
    description.clear();
    available = false;
    assetsUpdateUrl.clear();
    remoteResourceXmlUlrFinal.clear();
    removeAllEventListeners();
}

AssetsUtil::MaybeText AssetsUtil::storageFile() const
{
    const QString dir = platform::core::AppPaths::storageDirectory();
    if (dir.isEmpty())
        return std::nullopt;
    return dir;
}

AssetsUtil::MaybeText AssetsUtil::assetsFolder() const
{
    const MaybeText storage = storageFile();
    if (!storage)
        return std::nullopt;
    return QDir(*storage).filePath(ASSETS_FOLDER);
}

// ---- the description ----------------------------------------------------------------------

void AssetsUtil::check()
{
    // Cleared first, so update() does nothing while a check is running or after one has failed.
    available = false;
    latestVersionNumber.clear();
    ASSETS_TRACE << "Check Assets...: " << remoteResourceXmlUlrFinal;
    // The description is small and its check waits for the server as long as it takes.
    _descriptionLoader = std::make_unique<net::URLLoader>(std::nullopt, 0);
    _descriptionLoader->onComplete = [this] { onDescriptionLoaded(); };
    _descriptionLoader->onIoError = [this](const net::URLLoader::NetError&) { onDescriptionFailed(); };
    // Copies the handler just set, so it has to follow that assignment; both kinds of error end in
    // CHECK_FAULT.
    _descriptionLoader->onSecurityError = _descriptionLoader->onIoError;
    _descriptionLoader->load(net::URLLoader::HttpRequest(remoteResourceXmlUlrFinal));
}

void AssetsUtil::onDescriptionFailed()
{
    ASSETS_TRACE << "Check Assets...ERROR";
    dispatchEvent(AssetsEvent(AssetsEvent::CHECK_FAULT));
}

void AssetsUtil::onDescriptionLoaded()
{
    const QString text = _descriptionLoader->text();
    const auto remote = parseXml(text);
    if (!remote)
        return onDescriptionFailed();
    _remoteDescription = remote;
    _remoteDescriptionText = text;
    latestVersionNumber = childOf(remote, QStringLiteral("versionNumber"));
    latestVersionLabel = childOf(remote, QStringLiteral("versionLabel"));
    description = childOf(remote, QStringLiteral("description"));
    assetsUpdateUrl = childOf(remote, QStringLiteral("url"));
    _storedDescription.reset();
    if (const MaybeText storage = storageFile()) {
        const QString stored = QDir(*storage).filePath(STORED_DESCRIPTION);
        if (Files::isFile(stored)) {
            try {
                _storedDescription = parseXml(Files::readText(stored));
            } catch (const platform::fs::FileError&) {
                // A stored description that cannot be read counts as none, which makes the package
                // due below.
                _storedDescription.reset();
            }
        }
    }
    curVersionNumber = childOf(_storedDescription, QStringLiteral("versionNumber"));
    // Any difference counts, not just a higher number: stored "1.10" against remote "1.9" also
    // calls for an update.
    available = !_storedDescription || curVersionNumber != latestVersionNumber;
    ASSETS_TRACE << "Check Assets...OK Remote Version: " << latestVersionNumber << " Local Version: " << curVersionNumber
                 << " Need Update: " << (available ? "true" : "false");
    AssetsEvent e(AssetsEvent::CHECK_RESULT);
    e.available = available;
    dispatchEvent(e);
}

// ---- the package --------------------------------------------------------------------------

void AssetsUtil::update()
{
    if (!available)
        return;
    // "http://" anywhere marks a whole address; anything else, "https://" included, is
    // joined to the description's folder.
    const QString url = assetsUpdateUrl.contains(QLatin1String("http://")) ? assetsUpdateUrl
                                                                            : folderOfAddress(remoteResourceXmlUlrFinal) + assetsUpdateUrl;
    // Tells onPackageLoaded() that this package belongs to the checked description, so its version
    // may be recorded.
    _storeDescription = true;
    download(url);
}

void AssetsUtil::updateForManual()
{
    // This package is not the one the description names, so the stored version is left alone.
    _storeDescription = false;
    download(resourceAddress(IntSocketUtil::POS_ASSETS_URL) + PACKAGE_NAME);
}

void AssetsUtil::download(const QString& url)
{
    lastSkippedCount = 0;
    ASSETS_TRACE << "Download Assets..." << url;
    _zipLoader = std::make_unique<net::URLLoader>(std::nullopt, 0);
    _zipLoader->setDataFormat(platform::net::HttpLoader::DataFormat::Binary);
    _zipLoader->onProgress = [this](qint64 loaded, qint64 total) {
        AssetsEvent e(AssetsEvent::UPDATE_PROGRESS);
        // 300 of 1200 bytes gives 25. A total of zero or less reports 0, which also avoids a
        // division by zero, and the clamp holds 100 when more arrives than was announced.
        e.progressValue = total > 0 ? int(std::clamp<qint64>(loaded * 100 / total, 0, 100)) : 0;
        ASSETS_TRACE << "Updating..." << e.progressValue << "%";
        dispatchEvent(e);
    };
    _zipLoader->onComplete = [this] { onPackageLoaded(); };
    _zipLoader->onIoError = [this](const net::URLLoader::NetError&) { onPackageFailed(); };
    _zipLoader->onSecurityError = _zipLoader->onIoError;
    _zipLoader->load(net::URLLoader::HttpRequest(url));
}

void AssetsUtil::onPackageFailed()
{
    ASSETS_TRACE << "Download Assets...ERROR";
    fault();
}

void AssetsUtil::fault()
{
    _zipLoader.reset();
    dispatchEvent(AssetsEvent(AssetsEvent::UPDATE_FAULT));
}

void AssetsUtil::onPackageLoaded()
{
    const QByteArray archive = _zipLoader->bytes();
    _zipLoader.reset();
    if (!unpack(archive, &lastSkippedCount)) {
        ASSETS_TRACE << "Download Assets...ERROR";
        dispatchEvent(AssetsEvent(AssetsEvent::UPDATE_FAULT));
        return;
    }
    // Recorded only once the pictures are in place. If the write fails, the update still counts as
    // done, but the old version stays on record and a later check can offer the package again.
    if (_storeDescription && _remoteDescription) {
        if (const MaybeText storage = storageFile()) {
            try {
                Files::writeText(QDir(*storage).filePath(STORED_DESCRIPTION), _remoteDescriptionText);
                _storedDescription = _remoteDescription;
                curVersionNumber = latestVersionNumber;
            } catch (const platform::fs::FileError& e) {
                qCWarning(resourceTrace()) << "description not stored:" << e.message();
            }
        }
    }
    ASSETS_TRACE << "Download Assets...OK";
    dispatchEvent(AssetsEvent(AssetsEvent::UPDATE_RESULT));
}

// Fills the staging folder, swaps it in, then writes the files that lie outside the picture
// folder. An entry that cannot be read or a picture that cannot be written abandons the package
// before the swap, so the present pictures stay; a refused entry is just counted and passed over.
// `skipped` may be null, and reads 0 on failure.
bool AssetsUtil::unpack(const QByteArray& archive, int* skipped)
{
    int unsafe = 0;
    if (skipped)
        *skipped = 0;
    const MaybeText storage = storageFile();
    const auto reader = platform::zip::ZipReader::fromBytes(archive);
    if (!storage || !reader.isOpen()) {
        qCWarning(resourceTrace()) << "picture package not readable:" << reader.error();
        return false;
    }
    unsafe += int(reader.rejected().size());
    const MaybeText staging = beginStaging();
    if (!staging)
        return false;
    const QString prefix = ASSETS_FOLDER + QLatin1Char('/');
    // Entries outside the picture folder are written only once the pictures are in.
    std::vector<std::pair<QString, QByteArray>> outside;
    for (const auto& entry : reader.entries()) {
        if (entry.isDirectory)
            continue;
        // A package may hold bare names or names under the picture folder. With P as that folder's
        // name, "a.jpg" becomes "P/a.jpg" and "P/a.jpg" stays as it is; "x/P/a.jpg" stays too, but
        // is no picture and goes below the storage directory.
        const QString rel = entry.name.contains(ASSETS_FOLDER) ? entry.name : prefix + entry.name;
        const bool picture = rel.startsWith(prefix);
        const MaybeText target = picture ? platform::fs::Files::resolveInside(*staging, rel.mid(prefix.size()))
                                         : platform::fs::Files::resolveInside(*storage, rel);
        // A file named as the picture folder itself, or one of its working folders, would
        // take their place.
        const QString top = rel.section(QLatin1Char('/'), 0, 0);
        if (!target || (!picture && (top == ASSETS_FOLDER || top == STAGING_FOLDER || top == RETIRED_FOLDER))) {
            ++unsafe;
            continue;
        }
        // One unreadable entry ends the unpacking, because the swap replaces the whole folder and
        // would put an incomplete set in place of a full one.
        const auto data = reader.read(entry, MAX_ENTRY_BYTES);
        if (!data.ok()) {
            qCWarning(resourceTrace()) << "picture package entry unreadable:" << entry.name << data.error;
            discardStaging();
            return false;
        }
        // An entry without bytes creates no file, and outside the picture folder it leaves an
        // existing file as it was.
        if (data.data.isEmpty())
            continue;
        if (!picture) {
            outside.emplace_back(*target, data.data);
            continue;
        }
        try {
            Files::writeBytes(*target, data.data);
        } catch (const platform::fs::FileError& e) {
            qCWarning(resourceTrace()) << "picture not written:" << e.message();
            discardStaging();
            return false;
        }
    }
    if (!commitStaging()) {
        discardStaging();
        return false;
    }
    // The new pictures are live by now, so a file that cannot be written is only logged and the
    // result stays true.
    for (const auto& [path, bytes] : outside) {
        try {
            Files::writeBytes(path, bytes);
        } catch (const platform::fs::FileError& e) {
            qCWarning(resourceTrace()) << "package file not written:" << e.message();
        }
    }
    if (unsafe > 0)
        qCWarning(resourceTrace()) << "picture package: entries outside their folder skipped:" << unsafe;
    if (skipped)
        *skipped = unsafe;
    return true;
}

// ---- the swap -----------------------------------------------------------------------------

AssetsUtil::MaybeText AssetsUtil::beginStaging() const
{
    const MaybeText storage = storageFile();
    if (!storage)
        return std::nullopt;
    const QString staging = *stagingFolder();
    // A swap cut short between its two renames left the old pictures aside: put them back.
    const QString live = QDir(*storage).filePath(ASSETS_FOLDER);
    const QString retired = QDir(*storage).filePath(RETIRED_FOLDER);
    // Has to happen before the next swap: commitStaging() deletes the retired folder, which at
    // this point may hold the only copy of the old pictures.
    if (!Files::exists(live) && Files::isDirectory(retired))
        QDir().rename(retired, live);
    try {
        // Leftovers of an earlier unpacking would otherwise go live together with the new
        // pictures.
        Files::remove(staging);
        Files::createDirectory(staging);
    } catch (const platform::fs::FileError& e) {
        qCWarning(resourceTrace()) << "no folder for the new pictures:" << e.message();
        return std::nullopt;
    }
    return staging;
}

// Swaps by two renames inside the storage directory: live to retired, then staging to live. If the
// second fails, the first is reversed. Nothing is merged, so a picture the package lacks is no
// longer in the live folder afterwards.
bool AssetsUtil::commitStaging() const
{
    const MaybeText storage = storageFile();
    if (!storage)
        return false;
    const QDir dir(*storage);
    const QString live = dir.filePath(ASSETS_FOLDER);
    const QString staging = dir.filePath(STAGING_FOLDER);
    const QString retired = dir.filePath(RETIRED_FOLDER);
    // The rename below needs its target name free, so a retired folder left from before must go
    // first.
    if (!Files::isDirectory(staging) || !removeQuietly(retired))
        return false;
    const bool hadLive = Files::exists(live);
    if (hadLive && !QDir().rename(live, retired)) {
        qCWarning(resourceTrace()) << "the old pictures could not be moved aside";
        return false;
    }
    if (!QDir().rename(staging, live)) {
        qCWarning(resourceTrace()) << "the new pictures could not be put in place";
        if (hadLive)
            QDir().rename(retired, live);
        return false;
    }
    // The swap has already succeeded, so a failure to delete the old pictures does not change the
    // result; the next swap tries again.
    removeQuietly(retired);
    return true;
}

AssetsUtil::MaybeText AssetsUtil::stagingFolder() const
{
    const MaybeText storage = storageFile();
    if (!storage)
        return std::nullopt;
    return QDir(*storage).filePath(STAGING_FOLDER);
}

void AssetsUtil::discardStaging() const
{
    if (const MaybeText storage = storageFile())
        removeQuietly(QDir(*storage).filePath(STAGING_FOLDER));
}

} // namespace orvalen::util
