/*
 * Sends calls to the platform service and keeps a shared count of those in flight. An object from
 * create() takes the shared channel set, and call() either refuses at the session gate or installs
 * the three event handlers and sends. A reply records the server's time, lowers the count and only
 * then reaches the caller's callback. The channel sets, count and dispatcher live in one state
 * object shared by all calls.
 */
#include "ServiceForPlatform.h"

#include "ServiceAnalysis.h"

#include "entity/DUtil.h"

#include "platform/log/Trace.h"

#include <QLoggingCategory>
#include <QUrl>

namespace orvalen::service {

Q_LOGGING_CATEGORY(lcServiceForPlatform, "com.orvalen.facade.ServiceForPlatform")

using platform::core::Value;
using platform::remoting::AmfChannel;
using platform::remoting::ChannelSet;

namespace {
// The ordinary and the streaming channel set are built and dropped separately. `num` counts the
// open calls that were sent with showBusyCursor on.
struct State {
    std::shared_ptr<ChannelSet> channelSet;
    std::shared_ptr<ChannelSet> streamingSet;
    int num = 0;
    std::shared_ptr<platform::events::EventDispatcher> dispatcher = std::make_shared<platform::events::EventDispatcher>();
};
// Built on first use, so it is ready even when another static object's initialisation calls in
// here.
State& state()
{
    static State s;
    return s;
}
const QString kArea = QStringLiteral("platform-remoting");
} // namespace

std::shared_ptr<ServiceForPlatform> ServiceForPlatform::create(const QString& destination, SuccessHandler successHandler,
                                                               FaultHandler faultHandler, bool useDefaultChannel)
{
    // The constructor is private, so std::make_shared could not reach it. Ownership by a
    // shared_ptr is required, because call() uses shared_from_this().
    std::shared_ptr<ServiceForPlatform> self(new ServiceForPlatform());
    self->_remote = platform::remoting::RemoteObject::create(destination);
    // Must come before singletonChannelSet() below, which would otherwise return the existing set.
    if (!useDefaultChannel)
        clearChannelSet();
    self->_remote->setChannelSet(singletonChannelSet());
    self->showBusyCursor = true;
    self->_successHandler = std::move(successHandler);
    self->_faultHandler = std::move(faultHandler);
    return self;
}

std::shared_ptr<platform::remoting::AsyncToken> ServiceForPlatform::call(const QString& operation, std::vector<Value> arguments)
{
    // A refused call changes no count and installs no handlers. The caller sees a null event and a
    // null handle, so a fault callback must test its pointer before reading it.
    if (session_invalid && !isForceSend) {
        if (auto handler = _faultHandler)
            handler(nullptr);
        return nullptr;
    }
    // The handlers hold this object through `self`, so it lives on while a call is open even if
    // the caller drops its pointer.
    auto self = shared_from_this();
    _remote->onInvoke = [self](const platform::remoting::InvokeEvent& e) {
        // `_counted` stops a second invoke event from raising the count again. It also remembers
        // the decision, so changing showBusyCursor during the call cannot unbalance the count.
        if (self->showBusyCursor && !self->_counted) {
            self->_counted = true;
            ++state().num;
        }
        self->debugLine(QStringLiteral("invoke"), e.token);
    };
    _remote->onResult = [self](const ResultEvent& e) {
        entity::DUtil::setLastTimestamp(double(e.message.timestamp));
        // Runs before the callback, so the callback already sees the count without this call: with
        // a single call open, num() is 0 there.
        self->countDown();
        auto handler = self->_successHandler;
        self->_remote->clearHandlers();
        if (handler)
            handler(e);
        self->debugLine(QStringLiteral("result"), e.token);
    };
    _remote->onFault = [self](const FaultEvent& e) {
        qCWarning(lcServiceForPlatform).noquote() << "fault:" << e.faultCode << e.faultString << e.faultDetail;
        // A fault without a message carries no server time, so the last recorded time stays.
        if (e.message)
            entity::DUtil::setLastTimestamp(double(e.message->timestamp));
        self->countDown();
        auto handler = self->_faultHandler;
        self->_remote->clearHandlers();
        if (handler)
            handler(&e);
        self->debugLine(QStringLiteral("fault"), e.token);
    };
    return _remote->call(operation, std::move(arguments));
}

// Lowers the count at most once for each time this object raised it, and not at all for a call
// sent with showBusyCursor off.
void ServiceForPlatform::countDown()
{
    if (!_counted)
        return;
    _counted = false;
    // The count can already be 0 when resetForTests() ran during an open call. The -1 that results
    // is put back to 0.
    if (--state().num < 0)
        state().num = 0;
}

void ServiceForPlatform::debugLine(const QString& type, const std::shared_ptr<platform::remoting::AsyncToken>& token) const
{
    if (!token)
        return;
    QString args;
    // Takes the arguments through the same masking by position as the statistics, so passwords are
    // not written as plain text.
    for (const Value& a : ServiceAnalysis::argumentsForTrace(token->message.operation, token->message.arguments()))
        args += platform::core::debugString(a) + QLatin1Char(',');
    platform::log::Trace::line(kArea, type + QStringLiteral(" -- destination:") + token->message.destination
                                          + QStringLiteral(" operation:") + token->message.operation + QStringLiteral(" : ")
                                          + args + QStringLiteral("//session_invalid:")
                                          + (session_invalid ? QStringLiteral("true") : QStringLiteral("false"))
                                          + QStringLiteral("//isForceSend:")
                                          + (isForceSend ? QStringLiteral("true") : QStringLiteral("false")));
    // Written after the count was changed: an invoke line includes its own call, a result or fault
    // line no longer does.
    platform::log::Trace::line(kArea, QStringLiteral("mask:") + QString::number(state().num));
}

int ServiceForPlatform::num() { return state().num; }
platform::events::EventDispatcher& ServiceForPlatform::dispatcher() { return *state().dispatcher; }

// Drops only the ordinary set. The streaming set stays as built.
void ServiceForPlatform::clearChannelSet() { state().channelSet.reset(); }

std::shared_ptr<ChannelSet> ServiceForPlatform::singletonChannelSet()
{
    auto& s = state();
    // `endpoint` is read only while building. A new value has no effect on a set that has a
    // current channel until clearChannelSet() is called.
    if (!s.channelSet || !s.channelSet->currentChannel())
        s.channelSet = ChannelSet::create({AmfChannel::plain(QStringLiteral("my-amf"), platform::core::textOr(endpoint))});
    return s.channelSet;
}

// The path "/messagebroker/amf" becomes "/messagebroker/streamingamf". Just the first match is
// replaced and case matters, so "/amf/amf" becomes "/streamingamf/amf".
QString ServiceForPlatform::streamingEndpoint(const QString& address)
{
    QUrl url(address);
    if (!url.isValid() || url.host().isEmpty()) {
        // Not an absolute address: there is no host name to spare.
        QString out = address;
        // Here the whole text is searched. Text without "amf" is returned unchanged.
        const int at = out.indexOf(QLatin1String("amf"));
        if (at >= 0)
            out.replace(at, 3, QStringLiteral("streamingamf"));
        return out;
    }
    QString path = url.path();
    const int at = path.indexOf(QLatin1String("amf"));
    if (at >= 0)
        path.replace(at, 3, QStringLiteral("streamingamf"));
    url.setPath(path);
    return url.toString();
}

std::shared_ptr<ChannelSet> ServiceForPlatform::singletonStreamingChannelSet()
{
    auto& s = state();
    // Like the ordinary set, it is reused while it has a current channel, so a later change of
    // `endpoint` does not alter it.
    if (!s.streamingSet || !s.streamingSet->currentChannel()) {
        AmfChannel channel = AmfChannel::plain(STREAMING_CHANNEL_ID, streamingEndpoint(platform::core::textOr(endpoint)));
        channel.kind = AmfChannel::Kind::StreamingAmf;
        s.streamingSet = ChannelSet::create({channel});
    }
    return s.streamingSet;
}

// Leaves the dispatcher with its listeners, and requestTimeout, as they are.
void ServiceForPlatform::resetForTests()
{
    auto& s = state();
    s.channelSet.reset();
    s.streamingSet.reset();
    s.num = 0;
    session_invalid = false;
    endpoint.reset();
}

} // namespace orvalen::service
