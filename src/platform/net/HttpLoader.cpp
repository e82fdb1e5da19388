#include "HttpLoader.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/log/Redaction.h"
#include "platform/log/Trace.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrlQuery>

namespace platform::net {

using core::Scheduler;
using log::Redaction;
using log::Trace;

namespace {

qint64 g_defaultIdleTimeoutMs = 600000;

// One manager for the whole process, owned by the application object so that it goes before
// the network stack does.
QNetworkAccessManager& manager()
{
    static QPointer<QNetworkAccessManager> nam;
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        // Time-outs are ours (on the runtime clock); never let a redirect drop from TLS to plain.
        nam->setTransferTimeout(0);
        nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        nam->setAutoDeleteReplies(false);
    }
    return *nam;
}

bool hasLineBreak(const QString& s) { return s.contains(u'\r') || s.contains(u'\n'); }

// Qt follows these on its own and sends the next request; their status and headers are not
// those of the reply the caller gets.
bool isRedirectBeingFollowed(const QNetworkReply& reply, int status)
{
    switch (status) {
    case 301: case 302: case 303: case 305: case 307: case 308:
        return reply.hasRawHeader("Location");
    default:
        return false;
    }
}

bool isSecurityError(QNetworkReply::NetworkError e)
{
    return e == QNetworkReply::SslHandshakeFailedError || e == QNetworkReply::InsecureRedirectError;
}

} // namespace

HttpLoader::HttpLoader(QObject* parent) : QObject(parent) {}

HttpLoader::~HttpLoader()
{
    Scheduler::instance().cancel(_idleTask);
    detach();
}

qint64 HttpLoader::defaultIdleTimeoutMs() { return g_defaultIdleTimeoutMs; }
void HttpLoader::setDefaultIdleTimeoutMs(qint64 ms) { g_defaultIdleTimeoutMs = ms; }

QString HttpLoader::text() const
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    return utf8.decode(_data);
}

QString HttpLoader::responseHeader(const QByteArray& name) const
{
    for (const auto& [n, v] : _headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(v);
    return QString();
}

void HttpLoader::load(const HttpRequest& request)
{
    close();
    _data.clear();
    _headers.clear();
    _status = 0;
    _statusSent = _openSent = _securityFault = false;
    _bytesTotal = 0;
    _idleTimeoutMs = idleTimeoutMs();
    ++_generation;

    // Addresses are often joined from names a server lists: a blank or "|" in them is encoded
    // on the way, as a browser would, rather than refused.
    QUrl url(request.url, QUrl::TolerantMode);
    if (request.method == HttpRequest::Method::Get && request.variables && !request.variables->isEmpty()) {
        const QByteArray extra = request.variables->toEncoded();
        const QByteArray existing = url.query(QUrl::FullyEncoded).toLatin1();
        url.setQuery(existing.isEmpty() ? QString::fromLatin1(extra)
                                        : QString::fromLatin1(existing + '&' + extra),
                     QUrl::StrictMode);
    }
    _url = url;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https")) {
        scheduleFailure({NetError::Kind::Network, 0,
                         QStringLiteral("Cannot load \"%1\": not an http or https address").arg(Redaction::redactUrl(url))});
        return;
    }

    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto& [name, value] : request.headers) {
        // A line break in a header would let caller data write further headers.
        if (name.isEmpty() || hasLineBreak(name) || hasLineBreak(value)) {
            Trace::line(QStringLiteral("http"), QStringLiteral("header \"%1\" dropped: line break in name or value").arg(name.left(64)));
            continue;
        }
        req.setRawHeader(name.toUtf8(), value.toUtf8());
    }

    QNetworkReply* reply = nullptr;
    if (request.method == HttpRequest::Method::Post) {
        QByteArray body = request.body;
        QString contentType = request.contentType;
        if (request.variables) {
            body = request.variables->toEncoded();
            if (contentType.isEmpty())
                contentType = QStringLiteral("application/x-www-form-urlencoded");
        }
        if (!contentType.isEmpty() && !hasLineBreak(contentType))
            req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        reply = manager().post(req, body);
    } else {
        reply = manager().get(req);
    }
    _startedAt = core::Clock::monotonic();
    Trace::line(QStringLiteral("http"), QStringLiteral("%1 %2")
                    .arg(request.method == HttpRequest::Method::Post ? u"POST" : u"GET", Redaction::redactUrl(url)));
    attach(reply);
}

void HttpLoader::attach(QNetworkReply* reply)
{
    _reply = reply;
    const quint64 gen = _generation;
    auto current = [this, reply, gen] { return _reply == reply && _generation == gen; };
    connect(reply, &QNetworkReply::requestSent, this, [this, current] {
        if (!current() || _openSent)
            return;
        _openSent = true;
        armIdle();
        _alive.invoke(onOpen);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, current] {
        if (!current())
            return;
        armIdle();
        noteStatus();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, current] {
        if (current())
            readAvailable();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this, current](qint64, qint64) {
        if (current())
            armIdle();
    });
    connect(reply, &QNetworkReply::sslErrors, this, [this, current](const QList<QSslError>& errors) {
        if (!current())
            return;
        // Never ignored: the reply is then aborted by Qt with a handshake failure.
        _securityFault = true;
        QStringList texts;
        for (const QSslError& e : errors)
            texts << e.errorString();
        Trace::line(QStringLiteral("http"), QStringLiteral("TLS refused: %1").arg(texts.join(u"; ")));
    });
    connect(reply, &QNetworkReply::finished, this, [this, current] {
        if (current())
            finished();
    });
    armIdle();
}

void HttpLoader::detach()
{
    Scheduler::instance().cancel(_idleTask);
    _idleTask = 0;
    _pendingFailure = false;
    if (QNetworkReply* reply = _reply) {
        _reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        // Abort only what is still running: its late data has nowhere to go.
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
}

void HttpLoader::close()
{
    ++_generation;
    detach();
}

void HttpLoader::armIdle()
{
    Scheduler::instance().cancel(_idleTask);
    _idleTask = 0;
    if (_idleTimeoutMs <= 0 || !_reply)
        return;
    const quint64 gen = _generation;
    _idleTask = Scheduler::instance().callLater(_idleTimeoutMs, _alive.watch(), [this, gen] {
        if (_generation == gen)
            idleExpired();
    });
}

void HttpLoader::idleExpired()
{
    _idleTask = 0;
    const qint64 waited = _idleTimeoutMs;
    close();
    fail({NetError::Kind::Timeout, _status,
          QStringLiteral("No reply from %1 within %2 ms").arg(Redaction::redactUrl(_url)).arg(waited)});
}

void HttpLoader::failTooLarge()
{
    const QString where = Redaction::redactUrl(_url);
    close();
    Trace::line(QStringLiteral("http"), QStringLiteral("%1: reply larger than %2 bytes, closed").arg(where).arg(_maxReplyBytes));
    fail({NetError::Kind::Network, _status, QStringLiteral("The reply from %1 is larger than %2 bytes").arg(where).arg(_maxReplyBytes)});
}

void HttpLoader::noteStatus(bool atEnd)
{
    if (_statusSent || !_reply)
        return;
    const QVariant code = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!code.isValid())
        return;
    // A redirect that ends the load (too many, or refused) still has its status told.
    if (!atEnd && isRedirectBeingFollowed(*_reply, code.toInt()))
        return;
    _status = code.toInt();
    _statusSent = true;
    _headers.clear();
    for (const auto& pair : _reply->rawHeaderPairs())
        _headers.append({pair.first, pair.second});
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    _bytesTotal = length.isValid() ? length.toLongLong() : 0;
    if (!_openSent) {
        _openSent = true;
        if (!_alive.invoke(onOpen) || !_reply)
            return;
    }
    QNetworkReply* reply = _reply;
    if (!_alive.invoke(onHttpStatus, _status) || _reply != reply)
        return;
    // Refused before a byte of the body is kept.
    if (tooLarge(_bytesTotal))
        failTooLarge();
}

void HttpLoader::readAvailable()
{
    armIdle();
    QNetworkReply* reply = _reply;
    std::weak_ptr<const void> alive = _alive.watch();
    noteStatus();
    if (alive.expired() || !_reply || _reply != reply)
        return;
    if (tooLarge(_data.size() + _reply->bytesAvailable())) {
        failTooLarge();
        return;
    }
    const QByteArray chunk = _reply->readAll();
    if (chunk.isEmpty())
        return;
    _data += chunk;
    _alive.invoke(onProgress, qint64(_data.size()), _bytesTotal);
}

void HttpLoader::finished()
{
    QNetworkReply* reply = _reply;
    // Whatever is left in the buffer belongs to this load; then the status, once.
    if (reply->bytesAvailable() > 0) {
        const quint64 gen = _generation;
        std::weak_ptr<const void> alive = _alive.watch();
        readAvailable();
        if (alive.expired() || _generation != gen || _reply != reply)
            return;
    }
    {
        const quint64 gen = _generation;
        std::weak_ptr<const void> alive = _alive.watch();
        noteStatus(true);
        if (alive.expired() || _generation != gen || _reply != reply)
            return;
    }
    const QNetworkReply::NetworkError err = reply->error();
    const QString errorText = reply->errorString();
    const qint64 took = core::Clock::monotonic() - _startedAt;
    close();

    const QString where = Redaction::redactUrl(_url);
    if (_securityFault || isSecurityError(err)) {
        Trace::line(QStringLiteral("http"), QStringLiteral("%1: security error after %2 ms").arg(where).arg(took));
        NetError e{NetError::Kind::Security, _status, QStringLiteral("Secure connection to %1 refused").arg(where)};
        _alive.invoke(onSecurityError, e);
        return;
    }
    if (_status >= 400) {
        Trace::line(QStringLiteral("http"), QStringLiteral("%1: status %2 after %3 ms").arg(where).arg(_status).arg(took));
        fail({NetError::Kind::HttpStatus, _status, QStringLiteral("%1 answered with status %2").arg(where).arg(_status)});
        return;
    }
    if (err != QNetworkReply::NoError) {
        Trace::line(QStringLiteral("http"), QStringLiteral("%1: failed after %2 ms").arg(where).arg(took));
        // Qt's text may quote the address in full; ours shows it with secrets masked.
        QString detail = errorText;
        detail.replace(_url.toString(), where);
        fail({NetError::Kind::Network, _status, QStringLiteral("Loading %1 failed: %2").arg(where, Redaction::redactText(detail))});
        return;
    }
    Trace::line(QStringLiteral("http"), QStringLiteral("%1: %2, %3 bytes in %4 ms").arg(where).arg(_status).arg(_data.size()).arg(took));
    _alive.invoke(onComplete);
}

void HttpLoader::fail(const NetError& error) { _alive.invoke(onIoError, error); }

void HttpLoader::scheduleFailure(NetError error)
{
    // Reported on a later turn, like any other outcome, so a caller that sets its handlers
    // after load() still hears it.
    _pendingFailure = true;
    const quint64 gen = _generation;
    QMetaObject::invokeMethod(this, [this, gen, error] {
        if (_generation != gen || !_pendingFailure)
            return;
        _pendingFailure = false;
        fail(error);
    }, Qt::QueuedConnection);
}

} // namespace platform::net
