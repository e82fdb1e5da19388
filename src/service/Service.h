#pragma once
// The remoting object: one per remote call. A facade makes it with a destination and the
// caller's callbacks, may clear `showBusyCursor` or set `isForceSend`, then calls one
// operation by name with positional arguments.
//
// Around the platform's remoting client the core adds, for every call:
//   headers     "flex.messaging.request.time", "...language", the session's "userDto" and,
//               in statistics mode, "flex.messaging.request.debug"; fixed when made
//   gates       1. the idle lock: more than 30 minutes after the last successful reply of any
//                  call, every call (forced or not) becomes a "SESSION_INVALID" fault
//               2. the session: while `session_invalid`, unforced calls are refused silently
//                  (the fault callback gets no event; nothing is sent)
//   busy count  calls that count into the mask; "maskAdd" at 0 -> 1, "maskRemove" at 1 -> 0
//   faults      "service_error" (for the error display), "service_error_log", then the
//               caller's fault callback
//
// The lock is measured on the runtime's monotonic clock, so changing the wall clock neither
// locks nor unlocks a session.
#include "dto/UserDto.h"

#include "platform/events/EventDispatcher.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemoteObject.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvalen::service {

class Service : public std::enable_shared_from_this<Service> {
public:
    using ResultEvent = platform::remoting::ResultEvent;
    using FaultEvent = platform::remoting::FaultEvent;
    using SuccessHandler = std::function<void(const ResultEvent&)>;
    // Gets null when the call was refused because the session is marked invalid.
    using FaultHandler = std::function<void(const FaultEvent*)>;

    static constexpr qint64 LOCK_MS = 1800000;
    static inline const QString DEBUG_HEADER = QStringLiteral("flex.messaging.request.debug");
    static inline const QString TIME_HEADER = QStringLiteral("flex.messaging.request.time");
    static inline const QString USER_DTO_HEADER = QStringLiteral("userDto");

    // Makes the call object; with `useDefaultChannel` false the caller sets a channel set on
    // remoteObject() itself.
    static std::shared_ptr<Service> create(const QString& destination = QString(), SuccessHandler successHandler = nullptr,
                                           FaultHandler faultHandler = nullptr, bool useDefaultChannel = true);

    // Sends the operation; answers the pending call's handle, or null when refused.
    std::shared_ptr<platform::remoting::AsyncToken> call(const QString& operation,
                                                         std::vector<platform::core::Value> arguments = {});

    bool isForceSend = false;
    bool showBusyCursor = true;
    const QString& destination() const { return _destination; }
    platform::remoting::RemoteObject& remoteObject() { return *_remote; }

    // ---- the state shared by every call --------------------------------------------------
    // The session's user record: its JSON text goes in the "userDto" header.
    static inline std::shared_ptr<dto::UserDto> userDto;
    // While true only forced calls are sent.
    static inline bool session_invalid = true;
    // Told of every call refused because the session is marked invalid, after the caller's
    // fault callback: the shell offers the reconnect again instead of leaving the user with a
    // button that silently does nothing.
    static inline std::function<void(const Service& call)> refusedWhileInvalid;
    // Calls in flight that count into the busy mask; never below 0.
    static int num();
    // Monotonic ms of the last successful reply; none until the first one.
    static std::optional<qint64> lockTime();
    // The language of the language header (the application globals set it; "zh_CN").
    static inline std::function<QString()> languageSource;

    // Forgets the shared channel set, the session record, the user info and the lock time.
    static void clearChannelSet();
    // The shared channel set, built from RemoteConn::endpoint when there is none with an address.
    static std::shared_ptr<platform::remoting::ChannelSet> singletonChannelSet();
    static platform::events::EventDispatcher& dispatcher();

    // Told of every call that passes the gates, just before it is sent: destination,
    // operation and arguments in order. Tests of the callers record through it; nothing else
    // sets it.
    using SendObserver = std::function<void(const Service& call, const QString& operation,
                                            const std::vector<platform::core::Value>& arguments)>;
    static inline SendObserver sendObserver;

    // Back to the state of a fresh start (tests): no channel set, record or lock, the
    // session marked invalid, the busy count at 0, RemoteConn's compiled addresses.
    static void resetForTests();

private:
    Service() = default;
    void invokeHandler(const platform::remoting::InvokeEvent& event);
    void success(const ResultEvent& event);
    void fault(const FaultEvent& event);
    void countDown();
    void release();

    QString _destination;
    SuccessHandler _successHandler;
    FaultHandler _faultHandler;
    std::shared_ptr<platform::remoting::RemoteObject> _remote;
    bool _counted = false;  // this call raised the busy count and has not lowered it yet
    QString _channelAddress;
};

} // namespace orvalen::service
