#pragma once
// The one keeper of the application's downloaded pictures: where they live (the storage
// folder, with the local picture folder "assets" inside), the package update that refills
// that folder, and the update with version check driven by a description file.
//
// The package is a zip archive. An entry whose name contains "assets" is placed relative to
// the storage folder, any other relative to the local picture folder; folder entries and
// empty files are skipped. Entries that would leave the storage folder (absolute names,
// drive letters, backslashes, ".." steps) and links are skipped and counted in a warning.
//
// The local picture folder changes only after a complete, good archive: every picture entry
// is first written into a fresh folder beside it, which then takes its place in one rename.
// An archive that cannot be read, an entry that fails its checksum or cannot be written
// leaves the pictures as they were and ends in "updateFault".
//
// Notices (AssetsEvent): "checkResult" (with `available`), "checkFault", "updateProgress"
// (with `progressValue`, 0 when the server gives no size), "updateResult", "updateFault".
#include "net/URLLoader.h"

#include "platform/core/MaybeText.h"
#include "platform/events/EventDispatcher.h"
#include "platform/xml/XmlElement.h"

#include <QString>
#include <memory>

namespace platform::zip {
class ZipReader;
}

namespace orvalen::util {

class AssetsUtil : public platform::events::EventDispatcher {
public:
    using MaybeText = platform::core::MaybeText;

    // The name of the local picture folder inside the storage folder.
    static inline const QString ASSETS_FOLDER = QStringLiteral("assets");
    // Where a new picture folder is filled before it takes the place of the old one.
    static inline const QString STAGING_FOLDER = QStringLiteral("assets.incoming");
    static inline const QString RETIRED_FOLDER = QStringLiteral("assets.retired");
    static inline const QString STORED_DESCRIPTION = QStringLiteral("assetsupdate.xml");
    static inline const QString PACKAGE_NAME = QStringLiteral("/assets.zip");
    // One picture far beyond this is not a picture; it is refused rather than held in memory.
    static constexpr qint64 MAX_ENTRY_BYTES = qint64(64) << 20;

    static AssetsUtil& getInstance();

    QString curVersionNumber;
    QString latestVersionNumber;
    QString latestVersionLabel;
    QString description;
    bool available = false;
    // Entries of the last package left out because they would leave their folder.
    int lastSkippedCount = 0;
    QString assetsUpdateUrl;
    QString remoteResourceXmlUlrFinal;

    // The application's storage folder, or none where the platform offers none.
    MaybeText storageFile() const;
    // The local picture folder ("assets" of the storage folder), or none without a storage folder.
    MaybeText assetsFolder() const;

    // Loads the description at remoteResourceXmlUlrFinal and compares it with the stored one.
    void check();
    // Downloads the package the description names, when `available`; the description is
    // stored once the package is in.
    void update();
    // Downloads "pos_assets_url" + "/assets.zip"; never stores a description.
    void updateForManual();

    // Unpacks an archive into the local picture folder as described above; false when the
    // pictures were left as they were. `skipped` gets the number of entries left out as unsafe.
    bool unpack(const QByteArray& archive, int* skipped = nullptr);

    // A fresh, empty folder beside the local picture folder to fill (none without a storage
    // folder or when it cannot be made), then the swap that puts it in place of the old one.
    MaybeText beginStaging() const;
    bool commitStaging() const;
    // The folder beginStaging made, without touching it; none without a storage folder.
    MaybeText stagingFolder() const;
    void discardStaging() const;

    // Stops a download under way and forgets the descriptions (tests).
    void resetForTests();

    // Only getInstance makes the instance; a second construction throws.
    AssetsUtil();
    ~AssetsUtil() override;

private:
    void download(const QString& url);
    void onDescriptionLoaded();
    void onDescriptionFailed();
    void onPackageLoaded();
    void onPackageFailed();
    void fault();

    std::unique_ptr<net::URLLoader> _descriptionLoader;
    std::unique_ptr<net::URLLoader> _zipLoader;
    platform::xml::XmlElementPtr _remoteDescription;
    QString _remoteDescriptionText;
    platform::xml::XmlElementPtr _storedDescription;
    bool _storeDescription = false;
};

} // namespace orvalen::util
