/*
 * Wraps one HTTP loader and, when built with a positive time-out, one timer that runs against it.
 * load() registers the forwarding handlers, restarts the timer and then starts the request. A
 * completion or error from the loader stops the timer; a timer tick closes the loader and reports
 * through onIoError.
 */
#include "URLLoaderWithTimeout.h"

#include "ui/util/Trace.h"
#include "platform/events/TimerEvent.h"
#include "platform/log/Redaction.h"
#include "platform/runtime/Timer.h"

#include <QUrl>
#include <cmath>

namespace pexo::net {

using platform::runtime::Timer;

namespace {
QString tracedAddress(const QString& url) { return platform::log::Redaction::redactUrl(QUrl(url)); }
} // namespace

URLLoaderWithTimeout::URLLoaderWithTimeout(double timeoutMs)
    : timeout(timeoutMs), _loader(std::make_unique<platform::net::HttpLoader>())
{
    if (timeoutMs > 0) {
        _timer = std::make_shared<Timer>(timeoutMs);
        _timer->addEventListener(platform::events::TimerEvent::TIMER, _alive.watch(),
                                 [this](platform::events::Event&) { timeoutHandler(); });
    }
}

URLLoaderWithTimeout::~URLLoaderWithTimeout() { stopCountdown(); }

void URLLoaderWithTimeout::registerHandlers()
{
    // The loader is reused across loads, so its handlers are set once, at the first load. The
    // lambdas read the public handlers when an event arrives, so a handler assigned after load()
    // still takes effect.
    if (_handlersRegistered)
        return;
    _handlersRegistered = true;
    auto& b = *_loader;
    b.onOpen = [this] { _alive.invoke(onOpen); };
    b.onProgress = [this](qint64 loaded, qint64 total) { _alive.invoke(onProgress, loaded, total); };
    b.onHttpStatus = [this](int code) { _alive.invoke(onHttpStatus, code); };
    b.onComplete = [this] {
        // The count-down stops before the caller's handler runs: that handler may call load()
        // again, and a later stop would end the new load's count-down.
        stopCountdown();
        _alive.invoke(onComplete);
    };
    b.onIoError = [this](const NetError& e) {
        stopCountdown();
        _alive.invoke(onIoError, e);
    };
    b.onSecurityError = [this](const NetError& e) {
        stopCountdown();
        _alive.invoke(onSecurityError, e);
    };
}

void URLLoaderWithTimeout::load(const HttpRequest& request)
{
    _request = request;
    registerHandlers();
    const bool enabled = timeout > 0;
    util::debug(QStringLiteral("[URLLoader] Url:") + tracedAddress(request.url) + QStringLiteral(" TimeoutEnable:")
                + (enabled ? QStringLiteral("true ") : QStringLiteral("false ")) + util::numberText(timeout));
    if (_timer) {
        // The reset comes even when this load has no time-out, since a count-down left from an
        // earlier load would otherwise abort it.
        _timer->reset();
        // A later non-positive (or absurd) time-out leaves this load without a count-down.
        if (enabled && std::isfinite(timeout)) {
            _timer->setDelay(timeout);
            _timer->start();
        }
    }
    _loader->load(request);
}

void URLLoaderWithTimeout::close()
{
    stopCountdown();
    // The runtime's loader closes quietly when nothing is under way.
    _loader->close();
}

bool URLLoaderWithTimeout::counting() const { return _timer && _timer->running(); }

void URLLoaderWithTimeout::stopCountdown()
{
    if (_timer)
        _timer->stop();
}

void URLLoaderWithTimeout::timeoutHandler()
{
    // Closing comes before the report, so an onIoError handler can start a retry that this method
    // does not then abort.
    close();
    util::debug(QStringLiteral("[URLLoader]加载:") + tracedAddress(_request.url) + QStringLiteral("超时"));
    NetError error;
    error.kind = NetError::Kind::Timeout;
    _alive.invoke(onIoError, error);
}

} // namespace pexo::net
