#pragma once
// The answer to a message: `correlationId` is the id of the message it answers, `body` the
// operation's result. The server's client id for this client comes in the "DSId" header.
#include "AbstractMessage.h"

#include <optional>

namespace platform::remoting {

struct AcknowledgeMessage : AbstractMessage {
    QString correlationId;

    core::Value toValue() const;
    // Accepts acknowledge messages and their error form (an ErrorMessage is an acknowledgement too).
    static std::optional<AcknowledgeMessage> fromValue(const core::Value& v);
    static bool isAcknowledge(const core::Value& v);

protected:
    bool readAcknowledge(const core::Value& v);
};

} // namespace platform::remoting
