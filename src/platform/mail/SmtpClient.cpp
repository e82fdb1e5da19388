#include "SmtpClient.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/log/Redaction.h"
#include "platform/log/Trace.h"

#include <QDateTime>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimeZone>

namespace platform::mail {

using core::Scheduler;
using log::Trace;

namespace {
const QString kArea = QStringLiteral("smtp");

bool hasControl(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// An address we can put between "<" and ">" on a command line: no blanks, no control
// characters, no angle brackets, exactly one "@" with text on both sides.
bool isUsableAddress(const QString& a)
{
    if (a.isEmpty() || a.size() > 254 || hasControl(a))
        return false;
    for (QChar c : a)
        if (c.isSpace() || c == u'<' || c == u'>' || c == u',' || c == u';')
            return false;
    const qsizetype at = a.indexOf(u'@');
    return at > 0 && at == a.lastIndexOf(u'@') && at < a.size() - 1;
}
} // namespace

// ---- (1) input checks -------------------------------------------------------------------

QStringList SmtpClient::parseAddresses(const QString& list)
{
    QStringList out;
    QString normalised = list;
    normalised.replace(u';', u',');
    for (const QString& piece : normalised.split(u',', Qt::SkipEmptyParts)) {
        const QString a = piece.trimmed();
        if (a.isEmpty())
            continue;
        if (!isUsableAddress(a))
            return {};
        out << a;
    }
    return out;
}

// ---- (2) message composition ------------------------------------------------------------

QByteArray SmtpClient::encodeHeaderText(const QString& text)
{
    // 39 bytes of UTF-8 give 52 base64 characters, a word of 64: even after "Subject: " the
    // line stays under 78 characters. A word ends before a byte that continues a character,
    // so every word decodes on its own.
    const QByteArray utf8 = text.toUtf8();
    QList<QByteArray> words;
    qsizetype i = 0;
    while (i < utf8.size()) {
        qsizetype end = std::min<qsizetype>(i + 39, utf8.size());
        while (end < utf8.size() && end > i && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        words << "=?UTF-8?B?" + utf8.mid(i, end - i).toBase64() + "?=";
        i = end;
    }
    if (words.isEmpty())
        return QByteArray();
    return words.join("\r\n ");
}

QByteArray SmtpClient::composeMessage(const SmtpMail& mail, const QString& from, qint64 nowMs)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(nowMs, QTimeZone::utc());
    QByteArray m;
    m += "Date: " + when.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: <" + from.toUtf8() + ">\r\n";
    m += "To: ";
    const QStringList to = parseAddresses(mail.to);
    for (qsizetype i = 0; i < to.size(); ++i)
        m += (i ? ",\r\n <" : "<") + to[i].toUtf8() + ">";
    m += "\r\n";
    m += "Subject: " + encodeHeaderText(mail.subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    // Base64 keeps every line short and plain whatever the HTML holds.
    const QByteArray body = mail.htmlBody.toUtf8().toBase64();
    for (qsizetype i = 0; i < body.size(); i += 76)
        m += body.mid(i, 76) + "\r\n";
    return m;
}

// ---- (3) the dialogue -------------------------------------------------------------------

SmtpClient::SmtpClient(QObject* parent) : QObject(parent) {}

SmtpClient::~SmtpClient() { release(); }

bool SmtpClient::isEncrypted() const { return _socket && _socket->isEncrypted(); }

void SmtpClient::release()
{
    Scheduler::instance().cancel(_timeoutTask);
    _timeoutTask = 0;
    if (_socket) {
        disconnect(_socket.get(), nullptr, this, nullptr);
        _socket->abort();
        _socket.release()->deleteLater();
    }
    _step = Step::Done;
}

void SmtpClient::cancel()
{
    ++_session;
    release();
    _onSuccess = nullptr;
    _onFault = nullptr;
}

void SmtpClient::send(const SmtpSettings& settings, const SmtpMail& mail, Success onSuccess, Fault onFault)
{
    cancel();
    _settings = settings;
    _mail = mail;
    _onSuccess = std::move(onSuccess);
    _onFault = std::move(onFault);
    _reported = false;
    _from = mail.from.trimmed().isEmpty() ? settings.userName.trimmed() : mail.from.trimmed();
    _recipients = parseAddresses(mail.to);
    _nextRecipient = 0;
    _buffer.clear();
    _replyLines.clear();
    _replyBytes = 0;
    _offersStartTls = false;
    _tlsUp = false;

    // Checked before connecting: a line break in any of these would let the text write
    // further commands into the dialogue.
    QString problem;
    if (settings.host.trimmed().isEmpty() || hasControl(settings.host))
        problem = QStringLiteral("No usable mail host is set");
    else if (settings.port == 0)
        problem = QStringLiteral("No mail port is set");
    else if (!isUsableAddress(_from))
        problem = QStringLiteral("The sender address is missing or unusable");
    else if (_recipients.isEmpty())
        problem = QStringLiteral("The recipient address is missing or unusable");
    else if (hasControl(settings.heloName) || settings.heloName.contains(u' '))
        problem = QStringLiteral("The client name is unusable");
    if (!problem.isEmpty()) {
        const quint64 session = _session;
        // Reported on a later turn like every other outcome.
        _socket.reset();
        Scheduler::instance().callLater(0, _alive.watch(), [this, session, problem] {
            if (_session == session)
                fail(SmtpError::Kind::InvalidInput, 0, problem);
        });
        return;
    }
    startSession();
}

void SmtpClient::startSession()
{
    _socket = std::make_unique<QSslSocket>();
    QSslSocket* s = _socket.get();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!_settings.caCertificates.isEmpty())
        config.addCaCertificates(_settings.caCertificates);
    s->setSslConfiguration(config);
    s->setPeerVerifyName(_settings.host.trimmed());

    const quint64 session = _session;
    connect(s, &QSslSocket::readyRead, this, [this, session] {
        if (_session == session)
            onReadable();
    });
    connect(s, &QSslSocket::encrypted, this, [this, session] {
        if (_session != session)
            return;
        _tlsUp = true;
        Trace::line(kArea, QStringLiteral("TLS up (%1)").arg(_socket->sessionCipher().name()));
        if (_step == Step::Handshake) {
            // After STARTTLS the server forgets what it said: greet it again.
            sendLine("EHLO " + _settings.heloName.toUtf8());
            expect(Step::Ehlo);
        }
    });
    connect(s, &QSslSocket::sslErrors, this, [this, session](const QList<QSslError>& errors) {
        if (_session != session)
            return;
        QStringList texts;
        for (const QSslError& e : errors)
            texts << e.errorString();
        fail(SmtpError::Kind::Tls, 0, QStringLiteral("The mail server's certificate is not trusted: %1").arg(texts.join(u"; ")));
    });
    connect(s, &QSslSocket::errorOccurred, this, [this, session](QAbstractSocket::SocketError e) {
        if (_session != session || !_socket)
            return;
        const bool tls = e == QAbstractSocket::SslHandshakeFailedError || e == QAbstractSocket::SslInternalError
            || e == QAbstractSocket::SslInvalidUserDataError;
        fail(tls ? SmtpError::Kind::Tls : SmtpError::Kind::Connect, 0,
             QStringLiteral("Connection to the mail server failed: %1").arg(_socket->errorString()));
    });
    connect(s, &QSslSocket::disconnected, this, [this, session] {
        if (_session != session)
            return;
        if (_step == Step::Quit || _step == Step::Done) {
            release();
            return;
        }
        fail(SmtpError::Kind::Connect, 0, QStringLiteral("The mail server closed the connection"));
    });

    const bool implicitTls = _settings.security == SmtpSettings::Security::ImplicitTls
        || (_settings.security == SmtpSettings::Security::Automatic && _settings.port == 465);
    Trace::line(kArea, QStringLiteral("connecting to %1:%2%3").arg(_settings.host).arg(_settings.port).arg(implicitTls ? u" (TLS)" : u""));
    expect(Step::Greeting);
    if (implicitTls)
        s->connectToHostEncrypted(_settings.host.trimmed(), _settings.port);
    else
        s->connectToHost(_settings.host.trimmed(), _settings.port);
}

void SmtpClient::expect(Step step)
{
    _step = step;
    armTimeout();
}

void SmtpClient::armTimeout()
{
    Scheduler::instance().cancel(_timeoutTask);
    _timeoutTask = 0;
    if (_settings.replyTimeoutMs <= 0)
        return;
    const quint64 session = _session;
    _timeoutTask = Scheduler::instance().callLater(_settings.replyTimeoutMs, _alive.watch(), [this, session] {
        _timeoutTask = 0;
        if (_session == session && _socket)
            fail(SmtpError::Kind::Timeout, 0, QStringLiteral("The mail server did not answer within %1 ms").arg(_settings.replyTimeoutMs));
    });
}

void SmtpClient::sendLine(const QByteArray& line, bool secret)
{
    Trace::line(kArea, QStringLiteral("C: ") + (secret ? log::Redaction::mask() : QString::fromUtf8(line)));
    _socket->write(line + "\r\n");
}

void SmtpClient::onReadable()
{
    const quint64 session = _session;
    // A handler called from handleReply may destroy this client or start another mail.
    const std::weak_ptr<const void> alive = _alive.watch();
    _buffer += _socket->readAll();
    // Replies are lines "ddd-text" (more follow) and "ddd text" (the last). A line, and a whole
    // reply, longer than any server needs is refused before it fills memory.
    constexpr qsizetype kMaxReply = 64 * 1024;
    while (!alive.expired() && _session == session && _socket) {
        const qsizetype nl = _buffer.indexOf('\n');
        if (nl < 0) {
            if (_buffer.size() > kMaxReply)
                fail(SmtpError::Kind::Protocol, 0, QStringLiteral("The mail server sent an over-long line"));
            return;
        }
        _replyBytes += nl + 1;
        if (_replyBytes > kMaxReply) {
            fail(SmtpError::Kind::Protocol, 0, QStringLiteral("The mail server sent an over-long answer"));
            return;
        }
        QByteArray line = _buffer.left(nl);
        _buffer.remove(0, nl + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        Trace::line(kArea, QStringLiteral("S: ") + QString::fromUtf8(line));
        bool ok = false;
        const int code = line.left(3).toInt(&ok);
        if (!ok || line.size() < 3 || code < 100 || code > 599 || (line.size() > 3 && line[3] != ' ' && line[3] != '-')) {
            fail(SmtpError::Kind::Protocol, 0, QStringLiteral("The mail server's answer makes no sense"));
            return;
        }
        _replyLines << QString::fromUtf8(line.mid(4));
        if (line.size() > 3 && line[3] == '-')
            continue;
        const QStringList lines = _replyLines;
        _replyLines.clear();
        _replyBytes = 0;
        handleReply(code, lines);
    }
}

void SmtpClient::handleReply(int code, const QStringList& lines)
{
    const QString text = lines.join(u' ');
    auto refuse = [&](SmtpError::Kind kind, const QString& what) {
        fail(kind, code, QStringLiteral("%1 (%2 %3)").arg(what).arg(code).arg(text.left(200)));
    };
    switch (_step) {
    case Step::Greeting:
        if (code != 220)
            return refuse(SmtpError::Kind::Rejected, QStringLiteral("The mail server refused the connection"));
        sendLine("EHLO " + _settings.heloName.toUtf8());
        return expect(Step::Ehlo);
    case Step::Ehlo:
        if (code == 250) {
            _offersStartTls = false;
            for (const QString& l : lines)
                if (l.trimmed().compare(QStringLiteral("STARTTLS"), Qt::CaseInsensitive) == 0)
                    _offersStartTls = true;
            return afterHello();
        }
        if (_tlsUp)
            return refuse(SmtpError::Kind::Rejected, QStringLiteral("The mail server refused EHLO"));
        // An old server without extensions: it can offer no TLS either.
        sendLine("HELO " + _settings.heloName.toUtf8());
        return expect(Step::Helo);
    case Step::Helo:
        if (code != 250)
            return refuse(SmtpError::Kind::Rejected, QStringLiteral("The mail server refused HELO"));
        _offersStartTls = false;
        return afterHello();
    case Step::StartTls:
        if (code != 220)
            return refuse(SmtpError::Kind::Tls, QStringLiteral("The mail server offered STARTTLS but refused it"));
        expect(Step::Handshake);
        _buffer.clear();  // nothing said before the handshake may count after it
        _socket->startClientEncryption();
        return;
    case Step::Handshake:
        return refuse(SmtpError::Kind::Protocol, QStringLiteral("The mail server spoke during the TLS handshake"));
    case Step::AuthLogin:
        if (code != 334)
            return refuse(SmtpError::Kind::AuthRefused, QStringLiteral("The mail server refused LOGIN authentication"));
        sendLine(_settings.userName.toUtf8().toBase64(), true);
        return expect(Step::AuthUser);
    case Step::AuthUser:
        if (code != 334)
            return refuse(SmtpError::Kind::AuthRefused, QStringLiteral("The mail server refused the account name"));
        sendLine(_settings.password.toUtf8().toBase64(), true);
        return expect(Step::AuthPass);
    case Step::AuthPass:
        if (code != 235)
            return refuse(SmtpError::Kind::AuthRefused, QStringLiteral("The mail server refused the login"));
        return beginAuthOrMail();
    case Step::MailFrom:
        if (code != 250)
            return refuse(SmtpError::Kind::Rejected, QStringLiteral("The mail server refused the sender"));
        sendLine("RCPT TO:<" + _recipients[_nextRecipient].toUtf8() + ">");
        return expect(Step::RcptTo);
    case Step::RcptTo:
        if (code != 250 && code != 251)
            return refuse(SmtpError::Kind::Rejected, QStringLiteral("The mail server refused the recipient %1").arg(_recipients[_nextRecipient]));
        if (++_nextRecipient < _recipients.size()) {
            sendLine("RCPT TO:<" + _recipients[_nextRecipient].toUtf8() + ">");
            return expect(Step::RcptTo);
        }
        sendLine("DATA");
        return expect(Step::Data);
    case Step::Data: {
        if (code != 354)
            return refuse(SmtpError::Kind::Rejected, QStringLiteral("The mail server refused the message"));
        QByteArray message = composeMessage(_mail, _from, core::Clock::now());
        // A line that begins with "." gets another one, so it cannot end the message early.
        if (message.startsWith('.'))
            message.prepend('.');
        message.replace("\r\n.", "\r\n..");
        Trace::line(kArea, QStringLiteral("C: <message of %1 bytes>").arg(message.size()));
        _socket->write(message);
        _socket->write(".\r\n");
        return expect(Step::Body);
    }
    case Step::Body:
        if (code != 250)
            return refuse(SmtpError::Kind::Rejected, QStringLiteral("The mail server refused the message"));
        sendLine("QUIT");
        expect(Step::Quit);
        return succeed();
    case Step::Quit:
        release();
        return;
    case Step::Done:
        return;
    }
}

void SmtpClient::afterHello()
{
    const bool wantTls = !_tlsUp
        && (_offersStartTls || _settings.security == SmtpSettings::Security::StartTls);
    if (wantTls) {
        if (!_offersStartTls) {
            fail(SmtpError::Kind::Tls, 0, QStringLiteral("The mail server does not offer STARTTLS"));
            return;
        }
        sendLine("STARTTLS");
        expect(Step::StartTls);
        return;
    }
    if (!_settings.userName.isEmpty()) {
        sendLine("AUTH LOGIN");
        expect(Step::AuthLogin);
        return;
    }
    beginAuthOrMail();
}

void SmtpClient::beginAuthOrMail()
{
    sendLine("MAIL FROM:<" + _from.toUtf8() + ">");
    expect(Step::MailFrom);
}

void SmtpClient::fail(SmtpError::Kind kind, int code, const QString& message)
{
    if (_reported)
        return;
    _reported = true;
    const QString safe = log::Redaction::redactText(message);
    Trace::line(kArea, QStringLiteral("failed: ") + safe);
    release();
    Fault cb = std::move(_onFault);
    _onSuccess = nullptr;
    _onFault = nullptr;
    _alive.invoke(cb, SmtpError{kind, code, safe});
}

void SmtpClient::succeed()
{
    if (_reported)
        return;
    _reported = true;
    Trace::line(kArea, QStringLiteral("mail accepted"));
    Success cb = std::move(_onSuccess);
    _onSuccess = nullptr;
    _onFault = nullptr;
    _alive.invoke(cb);
}

} // namespace platform::mail
