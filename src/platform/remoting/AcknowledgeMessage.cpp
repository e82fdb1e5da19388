/*
 * Adds the correlation id to the shared message fields and recognises answers by their class name.
 * fromValue checks the name before it reads, and that check already demands an object, so the read
 * that follows cannot fail.
 */
#include "AcknowledgeMessage.h"

#include "platform/amf/AmfClassNames.h"

namespace platform::remoting {

using core::Value;

Value AcknowledgeMessage::toValue() const
{
    return toObject(amf::AmfClassNames::AcknowledgeMessage, {{QStringLiteral("correlationId"), correlationId}});
}

bool AcknowledgeMessage::isAcknowledge(const Value& v)
{
    auto o = v.asObject();
    return o && (o->className == amf::AmfClassNames::AcknowledgeMessage || o->className == amf::AmfClassNames::ErrorMessage);
}

bool AcknowledgeMessage::readAcknowledge(const Value& v)
{
    if (!readCommon(v))
        return false;
    // `v` is known to be an object here, because readCommon returned true.
    const Value c = v.asObject()->get(QStringLiteral("correlationId"));
    correlationId = c.isString() ? *c.asString() : QString();
    return true;
}

std::optional<AcknowledgeMessage> AcknowledgeMessage::fromValue(const Value& v)
{
    if (!isAcknowledge(v))
        return std::nullopt;
    AcknowledgeMessage m;
    m.readAcknowledge(v);
    return m;
}

} // namespace platform::remoting
