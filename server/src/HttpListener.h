#pragma once
// The server's HTTP/1.1 side: a listening socket and a small, strict request reader that keeps
// a hostile or broken client from holding the server's memory, descriptors or time.
//
// - A request head (request line and headers) is at most `maxHeadBytes` and `maxHeaders`
//   lines; a longer one is answered 431 and the connection closed.
// - A body is refused by its declared length before any of it is read: a POST needs a
//   Content-Length (411 without one; chunked bodies are not taken), a length that is not a
//   plain decimal number or that disagrees with another is 400, one above `maxBodyBytes` 413.
// - Silence is bounded: while a request arrives (`readIdleMs`), between requests on a kept
//   connection (`keepAliveIdleMs`) and while an answer is not being taken (`writeIdleMs`).
//   The handler's own time (a delayed answer) is not the client's silence.
// - Connections are capped in all and per client address; one over either cap is answered
//   503 and closed at once, so it costs no descriptor for long.
//
// A connection carries one request at a time: the next is read once the current one is
// answered, so answers always leave in the order of their requests. Everything runs on the
// application thread; the deadlines run on the runtime's clock through one sweep task.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace catering {

struct HttpRequest {
    QByteArray method;  // as sent: "GET", "POST", ...
    QString path;       // decoded, without the query
    QUrlQuery query;
    QList<std::pair<QByteArray, QByteArray>> headers;  // names in lower case, in order
    QByteArray body;
    QHostAddress peer;

    // The first header of that (lower-case) name, empty when there is none.
    QByteArray header(const QByteArray& lowerName) const;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;  // extra headers (Set-Cookie, Cache-Control)

    static HttpResponse text(int status, const QByteArray& text);
};

class HttpConnection;

// The answer to one request, given once, now or later. Answering a connection that has gone
// does nothing; a second answer is ignored.
class HttpResponder {
public:
    explicit HttpResponder(HttpConnection* connection);
    void answer(HttpResponse response);
    bool connected() const;
    // The connection as a lifetime for deferred calls: gone when the client is.
    QObject* lifetime() const;

private:
    QPointer<HttpConnection> _connection;
    bool _answered = false;
};

class HttpListener : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxBodyBytes = 8 * 1024 * 1024;
        int maxHeadBytes = 16 * 1024;
        int maxHeaders = 100;
        qint64 readIdleMs = 10000;
        qint64 keepAliveIdleMs = 30000;
        qint64 writeIdleMs = 10000;
        int maxConnections = 768;
        int maxConnectionsPerAddress = 128;
    };
    using Handler = std::function<void(const HttpRequest&, std::shared_ptr<HttpResponder>)>;

    HttpListener(const Limits& limits, Handler handler, QObject* parent = nullptr);
    ~HttpListener() override;

    // The port listened on (the one chosen when `port` is 0), or 0 when listening failed.
    quint16 listen(const QHostAddress& address, quint16 port);
    int connectionCount() const { return int(_connections.size()); }
    const Limits& limits() const { return _limits; }

private:
    friend class HttpConnection;
    void accept();
    void sweep();
    void armSweep();
    void forget(HttpConnection* connection);
    void handle(const HttpRequest& request, HttpConnection* connection);
    void enqueue(HttpRequest request, HttpConnection* connection);
    void serveNext();

    Limits _limits;
    Handler _handler;
    std::unique_ptr<QTcpServer> _server;
    QList<HttpConnection*> _connections;  // children of this listener
    QHash<QString, int> _perAddress;
    quint64 _sweepTask = 0;
    qint64 _lastRefusalLogMs = std::numeric_limits<qint64>::min() / 2;
    int _refusedSinceLog = 0;
    // Requests read in full and not yet served, one at most per connection, in arrival order.
    // They are served one per turn of the event loop, small ones first (see serveNext): a ping
    // does not wait behind every large call that arrived with it, and what arrives meanwhile
    // is read.
    struct Ready {
        QPointer<HttpConnection> connection;
        HttpRequest request;
        int passed = 0;  // times a small request went first
    };
    std::vector<Ready> _ready;
    bool _servePosted = false;
};

// One client connection; made and owned by the listener.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(HttpListener& listener, QTcpSocket* socket);
    ~HttpConnection() override;

    void respond(const HttpResponse& response);
    bool isOpen() const;
    QString addressKey() const { return _addressKey; }
    // Closes the connection when its current deadline has passed.
    void checkDeadline(qint64 nowMs);

private:
    // Draining: a refused request's answer is out and the connection is half closed; what the
    // client still sends is read and dropped, so that its side does not reset the connection
    // (and lose the answer) before it has read it.
    enum class Phase { Idle, Head, Body, Busy, Closing, Draining };
    void readSome();
    bool parseHead(qsizetype headEnd);
    void refuse(int status, const QByteArray& text);
    void finishWrite();
    void touch();
    void close();

    HttpListener& _listener;
    QTcpSocket* _socket;  // a child of this connection
    QString _addressKey;
    Phase _phase = Phase::Idle;
    QByteArray _buffer;
    HttpRequest _request;
    qint64 _bodyLength = 0;
    bool _keepAlive = true;
    bool _drain = false;  // half close and drain after the answer
    qint64 _lastActivityMs = 0;
    qint64 _drainStartMs = 0;
};

} // namespace catering
