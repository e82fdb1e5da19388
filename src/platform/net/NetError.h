#pragma once
// What went wrong with a load or a socket. `message` is for traces and error texts; it never
// holds request data (form fields, headers), only the address with its secrets masked.
#include <QString>

namespace platform::net {

struct NetError {
    enum class Kind {
        Network,     // refused, unreachable, reset, unknown host, malformed reply
        Timeout,     // idle or connect time-out ran out
        HttpStatus,  // the server answered with a status of 400 or more
        Security,    // TLS handshake or certificate refused, an unsafe redirect, access denied
    };
    Kind kind = Kind::Network;
    int status = 0;  // HTTP status when one arrived, else 0
    QString message;
};

} // namespace platform::net
