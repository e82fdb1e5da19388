/*
 * Assembles the catering server from its configuration and answers its HTTP requests. The
 * constructor prepares the store, builds the services in order of dependence, loads demo data into
 * an empty store and installs the routes; connections are taken once listen() is called. A request
 * goes through route() to the first pattern that fits. Remoting calls then pass through remote()
 * and deliver(), while the other routes write their answer directly. Password checks for remoting
 * and login run in the worker pool, and the request is finished in the callback.
 */
#include "CateringServer.h"

#include "AmfGateway.h"
#include "ReplyJournal.h"
#include "BillBook.h"
#include "BillOperations.h"
#include "CodeCacheOperations.h"
#include "CodeTables.h"
#include "DemoDataLoader.h"
#include "FaultInjector.h"
#include "HttpListener.h"
#include "LoginCenter.h"
#include "OperationDispatcher.h"
#include "Organisation.h"
#include "PasswordPool.h"
#include "PrivateFiles.h"
#include "ResourceLibrary.h"
#include "Rights.h"
#include "ServerContext.h"
#include "ServerDatabase.h"
#include "SessionOperations.h"
#include "SessionRegistry.h"
#include "SystemOperations.h"

#include "entity/RecordCatalog.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"
#include "platform/sql/SqlError.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace catering {

namespace {

// The routes in the loop of installRoutes() are added once under each of these prefixes, so a name
// added here brings the whole set with it.
const QStringList kContexts = {QStringLiteral("pos"), QStringLiteral("dalvex"), QStringLiteral("pos1"), QStringLiteral("dalvex1")};

using Responder = std::shared_ptr<HttpResponder>;

void writeText(const Responder& r, const QByteArray& text, int status = 200)
{
    r->answer(HttpResponse::text(status, text));
}

void writeBytes(const Responder& r, const QByteArray& bytes, const QByteArray& contentType,
                QList<std::pair<QByteArray, QByteArray>> headers = {})
{
    HttpResponse response;
    response.contentType = contentType;
    response.body = bytes;
    response.headers = std::move(headers);
    r->answer(std::move(response));
}

void writeJson(const Responder& r, const QJsonObject& o)
{
    writeBytes(r, QJsonDocument(o).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json; charset=utf-8"));
}

// Form fields of a url-encoded body ("+" is a blank there).
QUrlQuery formOf(const HttpRequest& request)
{
    // The plus signs are turned before parsing because QUrlQuery leaves them alone. A real plus
    // arrives as %2B and survives: "a+b%2Bc" reads as "a b+c". When body and query string share a
    // name, the body's value stands.
    QByteArray body = request.body;
    body.replace('+', "%20");
    QUrlQuery form(QString::fromLatin1(body));
    // Fields in the query string count too, so a client that posts them there is served; the
    // password never does (see the login route).
    for (const auto& item : request.query.queryItems(QUrl::FullyDecoded))
        if (!form.hasQueryItem(item.first))
            form.addQueryItem(item.first, item.second);
    return form;
}

// Runs a route's handler. A failure inside it, such as a store that went bad under the running
// server, is reported and answered as an internal error instead of escaping into the event loop.
template <class F>
void answer(const Responder& responder, F&& handler)
{
    // Handlers prepare their data first and write the response as the last step, so a failure
    // during preparation leaves the responder free for this 500.
    if (!platform::core::guarded(std::forward<F>(handler)))
        writeText(responder, "internal error", 500);
}

// A missing field reads as an empty string, the same as one sent empty.
QString field(const QUrlQuery& form, const char* name) { return form.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded); }

// The session secret among the request's cookies.
std::optional<QString> sessionSecretOf(const QByteArray& cookieHeader)
{
    // "a=1; b=x=y" gives the pairs a and b. The cut is at the first equals sign, so a value may
    // hold more of them; parts without a name or without the sign are skipped. The first cookie of
    // the right name wins.
    for (const QByteArray& part : cookieHeader.split(';')) {
        const QByteArray pair = part.trimmed();
        const qsizetype eq = pair.indexOf('=');
        if (eq > 0 && pair.left(eq) == SessionRegistry::cookieName())
            return QString::fromLatin1(pair.mid(eq + 1));
    }
    return std::nullopt;
}

// The cookie of a new session: for the remoting endpoint only, never readable by a page's
// scripts, never sent by another site.
QByteArray sessionCookie(const QString& context, const QString& secret)
{
    // For context "pos" the path is /pos/messagebroker, which covers its three remoting endpoints
    // and no other route. No expiry is given, so browsers treat it as a session cookie.
    return SessionRegistry::cookieName() + '=' + secret.toLatin1() + "; Path=/" + context.toLatin1() + "/messagebroker; HttpOnly; SameSite=Strict";
}

void writeReply(const Responder& r, const AmfGateway::Reply& reply, const QString& context)
{
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Replies without a new secret send no cookie header and so leave the client's cookie as it
    // is.
    if (reply.issuedSecret)
        headers.append({QByteArrayLiteral("Set-Cookie"), sessionCookie(context, *reply.issuedSecret)});
    HttpResponse response;
    response.status = reply.httpStatus;
    response.contentType = reply.contentType;
    response.body = reply.body;
    response.headers = std::move(headers);
    r->answer(std::move(response));
}

} // namespace

// Start-up either completes or throws; store and demo data problems come out as runtime_error with
// a text that says what failed. A server that was built is not listening yet.
CateringServer::CateringServer(const Config& config, QObject* parent) : QObject(parent), _config(config)
{
    orvalen::entity::RecordCatalog::registerWireClasses();
    if (!PrivateFiles::makeFolder(config.dataDirectory))
        throw std::runtime_error(QStringLiteral("cannot create the data folder %1").arg(config.dataDirectory).toStdString());
    const QDir data(config.dataDirectory);
    // The store and its journal files are made private before the engine opens them; the
    // engine gives the journal files it creates the store's own mode.
    const QString store = data.filePath(QStringLiteral("catering.db"));
    // The chain stops at the first step that fails. The suffixes are the ones SQLite appends to
    // the full file name, so the journal files here are catering.db-wal and catering.db-shm.
    if (!PrivateFiles::makeFile(store) || !PrivateFiles::narrow(store + QStringLiteral("-wal"))
        || !PrivateFiles::narrow(store + QStringLiteral("-shm")) || !PrivateFiles::makeFolder(data.filePath(QStringLiteral("pictures"))))
        throw std::runtime_error(QStringLiteral("cannot make the data folder %1 private").arg(config.dataDirectory).toStdString());
    // The database error is wrapped so that its message also tells which data folder was meant.
    try {
        _db = std::make_unique<ServerDatabase>(ServerDatabase::open(store));
    } catch (const platform::sql::SqlError& e) {
        throw std::runtime_error(QStringLiteral("cannot open the store in %1: %2").arg(config.dataDirectory, e.message()).toStdString());
    }
    // From here on the order is one of dependence: each constructor takes references to objects
    // built above it, as the bill book does with the store, the organisation and the code tables.
    // Moving one up would dereference an empty pointer.
    _hasher = std::make_unique<PasswordHasher>(config.hashCost);
    _org = std::make_unique<Organisation>(*_db);
    _codes = std::make_unique<CodeTables>(*_db);
    _bills = std::make_unique<BillBook>(*_db, *_org, *_codes);
    _rights = std::make_unique<Rights>(*_codes);
    _sessions = std::make_unique<SessionRegistry>(*_db, config.sessionIdleMs);
    _login = std::make_unique<LoginCenter>(*_org, *_hasher);
    _passwords = std::make_unique<PasswordPool>(*_hasher, config.hashWorkers);
    _faults = std::make_unique<FaultInjector>(config.faultInjection);
    // Operation handlers keep references into this context after the constructor has returned, so
    // it has to be a member and not a local.
    _ctx = std::make_unique<ServerContext>(ServerContext{*_db, *_org, *_codes, *_bills, *_rights, *_sessions, *_login, *_faults, *_hasher});
    _dispatcher = std::make_unique<OperationDispatcher>(*_ctx);
    // Each install adds its own group of operations to the one dispatcher, which the gateway below
    // then uses.
    SessionOperations::install(*_dispatcher, *_ctx);
    CodeCacheOperations::install(*_dispatcher, *_ctx);
    BillOperations::install(*_dispatcher, *_ctx);
    SystemOperations::install(*_dispatcher, *_ctx);
    _journal = std::make_unique<ReplyJournal>(*_db);
    _gateway = std::make_unique<AmfGateway>(*_dispatcher, *_faults, _journal.get());

    // Read once and kept: after the loader has run the store is no longer empty, yet the choice to
    // draw pictures further down still depends on this answer.
    const bool firstStart = _db->isEmpty();
    if (firstStart) {
        DemoDataLoader loader(*_db, *_hasher);
        try {
            // A configured file takes precedence; an empty setting falls back to the loader's
            // default.
            loader.loadFile(config.demoDataFile.isEmpty() ? DemoDataLoader::defaultFile() : config.demoDataFile);
        } catch (const platform::sql::SqlError& e) {
            throw std::runtime_error(QStringLiteral("demo data: %1").arg(e.message()).toStdString());
        }
    }

    _resources = std::make_unique<ResourceLibrary>(data.filePath(QStringLiteral("pictures")));
    // This has to follow the demo data, or a first start would find no hotels and register no
    // dishes. Column 1 is the group and column 0 the hotel, hence the swapped order in the call;
    // column 2 is the code the dishes are filed under.
    for (const auto& row : _db->exec(QStringLiteral("SELECT id, hotel_group_id, code FROM hotel ORDER BY id")).rows) {
        QList<ResourceLibrary::Dish> dishes;
        for (const Properties& d : _codes->rows(QStringLiteral("PosPluAll"), row.at(1).toString(), row.at(0).toString()))
            dishes.append({textOf(d, QStringLiteral("code")).value_or(QString()), textOf(d, QStringLiteral("descript")).value_or(QString()),
                           textOf(d, QStringLiteral("descriptEn")).value_or(QString()),
                           textOf(d, QStringLiteral("sortCode")).value_or(QString())});
        _resources->setDishes(row.at(2).toString(), dishes);
    }
    // Later starts skip this, whatever the setting says.
    if (firstStart && config.drawPicturesAtStart)
        _resources->drawAll();

    // The general request limit replaces the body limit in the listener's own settings, so
    // listener and remoting route work with the same number.
    HttpListener::Limits limits = config.http;
    limits.maxBodyBytes = config.maxRequestBytes;
    _http = std::make_unique<HttpListener>(limits, [this](const HttpRequest& request, std::shared_ptr<HttpResponder> responder) {
        route(request, responder);
    });
    // Filling the table inside the constructor means it is complete before listen() can bring the
    // first request.
    installRoutes();
}

// Destroying a unique_ptr needs the complete type of what it holds, and the headers included here
// supply those types.
CateringServer::~CateringServer() = default;

// The references handed out here and below point at objects the server owns and end with it.
FaultInjector& CateringServer::faults() { return *_faults; }
ServerDatabase& CateringServer::database() { return *_db; }
Organisation& CateringServer::organisation() { return *_org; }
SessionRegistry& CateringServer::sessions() { return *_sessions; }
BillBook& CateringServer::bills() { return *_bills; }
int CateringServer::connectionCount() const { return _http->connectionCount(); }

quint16 CateringServer::listen(const QHostAddress& address, quint16 port)
{
    // The port that is kept and returned is the one the listener reports, which need not be the
    // one asked for.
    _port = _http->listen(address, port);
    return _port;
}

AmfGateway::Reply CateringServer::remote(const AmfGateway::Request& call)
{
    AmfGateway::Reply reply;
    // If the gateway throws, the assignment does not happen and the reply keeps its initial
    // values. The test below recognises that state.
    platform::core::guarded([&] { reply = _gateway->handle(call); });
    // An empty body with status 200 and no pending check counts as a failed call. A gateway reply
    // therefore needs a body, another status or a check; one that waits for a password check
    // rightly has no body yet and goes back untouched.
    if (reply.body.isEmpty() && reply.httpStatus == 200 && !reply.check) {
        reply.httpStatus = 500;
        reply.contentType = "text/plain; charset=utf-8";
        reply.body = "internal error";
    }
    return reply;
}

void CateringServer::deliver(const std::shared_ptr<HttpResponder>& responder, const AmfGateway::Reply& reply, const QString& context)
{
    // Zero or a negative delay answers at once; 1500 answers after a second and a half. The
    // deferred call holds copies of reply and context, because the caller's objects are gone by
    // then.
    if (reply.delayMs <= 0)
        return writeReply(responder, reply, context);
    // An injected delay: the answer leaves later and the server keeps serving. The connection
    // takes no other request meanwhile, so its answers stay in order; a client that hangs up
    // (its own time-out) takes the deferred answer with it.
    platform::core::Scheduler::instance().callLater(reply.delayMs, responder->lifetime(),
                                                    [responder, reply, context] { writeReply(responder, reply, context); });
}

void CateringServer::add(const QString& pattern, Route route)
{
    // Leading and doubled slashes vanish in the split, here as in the request's path.
    // "/pluPhoto/<arg>/<arg>" becomes three parts.
    _routes.push_back({pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(route)});
}

void CateringServer::route(const HttpRequest& request, const std::shared_ptr<HttpResponder>& responder)
{
    // A pattern's "<arg>" takes one whole, non-empty step of the path.
    const QStringList steps = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Routes are tried in the order they were added and the first that fits takes the request, so
    // a literal pattern must be added before a wildcard one of the same length that would also
    // fit.
    for (const auto& [parts, handler] : _routes) {
        // Equal length is also what keeps steps[i] in range below. /pluPhoto/H1/middlePic/a.jpg
        // has four steps and so passes by the three-part picture pattern.
        if (parts.size() != steps.size())
            continue;
        QStringList args;
        bool match = true;
        // The loop ends at the first step that differs. Arguments gathered up to there are dropped
        // with this round's list, so the next pattern starts with none.
        for (qsizetype i = 0; i < parts.size() && match; ++i) {
            if (parts[i] == QLatin1String("<arg>"))
                args << steps[i];
            else
                match = parts[i] == steps[i];
        }
        if (match)
            return handler(request, responder, args);
    }
    writeText(responder, "not found", 404);
}

void CateringServer::installRoutes()
{
    const qint64 maxBytes = _config.maxRequestBytes;

    for (const QString& ctx : kContexts) {
        // Three endpoint names share one handler under each of four contexts, which makes twelve
        // routes.
        for (const char* path : {"/messagebroker/amf", "/messagebroker/amfsecure", "/messagebroker/amfpolling"}) {
            add(QLatin1Char('/') + ctx + QLatin1String(path), [this, maxBytes, ctx](const HttpRequest& request, const Responder& responder, const QStringList&) {
                if (request.method != "POST")
                    return writeText(responder, "the remoting endpoint takes POST", 405);
                // Checked before the gateway sees the body, so an oversized call costs no
                // decoding.
                if (request.body.size() > maxBytes)
                    return writeText(responder, "request too large", 413);
                // The last two values describe the first pass: no password verdicts at hand, and
                // permission to hand a check back instead of doing it in place. The request holds
                // its own data, so the callback can keep a copy for the second pass.
                AmfGateway::Request call{request.body, QString::fromUtf8(request.header("userdto")), sessionSecretOf(request.header("cookie")),
                                         request.peer.toString(), nullptr, true};
                const AmfGateway::Reply reply = remote(call);
                // No pending check means the first pass has already produced the full answer.
                if (!reply.check)
                    return deliver(responder, reply, ctx);
                // A password to check (an authorisation): on a worker, then the call again with
                // the answer. The check counts even when the client has gone meanwhile.
                _passwords->verify(reply.check->hash, reply.check->password, nullptr,
                                   [this, responder, ctx, call, key = verdictKey(reply.check->hash, reply.check->password)](bool matches) mutable {
                    // The call is given the address of this local, which is valid because remote()
                    // returns before the callback ends; nothing may hold on to it longer. The key,
                    // made from hash and password, tells the second pass which check the answer
                    // belongs to.
                    const PasswordVerdicts verdicts{{key, matches}};
                    call.verdicts = &verdicts;
                    // Without this the second pass could hand the check back once more instead of
                    // completing the call.
                    call.deferChecks = false;
                    deliver(responder, remote(call), ctx);
                });
            });
        }

        add(QLatin1Char('/') + ctx + QStringLiteral("/loginCenter"), [this](const HttpRequest& request, const Responder& responder, const QStringList&) {
            if (request.method != "POST")
                return writeText(responder, "the login form takes POST", 405);
            // A query string ends up in access logs and proxies' histories: a password there is
            // refused before anything is checked, so sending one that way never works.
            if (request.query.hasQueryItem(QStringLiteral("password")))
                return writeText(responder, "the password goes in the request body", 400);
            const QUrlQuery form = formOf(request);
            const QString password = field(form, "password");
            // Either half may refuse; the reply text says why.
            auto attempt = [&](auto&& step) -> std::optional<QString> {
                // An empty result means go on, a text means stop and send it. ServiceFault is
                // caught first so that its own wording reaches the user; other exceptions become a
                // general login failure. This helper is copied into the worker's callback and
                // outlives the handler, so it must not use the handler's locals.
                try {
                    return step();
                } catch (const ServiceFault& f) {
                    return LoginCenter::faultReply(f);
                } catch (const std::exception& e) {
                    return LoginCenter::faultReply(ServiceFault(QStringLiteral("1"), QStringLiteral("登录失败"), QString::fromUtf8(e.what()), true));
                }
            };
            // Declared outside the step because the step's result tells no more than whether the
            // login was refused. When it was not, begin() has filled this in.
            std::optional<LoginCenter::Attempt> started;
            // A refusal goes out with status 200, so the client has to read the outcome from the
            // text and not from the status.
            if (const auto refused = attempt([&]() -> std::optional<QString> {
                    started = _login->begin(field(form, "userName"), password, field(form, "typeCode"), field(form, "type"),
                                            request.peer.toString());
                    return std::nullopt;
                }))
                return writeText(responder, refused->toUtf8());
            // The check runs on a worker; the attempt is counted even when the client has gone.
            _passwords->verify(started->hash, password, nullptr, [this, responder, started = *started, attempt](bool matches) {
                // finish() gets the attempt that begin() returned, now with the verdict. The
                // callback works on its own copy, since the handler is long over; a missing reply
                // is sent as an empty text.
                const auto reply = attempt([&]() -> std::optional<QString> { return _login->finish(started, matches); });
                writeText(responder, reply.value_or(QString()).toUtf8());
            });
        });

        add(QLatin1Char('/') + ctx + QStringLiteral("/TestServlet"), [this](const HttpRequest& request, const Responder& responder, const QStringList&) {
            answer(responder, [&] {
                // The size is in kilobytes: 3 gives 3072 bytes. A missing, non-numeric,
                // overflowing, zero or negative value gives 1 KB, and the configured maximum caps
                // the rest. The product is formed in qsizetype, not int.
                bool ok = false;
                int kb = request.query.queryItemValue(QStringLiteral("size")).toInt(&ok);
                if (!ok || kb <= 0)
                    kb = 1;
                kb = std::min(kb, _config.maxTestServletKb);
                writeBytes(responder, QByteArray(qsizetype(kb) * 1024, 'x'), QByteArrayLiteral("text/plain"),
                           {{QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache")}});
            });
        });

        add(QLatin1Char('/') + ctx + QStringLiteral("/supported/app/version"),
            [this](const HttpRequest& request, const Responder& responder, const QStringList&) {
            answer(responder, [&] {
                // Text that does not parse as a JSON object yields an empty one, so the address
                // below becomes an empty string instead of an error.
                const QJsonObject update = QJsonDocument::fromJson(_db->meta(QStringLiteral("update")).toUtf8()).object();
                QJsonObject o;
                o.insert(QStringLiteral("appcode"), request.query.queryItemValue(QStringLiteral("appcode")));
                o.insert(QStringLiteral("version"), _db->meta(QStringLiteral("supportedVersion"), QStringLiteral("1.0.0")));
                o.insert(QStringLiteral("navigateurl"), update.value(QStringLiteral("navigateURL")).toString());
                writeJson(responder, o);
            });
        });

        add(QLatin1Char('/') + ctx + QStringLiteral("/posSource/getPosVersion.do"), [this](const HttpRequest&, const Responder& responder, const QStringList&) {
            answer(responder, [&] {
                // Reads the same entry with the same fallback as assetsupdate.xml below. Change
                // the fallback in both places, or a store without the entry reports two different
                // versions.
                writeJson(responder, QJsonObject{{QStringLiteral("errorCode"), 0},
                                                 {QStringLiteral("result"), _db->meta(QStringLiteral("resourceVersion"), QStringLiteral("2.4.6"))}});
            });
        });

        add(QLatin1Char('/') + ctx + QStringLiteral("/posSource/findPicResource.do"),
            [this](const HttpRequest& request, const Responder& responder, const QStringList&) {
            answer(responder, [&] {
                // Blanks around the code and lower case are forgiven: " h1 " is looked up as "H1".
                const QString hotel = request.query.queryItemValue(QStringLiteral("hotelCode"), QUrl::FullyDecoded).trimmed().toUpper();
                // An unknown hotel is reported by errorCode 1 in an ordinary 200 reply, not by the
                // HTTP status.
                if (!_org->hotelByCode(hotel))
                    return writeJson(responder, QJsonObject{{QStringLiteral("errorCode"), 1}, {QStringLiteral("message"), QStringLiteral("酒店代码不存在")}});
                writeJson(responder, QJsonObject{{QStringLiteral("errorCode"), 0},
                                                 {QStringLiteral("result"), QJsonArray::fromStringList(_resources->pictureNames(hotel))}});
            });
        });

        // The hotel's own texts over the client's locale file: their version as plain text
        // ("" for a code the server does not know: no texts of its own), and the texts.
        const auto knownCode = [this](const HttpRequest& request) {
            const QString code = request.query.queryItemValue(QStringLiteral("hotelOrGroupCode"), QUrl::FullyDecoded).trimmed().toUpper();
            // The condition covers both lookups, so a hotel or a group code will do. The code
            // comes back in its trimmed, upper-case form, which is what the texts below print.
            return _org->hotelByCode(code) || _org->groupByCode(code) ? code : QString();
        };
        add(QLatin1Char('/') + ctx + QStringLiteral("/update/custom/version"),
            [this, knownCode](const HttpRequest& request, const Responder& responder, const QStringList&) {
            answer(responder, [&] {
                // An unknown code gets an empty 200 here, while the route for the texts themselves
                // answers 404.
                writeText(responder, knownCode(request).isEmpty() ? QByteArray() : _db->meta(QStringLiteral("customTextVersion"), QStringLiteral("1")).toUtf8());
            });
        });
        add(QLatin1Char('/') + ctx + QStringLiteral("/update/custom"),
            [this, knownCode](const HttpRequest& request, const Responder& responder, const QStringList&) {
            answer(responder, [&] {
                const QString code = knownCode(request);
                if (code.isEmpty())
                    return writeText(responder, "no texts for this code", 404);
                // Both values are escaped because they land inside XML. Passing them in one arg()
                // call fills both markers in a single pass, so a "%2" within the version would
                // stay as it is.
                const QString xml = QStringLiteral("<texts><version>%1</version><ok>好的</ok><login>%2 登录</login></texts>")
                                        .arg(_db->meta(QStringLiteral("customTextVersion"), QStringLiteral("1")).toHtmlEscaped(), code.toHtmlEscaped());
                writeBytes(responder, xml.toUtf8(), QByteArrayLiteral("application/xml; charset=utf-8"));
            });
        });
    }

    add(QStringLiteral("/pluPhoto/assets.zip"), [this](const HttpRequest&, const Responder& responder, const QStringList&) {
        answer(responder, [&] {
            const QByteArray zip = _resources->package();
            // An empty archive stands for a failed build, and the error status keeps the client
            // from taking zero bytes for a package.
            if (zip.isEmpty())
                return writeText(responder, "the package could not be built", 500);
            writeBytes(responder, zip, QByteArrayLiteral("application/zip"));
        });
    });
    add(QStringLiteral("/pluPhoto/assetsupdate.xml"), [this](const HttpRequest&, const Responder& responder, const QStringList&) {
        answer(responder, [&] {
            const QString version = _db->meta(QStringLiteral("resourceVersion"), QStringLiteral("2.4.6"));
            // The marker occurs twice and one arg() fills both, so number and label agree. The
            // address is relative and leads to the assets.zip route beside this one.
            const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<update xmlns=\"http://ns.talvero.example/assets\">"
                                               "<versionNumber>%1</versionNumber><versionLabel>%1</versionLabel>"
                                               "<description>菜品图片与界面图片</description><url>assets.zip</url></update>\n")
                                    .arg(version.toHtmlEscaped());
            writeBytes(responder, xml.toUtf8(), QByteArrayLiteral("application/xml; charset=utf-8"));
        });
    });
    add(QStringLiteral("/pluPhoto/<arg>/<arg>"), [this](const HttpRequest&, const Responder& responder, const QStringList& args) {
        answer(responder, [&] {
            const QString& hotel = args[0];
            const QString& name = args[1];
            // "app" in the hotel's place is reserved for the interface images. For other names the
            // last argument asks for the normal picture; the middlePic route passes true for its
            // variant.
            const auto bytes = hotel == QLatin1String("app") ? _resources->interfaceImage(name) : _resources->picture(hotel, name, false);
            if (!bytes)
                return writeText(responder, "no such picture", 404);
            // The type follows the name's ending: names in .png are declared PNG, all others JPEG.
            writeBytes(responder, *bytes, name.endsWith(QLatin1String(".png")) ? QByteArrayLiteral("image/png") : QByteArrayLiteral("image/jpeg"));
        });
    });
    add(QStringLiteral("/pluPhoto/<arg>/middlePic/<arg>"), [this](const HttpRequest&, const Responder& responder, const QStringList& args) {
        answer(responder, [&] {
            const auto bytes = _resources->picture(args[0], args[1], true);
            if (!bytes)
                return writeText(responder, "no such picture", 404);
            writeBytes(responder, *bytes, QByteArrayLiteral("image/jpeg"));
        });
    });
    add(QStringLiteral("/update/<arg>/<arg>/version.json"), [this](const HttpRequest&, const Responder& responder, const QStringList& args) {
        answer(responder, [&] {
            const QJsonObject update = QJsonDocument::fromJson(_db->meta(QStringLiteral("update")).toUtf8()).object();
            QJsonObject o;
            // The second step of the path is the fallback: a request for
            // /update/x/3.1/version.json is told "3.1" when the store names no version. The first
            // step is not read.
            o.insert(QStringLiteral("appVersion"), update.value(QStringLiteral("appVersion")).toString(args[1]));
            o.insert(QStringLiteral("profileVersion"), update.value(QStringLiteral("profileVersion")).toString(QStringLiteral("2024")));
            o.insert(QStringLiteral("descript"), update.value(QStringLiteral("descript")).toString());
            o.insert(QStringLiteral("navigateURL"), update.value(QStringLiteral("navigateURL")).toString());
            writeJson(responder, o);
        });
    });

    // Without the setting this route is not added at all, and a request for it gets the usual 404.
    if (_config.faultInjection) {
        add(QStringLiteral("/test/fault-injection"), [this](const HttpRequest& request, const Responder& responder, const QStringList&) {
            answer(responder, [&] {
                const QJsonObject o = QJsonDocument::fromJson(request.body).object();
                Injection in;
                const QString kind = o.value(QStringLiteral("kind")).toString(QStringLiteral("fault"));
                // A missing or unknown kind becomes a fault.
                in.kind = kind == QLatin1String("delay") ? Injection::Kind::Delay
                        : kind == QLatin1String("drop")  ? Injection::Kind::DropSession
                                                         : Injection::Kind::Fault;
                in.destination = o.value(QStringLiteral("destination")).toString();
                in.operation = o.value(QStringLiteral("operation")).toString();
                // The fields of a fresh Injection serve as fallbacks, so a test sends just the
                // texts it wants to change.
                in.faultCode = o.value(QStringLiteral("faultCode")).toString(in.faultCode);
                in.faultString = o.value(QStringLiteral("faultString")).toString(in.faultString);
                in.faultDetail = o.value(QStringLiteral("faultDetail")).toString(in.faultDetail);
                in.business = o.value(QStringLiteral("business")).toBool(true);
                // JSON numbers are doubles, hence the conversion; a missing delay is 0.
                in.delayMs = qint64(o.value(QStringLiteral("delayMs")).toDouble(0));
                // The destination may stay empty but the operation may not. A body that is not a
                // JSON object ends here too, since its fields all read as empty, and nothing is
                // armed.
                if (in.operation.isEmpty())
                    return writeText(responder, "an operation is needed", 400);
                _faults->arm(in);
                writeText(responder, "armed");
            });
        });
    }
}

} // namespace catering
