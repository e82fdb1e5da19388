#pragma once
// Why a mail did not go out. `message` is safe to show and to log: it never holds the password
// or what was sent to log in.
#include <QString>

namespace platform::mail {

struct SmtpError {
    enum class Kind {
        InvalidInput,  // an address or setting that cannot be sent (missing, or with line breaks)
        Connect,       // no connection, or it broke
        Timeout,       // the server stopped answering
        Tls,           // TLS not offered where required, refused, or the certificate not trusted
        AuthRefused,   // the server refused the login (535 and the like)
        Rejected,      // the server refused the sender, a recipient or the message
        Protocol,      // an answer that makes no sense
    };
    Kind kind = Kind::Protocol;
    int replyCode = 0;  // the server's code when it answered, else 0
    QString message;
};

} // namespace platform::mail
