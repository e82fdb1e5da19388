#pragma once
// The code-table caches: one version row per table, and each table's rows as one
// zlib-compressed AMF3 list of typed records. Also the system-option look-ups.
#include "Records.h"

#include <QByteArray>

namespace catering {

class OperationDispatcher;
struct ServerContext;
class CodeTables;

class CodeCacheOperations {
public:
    static void install(OperationDispatcher& dispatcher, ServerContext& ctx);
    // The payload of one table: empty when it has no rows.
    static QByteArray compressedTable(CodeTables& codes, const QString& entity, const QString& groupId, const QString& hotelId);
};

} // namespace catering
