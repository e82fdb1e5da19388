#pragma once
// A tiny scriptable HTTP/1.1 server on 127.0.0.1 and a free port, for tests of HTTP clients.
// Routes map a path (without query) to a handler that returns a scripted Response; every
// request is recorded. Each answer closes its connection ("Connection: close").
//
// Responses can also misbehave on purpose:
//   Response::never()          accept the request and never answer (time-out tests)
//   Response::hangUp()         close the connection without a word (I/O-error tests)
//   Response::stall(r, n)      send the head and the first n body bytes of r (n = -1: nothing
//                              at all), then wait; releaseStalled(k) sends the head if it is
//                              still held and the next k body bytes (k = -1: all, then closes)
// With a TestCertificate the server speaks HTTPS and url() begins with "https".
//
//   LoopbackHttpServer server;
//   server.route("/hello", [](const auto&) { return LoopbackHttpServer::Response::text(200, "hi"); });
//   loader.load(HttpRequest(server.url("/hello")));
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <utility>

struct TestCertificate;

class LoopbackHttpServer : public QTcpServer {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;   // without the query
        QByteArray query;  // as sent, still encoded
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
    };

    struct Response {
        enum class Mode { Answer, NeverAnswer, HangUp, Stall };
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        Mode mode = Mode::Answer;
        qsizetype stallAfter = 0;
        bool announceLength = true;  // false: no Content-Length, the closing connection ends the body

        static Response text(int status, const QByteArray& body, const QByteArray& contentType = "text/plain; charset=utf-8");
        static Response never();
        static Response hangUp();
        static Response stall(Response full, qsizetype firstBytes);
    };
    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackHttpServer(const TestCertificate* tls = nullptr);
    ~LoopbackHttpServer() override;

    quint16 port() const { return serverPort(); }
    QString url(const QString& pathAndQuery = QStringLiteral("/")) const;

    void route(const QByteArray& path, Handler handler) { _routes[path] = std::move(handler); }
    // Used for paths without a route; by default a 404.
    void setFallback(Handler handler) { _fallback = std::move(handler); }

    const QList<Request>& requests() const { return _requests; }
    int requestCount() const { return int(_requests.size()); }
    // For every stalled response: the head if still held, then the next `bodyBytes` of the body
    // (-1: all of it, and the connection closes).
    void releaseStalled(qsizetype bodyBytes = -1);
    // Connections accepted and not yet closed by either side.
    int openConnections() const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        QByteArray pendingHead;  // what a stalled response still holds back
        QByteArray pendingBody;
        bool answered = false;
        bool stalled = false;
    };
    void onReadable(QTcpSocket* socket);
    void answer(Connection& c, const Request& request);

    const TestCertificate* _tls;
    std::map<QByteArray, Handler> _routes;
    Handler _fallback;
    QList<Request> _requests;
    std::map<QTcpSocket*, Connection> _connections;
};
