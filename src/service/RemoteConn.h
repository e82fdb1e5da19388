#pragma once
// The addresses and time-outs of the remoting core. Plain static settings: the server address
// list and the login screens write the addresses, the configuration reading the time-out.
#include "platform/core/MaybeText.h"

#include <QString>

namespace orvalen::service {

using platform::core::MaybeText;

class RemoteConn {
public:
    RemoteConn() = delete;

    // The selected server address, ending with "/" once set. Writing the value it already
    // holds does nothing.
    static const MaybeText& url() { return _url; }
    static void setUrl(const MaybeText& value)
    {
        if (value == _url)
            return;
        _url = value;
    }

    // AMF endpoint of the catering context; the shared channel set is built from it.
    static inline MaybeText endpoint = QStringLiteral("http://127.0.0.1:8080/pos/messagebroker/amf");
    static inline MaybeText endpointCenter;   // the login context's AMF endpoint
    static inline MaybeText messageEndpoint;  // the polling endpoint
    static inline MaybeText fileServiceURL;
    static inline QString messageServiceId = QStringLiteral("my-polling-amf");
    static inline bool NEED_LOCAL_QUERY = true;
    // Seconds before a remote call without an answer fails.
    static inline int requestTimeout = 600;
    // Seconds an HTTP connection of the shared channel may stay without data.
    static inline int maxRequestTimeout = 600;
    static inline const QString LANGUAGE_HEADER = QStringLiteral("flex.messaging.request.language");

    // The compiled values again (tests).
    static void resetForTests()
    {
        _url = QStringLiteral("http://127.0.0.1:8080");
        endpoint = QStringLiteral("http://127.0.0.1:8080/pos/messagebroker/amf");
        endpointCenter = messageEndpoint = fileServiceURL = std::nullopt;
        requestTimeout = 600;
        maxRequestTimeout = 600;
    }

private:
    static inline MaybeText _url = QStringLiteral("http://127.0.0.1:8080");
};

} // namespace orvalen::service
