#pragma once
// The request of a call has been taken for sending (it may still wait for the channel to
// connect).
#include "AsyncToken.h"

#include <memory>

namespace platform::remoting {

struct InvokeEvent {
    std::shared_ptr<AsyncToken> token;
};

} // namespace platform::remoting
