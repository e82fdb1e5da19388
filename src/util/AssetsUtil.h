#pragma once
// The one keeper of the application's downloaded resources: where they live (the storage
// folder, with the local picture folder "assets" inside) and, further on, the package
// update that refills that folder.
#include "platform/core/MaybeText.h"
#include "platform/events/EventDispatcher.h"

#include <QString>
#include <memory>

namespace orvalen::util {

class AssetsUtil : public platform::events::EventDispatcher {
public:
    using MaybeText = platform::core::MaybeText;

    // The name of the local picture folder inside the storage folder.
    static inline const QString ASSETS_FOLDER = QStringLiteral("assets");

    static AssetsUtil& getInstance();

    // The application's storage folder, or none where the platform offers none.
    MaybeText storageFile() const;
    // The local picture folder ("assets" of the storage folder), or none without a storage folder.
    MaybeText assetsFolder() const;

    // Only getInstance makes the instance; a second construction throws.
    AssetsUtil();
    ~AssetsUtil() override;
};

} // namespace orvalen::util
