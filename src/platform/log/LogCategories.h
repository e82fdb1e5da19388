#pragma once
// The developer trace categories of the runtime's services. Their debug and info lines are
// off by default (only warnings show); a developer turns them on with a filter rule such as
// QT_LOGGING_RULES="talvero.sql.debug=true" or enableTraces("talvero.sql").
//
// These traces are for developers, apart from the diagnostic log the user can mail. Never
// pass a password, token, session header or authorisation record to them.
#include <QLoggingCategory>

namespace platform::log {

const QLoggingCategory& sqlTrace();      // "talvero.sql"
const QLoggingCategory& storeTrace();    // "talvero.store"
const QLoggingCategory& filesTrace();    // "talvero.fs"
const QLoggingCategory& zipTrace();      // "talvero.zip"
const QLoggingCategory& xmlTrace();      // "talvero.xml"
const QLoggingCategory& i18nTrace();     // "talvero.i18n"

// Turns the debug lines of every category starting with `prefix` on or off (this replaces
// the filter rules set before through QLoggingCategory::setFilterRules).
void enableTraces(const QString& prefix, bool on = true);

} // namespace platform::log
