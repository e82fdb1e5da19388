#pragma once
// A fault answer. Servers fill `extendedData` on their business faults; the remoting client
// makes the same message for its own faults (a failed channel, a time-out), so callers read
// one shape whatever went wrong.
#include "AcknowledgeMessage.h"

#include <optional>

namespace platform::remoting {

struct ErrorMessage : AcknowledgeMessage {
    QString faultCode;
    QString faultString;
    QString faultDetail;
    core::Value rootCause;
    core::Value extendedData;  // an object (a map of names to values), or null

    // A member of `extendedData`, undefined when it is missing.
    core::Value extended(const QString& name) const;

    core::Value toValue() const;
    static std::optional<ErrorMessage> fromValue(const core::Value& v);
    static bool isError(const core::Value& v);
};

} // namespace platform::remoting
