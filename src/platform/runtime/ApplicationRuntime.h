#pragma once
// The application's view of its runtime: the descriptor beside the executable, its folders,
// the system probe texts, screen and memory figures, opening a URL in the system browser, a
// garbage-collection request, and the uncaught-error event.
//
// Uncaught errors: install() routes every exception that escapes a guarded callback
// (listeners, timers, delayed calls, network results) to uncaughtErrorEvents() as an
// UncaughtErrorEvent. The loop goes on. When no listener prevents the event's default, the
// message also goes to the warning trace.
//
// The descriptor is "application.xml" in the application directory:
//   <application><id>…</id><versionNumber>…</versionNumber><versionLabel>…</versionLabel>
//   <name>…</name><description>…</description></application>
// A missing or broken file gives the defaults (id from AppPaths, version "0.0.0") and a
// warning, never a failure.
#include "platform/events/EventDispatcher.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace platform::runtime {

struct ApplicationDescriptor {
    QString id;
    QString versionNumber;
    QString versionLabel;
    QString name;
    QString description;
};

class ApplicationRuntime {
public:
    static constexpr const char* kDescriptorFile = "application.xml";

    // Makes uncaught errors the uncaught-error event and sets the heap policy (idempotent).
    static void install();

    // Heap policy: up to `bytes` of freed heap stay with the process for reuse instead of
    // going back to the system at once. Decoding one large payload after another (the code
    // tables after login) then does not fault the same memory in again for each one; blocks
    // up to that size (32 MiB at most) are taken from the kept heap rather than mapped apart.
    static constexpr qint64 DefaultKeptHeapBytes = qint64(64) << 20;
    static void keepFreedHeap(qint64 bytes = DefaultKeptHeapBytes);
    static events::EventDispatcher& uncaughtErrorEvents();

    // Read once on first use; reload() reads the file again (tests).
    static const ApplicationDescriptor& descriptor();
    static void reload();
    static QString applicationDirectory();
    static QString storageDirectory();

    // Probe texts: "LNX 1,0,0,0" / "WIN …" / "MAC …" (runtime version), "Linux 6.1" /
    // "Windows 10" / "Mac OS 14.2" (operating system) and "Desktop" (host kind).
    static QString runtimeVersion();
    static QString operatingSystem();
    static QString hostKind();
    static double screenDPI();
    static int screenResolutionX();
    static int screenResolutionY();

    // Memory in bytes: in use by the process, and reserved by it but not in use.
    static qint64 totalMemory();
    static qint64 freeMemory();
    // A request to collect garbage: nothing to collect here, so it only counts.
    static void gc();
    static int gcRequests();

    // Opens the URL in the system browser; only http, https and mailto are passed on.
    static bool navigateToURL(const QUrl& url);
    // Tests replace the opener (nullptr restores the system browser).
    static void setUrlOpener(std::function<bool(const QUrl&)> opener);

private:
    ApplicationRuntime() = delete;
};

} // namespace platform::runtime
