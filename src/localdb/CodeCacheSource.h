#pragma once
// The remote operations the code-table synchronisation calls, as an interface that the code-
// cache facade fills (and tests replace). Each call answers later, once, through exactly one
// of its two callbacks; neither raises the busy mask.
#include "platform/core/Value.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace orvalen::localdb {

class CodeCacheSource {
public:
    using Result = std::function<void(const platform::core::Value& result)>;
    using Fault = std::function<void(const QString& message)>;
    virtual ~CodeCacheSource() = default;

    // The server's version rows, one per code table.
    virtual void findAllCodeCaches(Result success, Fault fault) = 0;
    // One table's rows as a zlib-compressed AMF3 list; no date asks for the whole table.
    virtual void findCompressedCache(const std::optional<QDateTime>& modifyDatetime, const QString& entityName,
                                     Result success, Fault fault) = 0;
    // The server's version row of one table of a hotel.
    virtual void findCodecacheByCode(const QString& hotelId, const QString& entityName, Result success, Fault fault) = 0;
    // A hotel's transaction codes.
    virtual void findCodeTransaction2(const QString& hotelId, const std::optional<QDateTime>& modifyDatetime,
                                      Result success, Fault fault) = 0;
};

} // namespace orvalen::localdb
