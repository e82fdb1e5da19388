#pragma once
// One channel of a channel set: where requests go and how. Polling and streaming channels are
// kept with their ids and addresses like the plain one; nothing in the application subscribes
// to server pushes, so every kind sends a call as one request and takes its answer.
#include <QString>
#include <QUrl>

namespace platform::remoting {

struct AmfChannel {
    enum class Kind { Amf, SecureAmf, PollingAmf, StreamingAmf };

    QString id;
    QUrl uri;
    Kind kind = Kind::Amf;
    // How long an HTTP request may go without any data moving before it fails; 0 = no limit.
    qint64 idleTimeoutMs = 0;
    // A reply larger than this (announced or while arriving) is cut off and fails the call;
    // 0 = no limit.
    static constexpr qint64 DefaultMaxReplyBytes = qint64(256) << 20;
    qint64 maxReplyBytes = DefaultMaxReplyBytes;

    bool hasAddress() const { return uri.isValid() && !uri.isEmpty(); }

    // A request-response channel; an address of the secure scheme makes it the secure kind.
    static AmfChannel plain(const QString& id, const QString& uri, qint64 idleTimeoutMs = 0)
    {
        const bool secure = uri.startsWith(QLatin1String("https:"));
        return AmfChannel{id, QUrl(uri), secure ? Kind::SecureAmf : Kind::Amf, idleTimeoutMs};
    }
    static AmfChannel polling(const QString& id, const QString& uri) { return AmfChannel{id, QUrl(uri), Kind::PollingAmf, 0}; }
    // The streaming address of an AMF endpoint: its first "amf" becomes "streamingamf"
    // (".../messagebroker/amf" -> ".../messagebroker/streamingamf").
    static AmfChannel streaming(const QString& id, const QString& amfEndpoint)
    {
        QString uri = amfEndpoint;
        const qsizetype at = uri.indexOf(QLatin1String("amf"));
        if (at >= 0)
            uri.replace(at, 3, QStringLiteral("streamingamf"));
        return AmfChannel{id, QUrl(uri), Kind::StreamingAmf, 0};
    }
};

} // namespace platform::remoting
