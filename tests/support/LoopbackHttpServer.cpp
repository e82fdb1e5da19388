/*
 * Serves scripted answers to HTTP requests, driven by socket events, so the owning thread must run
 * its event loop. Each accepted socket gets an entry in one map; its bytes gather in that entry's
 * buffer until a whole request is there, which is then parsed, recorded and passed to its route or
 * the fallback. The Response that comes back decides whether bytes go out, wait in the entry for
 * releaseStalled, or the connection is dropped. The entry goes when the socket disconnects.
 */
#include "LoopbackHttpServer.h"

#include "TestCertificate.h"

#include <QHostAddress>

QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const
{
    // The first match wins, in any letter case; an absent header and an empty one both give an
    // empty array.
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return QByteArray();
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::text(int status, const QByteArray& body, const QByteArray& contentType)
{
    Response r;
    r.status = status;
    r.body = body;
    r.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", contentType));
    return r;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::never()
{
    Response r;
    r.mode = Mode::NeverAnswer;
    return r;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::hangUp()
{
    Response r;
    r.mode = Mode::HangUp;
    return r;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::stall(Response full, qsizetype firstBytes)
{
    full.mode = Mode::Stall;
    full.stallAfter = firstBytes;
    return full;
}

LoopbackHttpServer::LoopbackHttpServer(const TestCertificate* tls) : _tls(tls)
{
    _fallback = [](const Request&) { return Response::text(404, "not found"); };
    listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    for (auto& [socket, c] : _connections)
        if (c.socket) {
            // abort() can emit disconnected at once, and that handler would erase the entry this
            // loop stands on, so the signals are cut first.
            c.socket->disconnect(this);
            c.socket->abort();
            c.socket->deleteLater();
        }
    close();
}

QString LoopbackHttpServer::url(const QString& pathAndQuery) const
{
    // The path goes in last, so a "%20" in it can't be taken for a place marker by a further
    // arg().
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(_tls ? u"https" : u"http").arg(port()).arg(pathAndQuery);
}

int LoopbackHttpServer::openConnections() const
{
    int n = 0;
    for (const auto& [socket, c] : _connections)
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

void LoopbackHttpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    _connections[socket].socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        // Ends the Connection, so references to it die here; the socket is still emitting its
        // signal and is therefore deleted later.
        _connections.erase(socket);
        socket->deleteLater();
    });
    if (_tls) {
        socket->setLocalCertificate(_tls->certificate);
        socket->setPrivateKey(_tls->key);
        // A client that refuses the certificate just goes away.
        connect(socket, &QSslSocket::errorOccurred, socket, [socket] { socket->abort(); });
        socket->startServerEncryption();
    }
}

void LoopbackHttpServer::onReadable(QTcpSocket* socket)
{
    auto it = _connections.find(socket);
    if (it == _connections.end())
        return;
    Connection& c = it->second;
    c.buffer += socket->readAll();
    // One request per connection: later bytes are still drained but never parsed.
    if (c.answered)
        return;
    const qsizetype headEnd = c.buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QList<QByteArray> lines = c.buffer.left(headEnd).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    const QByteArray target = first.value(1);
    const qsizetype q = target.indexOf('?');
    request.path = q < 0 ? target : target.left(q);
    request.query = q < 0 ? QByteArray() : target.mid(q + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // A missing header reads as 0, so a request without a body is complete at its blank line. With
    // headEnd 50 and length 10 the buffer needs 64 bytes: 50, 4 for the separator, 10.
    const qsizetype length = request.header("Content-Length").toLongLong();
    if (c.buffer.size() < headEnd + 4 + length)
        return;
    request.body = c.buffer.mid(headEnd + 4, length);
    // Set before the handler runs, so that more input arriving meanwhile can't be answered a
    // second time.
    c.answered = true;
    _requests.append(request);
    answer(c, request);
}

void LoopbackHttpServer::answer(Connection& c, const Request& request)
{
    auto found = _routes.find(request.path);
    const Response r = found != _routes.end() ? found->second(request) : _fallback(request);
    if (!c.socket)
        return;
    switch (r.mode) {
    case Response::Mode::NeverAnswer:
        return;
    case Response::Mode::HangUp:
        // This can erase the map entry through the disconnected handler, so c must not be touched
        // afterwards.
        c.socket->abort();
        return;
    case Response::Mode::Answer:
    case Response::Mode::Stall:
        break;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " Scripted\r\n";
    for (const auto& [n, v] : r.headers)
        head += n + ": " + v + "\r\n";
    // The full body's size, also for a stall, so the client knows that bytes are still due.
    if (r.announceLength)
        head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (r.mode == Response::Mode::Stall) {
        if (r.stallAfter < 0) {
            c.pendingHead = head;
            c.pendingBody = r.body;
        } else {
            c.socket->write(head + r.body.left(r.stallAfter));
            c.pendingBody = r.body.mid(r.stallAfter);
        }
        c.stalled = true;
        return;
    }
    c.socket->write(head + r.body);
    // Lets the written bytes drain before closing, unlike abort().
    c.socket->disconnectFromHost();
}

void LoopbackHttpServer::releaseStalled(qsizetype bodyBytes)
{
    // Collected first: a disconnect may remove its entry from the map at once.
    struct Piece {
        QPointer<QTcpSocket> socket;
        QByteArray bytes;
        bool last;
    };
    QList<Piece> stalled;
    for (auto& [socket, c] : _connections) {
        if (!c.socket || !c.stalled)
            continue;
        // With "llo" pending, 2 sends "ll" and keeps the entry stalled; the next 2 sends "o" and
        // closes.
        const qsizetype n = bodyBytes < 0 ? c.pendingBody.size() : std::min(bodyBytes, c.pendingBody.size());
        const QByteArray piece = c.pendingHead + c.pendingBody.left(n);
        c.pendingHead.clear();
        c.pendingBody.remove(0, n);
        stalled.append({c.socket, piece, c.pendingBody.isEmpty()});
        c.stalled = !c.pendingBody.isEmpty();
    }
    for (const Piece& p : stalled) {
        if (!p.socket)
            continue;
        p.socket->write(p.bytes);
        if (p.last)
            p.socket->disconnectFromHost();
    }
}
