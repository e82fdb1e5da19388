#pragma once
// The handle of one pending call: the request message as it was sent (destination,
// operation, message id, arguments). Result and fault events carry it back.
#include "RemotingMessage.h"

namespace platform::remoting {

struct AsyncToken {
    RemotingMessage message;
};

} // namespace platform::remoting
