#pragma once
// A call failed, by the server's answer or on the client's side (see FaultCodes). The fault
// fields repeat those of `message`, which is shared: a handler that amends the message (an
// error display filling an empty detail) is seen by the handlers after it.
#include "AsyncToken.h"
#include "ErrorMessage.h"

#include <memory>

namespace platform::remoting {

struct FaultEvent {
    QString faultCode;
    QString faultString;
    QString faultDetail;
    core::Value rootCause;
    core::Value extendedData;
    QString messageId;                      // the request's id
    std::shared_ptr<ErrorMessage> message;  // null only for faults made outside the client
    std::shared_ptr<AsyncToken> token;      // null only for faults made outside the client

    static FaultEvent fromMessage(std::shared_ptr<ErrorMessage> message, std::shared_ptr<AsyncToken> token);
};

inline FaultEvent FaultEvent::fromMessage(std::shared_ptr<ErrorMessage> m, std::shared_ptr<AsyncToken> token)
{
    FaultEvent e;
    e.faultCode = m->faultCode;
    e.faultString = m->faultString;
    e.faultDetail = m->faultDetail;
    e.rootCause = m->rootCause;
    e.extendedData = m->extendedData;
    e.messageId = token ? token->message.messageId : m->correlationId;
    e.message = std::move(m);
    e.token = std::move(token);
    return e;
}

} // namespace platform::remoting
