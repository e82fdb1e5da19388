#pragma once
// A remote call failed: "service_error" for the error display, then "service_error_log".
// `showAlert` is true when the call had no fault callback, so the display must show the fault.
#include "platform/events/Event.h"
#include "platform/remoting/FaultEvent.h"

#include <memory>

namespace orvalen::event {

class ServiceErrorEvent : public platform::events::Event {
public:
    static inline const QString SERVICE_ERROR = QStringLiteral("service_error");
    static inline const QString SERVICE_ERROR_LOG = QStringLiteral("service_error_log");

    ServiceErrorEvent(const QString& type, std::shared_ptr<platform::remoting::ErrorMessage> errorMessage,
                      bool showAlert, bool bubbles = false, bool cancelable = false,
                      std::shared_ptr<const platform::remoting::FaultEvent> faultEvent = nullptr)
        : Event(type, bubbles, cancelable), errorMessage(std::move(errorMessage)), showAlert(showAlert),
          faultEvent(std::move(faultEvent)) {}

    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<ServiceErrorEvent>(*this); }

    // Shared with the fault event: a listener that amends it is seen by the caller after it.
    std::shared_ptr<platform::remoting::ErrorMessage> errorMessage;
    bool showAlert;
    std::shared_ptr<const platform::remoting::FaultEvent> faultEvent;
    // Set by a listener that has shown the fault as an uncaught error: the fault is then done
    // with, as if the error had left the fault handling.
    bool faultRaised = false;
};

} // namespace orvalen::event
