/*
 * Turns the command line into a filled ServerOptions, or into a message and an exit code when the
 * server should not start. Nothing is printed and the process is not ended here; that is left to
 * the caller, who gets code 0 for help and 2 for a mistake. Checks run in a fixed order: syntax,
 * stray arguments, help, then the values, and the first failure ends the parse.
 */
#include "ServerOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace catering {

QString ServerOptions::defaultDataDirectory()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The home folder steps in when the platform names no data location, so the path does not
    // depend on the folder the server was started from.
    return QDir(base.isEmpty() ? QDir::homePath() : base).filePath(QStringLiteral("catering-server"));
}

// The list must begin with the program's name, as QCoreApplication::arguments gives it, because
// the parser skips the first element. Both pointers may be null when the caller does not want the
// text or the code.
std::optional<ServerOptions> ServerOptions::parse(const QStringList& arguments, QString* message, int* exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in catering server for the Talvero ordering client."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and leave."));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("Address to listen on (default 127.0.0.1, loopback only)."),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (default 8080; 0 picks a free one)."),
                                  QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Data folder (default %1); filled with the demo data on first start.")
                                      .arg(defaultDataDirectory()),
                                  QStringLiteral("dir"));
    const QCommandLineOption demo(QStringLiteral("demo-data"),
                                  QStringLiteral("Demo data file loaded into a new data folder (default: the shipped demo.json)."),
                                  QStringLiteral("file"));
    const QCommandLineOption faults(QStringLiteral("enable-fault-injection"),
                                    QStringLiteral("For tests only: accept the fault-injection control route."));
    const QCommandLineOption connections(QStringLiteral("max-connections"),
                                         QStringLiteral("Connections held at once (default 768)."), QStringLiteral("n"),
                                         QStringLiteral("768"));
    const QCommandLineOption perAddress(QStringLiteral("max-connections-per-address"),
                                        QStringLiteral("Connections held at once from one client address (default 128)."),
                                        QStringLiteral("n"), QStringLiteral("128"));
    const QCommandLineOption idle(QStringLiteral("session-idle-minutes"),
                                  QStringLiteral("Minutes a session may go unused before it is over (default 720)."),
                                  QStringLiteral("minutes"), QStringLiteral("720"));
    // Defaults are texts held by the options, so a value left out passes through the same checks
    // as one typed in. The data and demo-data options have none and are asked for with isSet
    // instead.
    parser.addOptions({help, address, port, data, demo, faults, connections, perAddress, idle});

    // The return type is spelled out so that each check can return the result of fail directly.
    // The help text follows the error, separated by a blank line.
    auto fail = [&](const QString& text) -> std::optional<ServerOptions> {
        if (message)
            *message = text + QStringLiteral("\n\n") + parser.helpText();
        if (exitCode)
            *exitCode = 2;
        return std::nullopt;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Everything is given by named options: in --port 8080 9090 the last word is left over and is
    // reported.
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()));
    // Tested before the values, so --help together with a bad port still shows the help; an
    // unknown option next to it has already failed above.
    if (parser.isSet(help)) {
        if (message)
            *message = parser.helpText();
        if (exitCode)
            *exitCode = 0;
        return std::nullopt;
    }

    ServerOptions o;
    QHostAddress a;
    // Only literal addresses are accepted: ::1 passes, while a host name such as localhost is
    // refused, as no lookup is made.
    if (!a.setAddress(parser.value(address)))
        return fail(QStringLiteral("not an IP address: %1").arg(parser.value(address)));
    o.address = a;
    bool ok = false;
    const uint p = parser.value(port).toUInt(&ok);
    // The range has to be tested before the narrowing to quint16, where 70000 would wrap to 4464.
    // Zero passes on purpose, as it asks for a free port.
    if (!ok || p > 65535)
        return fail(QStringLiteral("not a port number: %1").arg(parser.value(port)));
    o.port = quint16(p);
    // An explicitly empty --data is not replaced by the default; it reaches the next check and is
    // refused.
    o.dataDirectory = parser.isSet(data) ? parser.value(data) : defaultDataDirectory();
    if (o.dataDirectory.trimmed().isEmpty())
        return fail(QStringLiteral("the data folder must not be empty"));
    o.demoDataFile = parser.isSet(demo) ? parser.value(demo) : QString();
    o.faultInjection = parser.isSet(faults);
    // Writes to out only on success, so a refused value leaves the target as it was. Zero,
    // negative numbers, text and numbers too large for an int are all refused.
    auto positive = [&](const QCommandLineOption& option, int* out) {
        bool valid = false;
        const int n = parser.value(option).toInt(&valid);
        if (!valid || n <= 0)
            return false;
        *out = n;
        return true;
    };
    if (!positive(connections, &o.maxConnections))
        return fail(QStringLiteral("not a positive number: %1").arg(parser.value(connections)));
    if (!positive(perAddress, &o.maxConnectionsPerAddress))
        return fail(QStringLiteral("not a positive number: %1").arg(parser.value(perAddress)));
    int minutes = 0;
    if (!positive(idle, &minutes))
        return fail(QStringLiteral("not a positive number: %1").arg(parser.value(idle)));
    // Widened before multiplying: the default 720 gives 43,200,000 ms, but in plain int anything
    // above 35,791 minutes would overflow.
    o.sessionIdleMs = qint64(minutes) * 60 * 1000;
    return o;
}

} // namespace catering
