#pragma once
// A call of one operation of a remote destination; `body` is the list of arguments.
#include "AbstractMessage.h"

#include <optional>

namespace platform::remoting {

struct RemotingMessage : AbstractMessage {
    QString operation;
    core::MaybeText source;

    std::vector<core::Value> arguments() const;  // the body's items
    core::Value toValue() const;
    static std::optional<RemotingMessage> fromValue(const core::Value& v);
};

} // namespace platform::remoting
