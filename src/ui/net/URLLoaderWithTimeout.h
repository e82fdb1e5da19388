#pragma once
// The runtime's HTTP loader with an optional time-out: a load still under way `timeout` ms
// after load() is aborted and ends in an I/O error without text, so a caller needs only its
// completion and I/O-error handlers. The time-out is in force only for a loader constructed
// with one above 0 (its count-down timer is made then); setting `timeout` later changes the
// interval of the next load, never whether there is one.
//
// The handlers are those of the runtime's loader and are called the same way; the loader's
// own idle time-out still applies beneath this one.
#include "platform/net/HttpLoader.h"
#include "platform/util/AliveToken.h"

#include <functional>
#include <memory>

namespace platform::runtime { class Timer; }

namespace pexo::net {

class URLLoaderWithTimeout {
public:
    using HttpRequest = platform::net::HttpRequest;
    using NetError = platform::net::NetError;

    explicit URLLoaderWithTimeout(double timeout = -1);
    ~URLLoaderWithTimeout();
    URLLoaderWithTimeout(const URLLoaderWithTimeout&) = delete;
    URLLoaderWithTimeout& operator=(const URLLoaderWithTimeout&) = delete;

    // Milliseconds; read at each load.
    double timeout = -1;

    void load(const HttpRequest& request);
    // Stops the count-down and aborts the load; nothing under way is no error.
    void close();
    // Whether the count-down of the current load is running.
    bool counting() const;

    platform::net::HttpLoader& loader() { return *_loader; }
    void setDataFormat(platform::net::HttpLoader::DataFormat format) { _loader->setDataFormat(format); }
    const QByteArray& bytes() const { return _loader->bytes(); }
    QString text() const { return _loader->text(); }
    int status() const { return _loader->status(); }
    // The request of the last load.
    const HttpRequest& request() const { return _request; }

    std::function<void()> onOpen;
    std::function<void(qint64 loaded, qint64 total)> onProgress;
    std::function<void(int status)> onHttpStatus;
    std::function<void()> onComplete;
    std::function<void(const NetError&)> onIoError;
    std::function<void(const NetError&)> onSecurityError;

private:
    void registerHandlers();
    void stopCountdown();
    void timeoutHandler();

    std::unique_ptr<platform::net::HttpLoader> _loader;
    std::shared_ptr<platform::runtime::Timer> _timer;
    HttpRequest _request;
    bool _handlersRegistered = false;
    platform::util::AliveToken _alive;
};

} // namespace pexo::net
