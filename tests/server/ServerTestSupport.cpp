/*
 * Runs a catering server inside the test process and talks to it over HTTP in two ways. Plain
 * requests and raw packets go through the fixture's own network manager, while remote calls go
 * through a channel set with its own cookie store. A login first fetches a token from the central
 * login, exchanges it for a session record and keeps that record both as a value and as JSON text,
 * which later calls carry along. The waits run with a time limit, so a silent server ends as a
 * fault or an empty reply instead of a hang. The free functions turn records into JSON, unpack
 * code tables and copy a login's answer into the application's session holder.
 */
#include "ServerTestSupport.h"

#include "HotelTime.h"
#include "SessionRegistry.h"

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/AmfClassNames.h"
#include "platform/amf/AmfPacket.h"
#include "platform/amf/Zlib.h"
#include "platform/remoting/RemoteObject.h"
#include "support/EventLoopWait.h"

#include "dto/UserDto.h"
#include "service/Service.h"
#include "service/UserManager.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrlQuery>
#include <QUuid>

namespace catering::test {

using platform::amf::AmfPacket;

// Delegates to the other constructor. The lambda holds its parameters by reference, which works
// because the delegated constructor calls it before returning and keeps only the resulting
// configuration.
ServerFixture::ServerFixture(bool faultInjection, const QString& demoFile)
    : ServerFixture(Adjust{[&](CateringServer::Config& config) {
          config.demoDataFile = demoFile;
          config.faultInjection = faultInjection;
      }})
{
}

// The test defaults are set first and `change` runs after them, so whatever it sets wins. `change`
// must hold a function, since calling an empty std::function throws.
ServerFixture::ServerFixture(const Adjust& adjust)
{
    CateringServer::Config config;
    config.dataDirectory = _dir.path();
    config.faultInjection = true;
    config.hashCost = PasswordHasher::Cost::Minimum;
    config.drawPicturesAtStart = false;
    adjust.change(config);
    // The copy is taken after the adjustment, so a restart builds its server with the same limits
    // and folder as the first one.
    _config = config;
    _server = std::make_unique<CateringServer>(config);
    // Port 0 lets the system pick a free port, so fixtures don't compete for a fixed one;
    // baseUrl() reads the chosen port back from the server.
    _server->listen(QHostAddress::LocalHost, 0);
}

bool ServerFixture::restart()
{
    // The port has to be read while the old server still exists, as the next line destroys it.
    const quint16 port = _server->port();
    // The old server must be gone before the new one is built, because both use the same data
    // folder and the same port.
    _server.reset();
    _server = std::make_unique<CateringServer>(_config);
    return _server->listen(QHostAddress::LocalHost, port) == port;
}

// Members are destroyed in reverse order of declaration: network manager, server, configuration,
// folder. The server is therefore gone before its temporary folder is removed.
ServerFixture::~ServerFixture() = default;

QString ServerFixture::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(_server->port()); }

// Turns an asynchronous reply into a plain return value by running a local event loop until the
// reply finishes. It takes over the reply and disposes of it.
HttpReply ServerFixture::run(QNetworkReply* reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished won't emit the signal again, so entering the loop then
    // would wait forever.
    if (!reply->isFinished())
        loop.exec();
    HttpReply out;
    // A request that got no HTTP answer has no status attribute, and the conversion then yields 0.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // Deletion is left to the event loop; the status, body and type have been copied out by then.
    reply->deleteLater();
    return out;
}

HttpReply ServerFixture::get(const QString& path)
{
    QNetworkRequest request(QUrl(baseUrl() + path));
    // After 20 seconds without progress the transfer is aborted, which also finishes the reply and
    // so ends the loop in run().
    request.setTransferTimeout(20000);
    return run(_net.get(request));
}

HttpReply ServerFixture::post(const QString& path, const QByteArray& body, const QByteArray& contentType,
                              const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QNetworkRequest request(QUrl(baseUrl() + path));
    request.setTransferTimeout(20000);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // setRawHeader replaces a header of the same name, so a "Content-Type" in this list overrides
    // the one set above, and of a repeated name the last value stays.
    for (const auto& [k, v] : headers)
        request.setRawHeader(k, v);
    return run(_net.post(request, body));
}

// Gives the JSON text of one value, or sets `skip` for a kind that none of the branches takes,
// such as a plain array. The caller then leaves out the whole member.
static QString jsonValueText(const Value& v, bool& skip)
{
    skip = false;
    // Qt's JSON writer does the escaping, but it takes only whole documents, so the text is
    // wrapped in an object first. For ab the writer gives {"v":"ab"}; mid(5) cuts off {"v": and
    // chopped(1) the closing brace, which leaves "ab" with its quotes.
    if (const QString* s = v.asString())
        return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("v"), *s}}).toJson(QJsonDocument::Compact)).mid(5).chopped(1);
    if (v.isDate())
        return QLatin1Char('"') + HotelTime::stampText(v.toDate()) + QLatin1Char('"');
    if (v.isNumber())
        return v.isInt() ? QString::number(v.toInt()) : QString::number(v.toDouble());
    // Nested records go back through recordJson, so the same skipping applies at each depth.
    if (v.isTyped() || (v.isObject() && !v.isArray()))
        return recordJson(v);
    skip = true;
    return {};
}

// Members keep the order in which propertiesOf lists them, and skipped ones leave no gap or stray
// comma: a record with a = 1 and a plain array b becomes {"a":1}. Names are written as they are,
// without escaping.
QString recordJson(const Value& record)
{
    QStringList members;
    for (const auto& [name, value] : propertiesOf(record)) {
        bool skip = false;
        const QString text = jsonValueText(value, skip);
        if (!skip)
            members << QLatin1Char('"') + name + QStringLiteral("\":") + text;
    }
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Missing bytes, data that won't inflate and data that won't decode all give an empty list, so a
// test can't tell them from a table without rows.
std::vector<Value> decodeTable(const Value& bytes)
{
    const auto raw = bytes.bytes();
    if (!raw || raw->isEmpty())
        return {};
    auto inflated = platform::amf::Zlib::inflate(*raw);
    if (!inflated)
        return {};
    auto decoded = platform::amf::Amf3Decoder::decode(*inflated);
    if (!decoded)
        return {};
    return itemsOf(*decoded);
}

// This goes through the fixture's network manager, not the channel set, so the cookies in
// `_cookies` aren't sent with it.
HttpReply AmfClient::postPacket(const QByteArray& bytes)
{
    return _fx.post(_context + QStringLiteral("/messagebroker/amf"), bytes, "application/x-amf");
}

// The endpoint's address is fixed here. It still holds after a successful
// ServerFixture::restart(), which takes the same port again. The fixture is kept by reference and
// must outlive the client.
AmfClient::AmfClient(ServerFixture& fixture, const QString& context) : _fx(fixture), _context(context)
{
    _channels = platform::remoting::ChannelSet::create(
        {platform::remoting::AmfChannel::plain(QStringLiteral("my-amf"), _fx.baseUrl() + _context + QStringLiteral("/messagebroker/amf"))},
        _cookies);
}

// Looks only at the first body of the packet. `fault` means here that nothing could be read; a
// decoded error message leaves it false and is found in `message`.
static CallReply readReply(const HttpReply& http)
{
    CallReply out;
    auto packet = AmfPacket::decode(http.body);
    if (!packet || packet->bodies.empty()) {
        out.fault = true;
        out.faultCode = QStringLiteral("test.unreadable");
        // The start of the unreadable body is kept so that a failing test shows what came back
        // instead.
        out.faultString = QString::fromUtf8(http.body.left(200));
        return out;
    }
    out.message = packet->bodies.front().value;
    return out;
}

// An unreadable answer comes back as a default Value, since only the message is returned and the
// fault fields are dropped.
Value AmfClient::ping()
{
    AmfPacket p;
    Value ping = Value::object({{QStringLiteral("operation"), 5},
                                {QStringLiteral("messageId"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                                {QStringLiteral("headers"), Value::object({{QStringLiteral("DSId"), QStringLiteral("nil")}})},
                                {QStringLiteral("body"), Value::object()},
                                {QStringLiteral("destination"), QString()}},
                               platform::amf::AmfClassNames::CommandMessage);
    p.bodies.push_back({QStringLiteral("null"), QStringLiteral("/1"), Value::array({ping})});
    return readReply(postPacket(*p.encode())).message;
}

// Sends one call and waits for its answer in place. Every outcome, including silence, ends up in
// the returned reply.
CallReply AmfClient::call(const QString& destination, const QString& operation, std::vector<Value> args)
{
    auto remote = platform::remoting::RemoteObject::create(destination);
    remote->setChannelSet(_channels);
    remote->setRequestTimeout(30);
    // Until a login or setUserDto() has supplied a record, calls go out without the header and
    // user info.
    if (!_userDtoJson.isEmpty()) {
        remote->setHeader(QStringLiteral("userDto"), _userDtoJson);
        remote->setUserInfo(_userDtoJson);
    }
    CallReply out;
    bool done = false;
    remote->onResult = [&](const platform::remoting::ResultEvent& e) {
        out.result = e.result;
        out.message = e.message.toValue();
        done = true;
    };
    remote->onFault = [&](const platform::remoting::FaultEvent& e) {
        out.fault = true;
        out.faultCode = e.faultCode;
        out.faultString = e.faultString;
        out.faultDetail = e.faultDetail;
        out.from = textOr(e.extendedData, QStringLiteral("from"));
        out.bizType = textOr(e.extendedData, QStringLiteral("bizType"));
        done = true;
    };
    remote->call(operation, std::move(args));
    // If neither handler has run when the wait ends, the reply is marked as a fault with a code of
    // the test's own, which tells silence from a fault sent by the server.
    if (!waitUntil([&] { return done; }, 30000)) {
        out.fault = true;
        out.faultCode = QStringLiteral("test.noAnswer");
    }
    // The handlers refer to `out` and `done` on this stack frame, so an answer arriving after the
    // return must no longer reach them.
    remote->clearHandlers();
    return out;
}

// Returns the body whatever the HTTP status was, so a refused login gives its error text where the
// token would be.
QString AmfClient::loginCenter(const QString& user, const QString& password, const QString& hotel)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("userName"), user);
    form.addQueryItem(QStringLiteral("password"), password);
    form.addQueryItem(QStringLiteral("typeCode"), hotel);
    form.addQueryItem(QStringLiteral("type"), QStringLiteral("LOGIN_TYPE_HOTEL"));
    form.addQueryItem(QStringLiteral("pwdMod"), QStringLiteral("0"));
    return QString::fromUtf8(_fx.post(_context + QStringLiteral("/loginCenter"), form.toString(QUrl::FullyEncoded).toUtf8()).body);
}

// The value and its JSON text are set together; call() sends only the text, so changing one
// without the other would let them drift apart.
void AmfClient::setUserDto(const Value& dto)
{
    _userDto = dto;
    _userDtoJson = recordJson(dto);
}

// Two steps: the central login yields a token, and the application login trades it for the session
// record. The hotel code in the record matches loginCenter's default. After a fault the earlier
// session record, if any, stays in force.
CallReply AmfClient::login(const QString& user, const QString& password, const QString& mac)
{
    const QString token = loginCenter(user, password);
    Value dto = makeRecord(dtoAlias(QStringLiteral("LoginAppDto")),
                           {{QStringLiteral("token"), token},
                            {QStringLiteral("mac"), mac},
                            {QStringLiteral("computerName"), QStringLiteral("test-pad[127.0.0.1]")},
                            {QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                            {QStringLiteral("loginType"), QStringLiteral("LOGIN_TYPE_HOTEL")},
                            {QStringLiteral("loginTypeCode"), QStringLiteral("TLV01")},
                            {QStringLiteral("clientType"), QStringLiteral("VELTRA")},
                            {QStringLiteral("loginTimeClient"), HotelTime::now()}});
    CallReply r = call(QStringLiteral("ssoAppFacadeService"), QStringLiteral("loginAppById"), {dto, QStringLiteral("1")});
    if (!r.fault) {
        setUserDto(r.result);
        // Cookies are copied to the shared store only after a successful login, so a failed one
        // doesn't change whom the application's own services call as.
        for (const QNetworkCookie& c : _channels->cookies())
            platform::remoting::ChannelSet::runCookies()->insertCookie(c);
    }
    return r;
}

QByteArray AmfClient::sessionCookie() const
{
    for (const QNetworkCookie& c : _channels->cookies())
        if (c.name() == SessionRegistry::cookieName())
            return c.toRawForm(QNetworkCookie::NameAndValueOnly);
    return {};
}

// `dto` must not be null. The holder's fields are static, so they last beyond the calling test
// until something resets them, and Service::userDto shares this same object with the caller.
void fillSession(const std::shared_ptr<orvalen::dto::UserDto>& dto)
{
    using orvalen::service::UserManager;
    UserManager::setUser(dto->user());
    UserManager::setHotel(dto->hotel());
    UserManager::setHotelGroup(dto->hotelGroup());
    UserManager::setAuthCodeString(dto->authCode());
    UserManager::setCurrentDate(dto->currentDate());
    UserManager::setLoginType(dto->loginType());
    UserManager::setWorkStation(dto->workStation());
    UserManager::setLoginTimeClient(dto->loginTimeClient());
    UserManager::setLoginTimeAppServer(dto->loginTimeAppServer());
    UserManager::setApp(dto->app());
    UserManager::setBizDate(dto->bizDate());
    UserManager::setBuildingStr(dto->buildingStr());
    orvalen::service::Service::userDto = dto;
}

} // namespace catering::test
