/*
 * Plays an SMTP server on loopback for one client at a time, its answers set by the Script.
 * Incoming bytes are cut into lines, and _state decides whether a line is a command, a login name,
 * a password or message text. Commands, credentials, the message and everything received before
 * encryption are kept for the test to inspect. TLS starts either with the connection or on
 * STARTTLS.
 */
#include "FakeSmtpServer.h"

#include <QHostAddress>

FakeSmtpServer::FakeSmtpServer(Script script) : _script(script) { listen(QHostAddress::LocalHost, 0); }

FakeSmtpServer::~FakeSmtpServer()
{
    if (_socket) {
        // Disconnected first, so that signals raised by abort() do not reach this object while it
        // is being torn down.
        _socket->disconnect(this);
        _socket->abort();
        delete _socket;
    }
    close();
}

void FakeSmtpServer::incomingConnection(qintptr descriptor)
{
    // A new client replaces the former one. State and buffer start afresh, but the recorded
    // commands, credentials and clear text are not reset here. deleteLater() is used since the old
    // socket may still be in the middle of a signal.
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
        _socket->deleteLater();
    }
    auto* socket = new QSslSocket(this);
    _socket = socket;
    ++_sessions;
    _state = State::Command;
    _buffer.clear();
    socket->setSocketDescriptor(descriptor);
    if (_script.tls && _script.tls->isValid()) {
        socket->setLocalCertificate(_script.tls->certificate);
        socket->setPrivateKey(_script.tls->key);
    }
    connect(socket, &QSslSocket::readyRead, this, &FakeSmtpServer::onReadable);
    connect(socket, &QSslSocket::encrypted, this, [this] { _tlsStarted = true; });
    // With implicit TLS the greeting must wait for the handshake; otherwise it is sent in clear
    // straight away.
    if (_script.implicitTls) {
        connect(socket, &QSslSocket::encrypted, this, [this] { reply("220 fake ESMTP ready"); });
        socket->startServerEncryption();
    } else {
        reply("220 fake ESMTP ready");
    }
}

void FakeSmtpServer::reply(const QByteArray& line)
{
    if (_socket)
        _socket->write(line + "\r\n");
}

void FakeSmtpServer::onReadable()
{
    if (!_socket)
        return;
    const QByteArray chunk = _socket->readAll();
    if (!_socket->isEncrypted())
        _clearText += chunk;
    _buffer += chunk;
    qsizetype nl;
    // The line is taken out of the buffer before it is handled, because STARTTLS clears the
    // buffer. _socket is tested again on each round.
    while (_socket && (nl = _buffer.indexOf('\n')) >= 0) {
        QByteArray line = _buffer.left(nl);
        _buffer.remove(0, nl + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        handleLine(line);
    }
}

void FakeSmtpServer::handleLine(const QByteArray& line)
{
    switch (_state) {
    case State::Data:
        if (line == ".") {
            _state = State::Command;
            reply(QByteArray::number(_script.bodyReply) + " queued");
        } else {
            // Undoes SMTP dot stuffing: "..a" is stored as ".a". A lone "." never gets here, as it
            // ends the message.
            _message += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
        }
        return;
    case State::AuthUser:
        _commands << QString::fromLatin1(line);
        _authUser = QString::fromUtf8(QByteArray::fromBase64(line));
        _state = State::AuthPass;
        reply("334 UGFzc3dvcmQ6");
        return;
    case State::AuthPass:
        _commands << QString::fromLatin1(line);
        _authPassword = QString::fromUtf8(QByteArray::fromBase64(line));
        // Noted as the password arrives, so a test can tell whether it travelled under TLS.
        _authEncrypted = _socket->isEncrypted();
        _state = State::Command;
        reply(_script.authReply == 235 ? "235 2.7.0 Authentication successful"
                                       : QByteArray::number(_script.authReply) + " 5.7.8 Authentication credentials invalid");
        return;
    case State::Command:
        break;
    }
    _commands << QString::fromUtf8(line);
    // The verb ends at the first space, or is the whole line without one: "quit" gives "QUIT". The
    // command is recorded above even when the script then keeps silent.
    const QByteArray verb = line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')).toUpper();
    if (_script.silentAfterGreeting)
        return;
    if (verb == "EHLO") {
        // "250-" announces a further line and "250 " the last, so the padding and STARTTLS have to
        // go in before the final entry.
        QByteArrayList lines = {"250-fake greets you"};
        for (int i = 0; i < _script.ehloPaddingLines; ++i)
            lines << "250-X-PADDING " + QByteArray::number(i);
        if (_script.offerStartTls && !_socket->isEncrypted())
            lines << "250-STARTTLS";
        lines << "250-AUTH LOGIN PLAIN" << "250 8BITMIME";
        for (const QByteArray& l : lines)
            reply(l);
    } else if (verb == "HELO") {
        reply("250 fake");
    } else if (verb == "STARTTLS") {
        // A script that says 220 but has no valid certificate answers 454, since the handshake
        // could not follow.
        if (_script.starttlsReply != 220 || !_script.tls || !_script.tls->isValid()) {
            reply(QByteArray::number(_script.starttlsReply == 220 ? 454 : _script.starttlsReply) + " TLS not available");
            return;
        }
        reply("220 go ahead");
        // The 220 must leave in clear before the handshake begins. Commands the client sent in the
        // same chunk after STARTTLS are dropped and not run as if they had come encrypted.
        _socket->flush();
        _buffer.clear();
        _socket->startServerEncryption();
    } else if (line.toUpper().startsWith("AUTH LOGIN")) {
        _state = State::AuthUser;
        reply("334 VXNlcm5hbWU6");
    } else if (verb == "MAIL") {
        reply("250 sender ok");
    } else if (verb == "RCPT") {
        reply(QByteArray::number(_script.rcptReply) + (_script.rcptReply == 250 ? " recipient ok" : " no such user"));
    } else if (verb == "DATA") {
        _state = State::Data;
        // Cleared at each DATA, so the last message is the one kept.
        _message.clear();
        reply("354 end with .");
    } else if (verb == "QUIT") {
        reply("221 bye");
        _socket->disconnectFromHost();
    } else {
        reply("502 unknown command");
    }
}
