#pragma once
// The stand-in catering server of the shell's benchmarks: its demo data in a temporary folder,
// listening on a free loopback port, password hashing at its cheapest.
#include "CateringServer.h"

#include <QHostAddress>
#include <QTemporaryDir>
#include <memory>

namespace benchapp {

struct LoopbackServer {
    QTemporaryDir dir;
    std::unique_ptr<catering::CateringServer> server;
    LoopbackServer()
    {
        catering::CateringServer::Config config;
        config.dataDirectory = dir.path();
        config.hashCost = catering::PasswordHasher::Cost::Minimum;
        config.drawPicturesAtStart = false;
        server = std::make_unique<catering::CateringServer>(config);
        server->listen(QHostAddress::LocalHost, 0);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server->port()); }
};

} // namespace benchapp
