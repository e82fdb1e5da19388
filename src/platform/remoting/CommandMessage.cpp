/*
 * Converts a command message to and from its AMF object, using the class name as the type tag:
 * writing sets it, and reading returns nothing for any other tag.
 */
#include "CommandMessage.h"

#include "platform/amf/AmfClassNames.h"

namespace platform::remoting {

using core::Value;

Value CommandMessage::toValue() const
{
    return toObject(amf::AmfClassNames::CommandMessage,
                    {{QStringLiteral("correlationId"), correlationId}, {QStringLiteral("operation"), Value(operation)}});
}

std::optional<CommandMessage> CommandMessage::fromValue(const Value& v)
{
    auto o = v.asObject();
    if (!o || o->className != amf::AmfClassNames::CommandMessage)
        return std::nullopt;
    CommandMessage m;
    m.readCommon(v);
    // The field is a plain int, so a number outside the enum is kept.
    m.operation = int(o->get(QStringLiteral("operation")).toInt(Unknown));
    const Value c = o->get(QStringLiteral("correlationId"));
    m.correlationId = c.isString() ? *c.asString() : QString();
    return m;
}

} // namespace platform::remoting
