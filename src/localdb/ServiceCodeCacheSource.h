#pragma once
// The synchronisation's remote operations through the code-cache facade, which sends the
// two calls of a run without the busy mask: the synchronisation shows its own progress.
#include "CodeCacheSource.h"

namespace orvalen::localdb {

class ServiceCodeCacheSource : public CodeCacheSource {
public:
    void findAllCodeCaches(Result success, Fault fault) override;
    void findCompressedCache(const std::optional<QDateTime>& modifyDatetime, const QString& entityName, Result success,
                             Fault fault) override;
    void findCodecacheByCode(const QString& hotelId, const QString& entityName, Result success, Fault fault) override;
    void findCodeTransaction2(const QString& hotelId, const std::optional<QDateTime>& modifyDatetime, Result success,
                              Fault fault) override;
};

} // namespace orvalen::localdb
