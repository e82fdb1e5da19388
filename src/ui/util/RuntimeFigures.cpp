#include "RuntimeFigures_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <malloc.h>

namespace pexo::util::detail {

namespace {
QString systemCode()
{
    const QString product = QSysInfo::productType();
    const QString kernel = QSysInfo::kernelType();
    if (product == QLatin1String("ios"))
        return QStringLiteral("IOS");
    if (product == QLatin1String("android"))
        return QStringLiteral("AND");
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("WIN");
    if (kernel == QLatin1String("darwin"))
        return QStringLiteral("MAC");
    return QStringLiteral("LNX");
}
} // namespace

QString runtimeVersionText() { return systemCode() + QStringLiteral(" 4,0,8,0"); }

QString operatingSystemText()
{
    const QString code = systemCode();
    if (code == QLatin1String("IOS"))
        return QStringLiteral("iPhone OS ") + QSysInfo::productVersion();
    if (code == QLatin1String("WIN"))
        return QStringLiteral("Windows ") + QSysInfo::productVersion();
    if (code == QLatin1String("MAC"))
        return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
    return QStringLiteral("Linux ") + QSysInfo::kernelVersion();
}

QString hostKindText() { return QStringLiteral("Desktop"); }

namespace {
double g_dpiOverride = qQNaN();
}

void setScreenDPIOverride(double dpi) { g_dpiOverride = dpi; }

double screenDPI()
{
    if (!qIsNaN(g_dpiOverride))
        return g_dpiOverride;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* screen = app->primaryScreen())
            return screen->physicalDotsPerInch();
    return 72;
}

qint64 memoryInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

qint64 memoryFreeBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.fordblks);
}

} // namespace pexo::util::detail
