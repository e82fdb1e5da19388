#pragma once
// The stand-in catering server: the store, the business side and the HTTP routes on one
// HttpListener, all on the application's thread.
//
// Routes (each catering context "pos", "dalvex" and the training forms "pos1", "dalvex1"):
//   /<ctx>/messagebroker/amf (also amfsecure, amfpolling)  the remoting endpoint
//   /<ctx>/loginCenter                                     the central login form (POST)
//   /<ctx>/TestServlet?size=KB                             the speed test
//   /<ctx>/supported/app/version?appcode=..                the supported client version
//   /<ctx>/posSource/getPosVersion.do, findPicResource.do  resource version and picture list
//   /<ctx>/update/custom/version, /<ctx>/update/custom     a hotel's own texts: version, texts
//   /pluPhoto/assets.zip, /pluPhoto/assetsupdate.xml, /pluPhoto/<hotel>/[middlePic/]<name>
//   /update/<appId>/<version>/version.json                  the update notice
//   /test/fault-injection                                  only when fault injection is on
#include "AmfGateway.h"
#include "HttpListener.h"
#include "PasswordHasher.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace catering {

class ServerDatabase;
class Organisation;
class CodeTables;
class BillBook;
class Rights;
class SessionRegistry;
class LoginCenter;
class FaultInjector;
class OperationDispatcher;
class ReplyJournal;
class ResourceLibrary;
class PasswordPool;
struct ServerContext;

class CateringServer : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString dataDirectory;         // created when missing
        QString demoDataFile;          // "" = the shipped demo data
        bool faultInjection = false;
        PasswordHasher::Cost hashCost = PasswordHasher::Cost::Interactive;
        bool drawPicturesAtStart = true;  // tests leave the drawing to the first request
        qint64 maxRequestBytes = 8 * 1024 * 1024;
        int maxTestServletKb = 10240;
        qint64 sessionIdleMs = qint64(12) * 3600 * 1000;  // a session unused this long is over
        HttpListener::Limits http;  // its body limit is maxRequestBytes
        int hashWorkers = 0;        // threads that check passwords; 0: a few, by the cores
    };

    // Opens (and on first start fills) the data folder. Throws std::runtime_error with a
    // readable message when the folder or its store cannot be used.
    explicit CateringServer(const Config& config, QObject* parent = nullptr);
    ~CateringServer() override;

    // The port listened on (the one chosen when `port` is 0), or 0 when listening failed.
    quint16 listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return _port; }

    FaultInjector& faults();
    ServerDatabase& database();
    Organisation& organisation();
    SessionRegistry& sessions();
    BillBook& bills();
    int connectionCount() const;  // HTTP connections open now

private:
    using Route = std::function<void(const HttpRequest&, const std::shared_ptr<HttpResponder>&, const QStringList& args)>;
    void installRoutes();
    void add(const QString& pattern, Route route);
    void route(const HttpRequest& request, const std::shared_ptr<HttpResponder>& responder);
    AmfGateway::Reply remote(const AmfGateway::Request& call);
    void deliver(const std::shared_ptr<HttpResponder>& responder, const AmfGateway::Reply& reply, const QString& context);
    Config _config;
    std::unique_ptr<ServerDatabase> _db;
    std::unique_ptr<PasswordHasher> _hasher;
    std::unique_ptr<Organisation> _org;
    std::unique_ptr<CodeTables> _codes;
    std::unique_ptr<BillBook> _bills;
    std::unique_ptr<Rights> _rights;
    std::unique_ptr<SessionRegistry> _sessions;
    std::unique_ptr<LoginCenter> _login;
    std::unique_ptr<FaultInjector> _faults;
    std::unique_ptr<ReplyJournal> _journal;
    std::unique_ptr<ServerContext> _ctx;
    std::unique_ptr<OperationDispatcher> _dispatcher;
    std::unique_ptr<AmfGateway> _gateway;
    std::unique_ptr<ResourceLibrary> _resources;
    std::unique_ptr<PasswordPool> _passwords;  // goes before the parts its answers use
    std::vector<std::pair<QStringList, Route>> _routes;
    std::unique_ptr<HttpListener> _http;
    quint16 _port = 0;
};

} // namespace catering
