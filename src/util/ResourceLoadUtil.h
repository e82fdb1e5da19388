#pragma once
// Keeps a set of resource files (the language files) in step with a list on a server, file
// by file and version by version, and answers where a resource file of a given name lies:
// the synchronised copy in the storage folder when the local list names it, else the copy
// installed with the application in "assets/locale/language".
//
// The list (the local copy is "resource.xml" in the storage folder):
//   <any version="..." description="..." force="true|...">
//     <file><name/><version/><dirname/><url/></file>...
//   </any>
//
// check(): asks for the server's list (HTTP GET, 10 s) and compares its version with the
// local list's: "checkResult" with `available` and `force`, or "checkFault".
// update(): fetches, one at a time (15 s each), every file whose version changed or that the
// local list lacks; "updateProgress" per file asked for, with the step counter's share of the
// entries; one "updateResult" at the end, after the server's list replaced the local one. A
// file that fails keeps its old copy and is not asked for again until its version changes.
// A name or folder that would leave the storage folder is never written.
#include "event/ResourceLoadEvent.h"
#include "net/URLLoader.h"

#include "platform/core/MaybeText.h"
#include "platform/events/EventDispatcher.h"
#include "platform/xml/XmlElement.h"

#include <QString>
#include <deque>
#include <memory>

namespace orvalen::util {

class ResourceLoadUtil : public platform::events::EventDispatcher {
public:
    using MaybeText = platform::core::MaybeText;

    static inline const QString RESOURCE_XML = QStringLiteral("resource.xml");
    static constexpr double FILE_TIMEOUT = 15000;

    struct FileEntry {
        QString name;
        QString version;
        QString url;
        QString dirname;
        bool needSync = false;
    };

    static ResourceLoadUtil& getInstance();

    MaybeText remoteResourceXmlUrl;
    MaybeText storageFile;
    // The storage folder's "resource.xml"; none without a storage folder.
    MaybeText localResourceXmlUrl() const;
    QString curVersionNumber;
    QString latestVersionNumber;
    QString description;
    bool available = false;
    bool force = false;

    void check();
    void update();
    // The path of the resource file of that name, or none.
    MaybeText getFile(const MaybeText& filename) const;

    // The installed language folder: "assets/locale/language" of the application folder.
    static QString installedLanguageFolder();

    // Only getInstance makes the instance; a second construction throws.
    ResourceLoadUtil();
    ~ResourceLoadUtil() override;

    // Forgets the lists, the queue and the settings (tests).
    void resetForTests();

private:
    void onListLoaded();
    void onListFailed();
    void step();
    void onFileLoaded();
    // `dirname`/`name` inside the storage folder; none when it would leave it.
    MaybeText placeOf(const QString& dirname, const QString& name) const;
    static platform::xml::XmlElementPtr firstFileNamed(const platform::xml::XmlElementPtr& list, const QString& name);

    net::URLLoader _listLoader;
    net::URLLoader _fileLoader;
    platform::xml::XmlElementPtr _localXml;
    platform::xml::XmlElementPtr _remoteXml;
    QString _remoteText;
    std::deque<FileEntry> _queue;
    FileEntry _current;
    int _step = 0;
    int _total = 0;
};

} // namespace orvalen::util
