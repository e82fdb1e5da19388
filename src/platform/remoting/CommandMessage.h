#pragma once
// A message to the messaging system itself rather than to a destination; the remoting client
// sends the ping that opens a channel (`ClientPing`) before its first call.
#include "AbstractMessage.h"

#include <optional>

namespace platform::remoting {

struct CommandMessage : AbstractMessage {
    enum Operation : int { Subscribe = 0, Unsubscribe = 1, Poll = 2, ClientSync = 4, ClientPing = 5, Login = 8, Logout = 9, Disconnect = 12, Unknown = 10000 };

    int operation = Unknown;
    QString correlationId;

    core::Value toValue() const;
    static std::optional<CommandMessage> fromValue(const core::Value& v);
};

} // namespace platform::remoting
