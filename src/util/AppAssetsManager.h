#pragma once
// Turns the file name of a dish photo, a dish thumbnail or an interface image into the
// address (file URL) of a local copy: the downloaded one in the local picture folder first,
// then the one installed with the application, else none. Nothing is cached, so a picture
// downloaded while the application runs is found at the next call.
//
//   operation               first place                         then              else
//   getFoodImageUrl         local picture folder, top           installed assets  none
//   getFoodThumbImageUrl    local picture folder, "middlePic"   installed assets  none
//   getAppImageUrl          local picture folder, "app"         installed assets  none
//
// A name is a plain file name: one holding "..", a slash, a backslash, a drive letter or a
// control character finds nothing, so a name from the server or a record never reaches a
// file outside the two folders.
#include "platform/core/MaybeText.h"

#include <QString>

namespace orvalen::util {

class AppAssetsManager {
public:
    AppAssetsManager() = delete;
    using MaybeText = platform::core::MaybeText;

    static inline const QString THUMB_FOLDER = QStringLiteral("middlePic");
    static inline const QString APP_FOLDER = QStringLiteral("app");

    static MaybeText getFoodImageUrl(const MaybeText& name);
    static MaybeText getFoodThumbImageUrl(const MaybeText& name);
    static MaybeText getAppImageUrl(const MaybeText& name);

    // The installed "assets" folder beside the executable.
    static QString installedFolder();
    // True for a name that is safe to join to a folder as one file name.
    static bool isPlainFileName(const QString& name);

private:
    static MaybeText lookUp(const MaybeText& name, const QString& subFolder);
};

} // namespace orvalen::util
