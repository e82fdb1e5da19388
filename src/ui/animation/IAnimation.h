/*
 * The contract of a tween: a target, a length and a position in milliseconds, an optional ease and
 * a set of named properties, with calls to run, halt and empty it.
 */
#pragma once
#include "IAnimatable.h"
#include "IEase.h"

#include <QString>
#include <limits>
#include <memory>

namespace pexo::animation {

class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual std::shared_ptr<IAnimatable> target() const = 0;
    virtual void setTarget(const std::shared_ptr<IAnimatable>& target) = 0;
    virtual double duration() const = 0;
    virtual void setDuration(double ms) = 0;
    virtual double currentDuration() const = 0;
    virtual void setCurrentDuration(double ms) = 0;
    virtual std::shared_ptr<const IEase> ease() const = 0;
    virtual void setEase(std::shared_ptr<const IEase> ease) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void clear() = 0;
    // Default arguments follow the static type of the call, so an override has to repeat this NaN
    // default, or the same call would mean different things through the interface and the class.
    virtual void add(const QString& property, double endValue,
                     double beginValue = std::numeric_limits<double>::quiet_NaN()) = 0;
    virtual void remove(const QString& property) = 0;
};

} // namespace pexo::animation
