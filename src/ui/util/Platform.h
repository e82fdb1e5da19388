#pragma once
// What system the application runs on, worked out from three texts of the runtime (its
// version text, the operating-system text and the host kind), read once on the first query.
#include <QString>

namespace pexo::util {

class Platform {
public:
    Platform() = delete;

    static QString os();
    static QString version();
    static QString playerType();
    static bool isIOS();
    static bool isIPad();
    static bool isBlackBerry();
    static bool isAndroid();
    static bool isWindows();
    static bool isMac();
    static bool isLinux();
    static bool isDesktop();
    static bool isMobile();
    static bool isAir();
    static bool isBrowser();
    static QString osVersion();

    // Replaces the three runtime texts (a test posing as another system); the flags and the
    // version are worked out afresh from them. resetProbe() goes back to the runtime's texts.
    static void setProbeTexts(const QString& version, const QString& os, const QString& playerType);
    static void resetProbe();

    // The version in an operating-system text: after "iPhone OS" on iOS, else the first run
    // of digits and points that directly follows letters and blanks; "" when there is none.
    static QString versionInOsText(const QString& os, bool iOS);
};

} // namespace pexo::util
