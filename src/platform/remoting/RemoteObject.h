#pragma once
// A remote destination on a channel set: operations are called by name with positional
// arguments, and the object tells its handlers when a request is taken for sending (invoke),
// answered (result) or failed (fault). Default headers, the user info and the client id go
// with every request the object sends.
//
// The object stays alive while it has calls in flight (the channel set holds it), so a caller
// may make one, call, and let go. Handlers are plain function objects; one that captures its
// owner strongly keeps that owner alive as long as the object lives, so capture weakly or
// clear the handlers in the last one.
#include "FaultEvent.h"
#include "InvokeEvent.h"
#include "ResultEvent.h"

#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace platform::remoting {

class ChannelSet;

class RemoteObject : public std::enable_shared_from_this<RemoteObject> {
public:
    // The message header that carries the user info.
    static QString userInfoHeader() { return QStringLiteral("userInfo"); }

    static std::shared_ptr<RemoteObject> create(const QString& destination = QString());

    QString destination() const { return _destination; }
    void setDestination(const QString& d) { _destination = d; }
    core::MaybeText source() const { return _source; }
    void setSource(const core::MaybeText& s) { _source = s; }

    std::shared_ptr<ChannelSet> channelSet() const { return _channelSet; }
    void setChannelSet(std::shared_ptr<ChannelSet> set) { _channelSet = std::move(set); }

    // Seconds; 0 or less waits for ever.
    int requestTimeout() const { return _requestTimeout; }
    void setRequestTimeout(int seconds) { _requestTimeout = seconds; }

    const std::vector<std::pair<QString, core::Value>>& headers() const { return _headers; }
    void setHeader(const QString& name, core::Value value);
    void clearHeaders() { _headers.clear(); }

    core::MaybeText userInfo() const { return _userInfo; }
    void setUserInfo(const core::MaybeText& info) { _userInfo = info; }

    // The server's id for this object's client, learnt from answers; absent sends none.
    core::MaybeText clientId() const { return _clientId; }
    void setClientId(const core::MaybeText& id) { _clientId = id; }

    std::function<void(const InvokeEvent&)> onInvoke;
    std::function<void(const ResultEvent&)> onResult;
    std::function<void(const FaultEvent&)> onFault;
    void clearHandlers();

    // Sends one call; the answer arrives later through the handlers. Without a channel set or
    // an address the fault ("Client.Error.MessageSend") arrives from the event loop, never
    // from inside this call.
    std::shared_ptr<AsyncToken> call(const QString& operation, std::vector<core::Value> arguments = {});

private:
    friend class ChannelSet;
    explicit RemoteObject(const QString& destination) : _destination(destination) {}
    void deliverResult(const ResultEvent& e);
    void deliverFault(const FaultEvent& e);

    QString _destination;
    core::MaybeText _source;
    std::shared_ptr<ChannelSet> _channelSet;
    int _requestTimeout = 0;
    std::vector<std::pair<QString, core::Value>> _headers;
    core::MaybeText _userInfo;
    core::MaybeText _clientId;
};

} // namespace platform::remoting
