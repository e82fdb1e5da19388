/*
 * Turns a moment of the tween into values on the target: progress over duration gives a fraction,
 * the ease bends it, and each property is set that far between its start and end.
 * setCurrentDuration serves ordinary steps and finish the end; both write first and send the
 * completion second, so listeners run after the last write.
 */
#include "Animation.h"

#include "ui/animation/AnimationEvent.h"
#include "ui/manager/AnimationManager.h"

#include <cmath>

namespace pexo::animation {

Animation::Animation(const std::shared_ptr<IAnimatable>& target, double duration, std::shared_ptr<const IEase> ease)
    : _target(target), _duration(duration), _ease(std::move(ease))
{
}

void Animation::setCurrentDuration(double ms)
{
    if (ms == _currentDuration)
        return;
    _currentDuration = ms;
    writeProperties();
    // The match must be exact: with a duration of 300, a step to 310 writes values but sends no
    // completion, so the caller has to land on 300.
    if (_currentDuration == _duration)
        dispatchComplete();
}

void Animation::finish()
{
    if (_currentDuration != _duration) {
        setCurrentDuration(_duration);
        return;
    }
    writeProperties();
    dispatchComplete();
}

void Animation::writeProperties()
{
    const std::shared_ptr<IAnimatable> target = _target.lock();
    if (!target || _properties.isEmpty())
        return;
    // A zero duration has no way through; it stands at its end.
    double p = _duration > 0 ? _currentDuration / _duration : 1;
    const double ratio = _ease ? _ease->getRatio(p) : p;
    for (AnimationProperty& property : _properties) {
        // An open start is filled in here and kept for later steps. From 20 to 120, a ratio of
        // 0.25 writes 45.
        if (std::isnan(property.from))
            property.from = target->getAnimatableProperty(property.name);
        target->setAnimatableProperty(property.name, (property.to - property.from) * ratio + property.from);
    }
}

void Animation::dispatchComplete()
{
    AnimationEvent event(AnimationEvent::COMPLETE);
    dispatchEvent(event);
}

void Animation::start()
{
    // Without a shared owner the lock gives null and nothing is started.
    if (auto self = std::dynamic_pointer_cast<Animation>(weak_from_this().lock()))
        manager::AnimationManager::add(self);
}

void Animation::stop()
{
    manager::AnimationManager::remove(this);
}

void Animation::clear()
{
    // Set directly, not through setCurrentDuration, so rewinding writes nothing to the target.
    _currentDuration = 0;
    removeAll();
}

void Animation::add(const QString& property, double endValue, double beginValue)
{
    // A name already listed gets the new range in place, so a property has one entry.
    for (AnimationProperty& p : _properties) {
        if (p.name == property) {
            p.from = beginValue;
            p.to = endValue;
            return;
        }
    }
    _properties.append(AnimationProperty{property, beginValue, endValue});
}

void Animation::remove(const QString& property)
{
    _properties.removeIf([&](const AnimationProperty& p) { return p.name == property; });
}

void Animation::removeAll() { _properties.clear(); }

} // namespace pexo::animation
