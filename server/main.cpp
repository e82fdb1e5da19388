// catering-server: the stand-in catering server the Talvero client talks to.
#include "CateringServer.h"
#include "ServerOptions.h"

#include "platform/core/Uncaught.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The server draws its pictures with QPainter but never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads QT_QPA_PLATFORM while it is built, so the default has to be set above; a platform
    // already given in the environment is kept.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("catering-server"));
    QTextStream err(stderr);

    QString message;
    int exitCode = 0;
    // No options means the program ends here, and exitCode says how: with 0 the message is a
    // normal answer and goes to stdout, otherwise to stderr.
    const auto options = catering::ServerOptions::parse(app.arguments(), &message, &exitCode);
    if (!options) {
        QTextStream out(exitCode == 0 ? stdout : stderr);
        out << message << Qt::endl;
        return exitCode;
    }
    // The handler keeps a reference to err, which lives in main until the event loop has ended.
    platform::core::setUncaughtErrorHandler([&err](const QString& text) { err << "catering-server: " << text << Qt::endl; });

    // Declared outside the try so that it lasts through exec(), and after app so that it is
    // destroyed first.
    std::unique_ptr<catering::CateringServer> server;
    try {
        catering::CateringServer::Config config;
        config.dataDirectory = options->dataDirectory;
        config.demoDataFile = options->demoDataFile;
        config.faultInjection = options->faultInjection;
        config.http.maxConnections = options->maxConnections;
        config.http.maxConnectionsPerAddress = options->maxConnectionsPerAddress;
        config.sessionIdleMs = options->sessionIdleMs;
        server = std::make_unique<catering::CateringServer>(config);
    } catch (const std::exception& e) {
        err << "catering-server: " << e.what() << Qt::endl;
        return 1;
    }
    // The port that comes back is the one announced below; 0 stands for failure.
    const quint16 port = server->listen(options->address, options->port);
    if (port == 0) {
        err << "catering-server: cannot listen on " << options->address.toString() << ":" << options->port << Qt::endl;
        return 1;
    }
    // Printed after listen() has succeeded and flushed by Qt::endl, so a script may wait for this
    // line before it connects.
    QTextStream(stdout) << "catering-server listening on http://" << options->address.toString() << ":" << port
                        << "/ (data in " << options->dataDirectory << ")" << Qt::endl;
    return app.exec();
}
