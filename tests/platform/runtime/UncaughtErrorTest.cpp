/*
 * Throws errors from event listeners, timers, frames and delayed calls, and checks that they reach
 * the application as uncaught-error events while the clock and the stage run on. The fixture hooks
 * a listener into the process-wide error dispatcher and gathers the messages; tests raise errors
 * by clicking a HeadlessStage or advancing a FakeClock, so no step waits on real time. Other tests
 * check the descriptor read from application.xml and the answers of ApplicationRuntime's static
 * calls. The dispatcher, the scheduler and the URL opener outlive a test, so what a test sets
 * there it must take back.
 */
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/events/UncaughtErrorEvent.h"
#include "platform/runtime/ApplicationRuntime.h"
#include "platform/runtime/HeadlessStage.h"
#include "platform/runtime/Timer.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace platform::runtime;
using namespace platform::events;
using platform::core::FakeClock;
using platform::core::Scheduler;

namespace {
struct Runtime : ::testing::Test {
    FakeClock clock;
    QStringList errors;
    EventDispatcher::ListenerId id = 0;
    Runtime()
    {
        ApplicationRuntime::install();
        // The listener captures this, so its id is kept for the destructor to remove it before the
        // errors list is destroyed.
        id = ApplicationRuntime::uncaughtErrorEvents().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [this](Event& e) {
            errors << static_cast<UncaughtErrorEvent&>(e).error;
            e.preventDefault();
        });
    }
    ~Runtime() override
    {
        ApplicationRuntime::uncaughtErrorEvents().removeEventListener(id);
        platform::core::setUncaughtErrorHandler(nullptr);
        // Runs in the destructor's body, while the clock member still exists; calls left in the
        // scheduler would otherwise reach into the next test.
        Scheduler::instance().clear();
    }
};
} // namespace

TEST_F(Runtime, ErrorsFromListenersAndTimersReachTheApplicationAndTheLoopGoesOn)
{
    HeadlessStage h(100, 100);
    auto target = std::make_shared<platform::display::Sprite>();
    target->graphics().beginFill(0);
    target->graphics().drawRect(0, 0, 50, 50);
    h.stage().addChild(target);
    int clicksAfter = 0;
    // Registered ahead of the counting listener, so clicksAfter reaches 1 only if dispatch carries
    // on past a listener that threw.
    target->addEventListener(MouseEvent::CLICK, [](Event&) { throw std::runtime_error("listener broke"); });
    target->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicksAfter; });
    // Two ticks 100 ms apart fall at 100 and 200 ms, both inside the 250 ms advanced below.
    Timer timer(100, 2);
    int ticks = 0;
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
        ++ticks;
        throw std::runtime_error("timer broke");
    });
    timer.start();
    int frames = 0;
    h.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) {
        // Just the first frame throws, which leaves a single "frame broke" in the list; the later
        // frames show that the loop survived it.
        if (++frames == 1)
            throw std::logic_error("frame broke");
    });

    h.click(10, 10);
    clock.advance(250);
    EXPECT_EQ(clicksAfter, 1);
    EXPECT_EQ(ticks, 2);  // the timer kept running after its listener threw
    EXPECT_GE(frames, 5);  // and so did the frames
    // The order counts too: the click fails before the clock moves, the first frame comes before
    // 100 ms, then the two ticks follow.
    EXPECT_EQ(errors, QStringList({"listener broke", "frame broke", "timer broke", "timer broke"}));
}

TEST_F(Runtime, AFailingUncaughtErrorHandlerDoesNotLoop)
{
    // This listener fails while an error is being reported. If its own error were reported in
    // turn, it would be called for that one as well, without end; the fixture's list therefore has
    // to hold "first" alone.
    ApplicationRuntime::uncaughtErrorEvents().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR,
                                                               [](Event&) { throw std::runtime_error("handler broke"); });
    platform::core::guarded([] { throw std::runtime_error("first"); });
    EXPECT_EQ(errors, QStringList({"first"}));
    ApplicationRuntime::uncaughtErrorEvents().removeAllEventListeners();
}

TEST(ApplicationRuntimeTest, DescriptorFromBesideTheExecutable)
{
    TempStorage dirs;
    ApplicationRuntime::reload();
    EXPECT_EQ(ApplicationRuntime::descriptor().versionNumber, "0.0.0");  // no file: defaults
    QFile f(QDir(dirs.appPath()).filePath("application.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<application xmlns=\"urn:x\"><id>talvero.pad</id>"
            "<versionNumber>2.3.1</versionNumber><name>点菜</name><description>@stats</description></application>");
    // Closing flushes QFile's buffer, so reload() finds the whole text on disk.
    f.close();
    ApplicationRuntime::reload();
    EXPECT_EQ(ApplicationRuntime::descriptor().id, "talvero.pad");
    EXPECT_EQ(ApplicationRuntime::descriptor().versionNumber, "2.3.1");
    EXPECT_EQ(ApplicationRuntime::descriptor().name, QString::fromUtf8("点菜"));
    EXPECT_EQ(ApplicationRuntime::descriptor().description, "@stats");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<application><id>x</id><versionNumber>");  // broken
    f.close();
    ApplicationRuntime::reload();
    // A file that breaks off gives the defaults again, not the 2.3.1 read before it.
    EXPECT_EQ(ApplicationRuntime::descriptor().versionNumber, "0.0.0");
    ApplicationRuntime::reload();
}

TEST(ApplicationRuntimeTest, ProbeTextsAndBrowserOpening)
{
    EXPECT_TRUE(ApplicationRuntime::runtimeVersion().startsWith("LNX "));
    EXPECT_TRUE(ApplicationRuntime::operatingSystem().contains("Linux"));
    EXPECT_EQ(ApplicationRuntime::hostKind(), "Desktop");
    EXPECT_GT(ApplicationRuntime::totalMemory(), 0);
    QList<QUrl> opened;
    // Takes the browser's place and records each URL it is handed. One entry after two calls means
    // the file: URL was refused before the opener was reached.
    ApplicationRuntime::setUrlOpener([&](const QUrl& u) { opened << u; return true; });
    EXPECT_TRUE(ApplicationRuntime::navigateToURL(QUrl("http://update.example/app")));
    EXPECT_FALSE(ApplicationRuntime::navigateToURL(QUrl("file:///bin/sh")));  // only web and mail links
    EXPECT_EQ(opened.size(), 1);
    // The opener refers to the local list, so it must be taken out before the list goes.
    ApplicationRuntime::setUrlOpener(nullptr);
    const int before = ApplicationRuntime::gcRequests();
    ApplicationRuntime::gc();
    EXPECT_EQ(ApplicationRuntime::gcRequests(), before + 1);
}

// C++ errors carry no stack: the report names the error's class and where it was caught, and
// the text puts the message first so a reader cut short still sees the reason.
TEST_F(Runtime, ReportNamesTheErrorTypeAndThePlaceAfterTheMessage)
{
    struct Case {
        const char* name;
        std::function<void()> raise;
        QString type;
        QString place;
    };
    HeadlessStage h(100, 100);
    auto target = std::make_shared<platform::display::Sprite>();
    target->graphics().beginFill(0);
    target->graphics().drawRect(0, 0, 50, 50);
    h.stage().addChild(target);
    target->addEventListener(MouseEvent::CLICK, [](Event&) { throw std::invalid_argument("bad tap"); });
    struct Seen {
        QString error, errorType, place, text;
    };
    QList<Seen> seen;
    auto listener = ApplicationRuntime::uncaughtErrorEvents().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
        const auto& u = static_cast<UncaughtErrorEvent&>(e);
        seen << Seen{u.error, u.errorType, u.place, u.text()};
    });
    // Three ways in: an exception in a listener, whose place is the event type and the target's
    // class; one in a scheduled call; and a plain text with no exception behind it, which gets the
    // type "Error" and an empty place. Type names are expected without their std:: prefix.
    const Case cases[] = {
        {"listener", [&] { h.click(10, 10); }, QStringLiteral("invalid_argument"), QStringLiteral("click on Sprite")},
        {"delayed call",
         [&] {
             // Due at 5 ms, so advancing by 10 runs it before raise() returns.
             Scheduler::instance().callLater(5, [] { throw std::out_of_range("late"); });
             clock.advance(10);
         },
         QStringLiteral("out_of_range"), QStringLiteral("delayed call")},
        {"reported text", [] { platform::core::reportUncaught(QStringLiteral("server said no")); }, QStringLiteral("Error"), QString()},
    };
    for (const Case& c : cases) {
        seen.clear();
        c.raise();
        ASSERT_EQ(seen.size(), 1) << c.name;
        EXPECT_EQ(seen[0].errorType, c.type) << c.name;
        EXPECT_EQ(seen[0].place, c.place) << c.name;
        EXPECT_TRUE(seen[0].text.startsWith(seen[0].error + QStringLiteral("\r"))) << c.name;
    }
    ApplicationRuntime::uncaughtErrorEvents().removeEventListener(listener);
}
