/*
 * Finds the answering back-end with two chained asynchronous requests, each on its own loader.
 * posPos() returns at once; the outcome arrives through one of the two callbacks, which are looked
 * up when the answer comes and skipped if empty. The second request starts only from a handler of
 * the first, and `_address` carries the normalised address over to it.
 */
#include "LoginTestServlet.h"

#include "util/LoadConfig.h"

#include "platform/net/HttpLoader.h"

namespace orvalen::view::login {

using platform::net::HttpLoader;
using platform::net::HttpRequest;
using platform::net::NetError;

namespace {

HttpRequest probe(const QString& address, const QString& context, HttpRequest::Method method)
{
    HttpRequest r(address + context + QStringLiteral("/TestServlet"), method);
    r.headers.append({QStringLiteral("Cache-Control"), QStringLiteral("no-cache")});
    if (method == HttpRequest::Method::Post)
        r.contentType = QStringLiteral("application/x-www-form-urlencoded");
    return r;
}

} // namespace

LoginTestServlet::LoginTestServlet() = default;
LoginTestServlet::~LoginTestServlet() = default;

void LoginTestServlet::posPos(const QString& address)
{
    _address = address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
    // A fallback left from an earlier call is dropped here, and the assignment below replaces an
    // earlier first loader, so one chain remains.
    _dalvexLoader.reset();
    _posLoader = std::make_unique<HttpLoader>();
    _posLoader->setIdleTimeoutMs(TIMEOUT_MS);
    HttpLoader* loader = _posLoader.get();
    loader->onComplete = [this, loader] {
        if (loader->status() == 200) {
            // Set before the callback, so that whatever it starts already builds its addresses
            // with this context. When neither back-end answers, the context keeps its previous
            // value.
            util::LoadConfig::vostContext = QStringLiteral("pos");
            if (callBackFunction)
                callBackFunction();
        } else {
            tryDalvex();
        }
    };
    // Unlike in the fallback, the kind of error is not examined: an error status moves on just as
    // a timeout does.
    loader->onIoError = [this](const NetError&) { tryDalvex(); };
    loader->onSecurityError = [this](const NetError&) { tryDalvex(); };
    loader->load(probe(_address, QStringLiteral("pos"), HttpRequest::Method::Post));
}

void LoginTestServlet::tryDalvex()
{
    // A loader of its own: the first one is still inside its handler here.
    _dalvexLoader = std::make_unique<HttpLoader>();
    _dalvexLoader->setIdleTimeoutMs(TIMEOUT_MS);
    HttpLoader* loader = _dalvexLoader.get();
    auto answered = [this] {
        util::LoadConfig::vostContext = QStringLiteral("dalvex");
        if (callBackFunction)
            callBackFunction();
    };
    auto unreachable = [this] {
        if (onUnreachable)
            onUnreachable();
    };
    // The status is not checked here, so any completed response selects "dalvex".
    loader->onComplete = answered;
    // An error status is an answer: a server stood behind it.
    loader->onIoError = [answered, unreachable](const NetError& e) {
        if (e.kind == NetError::Kind::HttpStatus)
            answered();
        else
            unreachable();
    };
    loader->onSecurityError = [unreachable](const NetError&) { unreachable(); };
    loader->load(probe(_address, QStringLiteral("dalvex"), HttpRequest::Method::Get));
}

} // namespace orvalen::view::login
