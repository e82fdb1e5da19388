/*
 * Builds a request from the object's current settings and passes it to the channel set, which as a
 * friend can report back through deliverResult() and deliverFault(). The token that call() returns
 * holds the request and is the one the events carry, so a handler can match an answer to its call.
 * Handlers run inside core::guarded, from a local copy.
 */
#include "RemoteObject.h"

#include "ChannelSet.h"
#include "FaultCodes.h"
#include "RemotingTexts.h"

#include "platform/core/Clock.h"
#include "platform/core/Uncaught.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform::remoting {

using core::Value;

std::shared_ptr<RemoteObject> RemoteObject::create(const QString& destination)
{
    // The constructor is private, so make_shared cannot be used; call() relies on shared ownership
    // for shared_from_this().
    return std::shared_ptr<RemoteObject>(new RemoteObject(destination));
}

void RemoteObject::setHeader(const QString& name, Value value) { AbstractMessage::setNamed(_headers, name, std::move(value)); }

void RemoteObject::clearHandlers()
{
    onInvoke = nullptr;
    onResult = nullptr;
    onFault = nullptr;
}

std::shared_ptr<AsyncToken> RemoteObject::call(const QString& operation, std::vector<Value> arguments)
{
    auto token = std::make_shared<AsyncToken>();
    RemotingMessage& m = token->message;
    m.destination = _destination;
    m.operation = operation;
    m.source = _source;
    m.body = Value::array(std::move(arguments));
    m.headers = _headers;
    // Goes into the message's own copy, leaving `_headers` unchanged.
    if (_userInfo)
        m.setHeader(userInfoHeader(), *_userInfo);
    m.clientId = _clientId;
    m.messageId = AbstractMessage::createMessageId();
    m.timestamp = core::Clock::now();

    if (onInvoke) {
        auto handler = onInvoke;  // a handler may replace itself
        core::guarded([&] { handler(InvokeEvent{token}); });
    }

    if (_channelSet && _channelSet->currentChannel()) {
        // Widened before multiplying: 3,000,000 s is 3,000,000,000 ms, too much for an int.
        // Negative time-outs become 0.
        _channelSet->send(shared_from_this(), token, qint64(std::max(0, _requestTimeout)) * 1000);
        return token;
    }
    // Never fail from inside call(): the caller may not have finished setting up.
    auto message = std::make_shared<ErrorMessage>();
    message->faultCode = FaultCodes::MessageSend;
    message->faultString = RemotingTexts::text(QStringLiteral("sendFailed"));
    message->faultDetail = RemotingTexts::text(QStringLiteral("noChannel"));
    message->correlationId = m.messageId;
    message->timestamp = core::Clock::now();
    std::weak_ptr<RemoteObject> self = weak_from_this();
    // The queued lambda owns the object until the fault is delivered, even if the caller has let
    // go.
    auto keep = shared_from_this();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [keep, message, token] {
        keep->deliverFault(FaultEvent::fromMessage(message, token));
    }, Qt::QueuedConnection);
    return token;
}

void RemoteObject::deliverResult(const ResultEvent& e)
{
    // The first id wins, and it is stored before the handler runs so that a call made from
    // onResult already carries it.
    if (!_clientId && e.message.clientId)
        _clientId = e.message.clientId;
    if (auto handler = onResult)
        core::guarded([&] { handler(e); });
}

void RemoteObject::deliverFault(const FaultEvent& e)
{
    if (auto handler = onFault)
        core::guarded([&] { handler(e); });
}

} // namespace platform::remoting
