/*
 * Serves scripted AMF answers over loopback HTTP. Bytes from a socket gather in its Connection
 * until a whole request is there; the request is then decoded, numbered, stored and passed to the
 * handler. The Reply that comes back is written at once, handed to the Scheduler when delayed, or
 * parked in _held until answer() names its number. Sockets move only while the event loop runs, so
 * a test has to spin it, for instance with spinUntil(). _connections owns the connections, while
 * parked and delayed answers refer to them weakly.
 */
#include "AmfTestEndpoint.h"

#include "platform/amf/AmfClassNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/remoting/AcknowledgeMessage.h"
#include "platform/remoting/CommandMessage.h"
#include "platform/remoting/RemotingMessage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

using platform::core::Value;
namespace remoting = platform::remoting;

// Entries stay in _connections until the endpoint is destroyed, so being able to lock a weak
// reference does not mean that the peer is still connected. The QPointer turns null if the socket
// object is deleted.
struct AmfTestEndpoint::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // context of delayed answers
};

// ---- requests ---------------------------------------------------------------------------

QByteArray AmfTestEndpoint::Request::header(const QByteArray& lowerName) const
{
    // The first match wins when a header is repeated. Stored names are in lower case and the
    // comparison is exact, so the argument must be in lower case too.
    for (const auto& h : headers)
        if (h.first == lowerName)
            return h.second;
    return QByteArray();
}

Value AmfTestEndpoint::Request::message() const
{
    if (!packet || packet->bodies.empty())
        return Value();
    // A list of exactly one element is unwrapped: [m] gives m. A list of two comes back as the
    // list itself, and anything that is not a list unchanged.
    const Value& v = packet->bodies[0].value;
    if (auto a = v.asArray(); a && a->dense.size() == 1)
        return a->dense[0];
    return v;
}

QString AmfTestEndpoint::Request::responseUri() const
{
    return packet && !packet->bodies.empty() ? packet->bodies[0].responseUri : QString();
}

QString AmfTestEndpoint::Request::className() const
{
    auto o = message().asObject();
    return o ? o->className : QString();
}

bool AmfTestEndpoint::Request::isPing() const
{
    auto c = remoting::CommandMessage::fromValue(message());
    return c && c->operation == remoting::CommandMessage::ClientPing;
}

QString AmfTestEndpoint::Request::destination() const
{
    auto o = message().asObject();
    return o ? o->get(QStringLiteral("destination")).toString() : QString();
}

QString AmfTestEndpoint::Request::operation() const
{
    auto m = remoting::RemotingMessage::fromValue(message());
    return m ? m->operation : QString();
}

std::vector<Value> AmfTestEndpoint::Request::arguments() const
{
    auto m = remoting::RemotingMessage::fromValue(message());
    return m ? m->arguments() : std::vector<Value>{};
}

QString AmfTestEndpoint::Request::messageId() const
{
    auto o = message().asObject();
    return o ? o->get(QStringLiteral("messageId")).toString() : QString();
}

Value AmfTestEndpoint::Request::messageHeader(const QString& name) const
{
    auto o = message().asObject();
    if (!o)
        return Value();
    auto h = o->get(QStringLiteral("headers")).asObject();
    return h ? h->get(name) : Value();
}

// ---- replies ----------------------------------------------------------------------------

AmfTestEndpoint::Reply AmfTestEndpoint::Reply::withPacket(platform::amf::AmfPacket p)
{
    Reply r;
    r.packet = std::move(p);
    return r;
}

AmfTestEndpoint::Reply AmfTestEndpoint::Reply::httpStatus(int code, QByteArray body)
{
    Reply r;
    r.kind = Kind::Status;
    r.status = code;
    r.rawBody = std::move(body);
    return r;
}

// The Status kind makes write() send rawBody as it is; under the Packet kind the encoded packet
// would take its place.
AmfTestEndpoint::Reply AmfTestEndpoint::Reply::raw(QByteArray body)
{
    Reply r = httpStatus(200, std::move(body));
    r.kind = Kind::Status;
    return r;
}

AmfTestEndpoint::Reply AmfTestEndpoint::Reply::close()
{
    Reply r;
    r.kind = Kind::Close;
    return r;
}

AmfTestEndpoint::Reply AmfTestEndpoint::Reply::hold()
{
    Reply r;
    r.kind = Kind::Hold;
    return r;
}

namespace {

AmfTestEndpoint::Reply answerWith(const AmfTestEndpoint::Request& r, const Value& message, bool isFault)
{
    platform::amf::AmfPacket p;
    // The client matches an answer by its target: a request with response URI "/1" is answered to
    // "/1/onResult", or to "/1/onStatus" for a fault.
    p.bodies.push_back({r.responseUri() + (isFault ? QStringLiteral("/onStatus") : QStringLiteral("/onResult")), QStringLiteral("null"), message});
    return AmfTestEndpoint::Reply::withPacket(std::move(p));
}

// The request's messageId becomes the correlationId, which ties the answer to its call. The time
// comes from the platform Clock rather than the system's, so it agrees with delays run on the
// Scheduler.
void fillAck(remoting::AcknowledgeMessage& ack, const AmfTestEndpoint::Request& r)
{
    ack.correlationId = r.messageId();
    ack.messageId = remoting::AbstractMessage::createMessageId();
    ack.timestamp = platform::core::Clock::now();
    ack.destination = r.destination();
}

} // namespace

AmfTestEndpoint::Reply AmfTestEndpoint::pingAck(const Request& r, const QString& dsId)
{
    remoting::AcknowledgeMessage ack;
    fillAck(ack, r);
    ack.setHeader(QStringLiteral("DSId"), dsId);
    return answerWith(r, ack.toValue(), false);
}

AmfTestEndpoint::Reply AmfTestEndpoint::result(const Request& r, Value body)
{
    remoting::AcknowledgeMessage ack;
    fillAck(ack, r);
    ack.body = std::move(body);
    return answerWith(r, ack.toValue(), false);
}

AmfTestEndpoint::Reply AmfTestEndpoint::fault(const Request& r, const QString& code, const QString& string, const QString& detail, Value extendedData)
{
    remoting::ErrorMessage m;
    m.faultCode = code;
    m.faultString = string;
    m.faultDetail = detail;
    m.extendedData = std::move(extendedData);
    return error(r, std::move(m));
}

// Overwrites the correlation id, message id, timestamp and destination of `m`; whatever the caller
// put there is lost, while the fault fields pass through.
AmfTestEndpoint::Reply AmfTestEndpoint::error(const Request& r, remoting::ErrorMessage m)
{
    fillAck(m, r);
    return answerWith(r, m.toValue(), true);
}

// ---- the server -------------------------------------------------------------------------

AmfTestEndpoint::AmfTestEndpoint(Handler handler) : _handler(std::move(handler)), _server(new QTcpServer(this))
{
    // Port 0 lets the system choose a free port, so several endpoints can run side by side; port()
    // reads the choice back.
    _server->listen(QHostAddress::LocalHost, 0);
    connect(_server, &QTcpServer::newConnection, this, [this] { onNewConnection(); });
}

AmfTestEndpoint::~AmfTestEndpoint()
{
    // abort() closes at once and drops unsent data, so a client still waiting on a held request
    // sees its connection end.
    for (auto& c : _connections)
        if (c->socket)
            c->socket->abort();
    _server->close();
}

QUrl AmfTestEndpoint::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

quint16 AmfTestEndpoint::port() const { return _server->serverPort(); }

bool AmfTestEndpoint::spinUntil(const std::function<bool()>& done, int maxMs)
{
    QDeadlineTimer deadline(maxMs);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running any event, even with maxMs 0. The 20 ms bound one round of events, not the whole
    // wait.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void AmfTestEndpoint::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* s = _server->nextPendingConnection()) {
        s->setParent(this);
        auto c = std::make_shared<Connection>();
        c->socket = s;
        _connections.push_back(c);
        // The slot keeps a weak reference, which leaves _connections as the lasting owner.
        std::weak_ptr<Connection> weak = c;
        connect(s, &QTcpSocket::readyRead, this, [this, weak] {
            if (auto conn = weak.lock())
                onReadable(conn);
        });
    }
}

void AmfTestEndpoint::onReadable(const std::shared_ptr<Connection>& c)
{
    c->buffer += c->socket->readAll();
    // One read may bring part of a request or several at once, so the loop runs until the buffer
    // holds no complete one.
    for (;;) {
        const qsizetype end = c->buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Splitting at '\n' leaves a '\r' at the line ends, which trimmed() takes off below.
        const QList<QByteArray> lines = c->buffer.left(end).split('\n');
        Request r;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.path = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            r.headers.append({name, value});
            if (name == "content-length")
                length = value.toLongLong();
        }
        // Nothing is removed from the buffer until the body is complete, so the next read parses
        // the headers afresh. With end = 100 and length = 50, 154 bytes are needed, the 4 being
        // the blank line's separator, and 154 are removed.
        if (c->buffer.size() < end + 4 + length)
            return;
        r.body = c->buffer.mid(end + 4, length);
        c->buffer.remove(0, end + 4 + length);
        // A body that does not decode is still dispatched; the handler then finds no packet and
        // the reason in decodeError.
        auto decoded = platform::amf::AmfPacket::decode(r.body);
        if (decoded)
            r.packet = std::move(*decoded);
        else
            r.decodeError = decoded.error;
        dispatch(c, std::move(r));
    }
}

void AmfTestEndpoint::dispatch(const std::shared_ptr<Connection>& c, Request request)
{
    // Numbered before it is stored, so the kept copy, the handler's view and a held entry agree.
    // The first request gets 0 + 1 = 1.
    request.number = int(_requests.size()) + 1;
    _requests.push_back(request);
    // The handler's reference points into _requests and holds until the next request is stored, so
    // a handler that wants the request later must copy it.
    Reply reply = _handler ? _handler(_requests.back()) : Reply::httpStatus(404);
    if (reply.kind == Reply::Kind::Hold) {
        _held.emplace_back(request.number, c);
        return;
    }
    deliver(c, reply);
}

void AmfTestEndpoint::answer(int requestNumber, Reply reply)
{
    for (auto it = _held.begin(); it != _held.end(); ++it) {
        if (it->first == requestNumber) {
            // The entry is taken out before delivery, so a held request is answered once. An
            // unknown number, or one already answered, does nothing.
            auto c = it->second.lock();
            _held.erase(it);
            if (c)
                deliver(c, reply);
            return;
        }
    }
}

void AmfTestEndpoint::deliver(const std::shared_ptr<Connection>& c, const Reply& reply)
{
    if (reply.delayMs <= 0) {
        write(c, reply);
        return;
    }
    // The delayed call owns neither the connection nor the endpoint: if either is gone when it
    // runs, nothing is sent. The reply is copied, as the caller's object will not last that long.
    std::weak_ptr<Connection> weak = c;
    QPointer<AmfTestEndpoint> self(this);
    platform::core::Scheduler::instance().callLater(reply.delayMs, std::weak_ptr<const void>(c->alive), [self, weak, reply] {
        if (auto conn = weak.lock(); conn && self)
            self->write(conn, reply);
    });
}

void AmfTestEndpoint::write(const std::shared_ptr<Connection>& c, const Reply& reply)
{
    if (!c->socket)
        return;
    if (reply.kind == Reply::Kind::Close) {
        c->socket->abort();
        return;
    }
    QByteArray body = reply.rawBody;
    QByteArray contentType = "text/plain";
    // A packet that cannot be encoded goes out as an empty body with Content-Length 0.
    if (reply.kind == Reply::Kind::Packet) {
        auto bytes = reply.packet.encode();
        body = bytes ? *bytes : QByteArray();
        contentType = "application/x-amf";
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status == 200 ? " OK" : " Error") + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    // Counts the whole body even when the reply is cut: with 200 bytes and cutAt 10, the client is
    // told 200 and receives 10.
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n";
    for (const auto& h : reply.headers)
        head += h.first + ": " + h.second + "\r\n";
    head += "\r\n";
    if (reply.cutAt >= 0) {
        c->socket->write(head + body.left(reply.cutAt));
        // Unlike abort(), this lets the bytes already queued go out before the connection closes.
        c->socket->disconnectFromHost();
        return;
    }
    c->socket->write(head + body);
    c->socket->flush();
}
