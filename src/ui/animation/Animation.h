#pragma once
// A tween of named numeric properties of one target over `duration` milliseconds. Writing
// `currentDuration` writes the interpolated values; reaching `duration` sends
// "animation_complete". AnimationManager advances running animations from the stage's frames.
//
// Animations are shared-owned (make them with std::make_shared): the manager keeps a running
// animation alive. The target is held weakly; once it is gone nothing is written.
#include "IAnimation.h"
#include "AnimationProperty.h"
#include "platform/events/EventDispatcher.h"

#include <QList>

namespace pexo::manager { class AnimationManager; }

namespace pexo::animation {

class Animation : public platform::events::EventDispatcher, public IAnimation {
public:
    explicit Animation(const std::shared_ptr<IAnimatable>& target = nullptr, double duration = 300,
                       std::shared_ptr<const IEase> ease = nullptr);

    std::shared_ptr<IAnimatable> target() const override { return _target.lock(); }
    void setTarget(const std::shared_ptr<IAnimatable>& target) override { _target = target; }
    double duration() const override { return _duration; }
    void setDuration(double ms) override { _duration = ms; }
    double currentDuration() const override { return _currentDuration; }
    void setCurrentDuration(double ms) override;
    std::shared_ptr<const IEase> ease() const override { return _ease; }
    void setEase(std::shared_ptr<const IEase> ease) override { _ease = std::move(ease); }

    void start() override;
    void stop() override;
    void clear() override;
    void add(const QString& property, double endValue,
             double beginValue = std::numeric_limits<double>::quiet_NaN()) override;
    void remove(const QString& property) override;
    void removeAll();

    const QList<AnimationProperty>& properties() const { return _properties; }

private:
    friend class pexo::manager::AnimationManager;
    // Writes the end values and sends the completion, even when the progress already stood
    // at the duration (a zero duration, or a restart without clear()).
    void finish();
    void writeProperties();
    void dispatchComplete();

    std::weak_ptr<IAnimatable> _target;
    double _duration;
    std::shared_ptr<const IEase> _ease;
    double _currentDuration = 0;
    QList<AnimationProperty> _properties;
};

} // namespace pexo::animation
