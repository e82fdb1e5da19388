#pragma once
// A connection to an interface server failed: the type is "INTSERVER_ERROR" followed by the
// service code of the command being sent, `msg` the text of the failure.
#include "platform/events/Event.h"

namespace orvalen::event {

class IntServerEvent : public platform::events::Event {
public:
    static inline const QString ERROR = QStringLiteral("INTSERVER_ERROR");

    explicit IntServerEvent(const QString& type, const QString& msg = QString(), bool bubbles = false,
                            bool cancelable = false)
        : Event(type, bubbles, cancelable), msg(msg) {}

    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<IntServerEvent>(*this); }

    QString msg;
};

} // namespace orvalen::event
