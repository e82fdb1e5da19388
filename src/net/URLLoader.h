#pragma once
// The runtime's HTTP loader with a time-out over the whole load: a load that has neither
// completed, failed nor been closed `timeout` ms after load() is closed and ends in one I/O
// error without text, the same notice a network failure gives, so a caller handles both with
// one handler. Progress does not restart the countdown: a download that keeps receiving data
// but lasts too long is cut off. A loader built with a time-out of 0 or less never times out.
#include "platform/net/HttpLoader.h"
#include "platform/util/AliveToken.h"

#include <functional>
#include <memory>
#include <optional>

namespace orvalen::net {

class URLLoader {
public:
    using HttpRequest = platform::net::HttpRequest;
    using NetError = platform::net::NetError;

    static constexpr double DEFAULT_TIMEOUT = 10000;

    // With a request, loads it at once under the time-out.
    explicit URLLoader(const std::optional<HttpRequest>& request = std::nullopt, double timeout = DEFAULT_TIMEOUT);
    ~URLLoader();
    URLLoader(const URLLoader&) = delete;
    URLLoader& operator=(const URLLoader&) = delete;

    // Read again at each load; only matters when the loader was built with a positive one.
    double timeout;

    void load(const HttpRequest& request);
    void close();
    bool armed() const { return _armed; }
    bool countdownRunning() const { return _countdown != 0; }

    platform::net::HttpLoader& base() { return *_base; }
    void setDataFormat(platform::net::HttpLoader::DataFormat f) { _base->setDataFormat(f); }
    const QByteArray& bytes() const { return _base->bytes(); }
    QString text() const { return _base->text(); }
    int status() const { return _base->status(); }

    std::function<void()> onOpen;
    std::function<void(qint64 loaded, qint64 total)> onProgress;
    std::function<void(int status)> onHttpStatus;
    std::function<void()> onComplete;
    std::function<void(const NetError&)> onIoError;
    std::function<void(const NetError&)> onSecurityError;

private:
    void stopCountdown();
    void expire();

    std::unique_ptr<platform::net::HttpLoader> _base;
    bool _armed;
    quint64 _countdown = 0;
    QString _lastUrl;
    platform::util::AliveToken _alive;
};

} // namespace orvalen::net
