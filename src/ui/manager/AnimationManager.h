#pragma once
// Advances every running animation from the stage's frame event by the real time elapsed,
// and runs the stage at 60 frames per second while any animation runs (at its former rate
// afterwards). One frame listener serves all animations.
//
// Frame step: elapsed = now - last step; the running animations, from the last added to the
// first, advance by elapsed unless that reaches their duration; those that reach it are then
// finished in the order they were added (end values written, "animation_complete" sent). A
// completion handler may start animations, itself included; they are stepped from the next
// frame on. Driving stops at the first step that leaves nothing running.
#include "ui/core/WeakRef.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <vector>

namespace platform::display { class Stage; }
namespace pexo::core { class Application; }
namespace pexo::animation { class Animation; }

namespace pexo::manager {

class AnimationManager {
public:
    AnimationManager() = delete;

    static void add(const std::shared_ptr<animation::Animation>& animation);
    static void remove(const animation::Animation* animation);
    static bool contains(const animation::Animation* animation);
    static bool playing() { return s_playing; }
    static int runningCount() { return int(s_running.size()); }

    static core::Application* application() { return s_application.get(); }
    // Stops driving (the frame rate goes back), drops every running animation and forgets the
    // root (tests, between cases).
    static void reset();

private:
    friend class core::Application;
    // Keeps the first root; later ones are ignored while it lives.
    static void setApplication(core::Application* application);

    static void startDriving();
    static void stopDriving();
    static void step();

    static inline core::WeakRef<core::Application> s_application;
    static inline platform::events::EventDispatcher::ListenerId s_rootAddedListener = 0;
    static inline platform::events::EventDispatcher::ListenerId s_rootRemovedListener = 0;
    static inline bool s_playing = false;
    static inline qint64 s_lastTime = 0;
    static inline double s_savedFrameRate = 24;
    static inline core::WeakRef<platform::display::Stage> s_stage;
    static inline platform::events::EventDispatcher::ListenerId s_frameListener = 0;
    static inline std::vector<std::shared_ptr<animation::Animation>> s_running;
};

} // namespace pexo::manager
