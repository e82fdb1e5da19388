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

    bool hasAddress() const { return uri.isValid() && !uri.isEmpty(); }

    static AmfChannel plain(const QString& id, const QString& uri)
    {
        const bool secure = uri.startsWith(QLatin1String("https:"));
        return AmfChannel{id, QUrl(uri), secure ? Kind::SecureAmf : Kind::Amf, 0};
    }
};

} // namespace platform::remoting
