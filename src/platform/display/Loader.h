#pragma once
// Loads a picture into a Bitmap: from a local file path, a file:// URL, an http(s) URL, or
// bytes in memory. Sends "complete" when `content()` holds the decoded picture, or
// "ioError" (an ErrorEvent with the reason) when it cannot be read or decoded; always later,
// never from inside load(). A newer load or close() makes the older one's result vanish.
#include "platform/display/Bitmap.h"
#include "platform/events/EventDispatcher.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform::display {

class Loader : public events::EventDispatcher {
public:
    Loader();
    ~Loader() override;

    void load(const QString& url);
    void loadBytes(const QByteArray& bytes);
    // Abandons a load under way; nothing is reported for it.
    void close();

    const std::shared_ptr<Bitmap>& content() const { return _content; }
    std::shared_ptr<BitmapData> bitmapData() const { return _content ? _content->bitmapData() : nullptr; }
    const QString& url() const { return _url; }

    // Pictures larger than this (either side) are refused rather than decoded.
    static constexpr int kMaxSide = 8192;
    // Files and downloads larger than this are refused rather than held: a picture is far
    // smaller, and a broken server must not fill the memory. 0 or less lifts the limit.
    static constexpr qint64 kDefaultMaxBytes = qint64(64) << 20;
    qint64 maxBytes() const { return _maxBytes; }
    void setMaxBytes(qint64 bytes) { _maxBytes = bytes; }

private:
    void finish(quint64 generation, const QByteArray& bytes, const QString& error);
    QString _url;
    std::shared_ptr<Bitmap> _content;
    bool tooLarge(qint64 bytes) const { return _maxBytes > 0 && bytes > _maxBytes; }
    QString tooLargeText() const;
    quint64 _generation = 0;
    qint64 _maxBytes = kDefaultMaxBytes;
    QNetworkReply* _reply = nullptr;
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace platform::display
