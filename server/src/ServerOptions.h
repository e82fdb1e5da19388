#pragma once
// The command line of catering-server: where it listens and which data folder it keeps.
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

namespace catering {

struct ServerOptions {
    // Loopback unless told otherwise: the stand-in server is meant for one machine.
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 8080;          // the client's default server address
    QString dataDirectory;        // created and filled with the demo data on first start
    QString demoDataFile;         // the demo data loaded into a new data folder
    // Test-only switch: lets a test make the next call of an operation fail, stall or lose its
    // session. Off unless given at start.
    bool faultInjection = false;
    // Connections held at once, in all and from one client address (a hotel's terminals behind
    // one gateway share an address).
    int maxConnections = 768;
    int maxConnectionsPerAddress = 128;
    qint64 sessionIdleMs = qint64(12) * 3600 * 1000;  // a session unused this long is over

    // Parses `arguments` (argv, program name first). On --help, or on an error, `message` holds
    // the text to print and the result is none; `exitCode` says how to leave (0 after --help).
    static std::optional<ServerOptions> parse(const QStringList& arguments, QString* message, int* exitCode);
    static QString defaultDataDirectory();
};

} // namespace catering
