#pragma once
// The notices of the two resource keepers (the resource file list and the picture package):
// a check's answer, an update's progress and its end. Both keepers send the same types with
// the same payload, each under its own event class.
#include "platform/events/Event.h"

namespace orvalen::event {

class ResourceUpdateEvent : public platform::events::Event {
public:
    static inline const QString CHECK_RESULT = QStringLiteral("checkResult");
    static inline const QString CHECK_FAULT = QStringLiteral("checkFault");
    static inline const QString UPDATE_RESULT = QStringLiteral("updateResult");
    static inline const QString UPDATE_FAULT = QStringLiteral("updateFault");
    static inline const QString UPDATE_PROGRESS = QStringLiteral("updateProgress");

    explicit ResourceUpdateEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}
    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<ResourceUpdateEvent>(*this); }

    int progressValue = 0;
    QString name;
    bool available = false;
    bool force = false;
};

} // namespace orvalen::event
