#include "Trace.h"

#include "Redaction.h"

#include <QDebug>

namespace platform::log {

// Debug messages of this category are off unless a logging rule or setEnabled turns them on.
Q_LOGGING_CATEGORY(traceCategory, "talvero.trace", QtWarningMsg)

namespace {
Trace::Sink& sink()
{
    static Trace::Sink s;
    return s;
}
} // namespace

bool Trace::enabled() { return traceCategory().isDebugEnabled(); }

void Trace::setEnabled(bool on)
{
    // The category object is ours; the macro only hands it out as const.
    const_cast<QLoggingCategory&>(traceCategory()).setEnabled(QtDebugMsg, on);
}

void Trace::line(const QString& area, const QString& message)
{
    if (!enabled())
        return;
    const QString text = QLatin1Char('[') + area + QStringLiteral("] ") + Redaction::redactText(message);
    if (sink()) {
        sink()(text);
        return;
    }
    qCDebug(traceCategory).noquote() << text;
}

void Trace::setSink(Sink s) { sink() = std::move(s); }

} // namespace platform::log
