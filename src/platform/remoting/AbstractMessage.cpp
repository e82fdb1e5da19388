/*
 * Turns the shared message fields into a value object and back, for message types that add members
 * of their own. Writing puts the subclass's members and the shared ones in one list, sorts it by
 * name and wraps it under the class name. Reading overwrites the shared fields from an object and
 * falls back to a default where a member has the wrong type. Headers stay an ordered list of
 * pairs, searched by exact name.
 */
#include "AbstractMessage.h"

#include <QUuid>
#include <algorithm>

namespace platform::remoting {

using core::Value;

Value AbstractMessage::header(const QString& name) const
{
    for (const auto& [k, v] : headers)
        if (k == name)
            return v;
    return Value();
}

void AbstractMessage::setHeader(const QString& name, Value value) { setNamed(headers, name, std::move(value)); }

void AbstractMessage::setNamed(std::vector<std::pair<QString, Value>>& list, const QString& name, Value value)
{
    for (auto& [k, v] : list) {
        if (k == name) {
            v = std::move(value);
            return;
        }
    }
    list.emplace_back(name, std::move(value));
}

QString AbstractMessage::createMessageId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

Value AbstractMessage::toObject(const QString& className, std::vector<std::pair<QString, Value>> members) const
{
    members.emplace_back(QStringLiteral("body"), body);
    members.emplace_back(QStringLiteral("clientId"), clientId ? Value(*clientId) : Value::null());
    members.emplace_back(QStringLiteral("destination"), destination);
    members.emplace_back(QStringLiteral("headers"), Value::object(headers));
    members.emplace_back(QStringLiteral("messageId"), messageId);
    members.emplace_back(QStringLiteral("timeToLive"), Value(double(timeToLive)));
    members.emplace_back(QStringLiteral("timestamp"), Value(double(timestamp)));
    // An acknowledgement's members, for example, come out as body, clientId, correlationId,
    // destination and so on, wherever the subclass's own stood in the list.
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return Value::object(std::move(members), className);
}

bool AbstractMessage::readCommon(const Value& v)
{
    auto o = v.asObject();
    if (!o)
        return false;
    body = o->get(QStringLiteral("body"));
    const Value cid = o->get(QStringLiteral("clientId"));
    clientId = cid.isString() ? core::MaybeText(*cid.asString()) : std::nullopt;
    destination = o->get(QStringLiteral("destination")).isString() ? o->get(QStringLiteral("destination")).toString() : QString();
    // Cleared first, so that reading into a message already in use leaves no old headers behind
    // when the new object has none.
    headers.clear();
    if (auto h = o->get(QStringLiteral("headers")).asObject())
        headers = h->properties;
    const Value id = o->get(QStringLiteral("messageId"));
    messageId = id.isString() ? *id.asString() : QString();
    timestamp = o->get(QStringLiteral("timestamp")).toInt(0);
    timeToLive = o->get(QStringLiteral("timeToLive")).toInt(0);
    return true;
}

} // namespace platform::remoting
