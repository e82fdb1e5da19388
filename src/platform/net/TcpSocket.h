#pragma once
// A TCP client socket on the application thread, plain or TLS. Notices through the handlers,
// each guarded; a handler may destroy the socket.
//
//   onConnect        the connection is up (after the TLS handshake for a secure socket)
//   onData           bytes arrived; read them with the read functions (they stay until read)
//   onClose          the peer closed the connection (never after our own close())
//   onIoError        refused, unreachable, reset, or no connection within timeoutMs
//   onSecurityError  TLS handshake or certificate refused, or the system denied access
// After an error or close, nothing more is reported for that connection.
//
// The connect time-out runs on the runtime Clock through the Scheduler; when it runs out the
// attempt is aborted and reported once as onIoError of kind Timeout.
#include "NetError.h"
#include "platform/util/AliveToken.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringDecoder>
#include <functional>
#include <memory>

class QSslSocket;

namespace platform::net {

class TcpSocket : public QObject {
    Q_OBJECT
public:
    explicit TcpSocket(QObject* parent = nullptr);
    ~TcpSocket() override;

    // Milliseconds a connection attempt may take; 0 or less waits for the system to give up.
    qint64 timeoutMs() const { return _timeoutMs; }
    void setTimeoutMs(qint64 ms) { _timeoutMs = ms; }

    // TLS: a secure socket verifies the peer against the system's authorities plus these.
    void setSecure(bool secure) { _secure = secure; }
    bool isSecure() const { return _secure; }
    void addCaCertificates(const QList<QSslCertificate>& certs) { _extraCa += certs; }

    // Starts connecting; an earlier connection is closed first (silently).
    void connectToHost(const QString& host, quint16 port);
    // Ends the connection silently; bytes written before still reach the peer.
    void close();
    bool connected() const;
    QString host() const { return _host; }
    quint16 port() const { return _port; }

    // Writes are buffered and sent from the event loop; both return false when not connected.
    bool writeUtfBytes(const QString& text);
    bool writeBytes(const QByteArray& bytes);
    void flush();

    qint64 bytesAvailable() const;
    QByteArray readBytes(qint64 maxBytes);
    QByteArray readAll();
    // Exactly `length` bytes (fewer when fewer are there) decoded as UTF-8.
    QString readUtfBytes(qint64 length);
    // Everything available decoded as UTF-8, keeping a character that is split across two
    // arrivals for the next call instead of breaking it.
    QString readAvailableText();

    std::function<void()> onConnect;
    std::function<void(qint64 bytesAvailable)> onData;
    std::function<void()> onClose;
    std::function<void(const NetError&)> onIoError;
    std::function<void(const NetError&)> onSecurityError;

private:
    void release();
    void connectTimedOut();
    void reportError(const NetError& e, bool security);
    QString where() const;

    std::unique_ptr<QSslSocket> _socket;
    qint64 _timeoutMs = 20000;
    bool _secure = false;
    bool _open = false;       // connected and not yet ended
    bool _ended = false;      // an error or close was reported for this connection
    QList<QSslCertificate> _extraCa;
    QString _host;
    quint16 _port = 0;
    quint64 _timeoutTask = 0;
    QStringDecoder _utf8{QStringDecoder::Utf8};
    util::AliveToken _alive;
};

} // namespace platform::net
