/*
 * Advances all running animations from one frame listener on the application's stage. add() starts
 * the clock with the first animation, step() moves each one on by the time passed and finishes
 * those that are due, and the clock stops in the step that finds none left. s_playing says that
 * there is work to do, while s_stage says that frames are being received; the two differ while the
 * root is off the stage.
 */
#include "AnimationManager.h"

#include "ui/animation/Animation.h"
#include "ui/core/Application.h"
#include "ui/util/Trace.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Timing.h"

#include <algorithm>

namespace pexo::manager {

using animation::Animation;
using platform::events::Event;

void AnimationManager::setApplication(core::Application* application)
{
    // The first application is kept until reset(); later ones and null are ignored.
    if (s_application.get() || !application)
        return;
    s_application.reset(application);
    // Animations started while the root was off the stage begin once it is on one.
    s_rootAddedListener = application->addEventListener(Event::ADDED_TO_STAGE, [application](Event& e) {
        if (e.target() == application && s_playing && !s_stage.get())
            startDriving();
    });
    s_rootRemovedListener = application->addEventListener(Event::REMOVED_FROM_STAGE, [application](Event& e) {
        if (e.target() == application && s_stage.get())
            stopDriving(); // still playing: resumes on the next stage
    });
}

void AnimationManager::add(const std::shared_ptr<Animation>& animation)
{
    if (!animation || contains(animation.get()))
        return;
    s_running.push_back(animation);
    if (!s_playing) {
        util::debug("[AnimationManager] Animation Start");
        // Set even when there is no stage yet, since the root's listener checks it to begin
        // driving later.
        s_playing = true;
        startDriving();
    }
}

// The clock is not stopped here; the next step() finds the list empty and does that.
void AnimationManager::remove(const Animation* animation)
{
    if (!animation)
        return;
    std::erase_if(s_running, [animation](const std::shared_ptr<Animation>& a) { return a.get() == animation; });
}

bool AnimationManager::contains(const Animation* animation)
{
    return animation && std::any_of(s_running.begin(), s_running.end(),
                                    [animation](const std::shared_ptr<Animation>& a) { return a.get() == animation; });
}

void AnimationManager::startDriving()
{
    core::Application* root = s_application.get();
    platform::display::Stage* stage = root ? root->stage() : nullptr;
    // A second start would save the raised frame rate of 60 as the one to restore.
    if (!stage || s_stage.get())
        return;
    s_stage.reset(stage);
    s_savedFrameRate = stage->frameRate();
    stage->setFrameRate(60);
    // Taken afresh, so that time spent off the stage does not count as elapsed.
    s_lastTime = platform::runtime::getTimer();
    s_frameListener = stage->addEventListener(Event::ENTER_FRAME, [](Event&) { step(); });
}

void AnimationManager::stopDriving()
{
    if (platform::display::Stage* stage = s_stage.get()) {
        stage->setFrameRate(s_savedFrameRate);
        stage->removeEventListener(Event::ENTER_FRAME, s_frameListener);
    }
    // An empty s_stage is what lets startDriving() run again; the running animations are left
    // untouched.
    s_stage.reset();
    s_frameListener = 0;
}

void AnimationManager::step()
{
    const qint64 now = platform::runtime::getTimer();
    const double elapsed = double(now - s_lastTime);
    s_lastTime = now;

    // A snapshot: writing properties may start or stop animations.
    const std::vector<std::shared_ptr<Animation>> running = s_running;
    std::vector<std::shared_ptr<Animation>> finished;
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        const std::shared_ptr<Animation>& a = *it;
        // An earlier animation's property write may have removed this one.
        if (!contains(a.get()))
            continue;
        // With 16 elapsed and a duration of 300, an animation at 250 moves to 266, while one at
        // 290 would reach 306 and is finished instead. Finishing waits until the others have
        // advanced.
        if (a->currentDuration() + elapsed < a->duration())
            a->setCurrentDuration(a->currentDuration() + elapsed);
        else
            finished.push_back(a);
    }
    // From the end of that list: in the order the animations were added. Each leaves the
    // running list before its completion is sent, so a handler that starts it again keeps it.
    for (auto it = finished.rbegin(); it != finished.rend(); ++it) {
        remove(it->get());
        (*it)->finish();
    }

    // Tested after the completions, because a handler may have added an animation that keeps the
    // clock running.
    if (s_running.empty()) {
        util::debug("[AnimationManager]  Animation Stop");
        stopDriving();
        s_playing = false;
    }
}

// Drops the animations without finishing them. The root's listeners must go before s_application
// is emptied, as it is the only way to reach them; after that setApplication() accepts a new root.
void AnimationManager::reset()
{
    stopDriving();
    s_running.clear();
    s_playing = false;
    if (core::Application* root = s_application.get()) {
        root->removeEventListener(Event::ADDED_TO_STAGE, s_rootAddedListener);
        root->removeEventListener(Event::REMOVED_FROM_STAGE, s_rootRemovedListener);
    }
    s_rootAddedListener = s_rootRemovedListener = 0;
    s_application.reset();
}

} // namespace pexo::manager
