/*
 * Converts a call to and from its AMF object; an object with another class name is not read.
 */
#include "RemotingMessage.h"

#include "platform/amf/AmfClassNames.h"

namespace platform::remoting {

using core::Value;

std::vector<Value> RemotingMessage::arguments() const
{
    // A body that is not an array looks the same as a call without arguments.
    if (auto a = body.asArray())
        return a->dense;
    return {};
}

Value RemotingMessage::toValue() const
{
    // An absent source is written as null, and fromValue() reads any non-string as absent, so
    // absence survives the round trip.
    return toObject(amf::AmfClassNames::RemotingMessage,
                    {{QStringLiteral("operation"), operation}, {QStringLiteral("source"), source ? Value(*source) : Value::null()}});
}

std::optional<RemotingMessage> RemotingMessage::fromValue(const Value& v)
{
    auto o = v.asObject();
    if (!o || o->className != amf::AmfClassNames::RemotingMessage)
        return std::nullopt;
    RemotingMessage m;
    m.readCommon(v);
    m.operation = o->get(QStringLiteral("operation")).isString() ? o->get(QStringLiteral("operation")).toString() : QString();
    const Value src = o->get(QStringLiteral("source"));
    m.source = src.isString() ? core::MaybeText(*src.asString()) : std::nullopt;
    return m;
}

} // namespace platform::remoting
