/*
 * Defines the event that reports a finished animation to its listeners.
 */
#pragma once
#include "platform/events/Event.h"

#include <QString>

namespace pexo::animation {

class AnimationEvent : public platform::events::Event {
public:
    static inline const QString COMPLETE = QStringLiteral("animation_complete");

    explicit AnimationEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
    AnimationEvent(const AnimationEvent& other) = default;

    // Copies as AnimationEvent, so a copy held through the base pointer keeps its type; a subclass
    // has to override this again to keep its own.
    std::unique_ptr<platform::events::Event> clone() const override
    {
        return std::make_unique<AnimationEvent>(*this);
    }
};

} // namespace pexo::animation
