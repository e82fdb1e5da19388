#pragma once
// The toolkit's trace lines. `core` traces the deferred calls as they run, `debug` the
// toolkit's own notices; each writes one line only while its DoroZO switch is on, the first
// argument after the prefix and any further ones joined by ",".
//
// Lines go to the trace sink: by default the "pexo.trace" logging category (info level),
// which a host or a test may replace.
#include "ui/DoroZO.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

namespace pexo::util {

Q_DECLARE_LOGGING_CATEGORY(lcTrace)

using TraceSink = std::function<void(const QString& line)>;
// Replaces the sink (nullptr restores the logging category).
void setTraceSink(TraceSink sink);
void writeTrace(const QString& prefix, const QString& first, const QStringList& rest);

// How a traced value reads: numbers as the runtime prints them (whole numbers without a
// fraction, NaN as "NaN"), booleans as "true"/"false", an absent text as "null".
QString numberText(double value);
inline QString traceText(const QString& s) { return s; }
inline QString traceText(const char* s) { return QString::fromUtf8(s); }
inline QString traceText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString traceText(const platform::core::MaybeText& t) { return t ? *t : QStringLiteral("null"); }
template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
QString traceText(T v)
{
    if constexpr (std::is_integral_v<T>)
        return QString::number(v);
    else
        return numberText(static_cast<double>(v));
}

template <class First, class... Rest>
void core(const First& first, const Rest&... rest)
{
    if (!DoroZO::useCore)
        return;
    writeTrace(QStringLiteral("[dorozo4.0.8][Core] "), traceText(first), QStringList{traceText(rest)...});
}

template <class First, class... Rest>
void debug(const First& first, const Rest&... rest)
{
    if (!DoroZO::useDebug)
        return;
    writeTrace(QStringLiteral("[dorozo4.0.8][Debug] "), traceText(first), QStringList{traceText(rest)...});
}

} // namespace pexo::util
