#pragma once
// Where and how to send mail. None of it has a built-in value: the host, port, account and
// password are settings of the installation.
#include <QList>
#include <QSslCertificate>
#include <QString>

namespace platform::mail {

struct SmtpSettings {
    enum class Security {
        // TLS from the first byte on port 465; elsewhere STARTTLS whenever the server offers it.
        // Only a server that offers no TLS at all gets the login in the clear.
        Automatic,
        StartTls,     // STARTTLS required: a server that does not offer it is refused
        ImplicitTls,  // TLS from the first byte, whatever the port
    };

    QString host;
    quint16 port = 25;
    QString userName;  // also the sender address when the mail names none; empty = no login
    QString password;
    Security security = Security::Automatic;
    // Trusted in addition to the system's authorities (a company's own mail server).
    QList<QSslCertificate> caCertificates;
    QString heloName = QStringLiteral("localhost");
    // How long to wait for each answer of the server, on the runtime clock.
    qint64 replyTimeoutMs = 30000;
};

} // namespace platform::mail
