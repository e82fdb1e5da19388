#include "HttpListener.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"

#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <sys/socket.h>

Q_LOGGING_CATEGORY(lcHttp, "catering.http", QtWarningMsg)

namespace catering {

using platform::core::Clock;
using platform::core::Scheduler;

namespace {

// How often deadlines are looked at; a time-out may fire this much late.
constexpr qint64 kSweepMs = 250;
// What the socket may hold that the reader has not taken: a client sending faster than the
// server reads waits in its own buffers, not in the server's memory.
constexpr qint64 kSocketBufferBytes = 64 * 1024;
// What counts as a small request, and how often the oldest other request may be passed by one.
constexpr qsizetype kSmallBody = 256;
constexpr int kMaxPassed = 4;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

bool isToken(const QByteArray& s)
{
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (!(std::isalnum(uchar(c)) || QByteArray("!#$%&'*+-.^_`|~").contains(c)))
            return false;
    return true;
}

// A Content-Length value: plain decimal digits, no sign, no blanks inside, at most 18 digits
// (so it fits in 64 bits). -1 for anything else.
qint64 lengthOf(const QByteArray& text)
{
    const QByteArray t = text.trimmed();
    if (t.isEmpty() || t.size() > 18)
        return -1;
    for (char c : t)
        if (c < '0' || c > '9')
            return -1;
    return t.toLongLong();
}

} // namespace

QByteArray HttpRequest::header(const QByteArray& lowerName) const
{
    for (const auto& [name, value] : headers)
        if (name == lowerName)
            return value;
    return {};
}

HttpResponse HttpResponse::text(int status, const QByteArray& text)
{
    HttpResponse r;
    r.status = status;
    r.body = text;
    return r;
}

// ---- responder ---------------------------------------------------------------------------

HttpResponder::HttpResponder(HttpConnection* connection) : _connection(connection) {}

void HttpResponder::answer(HttpResponse response)
{
    if (_answered)
        return;
    _answered = true;
    if (_connection)
        _connection->respond(response);
}

bool HttpResponder::connected() const { return _connection && _connection->isOpen(); }

QObject* HttpResponder::lifetime() const { return _connection.data(); }

// ---- listener ----------------------------------------------------------------------------

HttpListener::HttpListener(const Limits& limits, Handler handler, QObject* parent)
    : QObject(parent), _limits(limits), _handler(std::move(handler)), _server(std::make_unique<QTcpServer>())
{
    // A rush of terminals connecting at once must not find the queue of the listening socket
    // full: a refused handshake costs the client a second or more before it tries again.
    _server->setListenBacklogSize(1024);
    connect(_server.get(), &QTcpServer::newConnection, this, [this] { platform::core::guarded([&] { accept(); }); });
}

HttpListener::~HttpListener()
{
    Scheduler::instance().cancel(_sweepTask);
    // The connections are children and go with us; they must not report back meanwhile.
    for (HttpConnection* c : _connections)
        c->disconnect();
    _connections.clear();
}

quint16 HttpListener::listen(const QHostAddress& address, quint16 port)
{
    if (!_server->listen(address, port))
        return 0;
    return _server->serverPort();
}

void HttpListener::accept()
{
    while (_server->hasPendingConnections()) {
        QTcpSocket* socket = _server->nextPendingConnection();
        const QString key = socket->peerAddress().toString();
        if (_connections.size() >= _limits.maxConnections || _perAddress.value(key) >= _limits.maxConnectionsPerAddress) {
            // One line a second at most: a flood of connections must not become a flood of log.
            ++_refusedSinceLog;
            const qint64 now = Clock::monotonic();
            if (now - _lastRefusalLogMs >= 1000) {
                qCWarning(lcHttp) << "connection from" << key << "refused:" << _connections.size() << "open," << _perAddress.value(key)
                                  << "from that address;" << _refusedSinceLog << "refused since the last report";
                _lastRefusalLogMs = now;
                _refusedSinceLog = 0;
            }
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            // Whatever the client does, the descriptor is given back soon.
            Scheduler::instance().callLater(_limits.writeIdleMs, socket, [socket] { socket->abort(); });
            continue;
        }
        auto* connection = new HttpConnection(*this, socket);  // owned by this listener (its parent)
        _connections.append(connection);
        ++_perAddress[key];
    }
    armSweep();
}

void HttpListener::armSweep()
{
    if (_connections.isEmpty() || Scheduler::instance().isPending(_sweepTask))
        return;
    _sweepTask = Scheduler::instance().callLater(kSweepMs, this, [this] {
        _sweepTask = 0;
        sweep();
    });
}

void HttpListener::sweep()
{
    const qint64 now = Clock::monotonic();
    const QList<HttpConnection*> all = _connections;  // a check may close its connection
    for (HttpConnection* c : all)
        if (_connections.contains(c))
            c->checkDeadline(now);
    armSweep();
}

void HttpListener::forget(HttpConnection* connection)
{
    if (!_connections.removeOne(connection))
        return;
    const QString key = connection->addressKey();
    if (--_perAddress[key] <= 0)
        _perAddress.remove(key);
    connection->deleteLater();
}

void HttpListener::enqueue(HttpRequest request, HttpConnection* connection)
{
    _ready.push_back({connection, std::move(request)});
    if (_servePosted)
        return;
    _servePosted = true;
    QMetaObject::invokeMethod(this, [this] { serveNext(); }, Qt::QueuedConnection);
}

void HttpListener::serveNext()
{
    _servePosted = false;
    if (_ready.empty())
        return;
    // A small request (a ping, a read-back) goes before larger ones, in arrival order among
    // themselves; the oldest larger one goes once it has been passed a few times, so none starves.
    auto next = _ready.begin();
    if (next->request.body.size() > kSmallBody && next->passed < kMaxPassed) {
        const auto small = std::find_if(_ready.begin(), _ready.end(), [](const Ready& r) { return r.request.body.size() <= kSmallBody; });
        if (small != _ready.end()) {
            ++next->passed;
            next = small;
        }
    }
    Ready r = std::move(*next);
    _ready.erase(next);
    if (!_ready.empty()) {
        _servePosted = true;
        QMetaObject::invokeMethod(this, [this] { serveNext(); }, Qt::QueuedConnection);
    }
    if (r.connection)
        handle(r.request, r.connection);
}

void HttpListener::handle(const HttpRequest& request, HttpConnection* connection)
{
    auto responder = std::make_shared<HttpResponder>(connection);
    if (!platform::core::guarded([&] { _handler(request, responder); }))
        responder->answer(HttpResponse::text(500, "internal error"));
}

// ---- connection --------------------------------------------------------------------------

HttpConnection::HttpConnection(HttpListener& listener, QTcpSocket* socket)
    : QObject(&listener), _listener(listener), _socket(socket), _addressKey(socket->peerAddress().toString())
{
    _socket->setParent(this);
    _socket->setReadBufferSize(kSocketBufferBytes);
    _lastActivityMs = Clock::monotonic();
    connect(_socket, &QTcpSocket::readyRead, this, [this] { platform::core::guarded([&] { readSome(); }); });
    connect(_socket, &QTcpSocket::bytesWritten, this, [this](qint64) { platform::core::guarded([&] { finishWrite(); }); });
    connect(_socket, &QTcpSocket::disconnected, this, [this] { _listener.forget(this); });
    connect(_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (_socket->state() != QAbstractSocket::ConnectedState)
            _listener.forget(this);
    });
    // Bytes that came with the connection itself are read at once.
    QMetaObject::invokeMethod(this, [this] { platform::core::guarded([&] { readSome(); }); }, Qt::QueuedConnection);
}

HttpConnection::~HttpConnection()
{
    // The socket goes with us and may still signal on its way out.
    _socket->disconnect(this);
}

bool HttpConnection::isOpen() const
{
    return _socket->state() == QAbstractSocket::ConnectedState && _phase != Phase::Closing && _phase != Phase::Draining;
}

void HttpConnection::touch() { _lastActivityMs = Clock::monotonic(); }

void HttpConnection::close()
{
    _phase = Phase::Closing;
    _socket->abort();
    _listener.forget(this);
}

void HttpConnection::checkDeadline(qint64 nowMs)
{
    const qint64 silent = nowMs - _lastActivityMs;
    const auto& limits = _listener.limits();
    if (_socket->bytesToWrite() > 0) {
        if (silent > limits.writeIdleMs) {
            qCInfo(lcHttp) << "connection from" << _addressKey << "closed: the answer was not taken";
            close();
        }
        return;
    }
    switch (_phase) {
    case Phase::Idle:
        if (silent > limits.keepAliveIdleMs)
            close();
        break;
    case Phase::Head:
    case Phase::Body:
        if (silent > limits.readIdleMs) {
            qCInfo(lcHttp) << "connection from" << _addressKey << "closed: the request stopped arriving";
            refuse(408, "the request did not arrive in time");
        }
        break;
    case Phase::Busy:
        break;  // the server's own time, not the client's
    case Phase::Closing:
        close();
        break;
    case Phase::Draining:
        if (silent > kSweepMs * 4 || nowMs - _drainStartMs > limits.readIdleMs)
            close();
        break;
    }
}

void HttpConnection::readSome()
{
    if (_phase == Phase::Draining) {
        if (!_socket->readAll().isEmpty())
            touch();
        return;
    }
    if (_phase == Phase::Busy || _phase == Phase::Closing)
        return;  // the rest waits in the socket until the answer is out
    const QByteArray incoming = _socket->readAll();
    if (!incoming.isEmpty())
        touch();
    _buffer += incoming;
    const auto& limits = _listener.limits();
    for (;;) {
        if (_phase == Phase::Idle || _phase == Phase::Head) {
            if (_buffer.isEmpty()) {
                _phase = Phase::Idle;
                return;
            }
            _phase = Phase::Head;
            const qsizetype end = _buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                if (_buffer.size() > limits.maxHeadBytes)
                    refuse(431, "the request head is too large");
                return;
            }
            if (end + 4 > limits.maxHeadBytes)
                return refuse(431, "the request head is too large");
            if (!parseHead(end))
                return;
            _buffer.remove(0, end + 4);
            _phase = Phase::Body;
        }
        const qint64 missing = _bodyLength - _request.body.size();
        const qsizetype take = qsizetype(std::min<qint64>(missing, _buffer.size()));
        _request.body += _buffer.left(take);
        _buffer.remove(0, take);
        if (_request.body.size() < _bodyLength)
            return;
        _phase = Phase::Busy;
        HttpRequest request = std::move(_request);
        _request = HttpRequest();
        _listener.enqueue(std::move(request), this);
        return;  // the answer goes on reading
    }
}

bool HttpConnection::parseHead(qsizetype headEnd)
{
    const auto& limits = _listener.limits();
    const QList<QByteArray> lines = _buffer.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    if (start.size() != 3 || !isToken(start[0]) || !start[1].startsWith('/')) {
        refuse(400, "malformed request line");
        return false;
    }
    if (start[2] != "HTTP/1.1" && start[2] != "HTTP/1.0") {
        refuse(start[2].startsWith("HTTP/") ? 505 : 400, "HTTP/1.1 only");
        return false;
    }
    if (lines.size() - 1 > limits.maxHeaders) {
        refuse(431, "too many header fields");
        return false;
    }
    HttpRequest r;
    r.method = start[0];
    r.peer = _socket->peerAddress();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(':');
        // A folded line (starting with a blank) or a name with blanks is refused: readers that
        // disagree on such lines are how requests get smuggled.
        if (colon <= 0 || !isToken(line.left(colon))) {
            refuse(400, "malformed header field");
            return false;
        }
        r.headers.append({line.left(colon).toLower(), line.mid(colon + 1).trimmed()});
    }
    const QUrl url = QUrl::fromEncoded(start[1], QUrl::StrictMode);
    if (!url.isValid()) {
        refuse(400, "malformed request target");
        return false;
    }
    r.path = url.path(QUrl::FullyDecoded);
    r.query = QUrlQuery(url);

    if (!r.header("transfer-encoding").isEmpty()) {
        refuse(411, "a Content-Length is required");
        return false;
    }
    qint64 length = -2;  // none given
    for (const auto& [name, value] : r.headers) {
        if (name != "content-length")
            continue;
        for (const QByteArray& item : value.split(',')) {
            const qint64 n = lengthOf(item);
            if (n < 0 || (length >= 0 && n != length)) {
                refuse(400, "malformed Content-Length");
                return false;
            }
            length = n;
        }
    }
    if (length == -2) {
        if (r.method == "POST" || r.method == "PUT" || r.method == "PATCH") {
            refuse(411, "a Content-Length is required");
            return false;
        }
        length = 0;
    }
    if (length > limits.maxBodyBytes) {
        qCInfo(lcHttp) << "request from" << _addressKey << "refused: body of" << length << "bytes";
        refuse(413, "request too large");
        return false;
    }
    const QByteArray connection = r.header("connection").toLower();
    _keepAlive = start[2] == "HTTP/1.1" ? !connection.contains("close") : connection.contains("keep-alive");
    if (length > 0 && r.header("expect").toLower() == "100-continue")
        _socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    _bodyLength = length;
    _request = std::move(r);
    return true;
}

void HttpConnection::refuse(int status, const QByteArray& text)
{
    _keepAlive = false;
    _drain = true;
    _buffer.clear();
    respond(HttpResponse::text(status, text));
}

void HttpConnection::respond(const HttpResponse& response)
{
    if (_phase == Phase::Closing || _phase == Phase::Draining || _socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        out += "Content-Type: " + response.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    out += _keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    _socket->write(out);
    _socket->write(response.body);
    touch();
    if (!_keepAlive) {
        _phase = Phase::Closing;
        finishWrite();
        return;
    }
    _phase = Phase::Idle;
    // A request that came while this one was served is in the buffer or the socket.
    QMetaObject::invokeMethod(this, [this] { platform::core::guarded([&] { readSome(); }); }, Qt::QueuedConnection);
}

void HttpConnection::finishWrite()
{
    touch();
    if (_phase != Phase::Closing || _socket->bytesToWrite() > 0)
        return;
    if (!_drain) {
        _socket->disconnectFromHost();
        return;
    }
    // Closes our side only: the client sees the end of the answer, and what it still sends is
    // dropped for a short while (see checkDeadline).
    ::shutdown(int(_socket->socketDescriptor()), SHUT_WR);
    _phase = Phase::Draining;
    _drainStartMs = Clock::monotonic();
    readSome();
}

} // namespace catering
