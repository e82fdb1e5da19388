/*
 * Sends remote calls as HTTP posts and hands the result or fault back to the calling object. A
 * call becomes a Pending that sits in `waiting` until the ping has succeeded, then in `inFlight`
 * until its reply, a timer or a disconnect ends it. The replies and timers of a call find it by
 * id, so one that comes too late finds nothing. finish takes a call out of both lists before a
 * handler runs, which lets handlers start new calls. A transport failure resets the connection
 * state but keeps the client id and cookies.
 */
#include "ChannelSet.h"

#include "CommandMessage.h"
#include "FaultCodes.h"
#include "RemoteObject.h"
#include "RemotingTexts.h"

#include "platform/amf/AmfPacket.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <deque>
#include <map>

// Sections: 1. state  2. sending and the connect ping  3. answers  4. time-outs and failures

Q_LOGGING_CATEGORY(lcRemoting, "platform.remoting", QtWarningMsg)

namespace platform::remoting {

using core::Scheduler;
using core::Value;

// ---- 1. state -------------------------------------------------------------------------

namespace {

// The network manager's jar: owned by the manager, it keeps nothing itself and reads and
// writes the set's store, which outlives the manager and may be shared with other sets.
class StoreJar final : public QNetworkCookieJar {
public:
    explicit StoreJar(std::shared_ptr<CookieStore> store) : _store(std::move(store)) {}
    QList<QNetworkCookie> cookiesForUrl(const QUrl& url) const override { return _store->cookiesForUrl(url); }
    bool setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) override
    {
        return _store->setCookiesFromUrl(cookies, url);
    }
    bool insertCookie(const QNetworkCookie& cookie) override { return _store->insertCookie(cookie); }
    bool updateCookie(const QNetworkCookie& cookie) override { return _store->updateCookie(cookie); }
    bool deleteCookie(const QNetworkCookie& cookie) override { return _store->deleteCookie(cookie); }

private:
    std::shared_ptr<CookieStore> _store;
};

const QString DSId = QStringLiteral("DSId");
const QString DSEndpoint = QStringLiteral("DSEndpoint");
const QString DSMessagingVersion = QStringLiteral("DSMessagingVersion");

// Builds a fault raised on this side in the same form as one read from the server, so both take
// the same way through fail. The fault string is looked up by key; the detail is used as given.
std::shared_ptr<ErrorMessage> clientFault(const QString& code, const QString& stringKey, const QString& detail, const QString& correlationId)
{
    auto m = std::make_shared<ErrorMessage>();
    m->faultCode = code;
    m->faultString = RemotingTexts::text(stringKey);
    m->faultDetail = detail;
    m->correlationId = correlationId;
    m->timestamp = core::Clock::now();
    m->messageId = AbstractMessage::createMessageId();
    return m;
}

QString describeHttpFailure(QNetworkReply* reply)
{
    // The status is 0 when no HTTP status arrived. A 503 gives "HTTP: Status 503"; a missing
    // status, or a 200 that broke off midway, gives Qt's own error text.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200)
        return QStringLiteral("HTTP: Status %1").arg(status);
    return QStringLiteral("HTTP: Failed: %1").arg(reply->errorString());
}

bool httpOk(QNetworkReply* reply)
{
    // Both tests are needed: a reply can announce 200 and then lose its connection, and a status
    // such as 204 is no network error but brings no answer.
    return reply->error() == QNetworkReply::NoError && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

} // namespace

struct ChannelSet::Impl {
    // Connecting keeps a second call from starting a second ping: send starts one only from
    // Disconnected and otherwise just queues.
    enum class State { Disconnected, Connecting, Connected };
    // Why the set itself cut a reply off. The reply would only report a cancelled request, so the
    // reason is noted here for the code that handles its end.
    enum class Abort { None, Idle, Disconnect, TooLarge };

    // A Pending holds the set that stores it. That cycle is broken when finish takes the call out
    // of its list and the last local pointer to it goes.
    struct Pending {
        // Timers and signal handlers capture this number instead of the Pending, so they neither
        // keep an ended call alive nor act on it.
        quint64 id = 0;
        // A set stays alive while it has calls, even when their object moved to another set;
        // the pending call lets go of it when it ends.
        std::shared_ptr<ChannelSet> set;
        std::shared_ptr<RemoteObject> agent;
        std::shared_ptr<AsyncToken> token;
        // Becomes null by itself once the reply is deleted, so it must be tested before use.
        QPointer<QNetworkReply> reply;
        QString responseUri;
        Scheduler::TaskId timeoutTask = 0;
        Scheduler::TaskId idleTask = 0;
        Abort abort = Abort::None;
    };

    // Weak, because a strong pointer from the set's own state would keep the set alive for good.
    std::weak_ptr<ChannelSet> self;
    std::vector<AmfChannel> channels;
    std::unique_ptr<QNetworkAccessManager> network;
    std::shared_ptr<CookieStore> cookies;
    State state = State::Disconnected;
    core::MaybeText clientId;
    std::deque<std::shared_ptr<Pending>> waiting;  // for the connection, in call order
    std::map<quint64, std::shared_ptr<Pending>> inFlight;
    QPointer<QNetworkReply> ping;
    QString pingResponseUri;
    Scheduler::TaskId pingIdleTask = 0;
    Abort pingAbort = Abort::None;
    // Keys calls within this set and does not go on the wire.
    quint64 nextId = 1;
    // Numbers the response addresses, which pings and calls draw from the same counter: on a new
    // set the ping takes "/1" and the first call "/2".
    int nextResponse = 1;

    // The result points into `channels`, so it must not be kept across addChannel, which may move
    // the elements. It is looked up anew at each use.
    const AmfChannel* channel() const
    {
        for (const AmfChannel& c : channels)
            if (c.hasAddress())
                return &c;
        return nullptr;
    }

    QNetworkAccessManager& net()
    {
        // Made on first use, by which time create has set the cookie store that the jar needs.
        if (!network) {
            network = std::make_unique<QNetworkAccessManager>();
            network->setCookieJar(new StoreJar(cookies));  // the manager owns the jar
        }
        return *network;
    }

    // Passed to the scheduler with each timer. It follows the set's lifetime without extending it.
    std::weak_ptr<const void> context() const { return std::weak_ptr<const void>(self.lock()); }

    // Inside a reply's signal the set must not die (its network manager would delete the
    // reply that is emitting): the last reference is let go from the event loop instead.
    void holdUntilEventLoop() const
    {
        // The lambda does nothing itself: its captured pointer is what counts, as the queued call
        // is destroyed only after the event loop has got to it.
        if (auto keep = self.lock())
            QMetaObject::invokeMethod(QCoreApplication::instance(), [keep] {}, Qt::QueuedConnection);
    }

    void send(std::shared_ptr<Pending> p, qint64 requestTimeoutMs);
    QNetworkReply* post(const Value& message, const QString& responseUri);
    void connectChannel();
    void transmit(const std::shared_ptr<Pending>& p);
    void pingFinished(QNetworkReply* reply);
    void callFinished(quint64 id, QNetworkReply* reply);
    void requestTimedOut(quint64 id);
    Scheduler::TaskId armIdle(std::function<void()> onIdle);
    bool tooLarge(qint64 received, qint64 total) const;
    QString tooLargeDetail() const;
    void finish(const std::shared_ptr<Pending>& p);
    void fail(const std::shared_ptr<Pending>& p, std::shared_ptr<ErrorMessage> m);
    void fail(const std::shared_ptr<Pending>& p, const QString& code, const QString& stringKey, const QString& detail);
    void disconnectAll();
};

ChannelSet::ChannelSet() : _d(std::make_unique<Impl>()) {}

ChannelSet::~ChannelSet()
{
    // Replies belong to the manager, which goes with us; none may call back into a dead set.
    for (auto& [id, p] : _d->inFlight) {
        // Drops all connections from the reply's signals, so that an end signalled while the
        // manager is torn down reaches no lambda that still holds `this`.
        if (p->reply)
            p->reply->disconnect();
        Scheduler::instance().cancel(p->timeoutTask);
        Scheduler::instance().cancel(p->idleTask);
    }
    // A waiting call has no reply and no idle timer before transmit, so its request timer is the
    // only thing to cancel.
    for (auto& p : _d->waiting)
        Scheduler::instance().cancel(p->timeoutTask);
    if (_d->ping)
        _d->ping->disconnect();
    Scheduler::instance().cancel(_d->pingIdleTask);
}

std::shared_ptr<ChannelSet> ChannelSet::create(std::vector<AmfChannel> channels, std::shared_ptr<CookieStore> cookies)
{
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<ChannelSet> set(new ChannelSet());
    // Must be set before the first send, since the timers' context and holdUntilEventLoop both
    // lock it.
    set->_d->self = set;
    set->_d->channels = std::move(channels);
    set->_d->cookies = cookies ? std::move(cookies) : runCookies();
    return set;
}

std::shared_ptr<CookieStore> ChannelSet::runCookies()
{
    // The static pointer holds a reference of its own, so the store and its cookies outlast any
    // single set.
    static const std::shared_ptr<CookieStore> store = std::make_shared<CookieStore>();
    return store;
}

void ChannelSet::addChannel(const AmfChannel& channel) { _d->channels.push_back(channel); }
const std::vector<AmfChannel>& ChannelSet::channels() const { return _d->channels; }
const AmfChannel* ChannelSet::currentChannel() const { return _d->channel(); }
bool ChannelSet::connected() const { return _d->state == Impl::State::Connected; }
core::MaybeText ChannelSet::clientId() const { return _d->clientId; }
QList<QNetworkCookie> ChannelSet::cookies() const { return _d->cookies->all(); }
// A call is in one list at a time, because it leaves `waiting` before transmit enters it in
// `inFlight`; the sum counts none twice.
int ChannelSet::pendingCount() const { return int(_d->waiting.size() + _d->inFlight.size()); }
void ChannelSet::disconnectAll() { _d->disconnectAll(); }

void ChannelSet::send(std::shared_ptr<RemoteObject> agent, std::shared_ptr<AsyncToken> token, qint64 requestTimeoutMs)
{
    auto p = std::make_shared<Impl::Pending>();
    p->id = _d->nextId++;
    // Needs a set that is already owned by a shared_ptr, which create guarantees.
    p->set = shared_from_this();
    p->agent = std::move(agent);
    p->token = std::move(token);
    _d->send(std::move(p), requestTimeoutMs);
}

// ---- 2. sending and the connect ping ---------------------------------------------------

void ChannelSet::Impl::send(std::shared_ptr<Pending> p, qint64 requestTimeoutMs)
{
    // Started before the state is looked at, so time spent waiting for the ping counts too: with a
    // limit of 30000 ms and a ping that takes 5000, the call itself has 25000 left. Zero or less
    // sets no timer.
    if (requestTimeoutMs > 0) {
        const quint64 id = p->id;
        p->timeoutTask = Scheduler::instance().callLater(requestTimeoutMs, context(), [this, id] { requestTimedOut(id); });
    }
    if (state == State::Connected) {
        transmit(p);
        return;
    }
    // Queued before the ping starts, so that whatever ends the ping finds the call in `waiting`.
    waiting.push_back(std::move(p));
    if (state == State::Disconnected)
        connectChannel();
}

QNetworkReply* ChannelSet::Impl::post(const Value& message, const QString& responseUri)
{
    amf::AmfPacket packet;
    // The message travels as the single element of an array. The server addresses its answer to
    // `responseUri` plus a suffix, which is how answerFor finds it.
    packet.bodies.push_back({QStringLiteral("null"), responseUri, Value::array({message})});
    auto bytes = packet.encode();
    QNetworkRequest request(channel()->uri);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
    // Without HTTP/2 each request in flight takes up a connection of its own, which is why
    // requestTimedOut does not leave abandoned ones running.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return net().post(request, bytes ? *bytes : QByteArray());
}

Scheduler::TaskId ChannelSet::Impl::armIdle(std::function<void()> onIdle)
{
    // Returns 0 when no limit applies. The timer fires once, so progress has to cancel it and arm
    // a new one.
    const AmfChannel* c = channel();
    if (!c || c->idleTimeoutMs <= 0)
        return 0;
    return Scheduler::instance().callLater(c->idleTimeoutMs, context(), std::move(onIdle));
}

bool ChannelSet::Impl::tooLarge(qint64 received, qint64 total) const
{
    const AmfChannel* c = channel();
    // `total` is -1 while the size is unknown and then never exceeds the limit. A reply of exactly
    // the limit passes: with the default, 268435456 bytes are accepted and one more is not.
    return c && c->maxReplyBytes > 0 && (received > c->maxReplyBytes || total > c->maxReplyBytes);
}

QString ChannelSet::Impl::tooLargeDetail() const
{
    return QStringLiteral("HTTP: Failed: reply larger than %1 bytes").arg(channel() ? channel()->maxReplyBytes : 0);
}

void ChannelSet::Impl::connectChannel()
{
    // Set before anything is sent, so that calls made from now on only join the queue.
    state = State::Connecting;
    CommandMessage m;
    m.operation = CommandMessage::ClientPing;
    m.messageId = AbstractMessage::createMessageId();
    m.timestamp = core::Clock::now();
    m.body = Value::object({});
    m.setHeader(DSMessagingVersion, Value(1));
    // "nil" stands in until the server has assigned an id. After a lost connection the earlier id
    // is offered again.
    m.setHeader(DSId, clientId ? Value(*clientId) : Value("nil"));
    m.setHeader(DSEndpoint, channel()->id);
    pingResponseUri = QStringLiteral("/%1").arg(nextResponse++);
    pingAbort = Abort::None;
    QNetworkReply* reply = post(m.toValue(), pingResponseUri);
    ping = reply;
    // Acts only while this reply is still the current ping. The reason is stored before the abort,
    // because abort can emit finished before it returns and pingFinished reads it there.
    auto onIdle = [this, reply] {
        if (ping == reply) {
            pingAbort = Abort::Idle;
            reply->abort();
        }
    };
    pingIdleTask = armIdle(onIdle);
    // Every sign of progress starts the full span again, so the limit applies to silence and not
    // to the total length: with 20000 ms, a reply that brings data every 5000 may run for a
    // minute.
    auto rearm = [this, onIdle] {
        Scheduler::instance().cancel(pingIdleTask);
        pingIdleTask = armIdle(onIdle);
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [rearm](qint64, qint64) { core::guarded(rearm); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply, rearm](qint64 received, qint64 total) {
        core::guarded([&] {
            if (ping == reply && tooLarge(received, total)) {
                pingAbort = Abort::TooLarge;
                reply->abort();
                // Leaves without arming a timer: pingFinished may already have run inside abort,
                // and a new timer would outlast the ping.
                return;
            }
            rearm();
        });
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { core::guarded([&] { pingFinished(reply); }); });
}

void ChannelSet::Impl::transmit(const std::shared_ptr<Pending>& p)
{
    RemotingMessage& m = p->token->message;
    // Filled in at transmission and not when the call is queued, because the ping's answer may
    // only just have brought the client id. The headers go into the token's own message, so events
    // show the message as it was sent.
    m.setHeader(DSId, clientId ? Value(*clientId) : Value("nil"));
    m.setHeader(DSEndpoint, channel()->id);
    p->responseUri = QStringLiteral("/%1").arg(nextResponse++);
    QNetworkReply* reply = post(m.toValue(), p->responseUri);
    p->reply = reply;
    // Entered before the signals are connected, as their handlers look the call up by id.
    inFlight.emplace(p->id, p);
    const quint64 id = p->id;
    auto onIdle = [this, id] {
        auto it = inFlight.find(id);
        if (it != inFlight.end() && it->second->reply) {
            it->second->abort = Abort::Idle;
            it->second->reply->abort();
        }
    };
    p->idleTask = armIdle(onIdle);
    // The lookup keeps late progress from arming a timer for a call that has already ended.
    auto rearm = [this, id, onIdle] {
        auto it = inFlight.find(id);
        if (it == inFlight.end())
            return;
        Scheduler::instance().cancel(it->second->idleTask);
        it->second->idleTask = armIdle(onIdle);
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [rearm](qint64, qint64) { core::guarded(rearm); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, id, rearm](qint64 received, qint64 total) {
        core::guarded([&] {
            auto it = inFlight.find(id);
            if (it != inFlight.end() && it->second->reply && tooLarge(received, total)) {
                it->second->abort = Abort::TooLarge;
                it->second->reply->abort();
                return;
            }
            rearm();
        });
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply] { core::guarded([&] { callFinished(id, reply); }); });
}

// ---- 3. answers --------------------------------------------------------------------------

namespace {

// The body of `packet` that answers `responseUri`, and whether it is a fault ("onStatus").
const amf::AmfPacket::Body* answerFor(const amf::AmfPacket& packet, const QString& responseUri, bool* isStatus)
{
    // The closing slash keeps "/1" from matching an answer to "/12": "/12/onResult" does not start
    // with "/1/".
    const QString prefix = responseUri + QLatin1Char('/');
    for (const auto& b : packet.bodies) {
        if (b.targetUri.startsWith(prefix)) {
            *isStatus = b.targetUri.endsWith(QLatin1String("/onStatus"));
            return &b;
        }
    }
    return nullptr;
}

} // namespace

void ChannelSet::Impl::pingFinished(QNetworkReply* reply)
{
    // Deleted later and not here, because the reply is still emitting the signal that led to this
    // call.
    reply->deleteLater();
    if (ping != reply)
        return;  // dropped by disconnectAll
    ping = nullptr;
    Scheduler::instance().cancel(pingIdleTask);
    pingIdleTask = 0;
    holdUntilEventLoop();

    QString failure;
    // A small reply may be complete before its size is noticed: check what is buffered too.
    if (pingAbort == Abort::TooLarge || tooLarge(reply->bytesAvailable(), 0)) {
        failure = tooLargeDetail();
    } else if (!httpOk(reply)) {
        // The idle case is named explicitly, since the reply itself would only say that it was
        // cancelled.
        failure = pingAbort == Abort::Idle ? QStringLiteral("HTTP: Failed: idle time-out") : describeHttpFailure(reply);
    } else {
        auto packet = amf::AmfPacket::decode(reply->readAll());
        bool isStatus = false;
        const amf::AmfPacket::Body* body = packet ? answerFor(*packet, pingResponseUri, &isStatus) : nullptr;
        // Takes the first element if the body is a non-empty array, and otherwise the value
        // itself. Without a body the message is undefined and fails the acknowledgement check
        // below.
        const Value msg = body && body->value.asArray() && !body->value.asArray()->dense.empty() ? body->value.asArray()->dense[0]
                                                                                              : body ? body->value : Value();
        if (!packet) {
            failure = QStringLiteral("answer is not an AMF packet: %1").arg(packet.error);
        } else if (!body || isStatus || !AcknowledgeMessage::isAcknowledge(msg) || ErrorMessage::isError(msg)) {
            // An error message also passes isAcknowledge, hence the separate isError test. If the
            // server sent a fault, its code and text explain the failure.
            auto err = ErrorMessage::fromValue(msg);
            failure = err ? QStringLiteral("%1 %2").arg(err->faultCode, err->faultString) : QStringLiteral("no acknowledgement of the ping");
        } else {
            const auto ack = AcknowledgeMessage::fromValue(msg);
            const Value id = ack->header(DSId);
            if (id.isString() && !id.asString()->isEmpty())
                clientId = *id.asString();
        }
    }

    if (failure.isEmpty()) {
        // Changed before the queue is emptied, so a later call goes straight out. The queue is
        // sent from the front, which keeps call order.
        state = State::Connected;
        while (!waiting.empty()) {
            auto p = waiting.front();
            waiting.pop_front();
            transmit(p);
        }
        return;
    }
    qCDebug(lcRemoting) << "channel connect failed:" << failure;
    // Reset before any call fails, so that a handler which calls again starts a new ping.
    state = State::Disconnected;
    const QString detail = QStringLiteral("Channel.Connect.Failed error %1 url: '%2'").arg(failure, channel() ? channel()->uri.toString() : QString());
    // Moved aside first, since fault handlers may queue new calls in `waiting`; those belong to
    // the next ping and must not fail with this one.
    std::deque<std::shared_ptr<Pending>> failed;
    failed.swap(waiting);
    for (auto& p : failed)
        fail(p, FaultCodes::MessageSend, QStringLiteral("sendFailed"), detail);
}

void ChannelSet::Impl::callFinished(quint64 id, QNetworkReply* reply)
{
    reply->deleteLater();
    // Nothing is found when a time-out or disconnectAll has already ended the call and then
    // aborted its reply.
    auto it = inFlight.find(id);
    if (it == inFlight.end()) {
        qCDebug(lcRemoting) << "late answer dropped";
        return;
    }
    // An owning copy: finish erases the map entry, while the token and the agent are still needed
    // afterwards.
    auto p = it->second;
    holdUntilEventLoop();
    const QString& messageId = p->token->message.messageId;

    // A small reply may be complete before its size is noticed: check what is buffered too.
    if (p->abort == Abort::TooLarge || tooLarge(reply->bytesAvailable(), 0)) {
        // Only the state changes. Other calls in flight keep their replies and end by their own
        // outcome.
        state = State::Disconnected;
        fail(p, FaultCodes::ChannelCallFailed, QStringLiteral("channelCallFailed"), tooLargeDetail());
        return;
    }
    if (!httpOk(reply)) {
        // The server is no longer known to be there: the next call pings again.
        state = State::Disconnected;
        // A 500 whose connection then closes is still reported by its status, because the server
        // did answer; only 0 and 200 leave the outcome in doubt.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (p->abort == Abort::Idle)
            fail(p, FaultCodes::ChannelCallFailed, QStringLiteral("channelCallFailed"), QStringLiteral("HTTP: Failed: idle time-out"));
        // Closed before any answer, or in the middle of a good one: the request may have done
        // its work on the server (an order saved), which "cannot reach the server" would deny.
        else if ((status == 0 || status == 200) && reply->error() == QNetworkReply::RemoteHostClosedError)
            fail(p, FaultCodes::DeliveryInDoubt, QStringLiteral("deliveryInDoubt"), RemotingTexts::text(QStringLiteral("deliveryInDoubt.details")));
        else
            fail(p, FaultCodes::ChannelCallFailed, QStringLiteral("channelCallFailed"), describeHttpFailure(reply));
        return;
    }
    auto packet = amf::AmfPacket::decode(reply->readAll());
    if (!packet) {
        state = State::Disconnected;
        fail(p, FaultCodes::ChannelCallFailed, QStringLiteral("channelCallFailed"), QStringLiteral("answer is not an AMF packet: %1").arg(packet.error));
        return;
    }
    bool isStatus = false;
    const amf::AmfPacket::Body* body = answerFor(*packet, p->responseUri, &isStatus);
    Value msg;
    if (body)
        msg = body->value.asArray() && body->value.asArray()->dense.size() == 1 ? body->value.asArray()->dense[0] : body->value;
    // Tested before the acknowledgement, because AcknowledgeMessage::fromValue accepts the error
    // form too and would turn a fault into a result.
    if (auto err = ErrorMessage::fromValue(msg)) {
        fail(p, std::make_shared<ErrorMessage>(std::move(*err)));
        return;
    }
    auto ack = AcknowledgeMessage::fromValue(msg);
    // An answer without a correlation id is accepted on its response address alone; one that names
    // another message is refused. The state stays Connected, as the transport itself worked.
    if (!body || isStatus || !ack || (!ack->correlationId.isEmpty() && ack->correlationId != messageId)) {
        fail(p, FaultCodes::AcknowledgeFailed, QStringLiteral("ackFailed"), RemotingTexts::text(QStringLiteral("ackFailed.details")));
        return;
    }
    const Value dsid = ack->header(DSId);
    // An empty or missing id leaves the known one in place. A new one goes out with the next
    // transmit.
    if (dsid.isString() && !dsid.asString()->isEmpty())
        clientId = *dsid.asString();
    // Ended before the handler runs, so that the handler sees a pendingCount without this call and
    // no timer can still fail it.
    finish(p);
    ResultEvent e{ack->body, std::move(*ack), p->token};
    p->agent->deliverResult(e);
}

// ---- 4. time-outs and failures -----------------------------------------------------------

void ChannelSet::Impl::finish(const std::shared_ptr<Pending>& p)
{
    // Can be called twice for one call, as disconnectAll does: the second time finds nothing to
    // remove. `p` must be the caller's own pointer and not a reference to the element in either
    // list, which the erase destroys.
    Scheduler::instance().cancel(p->timeoutTask);
    Scheduler::instance().cancel(p->idleTask);
    p->timeoutTask = p->idleTask = 0;
    inFlight.erase(p->id);
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (*it == p) {
            waiting.erase(it);
            break;
        }
    }
}

void ChannelSet::Impl::fail(const std::shared_ptr<Pending>& p, std::shared_ptr<ErrorMessage> m)
{
    finish(p);
    // A server fault may lack the id of the message it answers; it is filled in so that the
    // handler can still match the two.
    if (m->correlationId.isEmpty())
        m->correlationId = p->token->message.messageId;
    p->agent->deliverFault(FaultEvent::fromMessage(std::move(m), p->token));
}

void ChannelSet::Impl::fail(const std::shared_ptr<Pending>& p, const QString& code, const QString& stringKey, const QString& detail)
{
    fail(p, clientFault(code, stringKey, detail, p->token->message.messageId));
}

void ChannelSet::Impl::requestTimedOut(quint64 id)
{
    std::shared_ptr<Pending> p;
    // The call may have moved from `waiting` to `inFlight` since the timer was set, so both are
    // searched.
    if (auto it = inFlight.find(id); it != inFlight.end())
        p = it->second;
    for (auto& w : waiting)
        if (w->id == id)
            p = w;
    if (!p)
        return;
    auto keep = self.lock();
    // This timer has just fired, so finish has no request timer left to cancel.
    p->timeoutTask = 0;
    // Stays null for a call still waiting for the ping. It is a guarded copy because handlers run
    // inside fail and the reply may be gone when they return.
    const QPointer<QNetworkReply> reply = p->reply;
    fail(p, FaultCodes::RequestTimeout, QStringLiteral("requestTimedOut"), RemotingTexts::text(QStringLiteral("requestTimedOut.details")));
    // Its answer would only be dropped now. Left on the wire, the request would keep one of the
    // few connections to the host busy for as long as the server takes, and buffer whatever it
    // sends without the reply limit; once the calls that time out use up those connections,
    // every later call would wait behind them. Aborted after the call has gone, its end finds
    // no call and is dropped.
    if (reply)
        reply->abort();
}

void ChannelSet::Impl::disconnectAll()
{
    auto keep = self.lock();
    state = State::Disconnected;
    if (QNetworkReply* r = ping) {
        // Cleared before the abort, so that pingFinished takes the reply as dropped and does not
        // fail the waiting calls with a connect error.
        ping = nullptr;
        Scheduler::instance().cancel(pingIdleTask);
        r->abort();
    }
    // Copied, because finish changes both lists. Waiting calls come first, then those in flight by
    // ascending id.
    std::vector<std::shared_ptr<Pending>> dropped(waiting.begin(), waiting.end());
    for (auto& [id, p] : inFlight)
        dropped.push_back(p);
    for (auto& p : dropped) {
        // Taken out before the abort, so that callFinished finds no entry and reports nothing of
        // its own.
        finish(p);
        if (QNetworkReply* r = p->reply) {
            p->abort = Abort::Disconnect;
            r->abort();
        }
    }
    // A second pass, so that no handler runs until every old call is out of the lists. A call made
    // by a handler is not in `dropped` and starts a new ping.
    for (auto& p : dropped)
        fail(p, FaultCodes::DeliveryInDoubt, QStringLiteral("deliveryInDoubt"), RemotingTexts::text(QStringLiteral("deliveryInDoubt.details")));
}

} // namespace platform::remoting
