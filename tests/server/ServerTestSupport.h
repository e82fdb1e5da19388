#pragma once
// A catering server on loopback in a temporary data folder, and a small AMF client that talks
// to it the way the remoting channel does: one packet per call, the session record in the
// message's "userDto" header.
#include "CateringServer.h"
#include "Records.h"

#include "platform/remoting/ChannelSet.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace orvalen::dto { class UserDto; }

namespace catering::test {

struct HttpReply {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

class ServerFixture {
public:
    explicit ServerFixture(bool faultInjection = true, const QString& demoFile = QString());
    // A server whose configuration `adjust` changes first (limits, idle times).
    struct Adjust {
        std::function<void(CateringServer::Config&)> change;
    };
    explicit ServerFixture(const Adjust& adjust);
    ~ServerFixture();

    CateringServer& server() { return *_server; }
    QString baseUrl() const;  // "http://127.0.0.1:<port>/"
    QString dataPath() const { return _dir.path(); }
    // Stops the server, dropping its connections and any answer it holds back, and starts it
    // again on the same data folder and port, as after a crash or an operator's restart; false
    // when the port could not be taken again.
    bool restart();

    HttpReply get(const QString& path);
    HttpReply post(const QString& path, const QByteArray& body, const QByteArray& contentType = "application/x-www-form-urlencoded",
                   const QList<std::pair<QByteArray, QByteArray>>& headers = {});

private:
    HttpReply run(QNetworkReply* reply);
    QTemporaryDir _dir;
    CateringServer::Config _config;
    std::unique_ptr<CateringServer> _server;
    QNetworkAccessManager _net;
};

// What one remote call answered.
struct CallReply {
    bool fault = false;
    Value result;        // the operation's result on success
    Value message;       // the whole acknowledge or error message
    QString faultCode;
    QString faultString;
    QString faultDetail;
    QString from;        // extendedData.from
    QString bizType;
};

// Calls through the project's remoting client: one channel set per client (it pings the
// server before its first call), one remote object per call carrying the session record in
// the "userDto" header and as its user info, as the client's remoting core does. Each client
// is its own terminal with cookies of its own; a login also leaves its session cookie in the
// run's store, so the application's own services, which use that store, call as the client
// that logged in last.
class AmfClient {
public:
    AmfClient(ServerFixture& fixture, const QString& context = QStringLiteral("pos"));

    // A raw client ping, outside the channel set: the server's acknowledgement.
    Value ping();
    std::shared_ptr<platform::remoting::ChannelSet> channelSet() const { return _channels; }
    // The session cookie the login set, as a request's "Cookie" header value; empty before.
    QByteArray sessionCookie() const;
    std::shared_ptr<platform::remoting::CookieStore> cookieStore() const { return _cookies; }
    CallReply call(const QString& destination, const QString& operation, std::vector<Value> args = {});

    // The central login and the application login; the session record is kept for later calls.
    QString loginCenter(const QString& user, const QString& password, const QString& hotel = QStringLiteral("TLV01"));
    CallReply login(const QString& user, const QString& password, const QString& mac = QStringLiteral("AA-BB-CC-00-00-01"));

    void setUserDto(const Value& dto);
    const Value& userDto() const { return _userDto; }
    QString userDtoJson() const { return _userDtoJson; }
    void clearSession() { _userDto = Value(); _userDtoJson.clear(); }

    // Raw packet to the endpoint.
    HttpReply postPacket(const QByteArray& bytes);

private:
    ServerFixture& _fx;
    QString _context;
    std::shared_ptr<platform::remoting::CookieStore> _cookies = std::make_shared<platform::remoting::CookieStore>();
    std::shared_ptr<platform::remoting::ChannelSet> _channels;
    Value _userDto;
    QString _userDtoJson;
};

// What the login screen does with a login's answer: the session holder filled from it and the
// remoting core's session record set.
void fillSession(const std::shared_ptr<orvalen::dto::UserDto>& dto);

// The JSON text of a record as the client's toJson writes it (dates "yyyy-MM-dd HH:mm:ss" in UTC+8).
QString recordJson(const Value& record);
// Inflates and decodes a compressed code-table payload.
std::vector<Value> decodeTable(const Value& bytes);

} // namespace catering::test
