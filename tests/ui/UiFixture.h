#pragma once
// The toolkit's test bench: a fake clock, a headless 1024 x 768 stage whose frames run only
// when a test steps them, a clean set of global settings and managers, and (on demand) a
// root on the stage. Frames are stepped by hand so each test says exactly when a drain runs.
#include "support/QtPrint.h"
#include "ui/DoroZO.h"
#include "ui/core/Application.h"
#include "ui/manager/AnimationManager.h"
#include "ui/manager/CacheManager.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/Platform.h"
#include "ui/util/RuntimeFigures_p.h"
#include "ui/util/Trace.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"
#include "platform/runtime/HeadlessStage.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace pexo::test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetGlobals();
        util::Platform::setProbeTexts(QStringLiteral("LNX 4,0,8,0"), QStringLiteral("Linux 6.1"), QStringLiteral("Desktop"));
        driver = std::make_unique<platform::runtime::HeadlessStage>(1024, 768, false);
        util::setTraceSink([this](const QString& line) { traces << line; });
        platform::core::setUncaughtErrorHandler([this](const QString& message) { uncaught << message; });
    }

    void TearDown() override
    {
        if (root && root->parent())
            driver->stage().removeChild(root.get());
        root.reset();
        driver.reset();
        resetGlobals();
        util::setTraceSink(nullptr);
        platform::core::setUncaughtErrorHandler(nullptr);
        util::Platform::resetProbe();
        util::detail::setScreenDPIOverride(qQNaN());
        platform::core::Scheduler::instance().clear();
    }

    static void resetGlobals()
    {
        manager::AnimationManager::reset();
        manager::PopUpManager::reset();
        manager::CacheManager::clear();
        DoroZO::resetToDefaults();
    }

    platform::display::Stage& stage() { return driver->stage(); }

    // A root on the stage, its first drain done unless told otherwise.
    template <class App = core::Application>
    std::shared_ptr<App> makeRoot(bool drain = true)
    {
        auto app = std::make_shared<App>();
        root = app;
        stage().addChild(app);
        if (drain)
            frame();
        return app;
    }

    void frame(int n = 1) { driver->stepFrames(n); }

    QImage render() { return driver->render(0xFFFFFFFF); }

    platform::core::FakeClock clock;
    std::unique_ptr<platform::runtime::HeadlessStage> driver;
    std::shared_ptr<core::Application> root;
    QStringList traces;
    QStringList uncaught;
};

// 0xRRGGBB of a pixel of a rendered image.
inline quint32 rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

} // namespace pexo::test
