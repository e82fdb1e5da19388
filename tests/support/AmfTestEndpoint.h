#pragma once
// A remoting endpoint on loopback for tests: an HTTP/1.1 server on 127.0.0.1, port 0 (read it
// back with url()), that decodes each POSTed AMF packet and answers what the handler returns.
//
//   AmfTestEndpoint server([](const AmfTestEndpoint::Request& r) {
//       if (r.isPing()) return AmfTestEndpoint::pingAck(r, "client-1");
//       if (r.operation() == "slow") return AmfTestEndpoint::result(r, 1).after(500);
//       if (r.operation() == "later") return AmfTestEndpoint::Reply::hold();
//       if (r.operation() == "bad") return AmfTestEndpoint::Reply::httpStatus(500);
//       if (r.operation() == "drop") return AmfTestEndpoint::Reply::close();
//       if (r.operation() == "cut") return AmfTestEndpoint::result(r, 1).cutAfter(10);
//       return AmfTestEndpoint::fault(r, "Biz.Code", "text", "detail", extendedData);
//   });
//   server.answer(number, reply);   // answers a held request later, in any order
//
// Delays run on the Scheduler, so under a FakeClock an answer "after(500)" goes out when the
// test advances the clock by 500 ms (and spins the event loop, see spinUntil). Every request
// is kept (requests()) with its HTTP headers and decoded packet. The server closes its
// connections when destroyed.
#include "platform/amf/AmfPacket.h"
#include "platform/core/Value.h"
#include "platform/remoting/ErrorMessage.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;

class AmfTestEndpoint : public QObject {
public:
    struct Request {
        int number = 0;  // 1, 2, ... in arrival order
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;  // names in lower case
        QByteArray body;
        std::optional<platform::amf::AmfPacket> packet;  // none when the body is not AMF
        QString decodeError;

        QByteArray header(const QByteArray& lowerName) const;
        // The first body's message (bodies of a remoting request hold a list of one message).
        platform::core::Value message() const;
        QString responseUri() const;  // of the first body
        QString className() const;    // of the message
        bool isPing() const;          // a CommandMessage client ping
        QString destination() const;
        QString operation() const;
        std::vector<platform::core::Value> arguments() const;
        QString messageId() const;
        platform::core::Value messageHeader(const QString& name) const;
    };

    struct Reply {
        enum class Kind { Packet, Status, Close, Hold };
        Kind kind = Kind::Packet;
        platform::amf::AmfPacket packet;
        int status = 200;
        QByteArray rawBody;  // sent instead of the packet when set
        QList<QPair<QByteArray, QByteArray>> headers;
        qint64 delayMs = 0;
        qint64 cutAt = -1;  // >= 0: the connection closes after that many bytes of the body

        static Reply withPacket(platform::amf::AmfPacket p);
        static Reply httpStatus(int code, QByteArray body = QByteArray());
        static Reply raw(QByteArray body);  // 200 with a body that need not be AMF
        static Reply close();               // drops the connection without answering
        static Reply hold();                // answered later with answer()
        Reply& after(qint64 ms) { delayMs = ms; return *this; }
        // Announces the whole body, sends only its first `bytes` and closes the connection.
        Reply& cutAfter(qint64 bytes) { cutAt = bytes; return *this; }
        Reply& header(const QByteArray& name, const QByteArray& value) { headers.append({name, value}); return *this; }
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit AmfTestEndpoint(Handler handler);
    ~AmfTestEndpoint() override;

    QUrl url(const QString& path = QStringLiteral("/pos/messagebroker/amf")) const;
    quint16 port() const;
    const std::vector<Request>& requests() const { return _requests; }
    int requestCount() const { return int(_requests.size()); }
    // Answers a request whose handler said hold(); `reply` may itself be delayed or a close.
    void answer(int requestNumber, Reply reply);
    void setHandler(Handler handler) { _handler = std::move(handler); }

    // Replies of a remoting server.
    static Reply pingAck(const Request& r, const QString& dsId = QStringLiteral("TEST-CLIENT-ID"));
    static Reply result(const Request& r, platform::core::Value body);
    static Reply fault(const Request& r, const QString& code, const QString& string, const QString& detail,
                       platform::core::Value extendedData = platform::core::Value::null());
    static Reply error(const Request& r, platform::remoting::ErrorMessage m);

    // Runs the event loop until `done` holds or `maxMs` of real time passed (never sleeps).
    static bool spinUntil(const std::function<bool()>& done, int maxMs = 5000);

private:
    struct Connection;
    void onNewConnection();
    void onReadable(const std::shared_ptr<Connection>& c);
    void dispatch(const std::shared_ptr<Connection>& c, Request request);
    void deliver(const std::shared_ptr<Connection>& c, const Reply& reply);
    void write(const std::shared_ptr<Connection>& c, const Reply& reply);

    Handler _handler;
    QTcpServer* _server;  // a child
    std::vector<std::shared_ptr<Connection>> _connections;
    std::vector<Request> _requests;
    std::vector<std::pair<int, std::weak_ptr<Connection>>> _held;
};
