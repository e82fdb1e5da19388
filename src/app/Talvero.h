#pragma once
// The application root. Construction, in this order: the update notice is asked for, the
// toolkit's background colour set, "程序启动..." logged, the missing defaults of the local
// settings written and copied into AppDataManager and the toolkit's look, the uncaught-error
// display and the busy mask wired, and the built-in bitmaps made. Its children: the background
// picture, then the main view above it; 200 ms later the login screen.
//
//   key                   default  effect at start
//   hotelFoodColumn       "3"      -
//   hotelFoodRow          "3"      -
//   hotelFoodImageSource  "0"      "0": picture cache off, else on
//   hotelFontScale        "1"      the toolkit's font scale
//   assetsAutoUpdate      "0"      "0": auto update on ("0" means on), else off
//   useEnglishLanguage    "0"      "0": off, else on
//   useLevelMenu          "0"      "0": off, else on
//
// The design surface is 1024 x 768, stretched to the stage on each axis on its own.
#include "ui/core/Application.h"

#include "platform/core/Scheduler.h"

#include <functional>
#include <memory>

namespace pexo::component { class Image; }
namespace platform::events { class Event; }

namespace orvalen::app {

class MainView;

namespace detail {
// Runs before the root itself is built: the update notice is asked for, and the toolkit's
// background colour is white for the root and everything made after it.
struct BeforeRoot {
    BeforeRoot();
};
} // namespace detail

class Talvero : private detail::BeforeRoot, public pexo::core::Application {
public:
    static constexpr double DESIGN_WIDTH = 1024;
    static constexpr double DESIGN_HEIGHT = 768;
    static constexpr qint64 LOGIN_DELAY_MS = 200;
    static constexpr qint64 GC_INTERVAL_MS = 30000;

    Talvero();
    ~Talvero() override;

    // Where an uncaught error ends after its alert, and what the login screen's "设置" opens:
    // the settings screen, once one is installed here.
    static inline std::function<void()> openSettings;

    std::shared_ptr<pexo::component::Image> backgroundImage() const { return _background; }
    std::shared_ptr<MainView> mainView() const { return _mainView; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;

private:
    void writeDefaultsAndCopy();
    void uncaughtErrorHandler(platform::events::Event& event);
    void showLoginView();
    void appGarbageCollection();

    std::shared_ptr<pexo::component::Image> _background;
    std::shared_ptr<MainView> _mainView;
    quint64 _uncaughtListener = 0;
    quint64 _maskAddListener = 0;
    quint64 _maskRemoveListener = 0;
    platform::core::Scheduler::TaskId _loginTask = 0;
    platform::core::Scheduler::TaskId _gcTask = 0;
};

} // namespace orvalen::app
