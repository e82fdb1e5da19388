/*
 * Defines one Qt logging category per service and hands each out through a plain accessor
 * function, while enableTraces switches debug lines at run time by installing a filter rule.
 */
#include "LogCategories.h"

namespace platform::log {

// Warnings as the threshold: debug and info lines are dropped until a rule turns them on.
Q_LOGGING_CATEGORY(lcSql, "talvero.sql", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStore, "talvero.store", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "talvero.fs", QtWarningMsg)
Q_LOGGING_CATEGORY(lcZip, "talvero.zip", QtWarningMsg)
Q_LOGGING_CATEGORY(lcXml, "talvero.xml", QtWarningMsg)
Q_LOGGING_CATEGORY(lcI18n, "talvero.i18n", QtWarningMsg)

const QLoggingCategory& sqlTrace() { return lcSql(); }
const QLoggingCategory& storeTrace() { return lcStore(); }
const QLoggingCategory& filesTrace() { return lcFiles(); }
const QLoggingCategory& zipTrace() { return lcZip(); }
const QLoggingCategory& xmlTrace() { return lcXml(); }
const QLoggingCategory& i18nTrace() { return lcI18n(); }

void enableTraces(const QString& prefix, bool on)
{
    // The "*" makes it a prefix match: "talvero.s" gives "talvero.s*.debug=true", which covers sql
    // and store. Info lines are not affected.
    QLoggingCategory::setFilterRules(QStringLiteral("%1*.debug=%2").arg(prefix, on ? QStringLiteral("true") : QStringLiteral("false")));
}

} // namespace platform::log
