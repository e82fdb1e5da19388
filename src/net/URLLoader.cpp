#include "URLLoader.h"

#include "platform/core/Scheduler.h"
#include "platform/log/Redaction.h"
#include "platform/log/Trace.h"

#include <cmath>

namespace orvalen::net {

using platform::core::Scheduler;

URLLoader::URLLoader(const std::optional<HttpRequest>& request, double timeoutMs)
    : timeout(timeoutMs), _base(std::make_unique<platform::net::HttpLoader>()), _armed(timeoutMs > 0)
{
    auto& b = *_base;
    b.onOpen = [this] { _alive.invoke(onOpen); };
    b.onProgress = [this](qint64 loaded, qint64 total) { _alive.invoke(onProgress, loaded, total); };
    b.onHttpStatus = [this](int status) { _alive.invoke(onHttpStatus, status); };
    b.onComplete = [this] {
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
    if (request)
        load(*request);
}

URLLoader::~URLLoader() { stopCountdown(); }

void URLLoader::load(const HttpRequest& request)
{
    _lastUrl = platform::log::Redaction::redactUrl(QUrl(request.url));
    if (_armed) {
        stopCountdown();
        const double ms = std::isfinite(timeout) && timeout > 0 ? timeout : 0;
        if (ms > 0)
            _countdown = Scheduler::instance().callLater(qint64(std::ceil(ms)), _alive.watch(), [this] { expire(); });
    }
    _base->load(request);
}

void URLLoader::close()
{
    stopCountdown();
    _base->close();
}

void URLLoader::stopCountdown()
{
    if (_countdown)
        Scheduler::instance().cancel(_countdown);
    _countdown = 0;
}

void URLLoader::expire()
{
    _countdown = 0;
    platform::log::Trace::line(QStringLiteral("http"), QStringLiteral("time-out: ") + _lastUrl);
    close();
    // Expiry looks like any other I/O failure to the caller, and carries no text.
    NetError error;
    error.kind = NetError::Kind::Timeout;
    _alive.invoke(onIoError, error);
}

} // namespace orvalen::net
