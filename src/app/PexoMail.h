#pragma once
// Mails the diagnostic log as an HTML body through the log-mail account of the installation
// (InstallationSettings): login authentication, TLS whenever the server offers it. One mail
// is pending at a time: a second sendMail before the first has ended takes over the callbacks,
// and the first mail's end is no longer reported.
//
// The account's password goes only to the mail client; no log, trace or message holds it.
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <functional>

namespace orvalen::app {

class PexoMail {
public:
    PexoMail() = delete;

    static inline const QString SUBJECT = QStringLiteral("Orvalen餐饮客店点菜版日志信息");
    static inline const QString NO_ACCOUNT = QStringLiteral("未设置日志邮件账户");

    using Handler = std::function<void()>;
    // Either handler may be empty. Without a mail account the fault handler is called on the
    // next turn of the loop, with lastError() NO_ACCOUNT.
    static void sendMail(const QString& to, const QString& subject, const QString& message, Handler successHandler = nullptr,
                         Handler faultHandler = nullptr);
    // Why the last mail failed, safe to show; "" after a success.
    static QString lastError();
    static bool isSending();
    // Authorities trusted besides the system's, for a mail server with a certificate of the
    // company's own.
    static inline QList<QSslCertificate> trustedCertificates;
    // Ends a mail under way without reporting it (tests, shutdown).
    static void cancel();
};

} // namespace orvalen::app
