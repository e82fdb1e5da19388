/*
 * Converts a fault to and from its AMF object, and the class name alone decides what counts as
 * one. Reading hands the fields shared with acknowledgements to readAcknowledge and then takes the
 * fault's own fields itself.
 */
#include "ErrorMessage.h"

#include "platform/amf/AmfClassNames.h"

namespace platform::remoting {

using core::Value;

Value ErrorMessage::extended(const QString& name) const
{
    if (auto o = extendedData.asObject())
        return o->get(name);
    return Value();
}

Value ErrorMessage::toValue() const
{
    return toObject(amf::AmfClassNames::ErrorMessage, {
        {QStringLiteral("correlationId"), correlationId},
        {QStringLiteral("extendedData"), extendedData},
        {QStringLiteral("faultCode"), faultCode},
        {QStringLiteral("faultDetail"), faultDetail},
        {QStringLiteral("faultString"), faultString},
        {QStringLiteral("rootCause"), rootCause},
    });
}

bool ErrorMessage::isError(const Value& v)
{
    auto o = v.asObject();
    return o && o->className == amf::AmfClassNames::ErrorMessage;
}

std::optional<ErrorMessage> ErrorMessage::fromValue(const Value& v)
{
    // This check also guarantees that the asObject() call below yields an object, so `o` needs no
    // second test.
    if (!isError(v))
        return std::nullopt;
    ErrorMessage m;
    m.readAcknowledge(v);
    auto o = v.asObject();
    // A missing or null text becomes an empty string; a value of another kind goes through
    // toString() instead of being dropped.
    auto text = [&](const char* name) {
        const Value x = o->get(QLatin1String(name));
        return x.isNullish() ? QString() : x.toString();
    };
    m.faultCode = text("faultCode");
    m.faultString = text("faultString");
    m.faultDetail = text("faultDetail");
    m.rootCause = o->get(QStringLiteral("rootCause"));
    m.extendedData = o->get(QStringLiteral("extendedData"));
    return m;
}

} // namespace platform::remoting
