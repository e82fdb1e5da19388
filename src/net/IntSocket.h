#pragma once
// A TCP client socket to an interface server, marked with the service code it was opened for
// so that its replies and failures are told apart from those of other codes.
#include "platform/net/TcpSocket.h"

#include <QString>

namespace orvalen::net {

class IntSocket : public platform::net::TcpSocket {
public:
    using TcpSocket::TcpSocket;

    QString handler;  // the service code, such as "107"
};

} // namespace orvalen::net
