#pragma once
// A dialog's answer to whoever opened it: "ok" with the chosen value in `data`, or "cancel".
#include "platform/core/Value.h"
#include "platform/events/Event.h"

namespace orvalen::event {

class EventForApp : public platform::events::Event {
public:
    static inline const QString OK = QStringLiteral("ok");
    static inline const QString CANCEL = QStringLiteral("cancel");

    explicit EventForApp(const QString& type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<EventForApp>(*this); }

    platform::core::Value data;  // none unless the sender sets it
};

} // namespace orvalen::event
