#pragma once
// A call answered: the operation's return value, the answer and the request.
#include "AcknowledgeMessage.h"
#include "AsyncToken.h"

#include <memory>

namespace platform::remoting {

struct ResultEvent {
    core::Value result;
    AcknowledgeMessage message;
    std::shared_ptr<AsyncToken> token;

    QString messageId() const { return token ? token->message.messageId : QString(); }
};

} // namespace platform::remoting
