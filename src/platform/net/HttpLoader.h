#pragma once
// The runtime's HTTP loader: one request at a time, on the application thread, over the
// process's one QNetworkAccessManager. Results come back through the handlers below, each
// guarded; a handler may destroy the loader or start another load.
//
// Order of notices for one load:
//   onOpen                once the request has gone out
//   onProgress*           after each piece of the reply (bytesLoaded, bytesTotal; 0 = unknown)
//   onHttpStatus          once, when the status line is in (before complete or an error); of
//                         a followed redirect, only the final reply's status is told
//   onComplete | onIoError | onSecurityError   exactly one of them, then nothing more
// close() ends a load silently. A status of 400 or more ends in onIoError (kind HttpStatus)
// after the whole reply body is in, so data() still holds what the server said.
//
// Idle time-out: when nothing arrives for idleTimeoutMs (measured on the runtime Clock through
// the Scheduler), the load is closed and ends in one onIoError of kind Timeout; anything the
// server sends later is dropped. 0 or less disables it. A loader without a time-out of its
// own takes the process default at each load(), so a default the configuration sets later
// still reaches loaders made before.
//
// Reply size: a reply larger than maxReplyBytes (announced by its length or found while
// reading) is closed and ends in one onIoError of kind Network; what was read stays in
// bytes(). 0 or less lifts the limit.
#include "HttpRequest.h"
#include "NetError.h"
#include "platform/util/AliveToken.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

#include <QNetworkReply>

namespace platform::net {

class HttpLoader : public QObject {
    Q_OBJECT
public:
    enum class DataFormat { Text, Binary };

    explicit HttpLoader(QObject* parent = nullptr);
    ~HttpLoader() override;

    static qint64 defaultIdleTimeoutMs();
    static void setDefaultIdleTimeoutMs(qint64 ms);

    DataFormat dataFormat() const { return _format; }
    void setDataFormat(DataFormat f) { _format = f; }
    // The loader's own time-out, or the process default when it has none.
    qint64 idleTimeoutMs() const { return _ownIdleTimeoutMs.value_or(defaultIdleTimeoutMs()); }
    void setIdleTimeoutMs(qint64 ms) { _ownIdleTimeoutMs = ms; }
    void useDefaultIdleTimeout() { _ownIdleTimeoutMs.reset(); }

    static constexpr qint64 DefaultMaxReplyBytes = qint64(256) << 20;
    qint64 maxReplyBytes() const { return _maxReplyBytes; }
    void setMaxReplyBytes(qint64 bytes) { _maxReplyBytes = bytes; }

    // Starts a load; one still running is closed first (silently). A request that cannot be
    // sent (bad address, unsupported scheme) ends in onIoError on a later turn of the loop.
    void load(const HttpRequest& request);
    void close();
    bool isLoading() const { return _reply != nullptr || _pendingFailure; }

    // The reply so far: bytes as received; text decoded as UTF-8 (a byte-order mark dropped).
    const QByteArray& bytes() const { return _data; }
    QString text() const;
    int status() const { return _status; }
    QString responseHeader(const QByteArray& name) const;
    QList<std::pair<QByteArray, QByteArray>> responseHeaders() const { return _headers; }
    qint64 bytesLoaded() const { return _data.size(); }
    qint64 bytesTotal() const { return _bytesTotal; }
    QUrl url() const { return _url; }

    std::function<void()> onOpen;
    std::function<void(qint64 loaded, qint64 total)> onProgress;
    std::function<void(int status)> onHttpStatus;
    std::function<void()> onComplete;
    std::function<void(const NetError&)> onIoError;
    std::function<void(const NetError&)> onSecurityError;

private:
    void attach(QNetworkReply* reply);
    void detach();
    void armIdle();
    void readAvailable();
    void noteStatus(bool atEnd = false);
    void finished();
    void fail(const NetError& error);
    void scheduleFailure(NetError error);
    void idleExpired();
    bool tooLarge(qint64 bytes) const { return _maxReplyBytes > 0 && bytes > _maxReplyBytes; }
    void failTooLarge();

    DataFormat _format = DataFormat::Text;
    std::optional<qint64> _ownIdleTimeoutMs;
    qint64 _maxReplyBytes = DefaultMaxReplyBytes;
    qint64 _idleTimeoutMs = 0;  // in force for the load under way
    QPointer<QNetworkReply> _reply;
    QUrl _url;
    QByteArray _data;
    QList<std::pair<QByteArray, QByteArray>> _headers;
    int _status = 0;
    bool _statusSent = false;
    bool _openSent = false;
    bool _securityFault = false;
    bool _pendingFailure = false;
    qint64 _bytesTotal = 0;
    quint64 _idleTask = 0;
    quint64 _generation = 0;
    qint64 _startedAt = 0;
    util::AliveToken _alive;
};

} // namespace platform::net
