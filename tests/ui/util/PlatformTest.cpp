/*
 * Checks that Platform derives its flags and version number from three texts: the runtime version,
 * the operating system and the player type. Each case replaces or resets these texts through
 * static calls, so the state is shared by the whole process and must be put back afterwards.
 */
#include "ui/util/Platform.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using pexo::util::Platform;

namespace {
// Restores the real probe when the case ends, even if a fatal assertion returns early, so faked
// texts do not leak into other cases.
struct ProbeGuard {
    ~ProbeGuard() { Platform::resetProbe(); }
};
} // namespace

TEST(Platform, FlagsComeFromTheThreeRuntimeTexts)
{
    ProbeGuard guard;
    // The flags are not mutually exclusive. The Android row has a Linux system text, so android
    // and linux are both true; the "AND" prefix of the version text is what sets it apart.
    // "Desktop" as the player gives air, even on mobile systems, while "Plugin" and "ActiveX" give
    // browser.
    const struct {
        const char* version;
        const char* os;
        const char* player;
        bool ios, ipad, android, windows, mac, linux, mobile, air, browser;
    } rows[] = {
        {"WIN 11,2,0,0", "Windows 10", "Desktop", false, false, false, true, false, false, false, true, false},
        {"MAC 11,2,0,0", "Mac OS 10.15.7", "Desktop", false, false, false, false, true, false, false, true, false},
        {"LNX 11,2,0,0", "Linux 6.1.0", "Plugin", false, false, false, false, false, true, false, false, true},
        {"AND 11,2,0,0", "Linux 3.4", "Desktop", false, false, true, false, false, true, true, true, false},
        {"IOS 11,2,0,0", "iPhone OS 9.3.5 iPad4,1", "Desktop", true, true, false, false, false, false, true, true, false},
        {"WIN 11,2,0,0", "Windows 7", "ActiveX", false, false, false, true, false, false, false, false, true},
    };
    for (const auto& r : rows) {
        Platform::setProbeTexts(r.version, r.os, r.player);
        SCOPED_TRACE(r.os);
        EXPECT_EQ(Platform::os(), QString(r.os));
        EXPECT_EQ(Platform::isIOS(), r.ios);
        EXPECT_EQ(Platform::isIPad(), r.ipad);
        EXPECT_EQ(Platform::isAndroid(), r.android);
        EXPECT_EQ(Platform::isWindows(), r.windows);
        EXPECT_EQ(Platform::isMac(), r.mac);
        EXPECT_EQ(Platform::isLinux(), r.linux);
        EXPECT_EQ(Platform::isMobile(), r.mobile);
        // Desktop is expected to be the exact opposite of mobile, so the table has no column for
        // it.
        EXPECT_EQ(Platform::isDesktop(), !r.mobile);
        EXPECT_EQ(Platform::isAir(), r.air);
        EXPECT_EQ(Platform::isBrowser(), r.browser);
    }
}

TEST(Platform, OsVersion)
{
    ProbeGuard guard;
    Platform::setProbeTexts("WIN 11,2,0,0", "Windows 10", "Desktop");
    EXPECT_EQ(Platform::osVersion(), QStringLiteral("10"));
    Platform::setProbeTexts("MAC 11,2,0,0", "Mac OS 10.15.7", "Desktop");
    EXPECT_EQ(Platform::osVersion(), QStringLiteral("10.15.7"));
    // Only the system version is taken: the digits of the device name "iPad4,1" after it are left
    // out.
    Platform::setProbeTexts("IOS 11,2,0,0", "iPhone OS 9.3.5 iPad4,1", "Desktop");
    EXPECT_EQ(Platform::osVersion(), QStringLiteral("9.3.5"));
    // "XP" holds no number, so the result is empty.
    Platform::setProbeTexts("WIN 11,2,0,0", "Windows XP", "Desktop");
    EXPECT_EQ(Platform::osVersion(), QString());
    // No Android system-version service in this runtime: the empty text.
    Platform::setProbeTexts("AND 11,2,0,0", "Linux 3.4", "Desktop");
    EXPECT_EQ(Platform::osVersion(), QString());
}

TEST(Platform, TheRuntimeProbeIsADesktopHost)
{
    ProbeGuard guard;
    // Reads the machine the tests run on, so only facts that hold on any desktop host are checked.
    Platform::resetProbe();
    EXPECT_TRUE(Platform::isDesktop());
    EXPECT_TRUE(Platform::isAir());
    EXPECT_FALSE(Platform::os().isEmpty());
}
