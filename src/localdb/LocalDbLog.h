#pragma once
// Developer traces of the local data (off by default; never the user-facing diagnostic log).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLocalDb)
