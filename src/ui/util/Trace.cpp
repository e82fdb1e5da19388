/*
 * Joins the parts of a trace line with commas and hands it to the installed sink or, when there is
 * none, to the logging category.
 */
#include "Trace.h"

#include <cmath>

namespace pexo::util {

Q_LOGGING_CATEGORY(lcTrace, "pexo.trace", QtInfoMsg)

namespace {
TraceSink& sink()
{
    static TraceSink s;
    return s;
}
} // namespace

void setTraceSink(TraceSink s) { sink() = std::move(s); }

void writeTrace(const QString& prefix, const QString& first, const QStringList& rest)
{
    QString line = prefix + first;
    for (const QString& r : rest)
        line += QLatin1Char(',') + r;
    if (sink())
        sink()(line);
    else
        qCInfo(lcTrace).noquote() << line;
}

QString numberText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Below 1e15 a whole double converts to qint64 exactly, so 3.0 reads "3" and -0.0 reads "0".
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

} // namespace pexo::util
