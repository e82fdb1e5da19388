#pragma once
// The code-cache operations of the catering server ("codeCacheFacadeService") through the
// remoting core, without the busy mask: the synchronisation shows its own progress.
#include "CodeCacheSource.h"

namespace orvalen::localdb {

class ServiceCodeCacheSource : public CodeCacheSource {
public:
    static inline const QString DESTINATION = QStringLiteral("codeCacheFacadeService");

    void findAllCodeCaches(Result success, Fault fault) override;
    void findCompressedCache(const std::optional<QDateTime>& modifyDatetime, const QString& entityName, Result success,
                             Fault fault) override;
    void findCodecacheByCode(const QString& hotelId, const QString& entityName, Result success, Fault fault) override;
    void findCodeTransaction2(const QString& hotelId, const std::optional<QDateTime>& modifyDatetime, Result success,
                              Fault fault) override;
};

} // namespace orvalen::localdb
