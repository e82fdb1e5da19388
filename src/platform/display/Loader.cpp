/*
 * Fetches a picture over HTTP, from disk or from memory and passes the outcome to finish(), which
 * decodes it and reports it in an event. Each start runs close() first, which raises _generation;
 * the callbacks carry the number they began with, and finish() drops a result whose number is no
 * longer current. _content is replaced only by a successful decode, so the previous picture stays
 * available while a new one loads and after a failure.
 */
#include "platform/display/Loader.h"

#include "platform/core/Scheduler.h"
#include "platform/events/ErrorEvent.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace platform::display {

using events::ErrorEvent;
using events::Event;

Loader::Loader() = default;

Loader::~Loader() { close(); }

void Loader::close()
{
    // A local read already queued is not taken back here, so the raised number is what silences
    // it: a load begun at 1 reaches finish() when _generation is 2 and returns.
    ++_generation;
    if (_reply) {
        QNetworkReply* r = _reply;
        _reply = nullptr;
        // Disconnected first, since abort() emits finished() and its handler would then run for a
        // load that was just dropped.
        r->disconnect();
        r->abort();
        r->deleteLater();
    }
}

void Loader::load(const QString& url)
{
    close();
    _url = url;
    const quint64 generation = _generation;
    const QUrl parsed(url);
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (!_network)
            _network = std::make_unique<QNetworkAccessManager>();
        QNetworkRequest request(parsed);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        _reply = _network->get(request);
        QNetworkReply* reply = _reply;
        // Announced or grown past the limit: stop reading there.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply, generation](qint64 received, qint64 total) {
            // Qt gives -1 as the total while the length is unknown; that never exceeds the limit,
            // so then only the received count can stop the download.
            if (!tooLarge(received) && !tooLarge(total))
                return;
            if (_reply == reply)
                _reply = nullptr;
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
            finish(generation, {}, tooLargeText());
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, generation] {
            if (_reply == reply)
                _reply = nullptr;
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() != QNetworkReply::NoError)
                finish(generation, {}, reply->errorString());
            else if (status >= 400)
                finish(generation, {}, QStringLiteral("HTTP status %1").arg(status));
            else
                finish(generation, reply->readAll(), {});
        });
        return;
    }
    // A plain path is opened as it was given: QUrl reads C:/a.png as scheme "c", which matches no
    // case here, so the original string is used.
    const QString path = scheme == QLatin1String("file") ? parsed.toLocalFile() : url;
    QFile file(path);
    QByteArray bytes;
    QString error;
    if (!file.open(QIODevice::ReadOnly))
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
    else if (tooLarge(file.size()))
        error = tooLargeText();
    else
        bytes = file.readAll();
    // Reported later, like a network result, so callers see one order of events.
    core::Scheduler::instance().callLater(0, lifeToken(), [this, generation, bytes, error] {
        finish(generation, bytes, error);
    });
}

void Loader::loadBytes(const QByteArray& bytes)
{
    close();
    _url.clear();
    const quint64 generation = _generation;
    core::Scheduler::instance().callLater(0, lifeToken(), [this, generation, bytes] { finish(generation, bytes, {}); });
}

QString Loader::tooLargeText() const
{
    return QStringLiteral("picture larger than %1 bytes").arg(_maxBytes);
}

void Loader::finish(quint64 generation, const QByteArray& bytes, const QString& error)
{
    if (generation != _generation)
        return;
    QString failure = error;
    QImage image;
    if (failure.isEmpty()) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The size is asked for before the pixels are decoded, so a picture announcing a side of
        // 8193 is refused without the memory for it.
        const QSize size = reader.size();
        if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide))
            failure = QStringLiteral("picture too large (%1 x %2)").arg(size.width()).arg(size.height());
        else if (!reader.read(&image))
            failure = QStringLiteral("cannot decode the picture: %1").arg(reader.errorString());
    }
    if (!failure.isEmpty()) {
        dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, false, false, failure));
        return;
    }
    _content = std::make_shared<Bitmap>(BitmapData::fromImage(image));
    dispatchEvent(Event(Event::COMPLETE));
}

} // namespace platform::display
