/*
 * Answers questions about the host system by searching three runtime texts for fixed marks. The
 * texts are fetched together on first use and kept in one static slot, which setProbeTexts
 * replaces and resetProbe empties. The iOS, Android and BlackBerry flags read the version text,
 * while the iPad and desktop system flags read the operating-system text. The system version is
 * stored in the same slot, so replacing the texts discards it too.
 */
#include "Platform.h"

#include "ui/util/RuntimeFigures_p.h"

#include <QRegularExpression>
#include <optional>

namespace pexo::util {

namespace {

struct Probe {
    QString version;
    QString os;
    QString playerType;
    std::optional<QString> osVersion; // worked out on its first query
};

Probe runtimeProbe()
{
    return Probe{detail::runtimeVersionText(), detail::operatingSystemText(), detail::hostKindText(), std::nullopt};
}

std::optional<Probe>& probeSlot()
{
    static std::optional<Probe> p;
    return p;
}

Probe& probe()
{
    auto& slot = probeSlot();
    // Filled on demand: texts set before the first query keep the runtime from being asked.
    if (!slot)
        slot = runtimeProbe();
    return *slot;
}

} // namespace

QString Platform::os() { return probe().os; }
QString Platform::version() { return probe().version; }
QString Platform::playerType() { return probe().playerType; }
bool Platform::isIOS() { return version().contains(QLatin1String("IOS")); }
bool Platform::isIPad() { return os().contains(QLatin1String("iPad")); }
bool Platform::isBlackBerry() { return version().contains(QLatin1String("QNX")); }
bool Platform::isAndroid() { return version().contains(QLatin1String("AND")); }
bool Platform::isWindows() { return os().contains(QLatin1String("Windows")); }
bool Platform::isMac() { return os().contains(QLatin1String("Mac OS")); }
bool Platform::isLinux() { return os().contains(QLatin1String("Linux")); }
bool Platform::isDesktop() { return !isMobile(); }
bool Platform::isMobile() { return isAndroid() || isIOS() || isBlackBerry(); }
bool Platform::isAir() { return playerType() == QLatin1String("Desktop"); }
bool Platform::isBrowser()
{
    return playerType() == QLatin1String("Plugin") || playerType() == QLatin1String("ActiveX");
}

QString Platform::osVersion()
{
    // Held by reference, so the version worked out below stays in the slot for later calls.
    Probe& p = probe();
    if (!p.osVersion) {
        // This runtime has no Android system-version service, so an Android host reports
        // the empty text, as it does when that service fails.
        p.osVersion = isAndroid() ? QString() : versionInOsText(p.os, isIOS());
    }
    return *p.osVersion;
}

QString Platform::versionInOsText(const QString& os, bool iOS)
{
    static const QRegularExpression iosRe(QStringLiteral("iPhone OS\\s+([0-9.]+)"));
    static const QRegularExpression otherRe(QStringLiteral("[A-Za-z\\s]+([0-9.]+)"));
    // "Mac OS 10.15.7" gives "10.15.7" with the general pattern, and "iPhone OS 9.3" gives "9.3"
    // with the iOS one.
    const QRegularExpressionMatch m = (iOS ? iosRe : otherRe).match(os);
    return m.hasMatch() ? m.captured(1) : QString();
}

void Platform::setProbeTexts(const QString& version, const QString& os, const QString& playerType)
{
    probeSlot() = Probe{version, os, playerType, std::nullopt};
}

void Platform::resetProbe() { probeSlot().reset(); }

} // namespace pexo::util
