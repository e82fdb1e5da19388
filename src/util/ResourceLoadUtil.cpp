/*
 * check() loads the server's list and compares it with the stored one; update() then turns its
 * entries into a queue that step() works off, one download at a time. Each file's outcome, good or
 * bad, calls step() again, which is what keeps the run moving. update() depends on a finished
 * check, since it reads the `available` flag and the server's list that the check leaves behind.
 * getFile() uses the same local list to find a file on disk.
 */
#include "ResourceLoadUtil.h"

#include "ResourceAddress.h"
#include "ResourceTrace.h"

#include "platform/core/AppPaths.h"
#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <stdexcept>

namespace orvalen::util {

using event::ResourceLoadEvent;
using platform::fs::Files;
using platform::xml::XmlDocument;
using platform::xml::XmlElementPtr;

namespace {

// The constructor is public so that make_shared can reach it; this flag is what limits it to
// getInstance().
bool g_constructing = false;
bool g_made = false;

// Looks at direct children only and takes the first match; a missing child reads as empty.
QString childTextOf(const XmlElementPtr& e, const QString& name)
{
    for (const XmlElementPtr& c : e->elements())
        if (c->localName() == name)
            return c->text();
    return QString();
}

// Keeps the list's order and accepts a null list, which simply has no files.
std::vector<XmlElementPtr> fileElements(const XmlElementPtr& list)
{
    std::vector<XmlElementPtr> out;
    if (list)
        for (const XmlElementPtr& c : list->elements())
            if (c->localName() == QLatin1String("file"))
                out.push_back(c);
    return out;
}

// Null for text that does not parse, so callers need only one test.
XmlElementPtr parseList(const QString& text)
{
    platform::xml::XmlParseOptions options;
    const auto parsed = XmlDocument::parse(text, options);
    return parsed.ok() ? parsed.root : nullptr;
}

} // namespace

ResourceLoadUtil::ResourceLoadUtil() : _listLoader(std::nullopt), _fileLoader(std::nullopt, FILE_TIMEOUT)
{
    if (!g_constructing || g_made)
        throw std::runtime_error("ResourceLoadUtil must be single class");
    g_made = true;
    // Files are stored byte for byte, so they must not be decoded as text.
    _fileLoader.setDataFormat(platform::net::HttpLoader::DataFormat::Binary);
    _listLoader.onComplete = [this] { onListLoaded(); };
    _listLoader.onIoError = [this](const net::URLLoader::NetError&) { onListFailed(); };
    _listLoader.onSecurityError = [this](const net::URLLoader::NetError&) { onListFailed(); };
    _fileLoader.onComplete = [this] { onFileLoaded(); };
    // A file that cannot be fetched is only traced; the run goes on with the next entry.
    _fileLoader.onIoError = [this](const net::URLLoader::NetError&) {
        qCDebug(resourceTrace) << "Updating Fault" << _current.name;
        step();
    };
    _fileLoader.onSecurityError = _fileLoader.onIoError;
}

ResourceLoadUtil::~ResourceLoadUtil() = default;

ResourceLoadUtil& ResourceLoadUtil::getInstance()
{
    // Built on first use and kept until the program ends. The flag is raised just around the
    // construction, so the constructor accepts this call alone.
    static std::shared_ptr<ResourceLoadUtil> instance = [] {
        g_constructing = true;
        auto made = std::make_shared<ResourceLoadUtil>();
        g_constructing = false;
        return made;
    }();
    return *instance;
}

void ResourceLoadUtil::resetForTests()
{
    // Both loads are closed before the state their callbacks work on is cleared.
    _listLoader.close();
    _fileLoader.close();
    remoteResourceXmlUrl.reset();
    storageFile.reset();
    curVersionNumber.clear();
    latestVersionNumber.clear();
    description.clear();
    available = force = false;
    _localXml.reset();
    _remoteXml.reset();
    _remoteText.clear();
    _queue.clear();
    _current = FileEntry();
    _step = _total = 0;
    removeAllEventListeners();
}

QString ResourceLoadUtil::installedLanguageFolder()
{
    return QDir(platform::core::AppPaths::applicationDirectory()).filePath(QStringLiteral("assets/locale/language"));
}

ResourceLoadUtil::MaybeText ResourceLoadUtil::localResourceXmlUrl() const
{
    if (!storageFile)
        return std::nullopt;
    return QDir(*storageFile).filePath(RESOURCE_XML);
}

void ResourceLoadUtil::check()
{
    // Without a list address there is nothing to ask, and no event follows.
    if (!remoteResourceXmlUrl)
        return;
    available = force = false;
    latestVersionNumber.clear();
    _step = _total = 0;
    _localXml.reset();
    // The stored list is read from disk afresh for each check. One that is missing, unreadable or
    // malformed leaves _localXml null, which onListLoaded() treats as a first installation.
    if (const MaybeText local = localResourceXmlUrl(); local && Files::isFile(*local)) {
        try {
            _localXml = parseList(Files::readText(*local));
        } catch (const platform::fs::FileError&) {
            _localXml.reset();
        }
    }
    qCDebug(resourceTrace) << "Checking...";
    qCDebug(resourceTrace) << "URL: " << *remoteResourceXmlUrl;
    _listLoader.load(net::URLLoader::HttpRequest(*remoteResourceXmlUrl));
}

void ResourceLoadUtil::onListFailed()
{
    qCDebug(resourceTrace) << "Checking Fault";
    dispatchEvent(ResourceLoadEvent(ResourceLoadEvent::CHECK_FAULT));
}

void ResourceLoadUtil::onListLoaded()
{
    const QString text = _listLoader.text();
    const XmlElementPtr remote = parseList(text);
    // A reply that is not XML is reported just like a failed request, and the previous server list
    // stays in place.
    if (!remote)
        return onListFailed();
    _remoteXml = remote;
    _remoteText = text;
    latestVersionNumber = remote->attribute(QStringLiteral("version")).value_or(QString());
    description = remote->attribute(QStringLiteral("description")).value_or(QString());
    // Only the exact text "true" forces; a missing attribute does not.
    force = remote->attribute(QStringLiteral("force")) == QStringLiteral("true");
    if (_localXml) {
        curVersionNumber = _localXml->attribute(QStringLiteral("version")).value_or(QString());
        // Versions are compared as text for difference, not for order: local "3" against remote
        // "2" is an update too.
        available = curVersionNumber != latestVersionNumber;
    } else {
        // With nothing stored to compare, the update is needed and forced, whatever the server's
        // list says.
        available = force = true;
    }
    qCDebug(resourceTrace) << "Checking Result";
    qCDebug(resourceTrace) << "Remote Version: " << latestVersionNumber;
    qCDebug(resourceTrace) << "Local Version: " << curVersionNumber;
    qCDebug(resourceTrace) << "Force: " << force;
    qCDebug(resourceTrace) << "Need Update: " << available;
    ResourceLoadEvent e(ResourceLoadEvent::CHECK_RESULT);
    e.available = available;
    e.force = force;
    dispatchEvent(e);
}

// With duplicate names the first entry counts.
XmlElementPtr ResourceLoadUtil::firstFileNamed(const XmlElementPtr& list, const QString& name)
{
    for (const XmlElementPtr& f : fileElements(list))
        if (childTextOf(f, QStringLiteral("name")) == name)
            return f;
    return nullptr;
}

void ResourceLoadUtil::update()
{
    if (!available)
        return;
    qCDebug(resourceTrace) << "Updating...";
    _queue.clear();
    // Relative file addresses are taken from the folder that holds the list itself.
    const QString base = folderOfAddress(remoteResourceXmlUrl.value_or(QString()));
    for (const XmlElementPtr& f : fileElements(_remoteXml)) {
        FileEntry entry;
        entry.name = childTextOf(f, QStringLiteral("name"));
        entry.version = childTextOf(f, QStringLiteral("version"));
        entry.dirname = childTextOf(f, QStringLiteral("dirname"));
        const QString url = childTextOf(f, QStringLiteral("url"));
        // "http://" anywhere marks a whole address, so "https://" does too.
        entry.url = url.contains(QLatin1String("http://")) ? url : base + url;
        const XmlElementPtr local = firstFileNamed(_localXml, entry.name);
        // A null local list finds nothing, so every file is then fetched. Otherwise any difference
        // in the version text is enough.
        entry.needSync = !local || childTextOf(local, QStringLiteral("version")) != entry.version;
        _queue.push_back(entry);
    }
    // Counts unchanged entries as well, because step() counts them too.
    _total = int(_queue.size());
    step();
}

void ResourceLoadUtil::step()
{
    while (true) {
        // Counts each entry taken, skipped ones included. With four entries and only the third
        // changed, the one progress event comes at step 3 and reports 3 * 100 / 4 = 75.
        ++_step;
        if (_queue.empty()) {
            if (available) {
                // The server's list is adopted once the queue is empty, even if some files failed
                // on the way.
                _localXml = _remoteXml;
                curVersionNumber = latestVersionNumber;
                if (const MaybeText local = localResourceXmlUrl()) {
                    try {
                        // The original text is written, not a rebuilt one. If this fails, the new
                        // list holds in memory only, and the next check() compares with what the
                        // disk has.
                        Files::writeText(*local, _remoteText);
                    } catch (const platform::fs::FileError& e) {
                        qCWarning(resourceTrace) << "resource list not stored:" << e.what();
                    }
                }
            }
            qCDebug(resourceTrace) << "Updating Result";
            dispatchEvent(ResourceLoadEvent(ResourceLoadEvent::UPDATE_RESULT));
            return;
        }
        // Copied out of the queue because the load's callbacks still need the entry after it is
        // removed.
        _current = _queue.front();
        _queue.pop_front();
        if (!_current.needSync)
            continue;
        ResourceLoadEvent e(ResourceLoadEvent::UPDATE_PROGRESS);
        e.name = _current.name;
        // The product is formed in 64 bits so that a large count cannot overflow before the
        // division.
        e.progressValue = _total > 0 ? int(qint64(_step) * 100 / _total) : 100;
        // A listener may destroy this object during the event; the token, taken beforehand, shows
        // whether members may still be used.
        const std::weak_ptr<const void> alive = lifeToken();
        dispatchEvent(e);
        if (alive.expired())
            return;
        qCDebug(resourceTrace) << "Updating " << _current.url;
        _fileLoader.load(net::URLLoader::HttpRequest(_current.url));
        // Leaves the loop while the download runs; its callback comes back into step().
        return;
    }
}

ResourceLoadUtil::MaybeText ResourceLoadUtil::placeOf(const QString& dirname, const QString& name) const
{
    if (!storageFile || name.isEmpty())
        return std::nullopt;
    // resolveInside() gets the folder and name as one relative path, so a ".." in either part is
    // judged. An empty folder adds no leading slash.
    return Files::resolveInside(*storageFile, dirname.isEmpty() ? name : dirname + QLatin1Char('/') + name);
}

void ResourceLoadUtil::onFileLoaded()
{
    qCDebug(resourceTrace) << "Updating Result " << _current.name;
    // Without a storage folder the downloaded bytes are dropped, but the queue still runs to its
    // end.
    if (!storageFile) {
        qCDebug(resourceTrace) << "No Storage Directory";
    } else if (const MaybeText target = placeOf(_current.dirname, _current.name)) {
        try {
            Files::writeBytes(*target, _fileLoader.bytes());
        } catch (const platform::fs::FileError& e) {
            qCWarning(resourceTrace) << "resource file not written:" << e.what();
        }
    } else {
        qCWarning(resourceTrace) << "resource file outside the storage folder skipped:" << _current.dirname << _current.name;
    }
    // Reached after a failed or skipped write as well; without it the update would stop and never
    // report its result.
    step();
}

ResourceLoadUtil::MaybeText ResourceLoadUtil::getFile(const MaybeText& filename) const
{
    if (!filename || filename->isEmpty())
        return std::nullopt;
    // A name in the local list is answered from the storage folder alone: its path is returned
    // without testing that the file exists, and the installed copy is not tried.
    if (_localXml && storageFile) {
        if (const XmlElementPtr f = firstFileNamed(_localXml, *filename))
            return placeOf(childTextOf(f, QStringLiteral("dirname")), *filename);
    }
    // The installed copy, unlike the listed one, must exist to be returned.
    const MaybeText installed = Files::resolveInside(installedLanguageFolder(), *filename);
    if (installed && Files::isFile(*installed))
        return installed;
    return std::nullopt;
}

} // namespace orvalen::util
