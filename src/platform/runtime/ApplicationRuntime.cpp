/*
 * Gives the program one process-wide view of its surroundings: descriptor, folders, system
 * figures, heap policy and URL opening. install() registers dispatchUncaught() with core, which
 * turns each reported message into an event on a shared dispatcher. What must be remembered
 * between calls sits in a single State that nothing here locks, while the memory and screen
 * figures are read afresh on every call.
 */
#include "platform/runtime/ApplicationRuntime.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Uncaught.h"
#include "platform/core/UncaughtPlace.h"
#include "platform/events/UncaughtErrorEvent.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QXmlStreamReader>
#include <QtDebug>
#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::runtime {

namespace {

// An empty `descriptor` means not read yet. The dispatcher exists from the start, so listeners can
// be added before install().
struct State {
    std::optional<ApplicationDescriptor> descriptor;
    std::shared_ptr<events::EventDispatcher> uncaught = std::make_shared<events::EventDispatcher>();
    std::function<bool(const QUrl&)> opener;
    int gcRequests = 0;
    bool inHandler = false;
};

// Created on first use, so it is ready even for a caller that runs during static initialisation.
State& state()
{
    static State s;
    return s;
}

// Works with two copies: `d` keeps the defaults and `read` collects what the file says. Only a
// file parsed to its end without error returns `read`, so a broken file never leaves a mixture of
// both. An element the file lacks keeps its default.
ApplicationDescriptor readDescriptor()
{
    ApplicationDescriptor d;
    d.id = core::AppPaths::applicationId();
    d.versionNumber = QStringLiteral("0.0.0");
    const QString path = QDir(core::AppPaths::applicationDirectory()).filePath(QLatin1String(ApplicationRuntime::kDescriptorFile));
    QFile file(path);
    if (!file.exists())
        return d;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("application descriptor %s cannot be read", qPrintable(path));
        return d;
    }
    ApplicationDescriptor read = d;
    QXmlStreamReader xml(&file);
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Depth 1 is the root, whatever its name, so only its direct children are considered;
            // an <id> nested deeper is ignored.
            if (depth == 2) {
                const QString tag = xml.name().toString();
                const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                // readElementText() has already consumed the end tag, so the EndElement branch
                // will not see it. Without this step the next sibling would count as depth 3 and
                // be skipped.
                --depth;
                if (tag == QLatin1String("id")) read.id = text;
                else if (tag == QLatin1String("versionNumber")) read.versionNumber = text;
                else if (tag == QLatin1String("versionLabel")) read.versionLabel = text;
                else if (tag == QLatin1String("name")) read.name = text;
                else if (tag == QLatin1String("description")) read.description = text;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // atEnd() is also true after a parse error, so the loop ends the same way for good and broken
    // files and the difference shows only here.
    if (xml.hasError()) {
        qWarning("application descriptor %s is broken: %s", qPrintable(path), qPrintable(xml.errorString()));
        return d;
    }
    return read;
}

void dispatchUncaught(const QString& message)
{
    State& s = state();
    if (s.inHandler) {
        // An uncaught-error listener failing in turn: report it plainly, never loop.
        qWarning("uncaught error in an uncaught-error handler: %s", qPrintable(message));
        return;
    }
    s.inHandler = true;
    auto target = s.uncaught;
    events::UncaughtErrorEvent e(events::UncaughtErrorEvent::UNCAUGHT_ERROR, true, true, message);
    const core::UncaughtDetail& detail = core::currentUncaughtDetail();
    // The detail is kept apart from the message, so it is used only when both texts agree;
    // otherwise the type and place of another error could be attached to this one.
    if (detail.message == message) {
        e.errorType = detail.type;
        e.place = detail.place;
    }
    target->dispatchEvent(e);
    s.inHandler = false;
    if (!e.isDefaultPrevented())
        qWarning("uncaught error: %s", qPrintable(e.text()));
}

QString prefix()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("WIN");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("MAC");
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("AND");
#elif defined(Q_OS_IOS)
    return QStringLiteral("IOS");
#else
    return QStringLiteral("LNX");
#endif
}

// Reads one field of the kernel's space-separated page counts, where 0 is the total size and 1 the
// resident part. A page is counted as 4096 bytes, so 2560 pages give 10,485,760. The result is 0
// where the file cannot be opened, as on systems without /proc, or has too few fields.
qint64 statmField(int index)
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    if (parts.size() <= index)
        return 0;
    return parts[index].trimmed().toLongLong() * 4096;
}

} // namespace

void ApplicationRuntime::install()
{
    core::setUncaughtErrorHandler(&dispatchUncaught);
    keepFreedHeap();
}

void ApplicationRuntime::keepFreedHeap(qint64 bytes)
{
#if defined(__GLIBC__)
    // mallopt() takes an int, so the amount is clamped first: 5 GiB becomes INT_MAX instead of
    // wrapping, and a negative amount becomes 0. The default of 64 MiB passes unchanged here but
    // is cut to 32 MiB for the mapping threshold below.
    mallopt(M_TRIM_THRESHOLD, int(std::clamp<qint64>(bytes, 0, INT_MAX)));
    // Fixing the trim threshold also stops the allocator from raising its mapping threshold
    // as large blocks come and go, so every buffer of a large payload (the inflated bytes, the
    // decoder's tables) would be mapped afresh and faulted in page by page on each decode.
    // Blocks up to the kept amount come from the kept heap instead; 32 MiB is the most the
    // allocator accepts, and below its own 128 KiB nothing changes.
    mallopt(M_MMAP_THRESHOLD, int(std::clamp<qint64>(bytes, qint64(128) << 10, qint64(32) << 20)));
#else
    Q_UNUSED(bytes);
#endif
}

events::EventDispatcher& ApplicationRuntime::uncaughtErrorEvents() { return *state().uncaught; }

const ApplicationDescriptor& ApplicationRuntime::descriptor()
{
    State& s = state();
    if (!s.descriptor)
        s.descriptor = readDescriptor();
    return *s.descriptor;
}

// Destroys the stored descriptor, so a reference obtained from descriptor() must not be used after
// this; the file is read again on the next request.
void ApplicationRuntime::reload() { state().descriptor.reset(); }

QString ApplicationRuntime::applicationDirectory() { return core::AppPaths::applicationDirectory(); }
QString ApplicationRuntime::storageDirectory() { return core::AppPaths::storageDirectory(); }

QString ApplicationRuntime::runtimeVersion() { return prefix() + QStringLiteral(" 1,0,0,0"); }

QString ApplicationRuntime::operatingSystem()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows ") + QSysInfo::productVersion();
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
#else
    return QStringLiteral("Linux ") + QSysInfo::kernelVersion();
#endif
}

QString ApplicationRuntime::hostKind() { return QStringLiteral("Desktop"); }

double ApplicationRuntime::screenDPI()
{
    // There may be no primary screen; the DPI then falls back to 96 and the two resolution methods
    // to 0.
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() : 96.0;
}

int ApplicationRuntime::screenResolutionX()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() : 0;
}

int ApplicationRuntime::screenResolutionY()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().height() : 0;
}

qint64 ApplicationRuntime::totalMemory() { return statmField(1); }  // resident

// Address space reserved but not resident: 50,000 pages against 20,000 gives 30,000 pages, or
// 122,880,000 bytes. The two fields come from separate reads, and the comparison keeps the result
// from going negative.
qint64 ApplicationRuntime::freeMemory()
{
    const qint64 reserved = statmField(0), resident = statmField(1);
    return reserved > resident ? reserved - resident : 0;
}

void ApplicationRuntime::gc() { ++state().gcRequests; }
int ApplicationRuntime::gcRequests() { return state().gcRequests; }

bool ApplicationRuntime::navigateToURL(const QUrl& url)
{
    // The scheme is checked before the opener is chosen, so a replaced opener sees only what the
    // system browser would. A relative URL has no scheme and is refused, as is "file:".
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")))
        return false;
    State& s = state();
    if (s.opener)
        return s.opener(url);
    return QDesktopServices::openUrl(url);
}

void ApplicationRuntime::setUrlOpener(std::function<bool(const QUrl&)> opener) { state().opener = std::move(opener); }

} // namespace platform::runtime
