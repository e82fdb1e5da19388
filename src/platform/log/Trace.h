#pragma once
// The developer trace output: lines for whoever debugs the client, apart from the user-facing
// diagnostic log. Off by default; turned on with setEnabled(true) or the logging rule
// "talvero.trace.debug=true" (QT_LOGGING_RULES). Every line is passed through Redaction first,
// so a password, token or session header that slips into a message is masked, not printed.
#include <QLoggingCategory>
#include <QString>
#include <functional>

namespace platform::log {

Q_DECLARE_LOGGING_CATEGORY(traceCategory)

class Trace {
public:
    static bool enabled();
    static void setEnabled(bool on);

    // Writes one line (redacted) when tracing is on. `area` names the writer ("http", "smtp").
    static void line(const QString& area, const QString& message);

    // Tests capture the lines here instead of the debug output; nullptr restores it. The sink
    // receives lines only while tracing is enabled, already redacted.
    using Sink = std::function<void(const QString& line)>;
    static void setSink(Sink sink);
};

} // namespace platform::log
