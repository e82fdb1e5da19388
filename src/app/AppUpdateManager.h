#pragma once
// Runs the picture updates of the login screen's "资源更新" and drives the busy mask.
//
// startResourceUpdate(hotel code): asks the server's version first; "2.4.6" or more compared
// as text, or a version of 7 or more characters, takes the per-hotel pictures
// (AppUpdateManager2), anything else (a failed query included) the package.
//
// The package (updateAssetsManual): mask "Assets Downloading", then "Assets Downloading" with
// the percentage while the archive arrives; at the end the mask closes and the login screen
// shows. A failed update says so in a warning alert: the pictures stay as they were, and the
// user must not take the closing mask for success.
//
// With version check (checkAssetsUpdate, started by no screen): mask "Assets Checking", the
// description at "pos_url" + "/pluPhoto/assetsupdate.xml"; a newer one downloads its package.
#include "platform/events/EventDispatcher.h"

#include <QString>
#include <memory>

namespace orvalen::util {
class PosVersionBackGroundUtil;
}

namespace orvalen::app {

class AppUpdateManager {
public:
    AppUpdateManager() = delete;

    static inline const QString MASK_DOWNLOADING = QStringLiteral("Assets Downloading");
    static inline const QString MASK_CHECKING = QStringLiteral("Assets Checking");
    static inline const QString DESCRIPTION_PATH = QStringLiteral("/pluPhoto/assetsupdate.xml");

    static void startResourceUpdate(const QString& hotelCode);
    static void updateAssetsManual();
    static void checkAssetsUpdate();

    static bool usesPerHotelPictures(const QString& version);

    // Drops the listeners and the version query of a run (tests).
    static void resetForTests();

private:
    static void listenToUpdate();
    static void stopListening();
    static void finishUpdate(bool failed);
};

} // namespace orvalen::app
