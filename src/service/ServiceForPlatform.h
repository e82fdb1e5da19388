#pragma once
// A second remoting object, one per call, for the destinations of the platform service that
// has an endpoint of its own. Unlike Service it sets no headers, has no idle lock, sends no
// busy or error events, starts with the session valid and records the server's time from
// every reply. Nothing in the client makes one yet; the configuration reading sets its
// endpoint.
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemoteObject.h"

#include "platform/core/MaybeText.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>

namespace orvalen::service {

class ServiceForPlatform : public std::enable_shared_from_this<ServiceForPlatform> {
public:
    using ResultEvent = platform::remoting::ResultEvent;
    using FaultEvent = platform::remoting::FaultEvent;
    using SuccessHandler = std::function<void(const ResultEvent&)>;
    using FaultHandler = std::function<void(const FaultEvent*)>;

    static inline const QString STREAMING_CHANNEL_ID = QStringLiteral("my-streaming-amf");

    // With `useDefaultChannel` false the shared channel set is first forgotten and built anew,
    // and every later object uses the new one.
    static std::shared_ptr<ServiceForPlatform> create(const QString& destination = QString(),
                                                      SuccessHandler successHandler = nullptr,
                                                      FaultHandler faultHandler = nullptr, bool useDefaultChannel = true);

    std::shared_ptr<platform::remoting::AsyncToken> call(const QString& operation,
                                                         std::vector<platform::core::Value> arguments = {});
    bool isForceSend = false;
    bool showBusyCursor = true;
    platform::remoting::RemoteObject& remoteObject() { return *_remote; }

    static inline platform::core::MaybeText endpoint;
    static inline bool session_invalid = false;
    static inline int requestTimeout = 30;
    static int num();
    static platform::events::EventDispatcher& dispatcher();

    static void clearChannelSet();
    static std::shared_ptr<platform::remoting::ChannelSet> singletonChannelSet();
    // One streaming channel at `endpoint` with the "amf" of its path replaced by "streamingamf".
    static std::shared_ptr<platform::remoting::ChannelSet> singletonStreamingChannelSet();
    // The streaming address: the first "amf" of the path replaced, never one in the host name.
    static QString streamingEndpoint(const QString& endpoint);
    static void addMask() {}
    static void removeMask() {}
    static void resetForTests();

private:
    ServiceForPlatform() = default;
    void debugLine(const QString& type, const std::shared_ptr<platform::remoting::AsyncToken>& token) const;
    void countDown();

    SuccessHandler _successHandler;
    FaultHandler _faultHandler;
    std::shared_ptr<platform::remoting::RemoteObject> _remote;
    bool _counted = false;
};

} // namespace orvalen::service
