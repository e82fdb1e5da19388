#include "TcpSocket.h"

#include "platform/core/Scheduler.h"
#include "platform/log/Trace.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace platform::net {

using core::Scheduler;
using log::Trace;

namespace {

bool isSecurity(QAbstractSocket::SocketError e)
{
    switch (e) {
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return true;
    default:
        return false;
    }
}

// How long a closed connection may take to send what was written before its close.
constexpr qint64 kLingerMs = 30000;

} // namespace

TcpSocket::TcpSocket(QObject* parent) : QObject(parent) {}

TcpSocket::~TcpSocket() { release(); }

QString TcpSocket::where() const { return _host + u':' + QString::number(_port); }

void TcpSocket::release()
{
    Scheduler::instance().cancel(_timeoutTask);
    _timeoutTask = 0;
    _open = false;
    if (_socket) {
        // Our own close reports nothing: cut every notice before the socket goes.
        disconnect(_socket.get(), nullptr, this, nullptr);
        _socket->abort();
        QSslSocket* s = _socket.release();
        s->deleteLater();
    }
}

void TcpSocket::close()
{
    Scheduler::instance().cancel(_timeoutTask);
    _timeoutTask = 0;
    _open = false;
    _ended = true;
    if (!_socket || _socket->state() != QAbstractSocket::ConnectedState) {
        release();
        return;
    }
    // What was written must still go out: the connection closes once it has, or is cut after
    // kLingerMs when the peer takes nothing. The socket then lives on by itself, unheard.
    disconnect(_socket.get(), nullptr, this, nullptr);
    QSslSocket* s = _socket.release();
    const auto gone = [s] {
        s->abort();
        s->deleteLater();
    };
    connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
    connect(s, &QSslSocket::errorOccurred, s, gone);
    Scheduler::instance().callLater(kLingerMs, s, gone);
    s->disconnectFromHost();
}

bool TcpSocket::connected() const { return _open && _socket && _socket->state() == QAbstractSocket::ConnectedState; }

void TcpSocket::connectToHost(const QString& host, quint16 port)
{
    release();
    _host = host;
    _port = port;
    _ended = false;
    _utf8.resetState();
    _socket = std::make_unique<QSslSocket>();
    QSslSocket* s = _socket.get();

    if (_secure) {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!_extraCa.isEmpty())
            config.addCaCertificates(_extraCa);
        s->setSslConfiguration(config);
    }

    auto up = [this] {
        Scheduler::instance().cancel(_timeoutTask);
        _timeoutTask = 0;
        _open = true;
        Trace::line(QStringLiteral("socket"), QStringLiteral("connected to %1").arg(where()));
        _alive.invoke(onConnect);
    };
    if (_secure)
        connect(s, &QSslSocket::encrypted, this, up);
    else
        connect(s, &QSslSocket::connected, this, up);
    connect(s, &QSslSocket::readyRead, this, [this] {
        if (_open)
            _alive.invoke(onData, bytesAvailable());
    });
    connect(s, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& e : errors)
            texts << e.errorString();
        reportError({NetError::Kind::Security, 0,
                     QStringLiteral("Secure connection to %1 refused: %2").arg(where(), texts.join(u"; "))}, true);
    });
    connect(s, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (!_socket)
            return;
        if (e == QAbstractSocket::RemoteHostClosedError && _open) {
            // The peer hung up: that is a close, not a failure.
            Trace::line(QStringLiteral("socket"), QStringLiteral("%1 closed by the peer").arg(where()));
            release();
            _ended = true;
            _alive.invoke(onClose);
            return;
        }
        const bool security = isSecurity(e);
        reportError({security ? NetError::Kind::Security : NetError::Kind::Network, 0,
                     QStringLiteral("Connection to %1 failed: %2").arg(where(), _socket->errorString())}, security);
    });
    connect(s, &QSslSocket::disconnected, this, [this] {
        if (!_open || _ended)
            return;
        Trace::line(QStringLiteral("socket"), QStringLiteral("%1 closed by the peer").arg(where()));
        release();
        _ended = true;
        _alive.invoke(onClose);
    });

    if (_timeoutMs > 0) {
        _timeoutTask = Scheduler::instance().callLater(_timeoutMs, _alive.watch(), [this] { connectTimedOut(); });
    }
    Trace::line(QStringLiteral("socket"), QStringLiteral("connecting to %1%2").arg(where(), _secure ? u" (TLS)" : u""));
    if (_secure)
        s->connectToHostEncrypted(host, port);
    else
        s->connectToHost(host, port);
}

void TcpSocket::connectTimedOut()
{
    _timeoutTask = 0;
    if (_open || _ended || !_socket)
        return;
    reportError({NetError::Kind::Timeout, 0,
                 QStringLiteral("No connection to %1 within %2 ms").arg(where()).arg(_timeoutMs)}, false);
}

void TcpSocket::reportError(const NetError& e, bool security)
{
    if (_ended)
        return;
    Trace::line(QStringLiteral("socket"), e.message);
    release();
    _ended = true;
    _alive.invoke(security ? onSecurityError : onIoError, e);
}

bool TcpSocket::writeUtfBytes(const QString& text) { return writeBytes(text.toUtf8()); }

bool TcpSocket::writeBytes(const QByteArray& bytes)
{
    if (!connected())
        return false;
    return _socket->write(bytes) == bytes.size();
}

void TcpSocket::flush()
{
    if (connected())
        _socket->flush();
}

qint64 TcpSocket::bytesAvailable() const { return _socket ? _socket->bytesAvailable() : 0; }

QByteArray TcpSocket::readBytes(qint64 maxBytes)
{
    return _socket && maxBytes > 0 ? _socket->read(maxBytes) : QByteArray();
}

QByteArray TcpSocket::readAll() { return _socket ? _socket->readAll() : QByteArray(); }

QString TcpSocket::readUtfBytes(qint64 length)
{
    return QString::fromUtf8(readBytes(length));
}

QString TcpSocket::readAvailableText() { return _utf8.decode(readAll()); }

} // namespace platform::net
