/*
 * Sends mails through one reused SMTP client and ties each attempt to a generation number.
 * sendMail and cancel raise the number, each callback carries the number it was started with, and
 * report drops an end whose number is no longer current. The state sits in one function-local
 * object without a lock, so the calls and the client's callbacks belong on one thread.
 */
#include "PexoMail.h"

#include "InstallationSettings.h"

#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"
#include "platform/mail/SmtpClient.h"

#include <memory>

namespace orvalen::app {

namespace {

struct Pending {
    std::unique_ptr<platform::mail::SmtpClient> client;
    quint64 generation = 0;
    QString lastError;
};
Pending& pending()
{
    static Pending p;
    return p;
}

void report(quint64 generation, const PexoMail::Handler& handler)
{
    // A later mail took over: this end belongs to nobody any more.
    if (generation != pending().generation || !handler)
        return;
    platform::core::guarded(handler);
}

} // namespace

void PexoMail::sendMail(const QString& to, const QString& subject, const QString& message, Handler successHandler,
                        Handler faultHandler)
{
    auto& p = pending();
    // Raised before the account check, so a call that fails for want of an account also silences
    // the mail before it: with mail 3 under way this call becomes 4, and the end of 3 no longer
    // matches.
    const quint64 generation = ++p.generation;
    const LogMailAccount account = InstallationSettings::read().logMail;
    if (!account.isSet()) {
        if (p.client)
            p.client->cancel();
        p.lastError = NO_ACCOUNT;
        // A cancel or another sendMail before that turn raises the number, and this handler then
        // stays uncalled.
        platform::core::Scheduler::instance().callLater(0, [generation, faultHandler] { report(generation, faultHandler); });
        return;
    }
    if (!p.client)
        p.client = std::make_unique<platform::mail::SmtpClient>();
    platform::mail::SmtpSettings settings;
    settings.host = account.host;
    settings.port = account.port;
    settings.userName = account.account;
    settings.password = account.password;
    settings.security = platform::mail::SmtpSettings::Security::Automatic;
    settings.caCertificates = PexoMail::trustedCertificates;
    platform::mail::SmtpMail mail;
    mail.from = account.account;
    mail.to = to;
    mail.subject = subject;
    mail.htmlBody = message;
    p.lastError.clear();
    // Both callbacks settle lastError before they report, so a handler that reads it finds the
    // outcome already there.
    p.client->send(
        settings, mail, [generation, successHandler] { pending().lastError.clear(); report(generation, successHandler); },
        [generation, faultHandler](const platform::mail::SmtpError& error) {
            pending().lastError = error.message;
            report(generation, faultHandler);
        });
}

QString PexoMail::lastError() { return pending().lastError; }

bool PexoMail::isSending() { return pending().client && pending().client->isBusy(); }

void PexoMail::cancel()
{
    auto& p = pending();
    // Raised before the client is told to stop, so an end it reports while cancelling is already
    // outdated.
    ++p.generation;
    if (p.client)
        p.client->cancel();
}

} // namespace orvalen::app
