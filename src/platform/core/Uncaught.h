#pragma once
// No C++ exception crosses the Qt event loop. Every callback the runtime makes goes through
// `guarded`, which turns an escaping exception into an uncaught-error report; the runtime
// installs the handler that makes that the application's uncaught-error event.
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

namespace platform::core {

using UncaughtErrorHandler = std::function<void(const QString& message)>;

// Installs the handler (nullptr restores the default, a warning on the trace output).
void setUncaughtErrorHandler(UncaughtErrorHandler handler);
void reportUncaught(const QString& message);
QString describeException(std::exception_ptr e);

// Runs `f`; an exception is reported, never rethrown. Returns false when one escaped.
template <class F>
bool guarded(F&& f)
{
    try {
        f();
        return true;
    } catch (...) {
        reportUncaught(describeException(std::current_exception()));
        return false;
    }
}

} // namespace platform::core
