#pragma once
// Sends one HTML mail at a time over SMTP, on the application thread: connect, EHLO, TLS,
// AUTH LOGIN, MAIL FROM, RCPT TO, DATA, QUIT. Exactly one of onSuccess or onFault is called per
// send(); a send() while another is under way drops the earlier one without a word.
//
// The password never crosses the wire in the clear where the server can do better: on port
// 465 (or with ImplicitTls) TLS starts at once; otherwise STARTTLS is used whenever EHLO offers
// it, and when it is offered but fails, the mail fails before any credential is sent. The
// certificate is always verified. Trace lines show the dialogue with credentials masked.
//
// Index: SmtpClient.cpp holds (1) input checks, (2) message composition, (3) the dialogue.
#include "SmtpError.h"
#include "SmtpMail.h"
#include "SmtpSettings.h"
#include "platform/util/AliveToken.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QSslSocket;

namespace platform::mail {

class SmtpClient : public QObject {
    Q_OBJECT
public:
    explicit SmtpClient(QObject* parent = nullptr);
    ~SmtpClient() override;

    using Success = std::function<void()>;
    using Fault = std::function<void(const SmtpError&)>;

    void send(const SmtpSettings& settings, const SmtpMail& mail, Success onSuccess, Fault onFault);
    // Ends the session under way without calling its handlers.
    void cancel();
    bool isBusy() const { return _socket != nullptr; }
    // Whether the session under way runs over TLS (tests and traces).
    bool isEncrypted() const;

    // The message as it goes after DATA (headers, blank line, base64 HTML body, CRLF line
    // ends, no dot-stuffing yet), dated `nowMs` (ms since the epoch).
    static QByteArray composeMessage(const SmtpMail& mail, const QString& from, qint64 nowMs);
    // "=?UTF-8?B?...?=" words, folded, each under the line-length limit and never splitting a character.
    static QByteArray encodeHeaderText(const QString& text);
    // Splits and checks the recipient list; empty when any address is unusable.
    static QStringList parseAddresses(const QString& list);

private:
    enum class Step { Greeting, Ehlo, Helo, StartTls, Handshake, AuthLogin, AuthUser, AuthPass,
                      MailFrom, RcptTo, Data, Body, Quit, Done };

    void startSession();
    void onReadable();
    void handleReply(int code, const QStringList& lines);
    void afterHello();
    void beginAuthOrMail();
    void sendLine(const QByteArray& line, bool secret = false);
    void expect(Step step);
    void armTimeout();
    void fail(SmtpError::Kind kind, int code, const QString& message);
    void succeed();
    void release();

    SmtpSettings _settings;
    SmtpMail _mail;
    QString _from;
    QStringList _recipients;
    int _nextRecipient = 0;
    Success _onSuccess;
    Fault _onFault;
    std::unique_ptr<QSslSocket> _socket;
    Step _step = Step::Done;
    QByteArray _buffer;
    QStringList _replyLines;
    qsizetype _replyBytes = 0;  // of the reply in _replyLines
    bool _offersStartTls = false;
    bool _tlsUp = false;
    bool _reported = false;
    quint64 _timeoutTask = 0;
    quint64 _session = 0;
    util::AliveToken _alive;
};

} // namespace platform::mail
