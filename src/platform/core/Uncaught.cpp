#include "Uncaught.h"

#include <QDebug>

namespace platform::core {

namespace {
UncaughtErrorHandler& handler()
{
    static UncaughtErrorHandler h;
    return h;
}
bool g_reporting = false;
} // namespace

void setUncaughtErrorHandler(UncaughtErrorHandler h) { handler() = std::move(h); }

void reportUncaught(const QString& message)
{
    // A handler that itself throws must not recurse for ever.
    if (g_reporting || !handler()) {
        qWarning().noquote() << "uncaught error:" << message;
        return;
    }
    g_reporting = true;
    try {
        handler()(message);
    } catch (...) {
        qWarning().noquote() << "uncaught error in the uncaught-error handler:" << message;
    }
    g_reporting = false;
}

QString describeException(std::exception_ptr e)
{
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (const QString& s) {
        return s;
    } catch (...) {
        return QStringLiteral("unknown error");
    }
    return QString();
}

} // namespace platform::core
