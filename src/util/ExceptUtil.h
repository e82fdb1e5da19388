#pragma once
// Where the faults of remote calls become something the user sees or something that changes
// the session. It hears the remoting core's "service_error" and, first match wins:
//
//   | fault                                              | action                               |
//   |----------------------------------------------------|--------------------------------------|
//   | detail "SESSION_INVALID", or a duplicate session   | session invalid (whatever the caller)|
//   | detail "POS_BIZ_DATE_CHANGE"                       | "show_msg_biz_wnd" on `dispatcher`   |
//   | the caller has a fault callback                    | nothing more                         |
//   | business fault ("from" "OV"), "bizType" "1"        | "CLIENT_ERROR_BIZ_MSG" on the bus    |
//   | business fault, other kind                         | shown: its detail (or string)        |
//   | a channel fault of the remoting client             | shown: standard text, prefixed with  |
//   |                                                    | the call, " - " and the code         |
//   | any other                                          | shown: detail, " - " and the code    |
//
// Showing a fault sends "CLIENT_ERROR_MSG" on the bus and then reports the detail text through
// the runtime's uncaught-error path, whose handler puts it into an error alert. The fault is
// then done with: the core sends no "service_error_log" for it.
#include "event/ServiceErrorEvent.h"

#include "platform/events/EventDispatcher.h"

namespace orvalen::util {

class ExceptUtil {
public:
    ExceptUtil() = delete;

    static inline const QString POS_BIZ_DATE_CHANGE = QStringLiteral("POS_BIZ_DATE_CHANGE");

    // Registers on the remoting core's dispatcher, once whatever how often it is called.
    static void start();
    static platform::events::EventDispatcher& dispatcher();

    // `event` may be null (a direct call); then nothing marks the fault as shown.
    static void errorMessageHandler(event::ServiceErrorEvent* event,
                                    const std::shared_ptr<platform::remoting::ErrorMessage>& errorMessage,
                                    bool showAlert = false, const platform::remoting::FaultEvent* fault = nullptr);

    // For a caller with a fault callback of its own (it must learn of the failure) that still
    // wants the fault shown as if it had none. The faults handled for every caller (an invalid
    // session, a changed business date) were handled when they arrived and are left alone.
    static void showAsUnhandled(const platform::remoting::FaultEvent& fault);
    // Whether the central error display answers this fault itself, whoever called: an invalid
    // or taken-over session (with the reconnect), a changed business date.
    static bool handledCentrally(const platform::remoting::FaultEvent* fault);
    // What a screen that handles the fault of its own call shows: the fault's detail, else its
    // string, as an uncaught error; nothing for a call never sent or a fault answered centrally,
    // so that the reconnect is not covered by the session's bare code.
    static void reportOwnFault(const platform::remoting::FaultEvent* fault);

    static void resetForTests();

private:
    static void sessionInvalid();
    static void showFault(event::ServiceErrorEvent* event, const QString& faultString, const QString& title,
                          const QString& faultDetail);
};

} // namespace orvalen::util
