#include "LocalDbLog.h"

Q_LOGGING_CATEGORY(lcLocalDb, "talvero.localdb", QtWarningMsg)
